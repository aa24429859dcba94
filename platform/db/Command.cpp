#include "db/Command.h"

#include <QDate>
#include <QDateTime>
#include <QVarLengthArray>
#include <sqlite3.h>

namespace db {

namespace {

const QDate kZeroDate(1899, 12, 30);

// A statement of the connection's kept ones, given back however the run ends.
struct Statement
{
    StatementCache &cache;
    const QString &sql;
    sqlite3_stmt *stmt = nullptr;
    ~Statement() { cache.giveBack(sql, stmt); }
};

// The texts bound for one run: sqlite reads them in place, and they outlive the run's bindings.
using BoundTexts = QVarLengthArray<QByteArray, 16>;

void bindUtf8(sqlite3_stmt *stmt, int index, QByteArray utf8, BoundTexts &texts, const Connection &cn)
{
    texts.append(std::move(utf8));
    const QByteArray &kept = texts.last();
    if (sqlite3_bind_text(stmt, index, kept.constData(), int(kept.size()), SQLITE_STATIC) != SQLITE_OK)
        cn.fail(SQLITE_ERROR);
}

// "YYYY-MM-DD", as Qt::ISODate writes the years 1 to 9999, without building a string first.
QByteArray isoText(const QDate &date)
{
    const int y = date.year();
    if (y < 1 || y > 9999)
        return date.toString(Qt::ISODate).toUtf8();
    const int m = date.month(), d = date.day();
    const char text[10] = {char('0' + y / 1000), char('0' + y / 100 % 10), char('0' + y / 10 % 10), char('0' + y % 10),
                           '-', char('0' + m / 10), char('0' + m % 10), '-', char('0' + d / 10), char('0' + d % 10)};
    return QByteArray(text, 10);
}

void bind(sqlite3_stmt *stmt, int index, const Parameter &p, BoundTexts &texts, const Connection &cn)
{
    int rc = SQLITE_OK;
    if (p.Value.isNull() && p.Value.typeId() != QMetaType::QString) {
        rc = sqlite3_bind_null(stmt, index);
    } else {
        switch (p.Type) {
        case adSmallInt:
        case adInteger:
        case adBoolean:
            rc = sqlite3_bind_int64(stmt, index, p.Value.toLongLong());
            break;
        case adSingle:
        case adDouble:
        case adCurrency:
            rc = sqlite3_bind_double(stmt, index, p.Value.toDouble());
            break;
        case adDate:
        case adDBTimeStamp: {
            const QDate date = p.Value.toDate();
            if (!date.isValid() || date == kZeroDate)
                rc = sqlite3_bind_null(stmt, index);
            else
                bindUtf8(stmt, index, isoText(date), texts, cn);
            break;
        }
        default:
            bindUtf8(stmt, index, p.Value.toString().toUtf8(), texts, cn);
            break;
        }
    }
    if (rc != SQLITE_OK)
        cn.fail(rc);
}

// "YYYY-MM-DD" at the start of a text; an invalid date for anything else.
QDate isoDate(const char *t)
{
    auto digits = [t](int from, int count) {
        int v = 0;
        for (int i = from; i < from + count; ++i) {
            if (t[i] < '0' || t[i] > '9')
                return -1;
            v = v * 10 + (t[i] - '0');
        }
        return v;
    };
    if (t[4] != '-' || t[7] != '-')
        return {};
    const int y = digits(0, 4), m = digits(5, 2), d = digits(8, 2);
    return y < 0 || m < 0 || d < 0 ? QDate() : QDate(y, m, d);
}

// Appends a column's value to the rows as the field's type reads it.
void appendValue(RowStore &rows, sqlite3_stmt *stmt, int column, DataType type)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_NULL:
        rows.appendNull(column);
        return;
    case SQLITE_INTEGER: {
        const qlonglong v = sqlite3_column_int64(stmt, column);
        if (type == adDouble || type == adSingle || type == adCurrency)
            rows.appendDouble(column, double(v));
        else if (type == adSmallInt)
            rows.appendInteger(column, qint16(v), QMetaType::Short);
        else if (type == adInteger)
            rows.appendInteger(column, qint32(v), QMetaType::Int);
        else
            rows.appendInteger(column, v, QMetaType::LongLong);
        return;
    }
    case SQLITE_FLOAT:
        rows.appendDouble(column, sqlite3_column_double(stmt, column));
        return;
    case SQLITE_BLOB:
        rows.appendVariant(column, QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, column)),
                                              sqlite3_column_bytes(stmt, column)));
        return;
    default: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
        const int bytes = sqlite3_column_bytes(stmt, column);
        if (type == adDate && bytes >= 10) {
            // Stored dates are ISO texts: read the digits without building a string first.
            const QDate date = isoDate(text);
            if (date.isValid()) {
                rows.appendDate(column, date);
                return;
            }
        }
        if (type == adDate) {
            const QDate date = QDate::fromString(QString::fromUtf8(text, bytes).left(10), Qt::ISODate);
            if (date.isValid()) {
                rows.appendDate(column, date);
                return;
            }
        }
        rows.appendText(column, text, bytes);
        return;
    }
    }
}

