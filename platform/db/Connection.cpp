/*
 * Opens existing SQLite files on a single handle, runs transaction and plain statements on it, and
 * turns engine failures into DbError after recording them in the error list. Open and
 * reopenWritable both go through openHandle, which sets the busy timeout, probes the schema so
 * that a non-database fails at once, and registers the runtime functions. The statement cache
 * belongs to the handle: Close and reopenWritable empty it before the handle they replace is
 * closed.
 */
#include "db/Connection.h"

#include "db/SqlRuntimeFunctions.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace db {

Connection::~Connection()
{
    Close();
}

namespace {

// What went wrong at the open, said for the user with the file's name; the engine's own text
// follows in brackets for diagnosis.
QString openFailure(const QString &path, int code, const QString &engineText)
{
    QString what;
    // An extended code keeps its primary code in the low byte, so masking picks one message for
    // every variant of a code.
    switch (code & 0xff) {
    case SQLITE_NOTADB:
        what = QString("Il file '%1' non è un archivio del programma: non è un database.").arg(path);
        break;
    case SQLITE_CORRUPT:
        what = QString("L'archivio '%1' è danneggiato e non può essere letto.").arg(path);
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        what = QString("L'archivio '%1' è bloccato da un altro programma.").arg(path);
        break;
    case SQLITE_PERM:
    case SQLITE_READONLY:
        what = QString("Non si hanno i permessi per aprire l'archivio '%1'.").arg(path);
        break;
    default:
        what = QString("Impossibile aprire l'archivio '%1'.").arg(path);
        break;
    }
    return what + QString(" (%1)").arg(engineText);
}

} // namespace

sqlite3 *Connection::openHandle(const QString &path, int flags, int busyTimeout, int *code, QString *message)
{
    sqlite3 *db = nullptr;
    // Open and reopenWritable pass no SQLITE_OPEN_CREATE flag, so a missing file is not created.
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        *message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        *code = db ? sqlite3_extended_errcode(db) : rc;
        sqlite3_close(db);
        return nullptr;
    }
    // Before any statement: a file another program holds is waited for here as everywhere else.
    sqlite3_busy_timeout(db, busyTimeout);
    // The engine reads the file lazily: ask it something so that a file that is not a database
    // fails here and not at the first save.
    char *text = nullptr;
    if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, &text) != SQLITE_OK) {
        *message = QString::fromUtf8(text ? text : sqlite3_errmsg(db));
        *code = sqlite3_extended_errcode(db);
        sqlite3_free(text);
        sqlite3_close(db);
        return nullptr;
    }
    // Registered only on a handle that passed the probe.
    RegisterRuntimeFunctions(db);
    return db;
}

void Connection::Open(const QString &path, bool readOnly)
{
    // The previous file and its statements are released first, so a failed opening leaves the
    // connection closed.
    Close();
    m_errors.clear();
    // Checked before the engine is asked, so that a missing path, or a directory, reports that the
    // file is not found.
    if (!QFileInfo(path).isFile())
        fail(QString("Impossibile trovare il file '%1'.").arg(path), SQLITE_CANTOPEN);
    int code = 0;
    QString message;
    sqlite3 *db = openHandle(path, readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE, m_busyTimeout, &code,
                             &message);
    if (!db)
        fail(openFailure(path, code, message), code);
    m_db = db;
    m_path = path;
    // Counted only after a successful opening.
    ++m_openings;
}

bool Connection::readOnlyHandle() const
{
    return m_db && sqlite3_db_readonly(m_db, "main") == 1;
}

void Connection::reopenWritable()
{
    // The handle is not swapped inside a transaction, which belongs to the old handle, nor when
    // the file has gone.
    if (!readOnlyHandle() || inTransaction() || !QFileInfo(m_path).isFile())
        return;
    int code = 0;
    QString message;
    sqlite3 *db = openHandle(m_path, SQLITE_OPEN_READWRITE, m_busyTimeout, &code, &message);
    // A failure here is silent and keeps the read-only handle.
    if (!db)
        return;
    // A read-write request can still yield a read-only handle when the file cannot be written;
    // that handle is dropped as well.
    if (sqlite3_db_readonly(db, "main") != 0) {
        sqlite3_close(db);
        return;
    }
    // The cached statements were prepared on the old handle, so they are cleared before it closes.
    m_statements.clear();
    sqlite3_close_v2(m_db);
    m_db = db;
}

void Connection::Close()
{
    m_statements.clear();
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

void Connection::setBusyTimeout(int ms)
{
    m_busyTimeout = ms;
    if (m_db)
        sqlite3_busy_timeout(m_db, ms);
}

bool Connection::inTransaction() const
{
    return m_db && !sqlite3_get_autocommit(m_db);
}

void Connection::BeginTrans()
{
    // Reopened before BEGIN, because once a transaction is open reopenWritable no longer swaps the
    // handle.
    reopenWritable();
    executeKept(QStringLiteral("BEGIN"));
}

void Connection::CommitTrans()
{
    executeKept(QStringLiteral("COMMIT"));
}

void Connection::RollbackTrans()
{
    executeKept(QStringLiteral("ROLLBACK"));
}

void Connection::executeKept(const QString &sql)
{
    sqlite3 *db = handle();
    sqlite3_stmt *stmt = nullptr;
    int rc = m_statements.take(db, sql, &stmt);
    if (rc == SQLITE_OK && stmt)
        rc = sqlite3_step(stmt);
    // SQLITE_OK also covers a text that prepared to no statement.
    if (rc == SQLITE_OK || rc == SQLITE_ROW || rc == SQLITE_DONE) {
        m_statements.giveBack(sql, stmt);
        return;
    }
    // The message and code are taken before the statement is given back, so they are the step's
    // own.
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    const int code = sqlite3_extended_errcode(db);
    m_statements.giveBack(sql, stmt);
    fail(message, code);
}

void Connection::execute(const QString &sql)
{
    char *message = nullptr;
    const int rc = sqlite3_exec(handle(), sql.toUtf8().constData(), nullptr, nullptr, &message);
    // The engine's message is freed unread; fail(rc) takes the text from the handle instead.
    sqlite3_free(message);
    if (rc != SQLITE_OK)
        fail(rc);
}

sqlite3 *Connection::handle() const
{
    if (!m_db)
        throw UsageError("Operazione non consentita se l'oggetto è chiuso.", 3704);
    return m_db;
}

void Connection::fail(int rc) const
{
    const QString message = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(rc));
    fail(message, m_db ? sqlite3_extended_errcode(m_db) : rc);
}

void Connection::fail(const QString &description, int nativeError) const
{
    // The list is replaced, not appended to, so it holds only the last failure.
    m_errors = {ProviderError{description, nativeError}};
    throw DbError(description, nativeError);
}

} // namespace db
