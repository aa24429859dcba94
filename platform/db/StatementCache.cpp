#include "db/StatementCache.h"

#include <sqlite3.h>

namespace db {

int StatementCache::take(sqlite3 *db, const QString &sql, sqlite3_stmt **stmt)
{
    *stmt = nullptr;
    const auto found = m_kept.find(sql);
    if (found != m_kept.end() && !found->inUse) {
        found->inUse = true;
        found->lastUse = ++m_uses;
        *stmt = found->stmt;
        return SQLITE_OK;
    }
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), stmt, nullptr);
    if (rc != SQLITE_OK || !*stmt || found != m_kept.end())
        return rc; // a failure, an empty text, or the same text already running further up: not kept
    makeRoom();
    m_kept.insert(sql, Kept{*stmt, ++m_uses, true});
    return rc;
}

void StatementCache::giveBack(const QString &sql, sqlite3_stmt *stmt)
{
    if (!stmt)
        return;
    const auto found = m_kept.find(sql);
    if (found == m_kept.end() || found->stmt != stmt) {
        sqlite3_finalize(stmt);
        return;
    }
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    found->inUse = false;
}

void StatementCache::makeRoom()
{
    while (m_kept.size() >= kCapacity) {
        auto oldest = m_kept.end();
        for (auto it = m_kept.begin(); it != m_kept.end(); ++it)
            if (!it->inUse && (oldest == m_kept.end() || it->lastUse < oldest->lastUse))
                oldest = it;
        if (oldest == m_kept.end())
            return; // every kept statement is running: keep them all
        sqlite3_finalize(oldest->stmt);
        m_kept.erase(oldest);
    }
}

void StatementCache::clear()
{
    // A statement still running is finalized when it is given back, which then finds it no more.
    for (const Kept &k : std::as_const(m_kept))
        if (!k.inUse)
            sqlite3_finalize(k.stmt);
    m_kept.clear();
}

} // namespace db
