// The failures a coach can cause or meet while saving read in Italian after the operation's name,
// with the engine's own text in brackets for diagnosis.
#include "DbFixture.h"
#include "data/clsEsercizi.h"
#include "data/clsUM.h"

#include <QFile>
#include <sqlite3.h>

#include <functional>
#include <gtest/gtest.h>

TEST(RecordFailureMessages, SaysInItalianWhatTheUserCanMend)
{
    const struct Case {
        const char *name;
        std::function<void(DbFixture &, clsUM &)> act;
        const char *description; // the start of the message
        const char *engine;      // the engine's text, in brackets at the end
    } cases[] = {
        {"a duplicate key", [](DbFixture &, clsUM &um) { um.setCODUM("KG"); um.Insert(); },
         "Insert : codice già presente in archivio (", "UNIQUE constraint failed"},
        {"a text longer than its column", [](DbFixture &, clsUM &um) {
             um.setCODUM("ZZ");
             um.setDESUM(QString(31, 'a'));
             um.Insert();
         }, "Insert : testo troppo lungo per il campo DESUM, che ne accetta al massimo 30 caratteri (", "CHECK constraint failed"},
        {"a database that may only be read", [](DbFixture &f, clsUM &um) {
             f.cn->execute("PRAGMA query_only = ON");
             um.setCODUM("KG");
             um.setDESUM("Chili");
             um.Update();
         }, "Update : l'archivio è in sola lettura (", "readonly database"},
        {"a database another program is writing", [](DbFixture &f, clsUM &um) {
             f.cn->setBusyTimeout(0);
             ASSERT_TRUE(f.db.exec("BEGIN IMMEDIATE"));
             um.setCODUM("KG");
             um.Delete();
             f.db.exec("ROLLBACK");
         }, "Delete : l'archivio è bloccato da un altro programma (", "database is locked"},
        {"anything else gets a general reason", [](DbFixture &f, clsUM &um) {
             ASSERT_TRUE(f.db.exec("DROP TABLE TabUnitaMisura"));
             um.setCODUM("KG");
             um.Delete();
         }, "Delete : errore dell'archivio (no such table", "TabUnitaMisura"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DbFixture f(TempDatabase::WithSampleData);
        clsUM um;
        um.setActiveConnection(f.cn);
        ErrorSpy spy(um);
        c.act(f, um);
        ASSERT_EQ(spy.errors.size(), 1);
        const QString d = spy.errors.first().Description();
        EXPECT_TRUE(d.startsWith(QString::fromUtf8(c.description))) << d.toStdString();
        EXPECT_TRUE(d.contains(c.engine)) << d.toStdString();
        EXPECT_TRUE(um.pErrors);
        EXPECT_EQ(um.lastFailure().contains(c.engine), true) << "the engine's own text stays at hand";
    }
}

// Every code the engine can answer a write with has its Italian reason, extended codes as their
// primary one, and a code the program does not know gets a general one rather than English alone.
TEST(RecordFailureMessages, EachEngineCodeHasAnItalianReason)
{
    const QString cantOpen = "impossibile aprire o creare i file dell'archivio: la cartella dei dati non è "
                             "scrivibile o non è raggiungibile";
    const struct Case {
        int code;
        const char *engine;
        bool readOnlyHandle;
        QString reason;
    } cases[] = {
        {SQLITE_CANTOPEN, "unable to open database file", false, cantOpen},
        {SQLITE_CANTOPEN_ISDIR, "unable to open database file", false, cantOpen},
        {SQLITE_PERM, "access permission denied", false, "permesso negato: il sistema non consente di scrivere nell'archivio"},
        {SQLITE_READONLY, "attempt to write a readonly database", false, "l'archivio è in sola lettura"},
        {SQLITE_READONLY_DBMOVED, "attempt to write a readonly database", false, "l'archivio è in sola lettura"},
        {SQLITE_READONLY, "attempt to write a readonly database", true,
         "l'archivio è stato aperto in sola lettura, perché il file non era scrivibile; sarà riaperto in scrittura "
         "al prossimo salvataggio, quando il file lo consentirà"},
        {SQLITE_BUSY, "database is locked", false, "l'archivio è bloccato da un altro programma"},
        {SQLITE_LOCKED, "database table is locked", false, "l'archivio è bloccato da un altro programma"},
        {SQLITE_FULL, "database or disk is full", false, "il disco è pieno: non c'è spazio per scrivere nell'archivio"},
        {SQLITE_IOERR, "disk I/O error", false, "errore di input/output sul file dell'archivio"},
        {SQLITE_IOERR_WRITE, "disk I/O error", false, "errore di input/output sul file dell'archivio"},
        {SQLITE_CORRUPT, "database disk image is malformed", false, "l'archivio è danneggiato"},
        {SQLITE_CORRUPT_INDEX, "database disk image is malformed", false, "l'archivio è danneggiato"},
        {SQLITE_NOTADB, "file is not a database", false, "il file dell'archivio non è un database"},
        {SQLITE_NOMEM, "out of memory", false, "memoria insufficiente"},
        {SQLITE_TOOBIG, "string or blob too big", false, "il dato è troppo grande per l'archivio"},
        {SQLITE_CONSTRAINT_UNIQUE, "UNIQUE constraint failed: TabUM.CODUM", false, "codice già presente in archivio"},
        {SQLITE_CONSTRAINT_CHECK, "CHECK constraint failed: length(DESUM) <= 30", false,
         "testo troppo lungo per il campo DESUM, che ne accetta al massimo 30 caratteri"},
        {SQLITE_CONSTRAINT_NOTNULL, "NOT NULL constraint failed: TabUM.CODUM", false, "un dato non è ammesso dall'archivio"},
        {SQLITE_ERROR, "no such table: TabUM", false, "errore dell'archivio"},
        {SQLITE_MISUSE, "bad parameter or other API misuse", false, "errore dell'archivio"},
        {SQLITE_INTERRUPT, "interrupted", false, "errore dell'archivio"},
        {0, "not an error", false, "errore dell'archivio"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(clsRecordBase::readableFailure(c.code, c.engine, c.readOnlyHandle).toStdString(), c.reason.toStdString());
        // As the user reads it: the reason, then the engine's own text in brackets.
        if (!c.readOnlyHandle)
            EXPECT_EQ(clsRecordBase::readableFailure(nullptr, db::ProviderError{c.engine, c.code}).toStdString(),
                      (c.reason + " (" + c.engine + ")").toStdString());
    }
}

// A disk that fills up is told in Italian, and nothing is written.
TEST(RecordFailureMessages, AFullDiskIsToldAndNothingWritten)
{
    DbFixture f(TempDatabase::WithSampleData);
    f.cn->execute("PRAGMA max_page_count = 1"); // the file may not grow past its present size
    clsEsercizi es;
    es.setActiveConnection(f.cn);
    ErrorSpy spy(es);
    es.setEsNum("777");
    es.setEsDescrizione("Nuovo");
    es.setEsNote(QString(200000, 'n'));
    es.Insert();
    ASSERT_EQ(spy.errors.size(), 1);
    const QString d = spy.errors.first().Description();
    EXPECT_TRUE(d.startsWith("Insert : il disco è pieno")) << d.toStdString();
    EXPECT_TRUE(d.endsWith("(database or disk is full)")) << d.toStdString();
    EXPECT_EQ(f.db.scalar("SELECT count(*) FROM TabEsercizi WHERE EsNum = '777'"), "0");
}

// A file the engine could only open for reading: the first refused write says so, and the next
// write, once the file can be opened for writing again, opens it again and is stored.
TEST(RecordFailureMessages, AnArchiveOpenedReadOnlyIsReopenedForWritingOnceItCanBe)
{
    DbFixture f(TempDatabase::WithSampleData);
    f.cn->Open(f.db.path(), true); // as the engine opens a file it may not write
    ASSERT_TRUE(f.cn->readOnlyHandle());
    const QString away = f.db.path() + ".altrove";
    ASSERT_TRUE(QFile::rename(f.db.path(), away)); // nor can it be opened again, for now
    clsUM um;
    um.setActiveConnection(f.cn);
    ErrorSpy spy(um);
    um.setCODUM("KG");
    um.GetData();
    ASSERT_TRUE(um.pFound) << "reading goes on";
    um.setDESUM("Chilogrammi nuovi");
    um.Update();
    ASSERT_EQ(spy.errors.size(), 1);
    const QString d = spy.errors.first().Description();
    EXPECT_TRUE(d.startsWith("Update : l'archivio è stato aperto in sola lettura")) << d.toStdString();
    EXPECT_TRUE(d.endsWith("(attempt to write a readonly database)")) << d.toStdString();
    EXPECT_TRUE(f.cn->readOnlyHandle());

    ASSERT_TRUE(QFile::rename(away, f.db.path()));
    um.pErrors = false;
    um.Update();
    EXPECT_FALSE(um.pErrors) << spy.errors.last().Description().toStdString();
    EXPECT_FALSE(f.cn->readOnlyHandle());
    EXPECT_EQ(f.db.scalar("SELECT DESUM FROM TabUnitaMisura WHERE CODUM = 'KG'"), "Chilogrammi nuovi");
}

// Half of a UTF-16 pair, typed or pasted, would be stored as "?": the write is refused with the
// field named, in a short text as in a memo, and the row keeps what it held.
TEST(RecordFailureMessages, AHalfSurrogatePairIsRefused)
{
    const struct Case {
        const char *name;
        QString text;
        bool memo;
    } cases[] = {
        {"a lone high half in a description", QString("Panca") + QChar(0xD83D), false},
        {"a lone low half in a description", QString(QChar(0xDE00)) + "Panca", false},
        {"a lone half in the notes", QString("note ") + QChar(0xD83D) + " fine", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DbFixture f(TempDatabase::WithSampleData);
        clsEsercizi es;
        es.setActiveConnection(f.cn);
        ErrorSpy spy(es);
        es.setEsNum("1");
        es.GetData();
        ASSERT_TRUE(es.pFound);
        const QString before = f.db.scalar("SELECT EsDescrizione || '|' || ifnull(EsNote, '') FROM TabEsercizi WHERE EsNum = '1'");
        if (c.memo)
            es.setEsNote(c.text);
        else
            es.setEsDescrizione(c.text);
        es.Update();
        ASSERT_EQ(spy.errors.size(), 1);
        const QString d = spy.errors.first().Description();
        EXPECT_TRUE(d.startsWith(QString("Update : Il campo %1 contiene un carattere non valido").arg(c.memo ? "EsNote" : "EsDescrizione")))
            << d.toStdString();
        EXPECT_EQ(f.db.scalar("SELECT EsDescrizione || '|' || ifnull(EsNote, '') FROM TabEsercizi WHERE EsNum = '1'"), before);
    }
    // A whole pair is an ordinary character.
    DbFixture f(TempDatabase::WithSampleData);
    clsEsercizi es;
    es.setActiveConnection(f.cn);
    ErrorSpy spy(es);
    es.setEsNum("1");
    es.GetData();
    es.setEsDescrizione(QString("Panca ") + QChar(0xD83D) + QChar(0xDE00));
    es.Update();
    EXPECT_TRUE(spy.errors.isEmpty());
    EXPECT_EQ(f.db.scalar("SELECT EsDescrizione FROM TabEsercizi WHERE EsNum = '1'"), QString("Panca ") + QChar(0xD83D) + QChar(0xDE00));
}

namespace {

// A file system that fails every write while `failing` is set, as a disk that went away does: the
// engine's own files wrapped, every other call passed through.
struct FailingFile
{
    sqlite3_file base;
    sqlite3_file *real;
};

bool g_failing = false;
sqlite3_vfs *g_realVfs = nullptr;

sqlite3_file *realOf(sqlite3_file *f) { return reinterpret_cast<FailingFile *>(f)->real; }

const sqlite3_io_methods kFailingMethods = {
    1,
    [](sqlite3_file *f) { return realOf(f)->pMethods->xClose(realOf(f)); },
    [](sqlite3_file *f, void *b, int n, sqlite3_int64 o) { return realOf(f)->pMethods->xRead(realOf(f), b, n, o); },
    [](sqlite3_file *f, const void *b, int n, sqlite3_int64 o) {
        return g_failing ? SQLITE_IOERR_WRITE : realOf(f)->pMethods->xWrite(realOf(f), b, n, o);
    },
    [](sqlite3_file *f, sqlite3_int64 s) { return realOf(f)->pMethods->xTruncate(realOf(f), s); },
    [](sqlite3_file *f, int flags) { return realOf(f)->pMethods->xSync(realOf(f), flags); },
    [](sqlite3_file *f, sqlite3_int64 *s) { return realOf(f)->pMethods->xFileSize(realOf(f), s); },
    [](sqlite3_file *f, int l) { return realOf(f)->pMethods->xLock(realOf(f), l); },
    [](sqlite3_file *f, int l) { return realOf(f)->pMethods->xUnlock(realOf(f), l); },
    [](sqlite3_file *f, int *r) { return realOf(f)->pMethods->xCheckReservedLock(realOf(f), r); },
    [](sqlite3_file *f, int op, void *a) { return realOf(f)->pMethods->xFileControl(realOf(f), op, a); },
    [](sqlite3_file *f) { return realOf(f)->pMethods->xSectorSize(realOf(f)); },
    [](sqlite3_file *f) { return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f)); },
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

int failingOpen(sqlite3_vfs *, const char *name, sqlite3_file *file, int flags, int *out)
{
    auto *f = reinterpret_cast<FailingFile *>(file);
    f->real = reinterpret_cast<sqlite3_file *>(f + 1);
    const int rc = g_realVfs->xOpen(g_realVfs, name, f->real, flags, out);
    f->base.pMethods = f->real->pMethods ? &kFailingMethods : nullptr;
    return rc;
}

// Registered as the default for the connections opened while it lives.
struct FailingVfs
{
    sqlite3_vfs vfs;
    FailingVfs()
    {
        g_realVfs = sqlite3_vfs_find(nullptr);
        vfs = *g_realVfs;
        vfs.iVersion = 1; // no system-call overrides
        vfs.zName = "lumaro-failing";
        vfs.szOsFile = int(sizeof(FailingFile)) + g_realVfs->szOsFile;
        vfs.xOpen = failingOpen;
        sqlite3_vfs_register(&vfs, 1);
    }
    ~FailingVfs()
    {
        g_failing = false;
        sqlite3_vfs_register(g_realVfs, 1);
        sqlite3_vfs_unregister(&vfs);
    }
};

} // namespace

// A disk that fails under the archive is told in Italian with the engine's text, and once it
// writes again the same save is stored.
TEST(RecordFailureMessages, AnInputOutputErrorIsToldAndTheNextSaveStores)
{
    TempDatabase db(TempDatabase::WithSampleData);
    auto cn = std::make_shared<db::Connection>();
    {
        FailingVfs vfs;
        cn->Open(db.path());
        clsUM um;
        um.setActiveConnection(cn);
        ErrorSpy spy(um);
        um.setCODUM("KG");
        um.GetData();
        um.setDESUM("Chili");
        g_failing = true;
        um.Update();
        ASSERT_EQ(spy.errors.size(), 1);
        const QString d = spy.errors.first().Description();
        EXPECT_TRUE(d.startsWith("Update : errore di input/output sul file dell'archivio (")) << d.toStdString();
        EXPECT_TRUE(d.contains("disk I/O error")) << d.toStdString();
        g_failing = false;
        um.pErrors = false;
        um.Update();
        EXPECT_FALSE(um.pErrors) << spy.errors.last().Description().toStdString();
        cn->Close();
    }
    EXPECT_EQ(db.scalar("SELECT DESUM FROM TabUnitaMisura WHERE CODUM = 'KG'"), "Chili");
}