DataType typeOfValue(sqlite3_stmt *stmt, int column)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER: return adInteger;
    case SQLITE_FLOAT: return adDouble;
    default: return adVarWChar;
    }
}

} // namespace

DataType Command::typeOfDeclaration(const QString &declaredType)
{
    const QString t = declaredType.trimmed().toUpper();
    if (t.startsWith("VARCHAR") || t.startsWith("NVARCHAR") || t == "TEXT")
        return adVarWChar;
    if (t.startsWith("CHAR"))
        return adChar;
    if (t == "LONGTEXT" || t == "MEMO")
        return adLongVarWChar;
    if (t == "INTEGER" || t == "INT" || t == "LONG")
        return adInteger;
    if (t == "SMALLINT")
        return adSmallInt;
    if (t == "DOUBLE" || t == "FLOAT")
        return adDouble;
    if (t == "REAL" || t == "SINGLE")
        return adSingle;
    if (t == "CURRENCY")
        return adCurrency;
    if (t == "DATETIME" || t == "DATE")
        return adDate;
    if (t == "BIT" || t == "BOOLEAN")
        return adBoolean;
    return adEmpty;
}

Parameter &Command::append(const QString &name, DataType type, int size, const QVariant &value)
{
    Parameters.append(Parameter{name, type, adParamInput, size, value});
    return Parameters.last();
}

RecordsetPtr Command::Execute() const
{
    auto rs = std::make_shared<Recordset>();
    run(true, rs.get(), nullptr);
    return rs;
}

int Command::ExecuteNonQuery() const
{
    int changes = 0;
    run(false, nullptr, &changes);
    return changes;
}

void Command::run(bool wantRows, Recordset *into, int *changes) const
{
    if (!ActiveConnection)
        throw UsageError("La connessione non è impostata.", 3709);
    Connection &cn = *ActiveConnection;
    sqlite3 *db = cn.handle();

    BoundTexts texts; // before the statement: its bindings are cleared before the texts go
    Statement st{cn.statements(), CommandText};
    if (cn.statements().take(db, CommandText, &st.stmt) != SQLITE_OK)
        cn.fail(SQLITE_ERROR);
    if (!st.stmt)
        cn.fail("Il testo del comando è vuoto.", SQLITE_MISUSE);
    const int markers = sqlite3_bind_parameter_count(st.stmt);
    if (markers != Parameters.size())
        cn.fail(QString("Numero di parametri errato: %1 attesi, %2 forniti.").arg(markers).arg(Parameters.size()),
                SQLITE_RANGE);
    for (int i = 0; i < Parameters.size(); ++i)
        bind(st.stmt, i + 1, Parameters[i], texts, cn);

    const int columns = sqlite3_column_count(st.stmt);
    QList<FieldInfo> fields;
    fields.reserve(columns);
    for (int c = 0; c < columns; ++c) {
        const char *decl = sqlite3_column_decltype(st.stmt, c);
        fields.append({QString::fromUtf8(sqlite3_column_name(st.stmt, c)),
                       decl ? typeOfDeclaration(QString::fromUtf8(decl)) : adEmpty});
    }

    RowStore rows(columns);
    int rc;
    bool typed = false;
    while ((rc = sqlite3_step(st.stmt)) == SQLITE_ROW) {
        if (!typed) {
            // Computed columns have no declared type: take it from the first row's values.
            for (int c = 0; c < columns; ++c)
                if (fields[c].type == adEmpty)
                    fields[c].type = typeOfValue(st.stmt, c);
            typed = true;
        }
        if (!wantRows)
            continue;
        for (int c = 0; c < columns; ++c)
            appendValue(rows, st.stmt, c, fields[c].type);
        rows.endRow();
    }
    if (rc != SQLITE_DONE)
        cn.fail(rc);
    for (FieldInfo &f : fields)
        if (f.type == adEmpty)
            f.type = adVarWChar;
    if (changes)
        *changes = sqlite3_changes(db);
    if (into) {
        rows.squeeze();
        into->open(std::move(fields), std::move(rows));
    }
}

} // namespace db
