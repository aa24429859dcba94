// Damaged, foreign, newer and locked database files: start-up ends with a message naming the file,
// "Parametri" refuses them and keeps the connection, and a sheet job that cannot read its data
// ends with one message and leaves no document or page behind; no file is ever written.
#include "DamagedTable.h"
#include "ModalAnswerer.h"
#include "TempDatabase.h"
#include "TempSettings.h"
#include "base/modStd.h"
#include "calc/AllenamentoEspanso.h"
#include "calc/clsAllenamento.h"
#include "core/frmMsgBox.h"
#include "core/modStdAvvio.h"
#include "core/modStdParametri.h"
#include "data/De01.h"
#include "output/StampaAllenamento.h"
#include "output/modStampa.h"
#include "print/PdfPrintBackend.h"
#include "print/Printers.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QRandomGenerator>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Busy timeout, in milliseconds, that StartUpState gives the connection; the locked case also
// checks that start-up took at least this long, and the state's destructor restores 5000.
const int kWait = 300; // the busy timeout of these tests, in milliseconds

// A file in the folder of a sample database, made by one of the cases below.
using Maker = std::function<QString(TempDatabase &sample)>;

// Writes the bytes as given into the sample's folder and returns the path; an empty array leaves a
// file of zero bytes, which the "zero bytes" case relies on.
QString writeFile(const TempDatabase &sample, const char *name, const QByteArray &bytes)
{
    const QString path = QDir(sample.folder()).filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

// A database of SQLite's own built by the statements given.
QString sqliteFile(const TempDatabase &sample, const char *name, const char *sql)
{
    // Builds the file in the sample's folder, so the before-and-after folder listings of the tests
    // cover it too.
    const QString path = QDir(sample.folder()).filePath(name);
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return path;
}

struct OpenCase
{
    const char *name;
    Maker make;
    const char *expected; // a piece of the message
};

void PrintTo(const OpenCase &c, std::ostream *os)
{
    *os << c.name;
}

// Each maker returns the path that StartUp or ApplyParametri is then given; "newer version" and
// the locked case change the sample's own file instead of making a new one, and "expected" is a
// piece of the message each case must produce.
const OpenCase kOpenCases[] = {
    {"zero bytes", [](TempDatabase &s) { return writeFile(s, "vuoto.db", {}); }, "il file è vuoto"},
    {"no tables", [](TempDatabase &s) { return sqliteFile(s, "tabelle.db", "PRAGMA user_version = 1; CREATE TABLE Altro(a);"); },
     "mancano le tabelle Anagrafica"},
    {"foreign version",
     [](TempDatabase &s) { return sqliteFile(s, "estraneo.db", "PRAGMA user_version = 7001; CREATE TABLE Anagrafica(a);"); },
     "versione 7001"},
    {"newer version",
     [](TempDatabase &s) {
         // Raises the version recorded in the sample itself, so the path returned is the sample
         // file, not a new one.
         s.exec("PRAGMA user_version = 2");
         return s.path();
     },
     "versione più recente"},
    {"random bytes",
     [](TempDatabase &s) {
         QByteArray bytes(8192, '\0');
         // A fixed seed makes every run write the same 8192 bytes, so a failure can be repeated.
         QRandomGenerator gen(20);
         for (char &b : bytes)
             b = char(gen.bounded(256));
         return writeFile(s, "casuale.db", bytes);
     },
     "non è un database"},
    {"locked before the start",
     [](TempDatabase &s) {
         // The exclusive transaction stays open on the sample's own connection, so the program's
         // open has to wait out its busy timeout.
         s.exec("BEGIN EXCLUSIVE; UPDATE TabVarie SET Numero = Numero;");
         return s.path();
     },
     "bloccato da un altro programma"},
};

// Returns a SHA-256 digest rather than the bytes; equal digests before and after show the file was
// left as it was.
QByteArray contentsOf(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Sorted names of plain files only; comparing the lists before and after catches any extra file
// the program leaves behind.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

// Start-up with a settings store of the test's own, the picture extractor never started.
struct StartUpState
{
    // Settings store of the test's own, created before the constructor body runs.
    TempSettings settings;
    StartUpState()
    {
        // Any process start reports success, so no real picture extractor starts; the busy timeout
        // is set before StartUp opens anything.
        modStd::setProcessStarter([](const QString &, const QStringList &) { return true; });
        De01::instance().Cn01()->setBusyTimeout(kWait);
    }
    ~StartUpState()
    {
        // Ends the run and resets the data object before closing the connection, then restores the
        // 5000 ms timeout and a starter that reports failure.
        modStd::EndRun();
        De01::instance().reset();
        De01::instance().Cn01()->Close();
        De01::instance().Cn01()->setBusyTimeout(5000);
        modStd::setProcessStarter([](const QString &, const QStringList &) { return false; });
    }
};

class DamagedAtOpen : public ::testing::TestWithParam<OpenCase>
{
};

} // namespace

TEST_P(DamagedAtOpen, StartUpEndsWithAMessageNamingTheFile)
{
    TempDatabase sample(TempDatabase::WithSampleData);
    // The file is made and its digest and the folder listing are taken before StartUpState exists,
    // so they show the file as the case made it.
    const QString path = GetParam().make(sample);
    const QByteArray before = contentsOf(path);
    const QStringList files = filesIn(sample.folder());
    StartUpState state;
    TempSettings::setValue("dbPath", path);

    QElapsedTimer clock;
    clock.start();
    // StartUp returns an empty string on success (DamagedAtRead::SetUp asserts that); any text is
    // the failure message.
    const QString failure = modStd::StartUp();
    EXPECT_TRUE(failure.contains(path)) << failure.toStdString();
    EXPECT_TRUE(failure.contains(GetParam().expected)) << failure.toStdString();
    EXPECT_EQ(modStd::mainWindow(), nullptr);
    EXPECT_FALSE(De01::instance().Cn01()->isOpen());
    // Only the locked case has a wait to measure.
    if (QString(GetParam().name).startsWith("locked"))
        EXPECT_GE(clock.elapsed(), kWait) << "the open waits for the lock like every other operation";
    EXPECT_EQ(contentsOf(path), before);
    EXPECT_EQ(filesIn(sample.folder()), files);
}

TEST_P(DamagedAtOpen, ParametriRefusesItAndKeepsTheConnection)
{
    TempDatabase inUse(TempDatabase::WithSampleData);
    TempDatabase sample(TempDatabase::WithSampleData);
    const QString path = GetParam().make(sample);
    const QByteArray before = contentsOf(path);
    const QStringList files = filesIn(sample.folder());
    StartUpState state;
    // The connection and sDbPath are set up as a running program on another database, which the
    // refused file must leave untouched.
    De01::instance().Cn01()->Open(inUse.path());
    modStd::sDbPath = inUse.path();

    // The database path comes first, followed by four folders.
    const QString failure = modStd::ApplyParametri({path, "/img/", "/lyo/", "/fogli/", "/html/"});
    EXPECT_TRUE(failure.contains(path)) << failure.toStdString();
    EXPECT_TRUE(failure.contains(GetParam().expected)) << failure.toStdString();
    EXPECT_TRUE(De01::instance().Cn01()->isOpen());
    EXPECT_EQ(De01::instance().Cn01()->path(), inUse.path());
    EXPECT_EQ(modStd::sDbPath, inUse.path());
    // A refused file is not stored as the database path.
    EXPECT_FALSE(TempSettings::contains("dbPath"));
    EXPECT_EQ(contentsOf(path), before);
    EXPECT_EQ(filesIn(sample.folder()), files);
}

// Each test is named after its case, with spaces turned into underscores, e.g. "zero bytes"
// becomes "zero_bytes".
INSTANTIATE_TEST_SUITE_P(Files, DamagedAtOpen, ::testing::ValuesIn(kOpenCases),
                         [](const ::testing::TestParamInfo<OpenCase> &info) {
                             QString name = info.param.name;
                             return name.replace(' ', '_').toStdString();
                         });

namespace {

struct ReadCase
{
    const char *name;
    // Chooses whether SetUp applies the damage before or after StartUp.
    bool afterStart; // a lock comes after the start; a damaged page is there from the start
    std::function<void(TempDatabase &)> damage;
    std::function<void(TempDatabase &)> undo;
    const char *what;   // what could not be read
    const char *reason; // the engine's reason
};

void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << c.name;
}

// "what" and "reason" are checked by expectNamed; "undo" runs in TearDown.
const ReadCase kReadCases[] = {
    {"one damaged table page", false, [](TempDatabase &db) { damageTable(db, "TabEsercizi"); }, [](TempDatabase &) {},
     "l'esercizio", "malformed"},
    {"locked after the start", true, [](TempDatabase &db) { db.exec("BEGIN EXCLUSIVE; UPDATE TabVarie SET Numero = Numero;"); },
     [](TempDatabase &db) { db.exec("ROLLBACK"); }, "l'intestazione dell'allenamento 1", "locked"},
};

class DamagedAtRead : public ::testing::TestWithParam<ReadCase>
{
protected:
    // Members are built in declaration order: the database first, then the start-up state, then
    // the output folder.
    TempDatabase db{TempDatabase::WithSampleData};
    StartUpState state;
    QTemporaryDir output;

    void SetUp() override
    {
        // An empty file named 1a.jpg in the folder that imgPath points to below.
        QDir(db.folder()).mkpath("Immagini");
        QFile(QDir(db.folder()).filePath("Immagini/1a.jpg")).open(QIODevice::WriteOnly);
        TempSettings::setValue("dbPath", db.path());
        TempSettings::setValue("imgPath", db.folder() + "/Immagini/");
        // A damaged page is already there at start-up, yet SetUp still requires StartUp to
        // succeed; the failure has to come during the job.
        if (!GetParam().afterStart)
            GetParam().damage(db);
        ASSERT_EQ(modStd::StartUp(), "");
        // The legend is turned off, and the cleared sFileHTML makes the job print unless a test
        // sets it.
        modStampa::bStampaLegenda = false;
        modStampa::sFileHTML.clear();
        if (GetParam().afterStart)
            GetParam().damage(db);
    }
    void TearDown() override
    {
        // Runs before the members are destroyed, so the lock's ROLLBACK happens before
        // StartUpState closes the connection.
        GetParam().undo(db);
        modStampa::sFileHTML.clear();
    }

    // Runs the job and answers its message; returns the message ("" when none came).
    QString print()
    {
        QString seen;
        // Waits up to 5000 ms for a frmMsgBox, records its label and presses Space on the focused
        // button; if no box comes, "seen" stays empty.
        ModalAnswerer answer([&](QWidget *modal) {
            seen = static_cast<frmMsgBox *>(modal)->lblMessage->text();
            QTest::keyClick(modal->focusWidget(), Qt::Key_Space);
        }, "frmMsgBox", 5000);
        modStampa::StampaAllenamento(1, -1);
        return seen;
    }
    void expectNamed(const QString &message)
    {
        // Requires both the Italian name of what was unreadable and the engine's reason.
        EXPECT_TRUE(message.contains(QString("Impossibile leggere %1").arg(GetParam().what))) << message.toStdString();
        EXPECT_TRUE(message.contains(GetParam().reason)) << message.toStdString();
    }
};

} // namespace

