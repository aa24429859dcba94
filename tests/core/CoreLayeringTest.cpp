// The folders stand on each other in one order (the table below, the README's list of folders): no
// file includes a header of a folder above its own. The core sits under the window folders: start-up
// receives their registration from the program's top, so no core file includes a header of archives/
// or training/. An include is judged by the file the compiler would take for it, however it is
// written ("core/x.h", "../core/x.h", <core/x.h>), and a folder the table does not know is a fault,
// not a folder left unchecked.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
// Top folders beside the program rather than in it: the tests, the benchmarks and the tool that
// draws the pictures, which include what they exercise and are included by no program file.
constexpr const char *kBeside[] = {"tests", "bench", "resources"};
// Where the build lets a program file find a header, in the compiler's order: the source root, the
// platform (whose headers are named by their subfolder, "db/x.h") and the text box (named bare).
constexpr const char *kIncludeRoots[] = {"", "platform", "textbox"};

const QStringList kSourceFiles = {"*.h", "*.hh", "*.hpp", "*.hxx", "*.inl", "*.ipp",
                                  "*.c", "*.cc", "*.cpp", "*.cxx"};

int levelOf(const QString &folder)
{
    for (const Floor &f : kFloors)
        if (folder == QLatin1String(f.folder))
            return f.level;
    return -1;
}

bool beside(const QString &folder)
{
    for (const char *b : kBeside)
        if (folder == QLatin1String(b))
            return true;
    return false;
}

// One include of a program file: as written, and the tree's file it reaches (empty for a system,
// Qt or generated header).
struct Include
{
    QString file, folder, written, reached;
    QString reachedFolder() const { return reached.section(QLatin1Char('/'), 0, 0); }
};

struct Report
{
    QList<Include> includes;
    QStringList faults;
    QMap<QString, int> files; // files read, by top folder
};

// The file the compiler takes for an include, relative to the root: a quoted name is looked for
// beside the including file first, then, as an angle-bracketed one, in the include roots.
QString reachedFile(const QDir &root, const QString &includingFile, const QString &name, bool quoted)
{
    QStringList candidates;
    if (quoted)
        candidates << QFileInfo(includingFile).absolutePath() + QLatin1Char('/') + name;
    for (const char *r : kIncludeRoots)
        candidates << root.filePath(QLatin1String(r)) + QLatin1Char('/') + name;
    for (const QString &candidate : candidates) {
        const QString clean = QDir::cleanPath(candidate);
        if (QFileInfo(clean).isFile())
            return root.relativeFilePath(clean);
    }
    return {};
}

// A fault for each include that reaches a folder above the file's own (beside it, for the ground),
// or a folder in no floor; and for each file of a top folder in no floor.
Report checkTree(const QString &rootPath)
{
    static const QRegularExpression include(QStringLiteral(R"re(^[ \t]*#[ \t]*include[ \t]*(["<])([^">]+)[">])re"),
                                            QRegularExpression::MultilineOption);
    const QDir root(rootPath);
    Report report;
    for (const QString &folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (beside(folder) || QFileInfo::exists(root.filePath(folder + "/CMakeCache.txt")))
            continue; // a build tree holds generated sources, no program file
        const int level = levelOf(folder);
        QDirIterator it(root.filePath(folder), kSourceFiles, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString shown = root.relativeFilePath(path);
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) {
                report.faults << shown + ": cannot be read";
                continue;
            }
            ++report.files[folder];
            bool reachesTheTree = false;
            auto matches = include.globalMatch(QString::fromUtf8(f.readAll()));
            while (matches.hasNext()) {
                const auto m = matches.next();
                const bool quoted = m.captured(1) == QLatin1String("\"");
                const QString written = quoted ? '"' + m.captured(2) + '"' : '<' + m.captured(2) + '>';
                const Include inc{shown, folder, written, reachedFile(root, path, m.captured(2), quoted)};
                if (inc.reached.isEmpty())
                    continue;
                report.includes << inc;
                reachesTheTree = true;
                const QString target = inc.reachedFolder();
                const int targetLevel = levelOf(target);
                QString why;
                if (level < 0)
                    why = folder + "/ is in no floor of the table";
                else if (target == folder)
                    continue;
                else if (targetLevel < 0)
                    why = target + "/ is in no floor of the table";
                else if (level == 0)
                    why = "a folder beside it";
                else if (targetLevel > level)
                    why = "a folder above it";
                else
                    continue;
                report.faults << QString("%1 (%2) includes %3, which reaches %4: %5")
                                     .arg(shown, folder, written, inc.reached, why);
            }
            if (level < 0 && !reachesTheTree)
                report.faults << QString("%1 (%2): %2/ is in no floor of the table").arg(shown, folder);
        }
    }
    return report;
}

// The folders the README lists under its heading of the folders, in its order.
QStringList readmeFolders(const QString &readme)
{
    QFile f(readme);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("(README not read)")};
    const QString text = QString::fromUtf8(f.readAll());
    const qsizetype start = text.indexOf(QStringLiteral("\n## The folders, from the ground up"));
    if (start < 0)
        return {QStringLiteral("(no list of folders)")};
    const qsizetype end = text.indexOf(QStringLiteral("\n## "), start + 1);
    static const QRegularExpression item(QStringLiteral(R"(^- `([^`/]+)/`)"), QRegularExpression::MultilineOption);
    QStringList folders;
    auto matches = item.globalMatch(text.mid(start, end < 0 ? -1 : end - start));
    while (matches.hasNext())
        folders << matches.next().captured(1);
    return folders;
}

