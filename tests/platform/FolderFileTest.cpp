// The files of a settings folder: the folder typed with its closing separator or without it names
// the same files, whether they are required (found without regard to case) or only pointed at.
#include "system/FolderFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(FolderFile, AFolderWithOrWithoutItsClosingSeparatorNamesTheSameFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("Serie"));
    for (const QString &nome : {QStringLiteral("Logo.JPG"), QStringLiteral("Serie/2b.jpg")}) {
        QFile f(dir.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    struct Case
    {
        QString nome;
        QString trovato; // what findInFolder gives
        QString file;    // what fileInFolder gives
    };
    const Case cases[] = {
        {"logo.jpg", dir.filePath("Logo.JPG"), dir.filePath("Logo.JPG")},
        {"serie\\2B.JPG", dir.filePath("Serie/2b.jpg"), dir.filePath("Serie/2b.jpg")},
        {"ShowAll.grd", "", dir.filePath("ShowAll.grd")},
        {"Altra\\3a.jpg", "", dir.filePath("Altra/3a.jpg")},
        {"", "", dir.path() + '/'},
    };
    for (const QString &cartella : {dir.path() + '/', dir.path()}) {
        for (const Case &c : cases) {
            SCOPED_TRACE((cartella + " | " + c.nome).toStdString());
            EXPECT_EQ(os::joinFolder(cartella, c.nome), dir.path() + '/' + QString(c.nome).replace('\\', '/'));
            EXPECT_EQ(os::findInFolder(cartella, c.nome), c.trovato);
            EXPECT_EQ(os::fileInFolder(cartella, c.nome), c.file);
        }
    }
    EXPECT_EQ(os::joinFolder(QString(), "1a.jpg"), "1a.jpg") << "no folder: the name as it is";
}
