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
    void Open(const QString &path);
    void Close();
    bool isOpen() const { return m_db != nullptr; }
    QString path() const { return m_path; }
    // Counts the files opened so far: what was read from the connection before another opening
    // may belong to another database.
    quint64 openings() const { return m_openings; }
    int State() const { return isOpen() ? adStateOpen : adStateClosed; }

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
