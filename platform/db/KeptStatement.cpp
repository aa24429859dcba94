#include "db/KeptStatement.h"

#include "db/Command.h"
#include "runtime/Dates.h"

#include <algorithm>
#include <sqlite3.h>

namespace db {

namespace {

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

// Gives a column's value to the sink as the field's type reads it: one reading for the rows of a
// recordset and for a value read alone.
template <class Sink>
void readValue(Sink &sink, sqlite3_stmt *stmt, int column, DataType type)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_NULL:
        sink.appendNull(column);
        return;
    case SQLITE_INTEGER: {
        const qlonglong v = sqlite3_column_int64(stmt, column);
        if (type == adDouble || type == adSingle || type == adCurrency)
            sink.appendDouble(column, double(v));
        else if (type == adSmallInt)
            sink.appendInteger(column, qint16(v), QMetaType::Short);
        else if (type == adInteger)
            sink.appendInteger(column, qint32(v), QMetaType::Int);
        else
            sink.appendInteger(column, v, QMetaType::LongLong);
        return;
    }
    case SQLITE_FLOAT:
        sink.appendDouble(column, sqlite3_column_double(stmt, column));
        return;
    case SQLITE_BLOB:
        sink.appendVariant(column, QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, column)),
                                              sqlite3_column_bytes(stmt, column)));
        return;
    default: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
        const int bytes = sqlite3_column_bytes(stmt, column);
        if (type == adDate) {
            // Stored dates are ISO texts: their digits are read without building a string first.
            QDate date = bytes >= 10 ? isoDate(text) : QDate();
            if (!date.isValid())
                date = QDate::fromString(QString::fromUtf8(text, bytes).left(10), Qt::ISODate);
            if (date.isValid()) {
                sink.appendDate(column, date);
                return;
            }
        }
        sink.appendText(column, text, bytes);
        return;
    }
    }
}

// One value, as the rows of a recordset give it back.
struct OneValue
{
    QVariant value;
    void appendNull(int) { value = QVariant(); }
    void appendInteger(int, qint64 v, QMetaType::Type type)
    {
        if (type == QMetaType::Short)
            value = QVariant::fromValue(qint16(v));
        else if (type == QMetaType::Int)
            value = QVariant::fromValue(qint32(v));
        else
            value = QVariant::fromValue(qlonglong(v));
    }
    void appendDouble(int, double v) { value = v; }
    void appendDate(int, const QDate &v) { value = v; }
    void appendText(int, const char *utf8, qsizetype bytes) { value = QString::fromUtf8(utf8, bytes); }
    void appendVariant(int, const QVariant &v) { value = v; }
};

} // namespace

int KeptStatement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QString KeptStatement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, column));
}

int KeptStatement::columnIndex(QLatin1StringView name) const
{
    const QByteArrayView wanted(name.data(), name.size());
    if (m_names.isEmpty()) {
        // Asked of the engine once: several columns are usually looked for in the same row.
        const int columns = columnCount();
        for (int c = 0; c < columns; ++c)
            m_names.append(QByteArrayView(sqlite3_column_name(m_stmt, c)));
    }
    for (int c = 0; c < m_names.size(); ++c) {
        const QByteArrayView own = m_names[c];
        // Same length in bytes: equal only as ASCII, in any case. Longer: equal only through letters
        // beyond ASCII that fold to ASCII ones, compared as the recordset compares its names.
        if (own.size() == wanted.size()) {
            if (own.compare(wanted, Qt::CaseInsensitive) == 0)
                return c;
        } else if (own.size() > wanted.size() && std::any_of(own.begin(), own.end(), [](char ch) { return uchar(ch) >= 0x80; })) {
            if (QString::fromUtf8(own).compare(name, Qt::CaseInsensitive) == 0)
                return c;
        }
    }
    return -1;
}

DataType KeptStatement::declaredType(int column) const
{
    const char *declared = sqlite3_column_decltype(m_stmt, column);
    return declared ? Command::typeOfDeclaration(declared) : adEmpty;
}

DataType KeptStatement::typeOfValue(int column) const
{
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER: return adInteger;
    case SQLITE_FLOAT: return adDouble;
    default: return adVarWChar;
    }
}

void KeptStatement::read(RowStore &rows, int column, DataType type) const
{
    readValue(rows, m_stmt, column, type);
}

QVariant KeptStatement::value(int column, DataType type) const
{
    OneValue one;
    readValue(one, m_stmt, column, type);
    return one.value;
}

KeptStatement::KeptStatement(Connection &cn, const QString &sql)
    : m_cn(cn), m_sql(sql)
{
    if (cn.statements().take(cn.handle(), m_sql, &m_stmt) != SQLITE_OK)
        cn.fail(SQLITE_ERROR);
    if (!m_stmt)
        cn.fail("Il testo del comando è vuoto.", SQLITE_MISUSE);
}

