#pragma once
// The one connection to the training database: an existing SQLite file opened read-write, never
// created; it can be closed and opened again on another file while its holders keep it.
#include "db/DbTypes.h"
#include "db/StatementCache.h"

#include <QList>
#include <QString>
#include <memory>

struct sqlite3;

namespace db {

class Connection
{
public:
    Connection() = default;
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Opens the file; a missing file, or one that is not a database, throws DbError (and is listed).
    // readOnly opens it for reading only, as the engine opens a file it may not write.
    void Open(const QString &path, bool readOnly = false);
    void Close();
    bool isOpen() const { return m_db != nullptr; }
    QString path() const { return m_path; }
    // Counts the files opened so far: what was read from the connection before another opening
    // may belong to another database.
    quint64 openings() const { return m_openings; }
    int State() const { return isOpen() ? adStateOpen : adStateClosed; }

    // The engine opened the file for reading only (the file could not be written when it was
    // opened): every write is refused until it is opened again.
    bool readOnlyHandle() const;
    // Before a write outside a transaction: a file opened for reading only is opened again for
    // writing when it now allows it; nothing changes when it still does not. Statements prepared on
    // the old opening are dropped; nothing read before is affected (same file).
    void reopenWritable();

    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    bool inTransaction() const;

    // The provider errors of the last failure; nothing here clears it but clearErrors().
    const QList<ProviderError> &Errors() const { return m_errors; }
    void clearErrors() { m_errors.clear(); }

    // Milliseconds to wait for a file locked by another program before failing.
    void setBusyTimeout(int ms);
    int busyTimeout() const { return m_busyTimeout; }

    // Runs statements without parameters (several allowed); throws DbError on failure.
    void execute(const QString &sql);

    // The raw handle, for commands; throws UsageError when the connection is closed.
    sqlite3 *handle() const;

    // The statements prepared on the file now open; emptied when the connection closes.
    StatementCache &statements() { return m_statements; }

    // Lists the engine's current error and throws it.
    [[noreturn]] void fail(int rc) const;
    [[noreturn]] void fail(const QString &description, int nativeError) const;

private:
    // Opens the file on a new handle with the engine's open flags, set up as every opening is;
    // nullptr with the engine's code and text when it fails.
    static sqlite3 *openHandle(const QString &path, int flags, int busyTimeout, int *code, QString *message);
    // Runs a statement without parameters kept among the connection's statements.
    void executeKept(const QString &sql);

    sqlite3 *m_db = nullptr;
    StatementCache m_statements;
    QString m_path;
    int m_busyTimeout = 5000;
    quint64 m_openings = 0;
    mutable QList<ProviderError> m_errors;
};

using ConnectionPtr = std::shared_ptr<Connection>;

} // namespace db
