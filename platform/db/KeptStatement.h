#pragma once
// One run of a statement among its connection's kept ones: taken when made, given back reset and
// without its bindings however the run ends. Values are bound by position straight into it, and the
// texts it binds live as long as it does, so the engine reads them in place.
#include "db/Connection.h"
#include "db/RowStore.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVarLengthArray>
#include <QVariant>

namespace db {

class KeptStatement
{
public:
    // Fails (DbError, listed on the connection) when the text does not prepare or holds no statement.
    KeptStatement(Connection &cn, const QString &sql);
    ~KeptStatement();
    KeptStatement(const KeptStatement &) = delete;
    KeptStatement &operator=(const KeptStatement &) = delete;

    int parameterCount() const;

    // A value as a parameter of the type sends it: a null value (but an empty text) as NULL, numbers
    // as numbers, a date as "YYYY-MM-DD" (NULL for no date or the zero date), anything else as text.
    void bind(int index, DataType type, const QVariant &value);
    void bindNull(int index);
    void bindInteger(int index, qint64 value);
    void bindDouble(int index, double value);
    void bindDate(int index, const QDate &date);
    void bindText(int index, const QString &text);

    // Steps once: true while it gives a row.
    bool step();
    // Steps to the end, the rows it gives ignored; the count of rows the statement changed.
    int execute();

    // The result's columns, and the current row's values as the type of their field reads them.
    int columnCount() const;
    QString columnName(int column) const;
    // The first column of the name, in any case; -1 when there is none.
    int columnIndex(QLatin1StringView name) const;
    // The field type of a column's declaration; adEmpty for a computed column.
    DataType declaredType(int column) const;
    // The field type of a computed column, from its value in the current row.
    DataType typeOfValue(int column) const;
    void read(RowStore &rows, int column, DataType type) const;
    QVariant value(int column, DataType type) const;

    sqlite3_stmt *handle() const { return m_stmt; }

private:
    void bindUtf8(int index, const char *data, int size);
    void check(int rc);

    Connection &m_cn;
    const QString m_sql;
    sqlite3_stmt *m_stmt = nullptr;
    // The UTF-8 texts bound: those of a row of the usual sizes in one buffer that never moves, the
    // others on their own.
    static constexpr int kBufferBytes = 4096;
    char m_buffer[kBufferBytes];
    int m_bufferUsed = 0;
    QVarLengthArray<QByteArray, 4> m_long;
    // The result's column names as the engine keeps them, taken on the first look-up by name.
    mutable QVarLengthArray<QByteArrayView, 16> m_names;
};

} // namespace db
