// The core sits under the window folders: start-up receives their registration from the program's
// top, so no core file includes a header of archives/ or training/.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(CoreLayering, TheCoreIncludesNothingFromTheWindowFolders)
{
    const QRegularExpression above(QStringLiteral(R"(^\s*#\s*include\s*["<](archives|training)/)"),
                                   QRegularExpression::MultilineOption);
    QDirIterator it(QStringLiteral(LUMARO_SOURCE_DIR "/core"), {"*.h", "*.cpp"}, QDir::Files,
                    QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        ++files;
        const auto m = above.match(QString::fromUtf8(f.readAll()));
        EXPECT_FALSE(m.hasMatch()) << f.fileName().toStdString() << ": " << m.captured(0).toStdString();
    }
    EXPECT_GT(files, 10);
}
