#pragma once
// The statements a connection has prepared, kept by their text so that a statement run again (a
// save's inserts, a record's read by key) is only reset and bound again. Owned by its connection
// and emptied when the connection closes, so that no statement outlives the file it was made for.
#include <QHash>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class StatementCache
{
public:
    // The statements most recently used that are kept; an older one is finalized to make room.
    static constexpr int kCapacity = 64;

    StatementCache() = default;
    ~StatementCache() { clear(); }
    StatementCache(const StatementCache &) = delete;
    StatementCache &operator=(const StatementCache &) = delete;

    // A statement of the text, in use until given back: a kept one when it is free, else prepared
    // now. The result of sqlite3_prepare_v2 is returned; *stmt is null for a text without a statement.
    int take(sqlite3 *db, const QString &sql, sqlite3_stmt **stmt);
    // Gives a taken statement back, reset and without its bindings (one not kept is finalized).
    void giveBack(const QString &sql, sqlite3_stmt *stmt);
    // Forgets every kept statement, finalizing those not running.
    void clear();
    int size() const { return int(m_kept.size()); }

private:
    struct Kept
    {
        sqlite3_stmt *stmt = nullptr;
        quint64 lastUse = 0;
        bool inUse = false;
    };
    void makeRoom();

    QHash<QString, Kept> m_kept;
    quint64 m_uses = 0;
};

} // namespace db
