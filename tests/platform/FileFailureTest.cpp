// The reasons for a file that cannot be written, as the coach reads them: found from the error's
// code, in the program's own Italian for the failures met in practice and in a general Italian
// reason for any other, never in the system's words. A save file keeps the code of its first
// failure and never takes a file cut short for written.
#include "support/FileSizeLimit.h"
#include "system/FileFailure.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

TEST(FileFailure, TheReasonComesFromTheCode)
{
    using E = QFileDevice::FileError;
    const QString permission = QString::fromUtf8("permesso negato: la cartella o il file non si possono scrivere");
    const struct Case {
        int number;
        E kind;
        QString reason;
    } cases[] = {
        {ENOSPC, E::ResourceError, "il disco è pieno"},
        {ENOSPC, E::WriteError, "il disco è pieno"},
        {EACCES, E::OpenError, permission},
        {EPERM, E::RenameError, permission},
        {EDQUOT, E::WriteError, "lo spazio concesso sul disco è esaurito"},
        {ENOENT, E::OpenError, "la cartella non esiste"},
        {ENOTDIR, E::OpenError, "la cartella non esiste"},
        {EROFS, E::OpenError, "il disco è di sola lettura"},
        {EISDIR, E::WriteError, "il nome indicato è una cartella"},
        {EIO, E::WriteError, "errore di input/output sul disco"},
        {ENAMETOOLONG, E::OpenError, "il nome del file è troppo lungo"},
        // Any other number: the kind of failure in Italian, the number for whoever looks into it.
        {EFBIG, E::WriteError, QString("errore di scrittura del file (codice di sistema %1)").arg(EFBIG)},
        {ESTALE, E::ReadError, QString("errore di lettura del file (codice di sistema %1)").arg(ESTALE)},
        {ETIMEDOUT, E::OpenError, QString("il file non si può aprire (codice di sistema %1)").arg(ETIMEDOUT)},
        {EMFILE, E::ResourceError, QString("risorse del sistema esaurite (codice di sistema %1)").arg(EMFILE)},
        // No number: the kind alone.
        {0, E::RenameError, "il file non si può sostituire"},
        {0, E::OpenError, "il file non si può aprire"},
        {0, E::UnspecifiedError, "errore del sistema sul file"},
        {0, E::NoError, "errore del sistema sul file"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + " / " + std::to_string(int(c.kind)));
        EXPECT_EQ(os::fileFailureReason(c.kind, c.number).toStdString(), c.reason.toStdString());
    }
    EXPECT_EQ(os::fileFailureReason(ENOSPC), "il disco è pieno");
    EXPECT_EQ(os::fileFailureReason(EFBIG), QString("errore del sistema sul file (codice di sistema %1)").arg(EFBIG));
}

// Whatever the number, the coach reads Italian: never the system's own words for it.
TEST(FileFailure, NoNumberReadsInTheSystemsWords)
{
    const char *locale = std::setlocale(LC_MESSAGES, nullptr);
    const std::string previous = locale ? locale : "C";
    std::setlocale(LC_MESSAGES, "C");
    for (int number = 1; number < 134; ++number) {
        const QString words = QString::fromLocal8Bit(std::strerror(number));
        for (const QFileDevice::FileError kind : {QFileDevice::WriteError, QFileDevice::OpenError}) {
            const QString reason = os::fileFailureReason(kind, number);
            EXPECT_FALSE(reason.contains(words, Qt::CaseInsensitive)) << number << ": " << reason.toStdString();
            EXPECT_FALSE(reason.isEmpty()) << number;
        }
    }
    std::setlocale(LC_MESSAGES, previous.c_str());
}

namespace {

const QByteArray kOld = "la pagina di prima";

// The file the save file replaces, and what the folder holds afterwards.
struct Folder
{
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }
    void writeOld(const QString &name) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kOld);
    }
    QByteArray read(const QString &name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(nessun file)");
    }
    QStringList entries() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
};

} // namespace

// Each way a save file meets a failure keeps the reason of its code, and the old file stays whole:
// the opening in a folder that is not there, on a folder's name, and writes on a disk that takes no
// more bytes, whether the failing write is a caller's or the last one, made by the commit.
TEST(FileFailure, ASaveFileKeepsTheReasonOfItsFirstFailure)
{
    const QString cutShort = QString("errore di scrittura del file (codice di sistema %1)").arg(EFBIG);
    const struct Case {
        const char *name;
        const char *file;
        QIODevice::OpenMode mode;
        qsizetype bytes;           // written in one call, under a limit of 100 bytes
        bool opens;
        QString reason;
    } cases[] = {
        {"a folder that is not there", "manca/scheda.html", QIODevice::WriteOnly, 10, false, "la cartella non esiste"},
        {"a file where the folder should be", "documento/scheda.html", QIODevice::WriteOnly, 10, false,
         "la cartella non esiste"},
        {"the name of a folder", "cartella", QIODevice::WriteOnly, 10, false, "il nome indicato è una cartella"},
        {"a buffered write whose bytes meet the disk at the commit", "scheda.html", QIODevice::WriteOnly, 1000, true,
         cutShort},
        {"a write larger than the buffer, cut short", "scheda.html", QIODevice::WriteOnly, 100000, true, cutShort},
        {"an unbuffered write, cut short", "scheda.html", QIODevice::WriteOnly | QIODevice::Unbuffered, 1000, true,
         cutShort},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Folder folder;
        ASSERT_TRUE(QDir(folder.dir.path()).mkdir("cartella"));
        folder.writeOld("documento");
        folder.writeOld("scheda.html");
        const QStringList before = folder.entries();

        os::SaveFile file(folder.path(c.file));
        bool written = false;
        {
            const FileSizeLimit limit(100);
            ASSERT_TRUE(limit.set());
            ASSERT_EQ(file.open(c.mode), c.opens);
            if (c.opens) {
                const qint64 n = file.write(QByteArray(c.bytes, 'x'));
                written = file.commit();
                EXPECT_TRUE(n == c.bytes || n == -1) << "a short count would go unnoticed: " << n;
            }
        }
        EXPECT_FALSE(written) << "a file cut short is never taken for written";
        EXPECT_NE(file.failure(), QFileDevice::NoError);
        EXPECT_EQ(os::fileFailureReason(file).toStdString(), c.reason.toStdString());
        EXPECT_EQ(folder.read("scheda.html"), kOld);
        EXPECT_EQ(folder.entries(), before) << "no unfinished file left behind";
    }
}

// A file written whole replaces the old one as before, in one piece; a discarded one leaves it.
TEST(FileFailure, ASaveFileWrittenWholeReplacesTheOldFile)
{
    Folder folder;
    folder.writeOld("scheda.html");
    os::SaveFile file(folder.path("scheda.html"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(QByteArray(100000, 'y')), 100000);
    EXPECT_TRUE(file.commit());
    EXPECT_EQ(file.failure(), QFileDevice::NoError);
    EXPECT_EQ(folder.read("scheda.html"), QByteArray(100000, 'y'));
    EXPECT_EQ(folder.entries(), QStringList{"scheda.html"});

    os::SaveFile discarded(folder.path("scheda.html"));
    ASSERT_TRUE(discarded.open(QIODevice::WriteOnly));
    discarded.write("mai scritto");
    discarded.discard();
    EXPECT_EQ(folder.read("scheda.html"), QByteArray(100000, 'y'));
    EXPECT_EQ(folder.entries(), QStringList{"scheda.html"});
}
