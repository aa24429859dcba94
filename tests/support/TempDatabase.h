#pragma once
// A database file in a temporary folder, built from the project's schema (and, when asked, its
// sample data) through the SQLite C API, removed with the object.
#include <QString>
#include <QTemporaryDir>

struct sqlite3;

class TempDatabase
{
public:
    enum Contents { SchemaOnly, WithSampleData };

    explicit TempDatabase(Contents contents = SchemaOnly);
    ~TempDatabase();
    TempDatabase(const TempDatabase &) = delete;
    TempDatabase &operator=(const TempDatabase &) = delete;

    QString path() const { return m_path; }
    QString folder() const { return m_dir.path(); }

    // A raw handle on the file for fixtures and checks; open for the object's lifetime.
    sqlite3 *handle() const { return m_db; }

    // Runs SQL text (several statements allowed); false with the error in lastError() on failure.
    bool exec(const QString &sql);
    QString lastError() const { return m_error; }

    // The first column of the first row of a query, as text (empty when no row).
    QString scalar(const QString &sql);

    static QString readSqlFile(const QString &name);

private:
    QTemporaryDir m_dir;
    QString m_path;
    sqlite3 *m_db = nullptr;
    QString m_error;
};
