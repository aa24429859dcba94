#include "system/FileFailure.h"

#include <QFileInfo>
#include <cerrno>

namespace os {

namespace {

QString reasonOfNumber(int number)
{
    switch (number) {
    case EACCES:
    case EPERM: return QStringLiteral("permesso negato: la cartella o il file non si possono scrivere");
    case ENOSPC: return QStringLiteral("il disco è pieno");
    case EDQUOT: return QStringLiteral("lo spazio concesso sul disco è esaurito");
    case ENOENT:
    case ENOTDIR: return QStringLiteral("la cartella non esiste");
    case EROFS: return QStringLiteral("il disco è di sola lettura");
    case EISDIR: return QStringLiteral("il nome indicato è una cartella");
    case EIO: return QStringLiteral("errore di input/output sul disco");
    case ENAMETOOLONG: return QStringLiteral("il nome del file è troppo lungo");
    default: return {};
    }
}

QString reasonOfKind(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::ReadError: return QStringLiteral("errore di lettura del file");
    case QFileDevice::WriteError: return QStringLiteral("errore di scrittura del file");
    case QFileDevice::FatalError: return QStringLiteral("errore grave del sistema sul file");
    case QFileDevice::ResourceError: return QStringLiteral("risorse del sistema esaurite");
    case QFileDevice::OpenError: return QStringLiteral("il file non si può aprire");
    case QFileDevice::AbortError: return QStringLiteral("operazione sul file interrotta");
    case QFileDevice::TimeOutError: return QStringLiteral("il file non ha risposto in tempo");
    case QFileDevice::RemoveError: return QStringLiteral("il file non si può eliminare");
    case QFileDevice::RenameError: return QStringLiteral("il file non si può sostituire");
    case QFileDevice::PositionError: return QStringLiteral("errore di posizione nel file");
    case QFileDevice::ResizeError: return QStringLiteral("il file non si può ridimensionare");
    case QFileDevice::PermissionsError: return QStringLiteral("i permessi del file non si possono cambiare");
    case QFileDevice::CopyError: return QStringLiteral("il file non si può copiare");
    case QFileDevice::NoError:
    case QFileDevice::UnspecifiedError: break;
    }
    return QStringLiteral("errore del sistema sul file");
}

} // namespace

QString fileFailureReason(int errorNumber)
{
    return fileFailureReason(QFileDevice::UnspecifiedError, errorNumber);
}

QString fileFailureReason(QFileDevice::FileError error, int errorNumber)
{
    const QString known = reasonOfNumber(errorNumber);
    if (!known.isEmpty())
        return known;
    const QString kind = reasonOfKind(error);
    return errorNumber > 0 ? QStringLiteral("%1 (codice di sistema %2)").arg(kind).arg(errorNumber) : kind;
}

QString fileFailureReason(const SaveFile &file)
{
    return file.failure() != QFileDevice::NoError ? fileFailureReason(file.failure(), file.failureNumber())
                                                  : fileFailureReason(file.error(), 0);
}

bool SaveFile::open(OpenMode mode)
{
    errno = 0;
    if (QSaveFile::open(mode))
        return true;
    int number = errno;
    // Qt refuses a folder's name by itself, without asking the system.
    if (number == 0 && QFileInfo(fileName()).isDir())
        number = EISDIR;
    keep(number);
    return false;
}

qint64 SaveFile::writeData(const char *data, qint64 len)
{
    if (m_failure != NoError)
        return -1; // after a lost write nothing that follows can make the file whole
    // A write that falls short (a disk that takes only part of it) is tried again for the rest,
    // where the system tells why it takes no more: callers that do not check the count (the PDF
    // writer) would otherwise leave a hole in the file unnoticed.
    qint64 done = 0;
    while (done < len) {
        errno = 0;
        const qint64 n = QSaveFile::writeData(data + done, len - done);
        if (n <= 0) {
            keep(errno);
            return -1;
        }
        done += n;
    }
    return done;
}

bool SaveFile::commit()
{
    // The last buffered bytes are written here, before Qt's commit, which would take their failure
    // for a file written whole.
    if (isOpen() && m_failure == NoError) {
        errno = 0;
        if (!flush())
            keep(errno);
    }
    if (m_failure != NoError) {
        discard();
        return false;
    }
    errno = 0;
    if (QSaveFile::commit())
        return true;
    keep(errno);
    return false;
}

void SaveFile::discard()
{
    if (!isOpen())
        return;
    cancelWriting();
    QSaveFile::commit(); // a cancelled commit removes the unfinished file
}

void SaveFile::keep(int errorNumber)
{
    if (m_failure != NoError)
        return;
    m_failure = error() != NoError ? error() : WriteError;
    m_number = errorNumber;
}

} // namespace os
