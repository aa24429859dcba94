// A new data folder: created whole from the schema, the sample data and the drawn pictures, never
// over an existing one.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the script under bash with the destination and the pictures tool taken from build-time
// macros. The two output channels are merged, so one read gives both. Waits up to 60 seconds and
// returns the exit code. The output is filled in only when it is asked for.
int runScript(const QString &dest, QString *output = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start("bash", {QString(LUMARO_SOURCE_DIR) + "/scripts/make-data-folder.sh", dest, LUMARO_PICTURES_TOOL});
    p.waitForFinished(60000);
    if (output)
        *output = QString::fromUtf8(p.readAll());
    return p.exitCode();
}

} // namespace

// Checks the six subfolders and the database named after the folder. Each picture must load as a
// non-null QImage, so each one has to be a real image and not just a file.
TEST(DataFolder, IsCreatedWithDatabaseFoldersAndPictures)
{
    QTemporaryDir tmp;
    const QString dest = tmp.filePath("Zandrivo");
    QString output;
    ASSERT_EQ(runScript(dest, &output), 0) << output.toStdString();
    const QDir root(dest);
    for (const char *sub : {"Dati", "Immagini", "Layouts", "Fogli", "HTML", "Stampe"})
        EXPECT_TRUE(root.exists(sub)) << sub;
    EXPECT_TRUE(QFile::exists(root.filePath("Dati/Zandrivo.db")));
    for (const char *picture : {"1a.jpg", "1b.jpg", "110a.jpg", "Logo.jpg", "StretchIMG.JPG",
                                "trasformazione.jpg", "TAPIS.jpg"}) {
        QImage image(root.filePath(QString("Immagini/") + picture));
        EXPECT_FALSE(image.isNull()) << picture;
    }
    // No half-made folder is left beside it.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Zandrivo"});
}

// The folder exists already, holding only a database of plain text. The script must still exit 0,
// leave those bytes unchanged and add no Immagini folder.
TEST(DataFolder, AnExistingFolderIsLeftAsItIs)
{
    QTemporaryDir tmp;
    const QString dest = tmp.filePath("Zandrivo");
    ASSERT_TRUE(QDir().mkpath(dest + "/Dati"));
    QFile db(dest + "/Dati/Zandrivo.db");
    ASSERT_TRUE(db.open(QIODevice::WriteOnly));
    db.write("the coach's own data");
    db.close();
    ASSERT_EQ(runScript(dest), 0);
    ASSERT_TRUE(db.open(QIODevice::ReadOnly));
    EXPECT_EQ(db.readAll(), QByteArray("the coach's own data"));
    EXPECT_FALSE(QDir(dest).exists("Immagini"));
}
