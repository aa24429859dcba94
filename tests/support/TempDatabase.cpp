/*
 * Creates a scratch SQLite database in the object's temporary folder and lets tests run SQL on it
 * through the C API. The constructor runs the schema file and then, if asked, the sample-data
 * file, throwing on the first failure; exec keeps SQLite's message and scalar reads one value.
 */
#include "TempDatabase.h"

#include <QFile>
#include <sqlite3.h>
#include <stdexcept>

TempDatabase::TempDatabase(Contents contents)
    : m_path(m_dir.filePath("Zandrivo.db"))
{
    if (sqlite3_open_v2(QFile::encodeName(m_path).constData(), &m_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot create the test database");
    if (!exec(readSqlFile("schema.sql")))
        throw std::runtime_error(("schema: " + m_error).toStdString());
    // Sample rows go in only after the schema has succeeded, since they need its tables.
    if (contents == WithSampleData && !exec(readSqlFile("sample-data.sql")))
        throw std::runtime_error(("sample data: " + m_error).toStdString());
}

TempDatabase::~TempDatabase()
{
    sqlite3_close(m_db);
}

bool TempDatabase::exec(const QString &sql)
{
    char *message = nullptr;
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    // Cleared on success, so lastError() describes only the latest exec.
    m_error = message ? QString::fromUtf8(message) : QString();
    sqlite3_free(message);
    return rc == SQLITE_OK;
}

QString TempDatabase::scalar(const QString &sql)
{
    sqlite3_stmt *stmt = nullptr;
    QString result;
    // A failed prepare or a query with no row leaves the text empty; finalize accepts the null
    // statement.
    if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &stmt, nullptr) == SQLITE_OK
        && sqlite3_step(stmt) == SQLITE_ROW) {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0));
        result = QString::fromUtf8(text, sqlite3_column_bytes(stmt, 0));
    }
    sqlite3_finalize(stmt);
    return result;
}

QString TempDatabase::readSqlFile(const QString &name)
{
    QFile file(QString(LUMARO_SQL_DIR) + "/" + name);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(("cannot read " + name).toStdString());
    return QString::fromUtf8(file.readAll());
}