std::string lines(const QStringList &list)
{
    return list.join(QLatin1Char('\n')).toStdString();
}

} // namespace

TEST(CoreLayering, TheCoreIncludesNothingFromTheWindowFolders)
{
    const Report report = checkTree(QStringLiteral(LUMARO_SOURCE_DIR));
    for (const Include &inc : report.includes) {
        if (inc.folder != QLatin1String("core"))
            continue;
        const QString target = inc.reachedFolder();
        EXPECT_TRUE(target != QLatin1String("archives") && target != QLatin1String("training"))
            << inc.file.toStdString() << ": " << inc.written.toStdString();
    }
    EXPECT_GT(report.files.value(QStringLiteral("core")), 10);
}

TEST(CoreLayering, EveryFolderIncludesOnlyTheFoldersBelowIt)
{
    const Report report = checkTree(QStringLiteral(LUMARO_SOURCE_DIR));
    EXPECT_TRUE(report.faults.isEmpty()) << lines(report.faults);
    for (const Floor &floor : kFloors)
        EXPECT_GT(report.files.value(QLatin1String(floor.folder)), 0) << floor.folder << " holds no source";
    EXPECT_GT(report.includes.size(), 1000) << "the includes of the program are read";
}

// The README's list of folders is the table above: one order, told twice.
TEST(CoreLayering, TheReadmeListsTheFoldersOfTheTable)
{
    QStringList table;
    for (const Floor &floor : kFloors)
        table << QLatin1String(floor.folder);
    EXPECT_EQ(lines(readmeFolders(QStringLiteral(LUMARO_SOURCE_DIR "/README.md"))), lines(table));
}

// The check run on a small tree of planted files: each include the layering forbids is found,
// however it is written, with the file and the include named; what it allows is not.
TEST(CoreLayering, TheCheckFindsEveryForbiddenIncludeHoweverWritten)
{
    const struct Planted {
        const char *file;
        const char *text;
        const char *fault; // the include named in the one fault this file raises; "" for the file alone
    } planted[] = {
        // Upward, in each form the compiler accepts.
        {"data/Sopra.cpp", "#include \"core/Finestra.h\"\n", "\"core/Finestra.h\""},
        {"data/Relativo.cpp", "#include \"../core/Finestra.h\"\n", "\"../core/Finestra.h\""},
        {"data/Angolare.cpp", "#include <core/Finestra.h>\n", "<core/Finestra.h>"},
        {"data/sotto/Profondo.h", "  #  include \"../../core/Finestra.h\"\n", "\"../../core/Finestra.h\""},
        {"data/Suffisso.hpp", "#include \"core/Finestra.h\"\n", "\"core/Finestra.h\""},
        // The ground: nothing of the program, nor of the folder beside it.
        {"platform/db/Connessione.h", "#include \"base/Base.h\"\n", "\"base/Base.h\""},
        {"textbox/kxCasella.h", "#include \"db/Connessione.h\"\n", "\"db/Connessione.h\""},
        // A top folder in no floor: its files, and the includes that reach it.
        {"nuova/Modulo.cpp", "#include \"base/Base.h\"\n", "\"base/Base.h\""},
        {"nuova/Vuoto.h", "// nothing included\n", ""},
        {"data/VersoNuova.cpp", "#include \"nuova/Vuoto.h\"\n", "\"nuova/Vuoto.h\""},
        // Allowed: downward in any form, the platform by its subfolders, the text box by bare name,
        // a header beside the file, system headers, includes in comments, and the folders beside the
        // program and build trees, which are no program files.
        {"base/Base.h", "#include \"db/Connessione.h\"\n#include <kxCasella.h>\n", nullptr},
        {"data/Vicino.h", "#include \"../base/Base.h\"\n#include <base/Base.h>\n#include \"kxCasella.h\"\n", nullptr},
        {"data/Testo.cpp",
         "#include \"Vicino.h\"\n#include <QString>\n#include <vector>\n// #include \"core/Finestra.h\"\n", nullptr},
        {"core/Finestra.h", "#include \"data/Vicino.h\"\n#include \"../data/sotto/Profondo.h\"\n", nullptr},
        {"platform/runtime/Regole.h", "#include \"db/Connessione.h\"\n#include \"../db/Connessione.h\"\n", nullptr},
        {"tests/Prova.cpp", "#include \"core/Finestra.h\"\n", nullptr},
        {"build-prova/CMakeCache.txt", "", nullptr},
        {"build-prova/gen/moc_Finestra.cpp", "#include \"../../core/Finestra.h\"\n", nullptr},
    };
    QTemporaryDir tree;
    ASSERT_TRUE(tree.isValid());
    for (const Planted &p : planted) {
        const QString path = tree.filePath(QLatin1String(p.file));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(p.text);
    }

    const Report report = checkTree(tree.path());
    int expected = 0;
    for (const Planted &p : planted) {
        SCOPED_TRACE(p.file);
        QStringList raised;
        for (const QString &fault : report.faults)
            if (fault.startsWith(QLatin1String(p.file) + QLatin1Char(' ')))
                raised << fault;
        if (!p.fault) {
            EXPECT_TRUE(raised.isEmpty()) << lines(raised);
            continue;
        }
        ++expected;
        EXPECT_EQ(raised.size(), 1) << lines(raised);
        if (raised.size() == 1) {
            EXPECT_TRUE(raised[0].contains(QLatin1String(p.fault))) << raised[0].toStdString();
        }
    }
    EXPECT_EQ(report.faults.size(), expected) << lines(report.faults);
}
