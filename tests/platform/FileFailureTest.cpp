// The system's reasons for a file that cannot be written, as the coach reads them: in Italian for
// the failures met in practice, found inside Qt's longer texts too, in the system's words otherwise.
#include "system/FileFailure.h"

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

namespace {

QString systemText(int number)
{
    return QString::fromLocal8Bit(std::strerror(number));
}

} // namespace

TEST(FileFailure, TheReasonsACoachMeetsReadInItalian)
{
    const struct Case {
        int number;
        const char *reason;
    } cases[] = {
        {ENOSPC, "il disco è pieno"},
        {EACCES, "permesso negato: la cartella o il file non si possono scrivere"},
        {EPERM, "permesso negato: la cartella o il file non si possono scrivere"},
        {EDQUOT, "lo spazio concesso sul disco è esaurito"},
        {ENOENT, "la cartella non esiste"},
        {ENOTDIR, "la cartella non esiste"},
        {EROFS, "il disco è di sola lettura"},
        {EISDIR, "il nome indicato è una cartella"},
        {EIO, "errore di input/output sul disco"},
        {ENAMETOOLONG, "il nome del file è troppo lungo"},
        {EFBIG, nullptr}, // any other keeps the system's words
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(systemText(c.number).toStdString());
        const QString expected = c.reason ? QString::fromUtf8(c.reason) : systemText(c.number);
        EXPECT_EQ(os::fileFailureReason(systemText(c.number)).toStdString(), expected.toStdString());
        const QString inside = QStringLiteral("Cannot create /tmp/x.pdf for output: ") + systemText(c.number);
        EXPECT_EQ(os::fileFailureReason(inside).toStdString(), c.reason ? expected.toStdString() : inside.toStdString());
    }
}

TEST(FileFailure, AFileThatCannotBeOpenedGivesItsReason)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("manca/scheda.pdf"));
    ASSERT_FALSE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(os::fileFailureReason(file), "la cartella non esiste");
}
