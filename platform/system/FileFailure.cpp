#include "system/FileFailure.h"

#include <QFileDevice>
#include <cerrno>
#include <cstring>

namespace os {

QString fileFailureReason(const QString &systemText)
{
    // Recognised by the system's own text for each error number, in whatever language it speaks:
    // Qt reports a file's failure with that text and keeps no error number.
    static const std::pair<int, const char *> known[] = {
        {EACCES, "permesso negato: la cartella o il file non si possono scrivere"},
        {EPERM, "permesso negato: la cartella o il file non si possono scrivere"},
        {ENOSPC, "il disco è pieno"},
        {EDQUOT, "lo spazio concesso sul disco è esaurito"},
        {ENOENT, "la cartella non esiste"},
        {ENOTDIR, "la cartella non esiste"},
        {EROFS, "il disco è di sola lettura"},
        {EISDIR, "il nome indicato è una cartella"},
        {EIO, "errore di input/output sul disco"},
        {ENAMETOOLONG, "il nome del file è troppo lungo"},
    };
    for (const auto &[number, italian] : known)
        if (systemText.contains(QString::fromLocal8Bit(std::strerror(number)), Qt::CaseInsensitive))
            return QString::fromUtf8(italian);
    return systemText;
}

QString fileFailureReason(const QFileDevice &file)
{
    return fileFailureReason(file.errorString());
}

} // namespace os
