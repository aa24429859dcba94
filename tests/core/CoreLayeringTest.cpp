// The folders stand on each other in one order (the table below): no file includes a header of a
// folder above its own. The core sits under the window folders: start-up receives their registration
// from the program's top, so no core file includes a header of archives/ or training/.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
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

namespace {

// The folders in their order, from the ground up: a folder includes only its own headers and those
// of the folders below it. The ground holds two folders apart: the platform's stand-ins (included by
// their own subfolders' names) and the text box library, which includes nothing of the program.
struct Floor
{
    const char *folder;
    int level;
};
constexpr Floor kFloors[] = {
    {"platform", 0}, {"textbox", 0}, {"base", 1}, {"data", 2},     {"calc", 3},
    {"core", 4},     {"output", 5},  {"archives", 6}, {"training", 7}, {"app", 8},
};
constexpr const char *kPlatformParts[] = {"runtime", "db", "print", "forms", "system", "charts"};

// The folder an include names: its first path component, the platform's subfolders counted as the
// platform, and a bare header name as the text box's when the text box has it.
QString folderOf(const QString &included)
{
    const qsizetype slash = included.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return QFileInfo::exists(QStringLiteral(LUMARO_SOURCE_DIR "/textbox/") + included) ? QStringLiteral("textbox")
                                                                                         : QString();
    const QString first = included.left(slash);
    for (const char *part : kPlatformParts)
        if (first == QLatin1String(part))
            return QStringLiteral("platform");
    return first;
}

int levelOf(const QString &folder)
{
    for (const Floor &f : kFloors)
        if (folder == QLatin1String(f.folder))
            return f.level;
    return -1;
}

} // namespace

TEST(CoreLayering, EveryFolderIncludesOnlyTheFoldersBelowIt)
{
    const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"),
                                     QRegularExpression::MultilineOption);
    for (const Floor &floor : kFloors) {
        const QString folder = QString::fromLatin1(floor.folder);
        const bool ground = floor.level == 0;
        QDirIterator it(QStringLiteral(LUMARO_SOURCE_DIR "/") + folder, {"*.h", "*.cpp"}, QDir::Files,
                        QDirIterator::Subdirectories);
        int files = 0;
        while (it.hasNext()) {
            QFile f(it.next());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
            ++files;
            auto matches = include.globalMatch(QString::fromUtf8(f.readAll()));
            while (matches.hasNext()) {
                const QString included = matches.next().captured(1);
                const QString target = folderOf(included);
                const int level = levelOf(target);
                if (level < 0)
                    continue; // a header beside the file, or a generated one
                const bool allowed = ground ? target == folder : level <= floor.level;
                EXPECT_TRUE(allowed) << QDir(LUMARO_SOURCE_DIR).relativeFilePath(f.fileName()).toStdString()
                                     << " (" << floor.folder << ") includes \"" << included.toStdString()
                                     << "\" from " << target.toStdString() << ", a folder "
                                     << (ground ? "beside it" : "above it");
            }
        }
        EXPECT_GT(files, 0) << floor.folder << " holds no source";
    }
}
