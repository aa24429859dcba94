#pragma once
// A database file of the project's schema, and of its sample data when asked, in a folder of its own
// that goes with the object: the ground a benchmark adds its own rows to.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <sqlite3.h>

namespace bench {

inline QByteArray readSql(const char *name)
{
    QFile f(QString(LUMARO_SQL_DIR) + "/" + name);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

struct SampleDatabase
{
    QTemporaryDir dir;
    QString path = dir.filePath("bench.db");

    // Makes the file and leaves it open for the benchmark's rows; the caller closes it.
    sqlite3 *create(bool withSampleData)
    {
        sqlite3 *db = nullptr;
        sqlite3_open(path.toUtf8().constData(), &db);
        sqlite3_exec(db, readSql("schema.sql").constData(), nullptr, nullptr, nullptr);
        if (withSampleData)
            sqlite3_exec(db, readSql("sample-data.sql").constData(), nullptr, nullptr, nullptr);
        return db;
    }
};

} // namespace bench