TEST_P(DamagedAtRead, TheSheetEndsWithOneMessageAndNoDocument)
{
    Printer &printer = Printers::instance().printer();
    // Sends the printed document to PDF files in the output folder, and the previous backend is
    // restored right after the job.
    auto previous = printer.setBackend(std::make_unique<PdfPrintBackend>(output.path()));
    const QString message = print();
    printer.setBackend(std::move(previous));
    expectNamed(message);
    EXPECT_TRUE(message.startsWith("La stampa dell'allenamento non è riuscita.")) << message.toStdString();
    // An empty folder shows that no PDF was left after the failure.
    EXPECT_EQ(filesIn(output.path()), QStringList());
}

TEST_P(DamagedAtRead, ThePageEndsWithOneMessageAndNoFile)
{
    // Setting sFileHTML sends the job to an HTML page in the output folder instead of the printer.
    const QString page = QDir(output.path()).filePath("scheda.htm");
    modStampa::sFileHTML = page;
    const QString message = print();
    expectNamed(message);
    EXPECT_TRUE(message.startsWith("La scrittura della pagina HTML non è riuscita.")) << message.toStdString();
    EXPECT_EQ(filesIn(output.path()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedAtRead, ::testing::ValuesIn(kReadCases),
                         [](const ::testing::TestParamInfo<ReadCase> &info) {
                             QString name = info.param.name;
                             return name.replace(' ', '_').toStdString();
                         });