KeptStatement::~KeptStatement()
{
    // Before the texts go: the bindings that read them are cleared here.
    m_cn.statements().giveBack(m_sql, m_stmt);
}

int KeptStatement::parameterCount() const
{
    return sqlite3_bind_parameter_count(m_stmt);
}

void KeptStatement::check(int rc)
{
    if (rc != SQLITE_OK)
        m_cn.fail(rc);
}

void KeptStatement::bindNull(int index)
{
    check(sqlite3_bind_null(m_stmt, index));
}

void KeptStatement::bindInteger(int index, qint64 value)
{
    check(sqlite3_bind_int64(m_stmt, index, value));
}

void KeptStatement::bindDouble(int index, double value)
{
    check(sqlite3_bind_double(m_stmt, index, value));
}

void KeptStatement::bindUtf8(int index, const char *data, int size)
{
    if (sqlite3_bind_text(m_stmt, index, data, size, SQLITE_STATIC) != SQLITE_OK)
        m_cn.fail(SQLITE_ERROR);
}

void KeptStatement::bindDate(int index, const QDate &date)
{
    if (!date.isValid() || date == runtime::ZeroDate()) {
        bindNull(index);
        return;
    }
    const int y = date.year();
    if (y < 1 || y > 9999) {
        bindText(index, date.toString(Qt::ISODate));
        return;
    }
    // "YYYY-MM-DD", as Qt::ISODate writes the years 1 to 9999, without building a string first.
    const int m = date.month(), d = date.day();
    const char text[10] = {char('0' + y / 1000), char('0' + y / 100 % 10), char('0' + y / 10 % 10), char('0' + y % 10),
                           '-', char('0' + m / 10), char('0' + m % 10), '-', char('0' + d / 10), char('0' + d % 10)};
    if (m_bufferUsed + 10 > kBufferBytes) {
        m_long.append(QByteArray(text, 10));
        bindUtf8(index, m_long.last().constData(), 10);
        return;
    }
    char *out = m_buffer + m_bufferUsed;
    std::copy(text, text + 10, out);
    m_bufferUsed += 10;
    bindUtf8(index, out, 10);
}

namespace {

// Copies plain ASCII byte for byte, in one pass the compiler turns into vector steps; false when the
// text holds anything beyond ASCII (what was copied is then of no use).
bool copyAscii(const char16_t *__restrict in, char *__restrict out, qsizetype size)
{
    unsigned beyond = 0;
    for (qsizetype i = 0; i < size; ++i) {
        beyond |= in[i];
        out[i] = char(in[i]);
    }
    return beyond < 0x80;
}

} // namespace

void KeptStatement::bindText(int index, const QString &text)
{
    // Most texts stored are plain ASCII: they go into the buffer as they are.
    const qsizetype size = text.size();
    if (m_bufferUsed + size <= kBufferBytes) {
        char *out = m_buffer + m_bufferUsed;
        if (copyAscii(reinterpret_cast<const char16_t *>(text.constData()), out, size)) {
            m_bufferUsed += int(size);
            bindUtf8(index, out, int(size));
            return;
        }
    }
    m_long.append(text.toUtf8());
    const QByteArray &kept = m_long.last();
    bindUtf8(index, kept.constData(), int(kept.size()));
}

namespace {

// The value held as T, read in place.
template <class T>
const T &heldAs(const QVariant &value)
{
    return *static_cast<const T *>(value.constData());
}

} // namespace

void KeptStatement::bind(int index, DataType type, const QVariant &value)
{
    const int held = value.typeId(); // the type of the value given
    if (held != QMetaType::QString && value.isNull()) {
        bindNull(index);
        return;
    }
    switch (type) {
    case adSmallInt:
    case adInteger:
    case adBoolean:
        if (held == QMetaType::Int)
            bindInteger(index, heldAs<int>(value));
        else if (held == QMetaType::Short)
            bindInteger(index, heldAs<short>(value));
        else
            bindInteger(index, value.toLongLong());
        return;
    case adSingle:
    case adDouble:
    case adCurrency:
        bindDouble(index, held == QMetaType::Double ? heldAs<double>(value) : value.toDouble());
        return;
    case adDate:
    case adDBTimeStamp:
        bindDate(index, held == QMetaType::QDate ? heldAs<QDate>(value) : value.toDate());
        return;
    default:
        if (held == QMetaType::QString)
            bindText(index, heldAs<QString>(value));
        else
            bindText(index, value.toString());
        return;
    }
}

bool KeptStatement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        m_cn.fail(rc);
    return false;
}

int KeptStatement::execute()
{
    while (step()) {
    }
    return sqlite3_changes(m_cn.handle());
}

} // namespace db
