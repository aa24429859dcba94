// The picture holder: names matched without regard to case, JPEG pictures, files that are none.
#include "forms/PictureBox.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(PictureBox, FindsNamesWithoutRegardToCaseAndLoadsJpeg)
{
    QTemporaryDir dir;
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(dir.filePath("5A.JPG"), "JPEG"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("Serie/Uno"));
    ASSERT_TRUE(image.save(dir.filePath("Serie/Uno/7B.jpg"), "JPEG"));
    QFile bad(dir.filePath("rotto.jpg"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("no picture here");
    bad.close();

    // The folder carries its closing separator here; the third case passes it without one to check
    // that both forms find the same file.
    const QString folder = dir.path() + QDir::separator();
    struct Case { QString folder, name, found; };
    // A name is matched segment by segment without regard to case, with either slash as separator;
    // a missing file, a missing subfolder, an empty name or a name that is a folder ("Serie") all
    // give an empty string.
    const Case cases[] = {{folder, "5a.jpg", dir.filePath("5A.JPG")},
                          {folder, "5A.JPG", dir.filePath("5A.JPG")},
                          {dir.path(), "5a.Jpg", dir.filePath("5A.JPG")},
                          {folder, "6a.jpg", ""},
                          {folder, "", ""},
                          {folder + "altro/", "5a.jpg", ""},
                          {folder, "serie\\uno\\7b.JPG", dir.filePath("Serie/Uno/7B.jpg")},
                          {folder, "Serie/Uno/7B.jpg", dir.filePath("Serie/Uno/7B.jpg")},
                          {folder, "serie\\due\\7b.jpg", ""},
                          {folder, "Serie", ""}};
    for (const Case &c : cases)
        EXPECT_EQ(PictureBox::resolve(c.folder, c.name), c.found) << c.name.toStdString();

    PictureBox box;
    EXPECT_FALSE(box.hasPicture());
    ASSERT_TRUE(box.LoadPicture(PictureBox::resolve(folder, "5a.jpg")));
    EXPECT_TRUE(box.hasPicture());
    EXPECT_EQ(box.pixmap().size(), QSize(40, 30));
    // A failed load returns false and keeps the picture already loaded, as does an empty path
    // below.
    EXPECT_FALSE(box.LoadPicture(dir.filePath("rotto.jpg")));
    EXPECT_TRUE(box.hasPicture()) << "a file that is no picture leaves the shown one";
    EXPECT_FALSE(box.LoadPicture(QString()));
}
