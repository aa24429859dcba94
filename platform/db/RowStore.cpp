#include "db/RowStore.h"

#include <QDate>

#include <cstring>

namespace db {

namespace {

// A text's slot: its offset in the buffer above 24 bits of length.
constexpr int kLengthBits = 24;
constexpr quint64 kMaxLength = (quint64(1) << kLengthBits) - 1;
// Texts up to this long are looked for among those already stored in their column...
constexpr qsizetype kShortText = 32;
// ...until a column has this many distinct ones: then it holds names or notes, not codes.
constexpr qsizetype kMaxShared = 1024;

quint64 doubleBits(double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

double bitsDouble(quint64 bits)
{
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Lone halves of a pair do not survive UTF-8: texts with any half are kept as they are.
bool hasSurrogate(const QString &text)
{
    for (QChar c : text)
        if (c.isSurrogate())
            return true;
    return false;
}

} // namespace

RowStore::RowStore(int columns) : m_columns(columns) {}

void RowStore::append(int column, Kind kind, quint64 slot)
{
    Column &c = m_columns[column];
    c.kinds.append(char(kind));
    c.cells.append(slot);
}

void RowStore::appendNull(int column)
{
    append(column, Invalid, 0);
}

void RowStore::appendInteger(int column, qint64 value, QMetaType::Type type)
{
    const Kind kind = type == QMetaType::Short ? Short : type == QMetaType::Int ? Int : LongLong;
    append(column, kind, quint64(value));
}

void RowStore::appendDouble(int column, double value)
{
    append(column, Double, doubleBits(value));
}

void RowStore::appendDate(int column, const QDate &date)
{
    if (!date.isValid()) {
        appendVariant(column, QVariant(date));
        return;
    }
    append(column, Date, quint64(date.toJulianDay()));
}

quint64 RowStore::storeText(Column &c, QByteArrayView utf8)
{
    // The first row has nothing to share with: a result of one row (a record read by its key) is
    // stored without building the table.
    const bool share = c.sharing && m_rows > 0 && utf8.size() <= kShortText;
    if (share) {
        const auto found = c.shared.constFind(QByteArray::fromRawData(utf8.data(), utf8.size()));
        if (found != c.shared.cend())
            return *found;
    }
    const quint64 slot = (quint64(m_text.size()) << kLengthBits) | quint64(utf8.size());
    m_text.append(utf8.data(), utf8.size());
    if (share) {
        if (c.shared.size() < kMaxShared) {
            c.shared.insert(QByteArray(utf8.data(), utf8.size()), slot);
        } else {
            c.sharing = false;
            c.shared = {};
        }
    }
    return slot;
}

void RowStore::appendText(int column, const char *utf8, qsizetype bytes)
{
    if (quint64(bytes) >= kMaxLength) {
        appendVariant(column, QString::fromUtf8(utf8, bytes));
        return;
    }
    append(column, Text, storeText(m_columns[column], QByteArrayView(utf8, bytes)));
}

void RowStore::appendVariant(int column, const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        appendNull(column);
        return;
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::LongLong:
        appendInteger(column, value.toLongLong(), QMetaType::Type(value.typeId()));
        return;
    case QMetaType::Double:
        appendDouble(column, value.toDouble());
        return;
    case QMetaType::QDate:
        if (value.toDate().isValid()) {
            appendDate(column, value.toDate());
            return;
        }
        break;
    case QMetaType::QString: {
        const QString *text = static_cast<const QString *>(value.constData());
        if (!text->isNull() && text->size() < qsizetype(kMaxLength / 3) && !hasSurrogate(*text)) {
            const QByteArray utf8 = text->toUtf8();
            append(column, Text, storeText(m_columns[column], utf8));
            return;
        }
        break;
    }
    default:
        break;
    }
    m_others.append(value);
    append(column, Other, quint64(m_others.size() - 1));
}

namespace {

// Gives back what a container holds unused once it is worth a reallocation: a few rows' spare room
// costs less than copying them all.
template <class Container>
void squeezeWorthIt(Container &c)
{
    constexpr qsizetype kWorthBytes = 4096;
    if ((c.capacity() - c.size()) * qsizetype(sizeof(typename Container::value_type)) >= kWorthBytes)
        c.squeeze();
}

} // namespace

void RowStore::squeeze()
{
    squeezeWorthIt(m_text);
    squeezeWorthIt(m_others);
    for (Column &c : m_columns) {
        squeezeWorthIt(c.kinds);
        squeezeWorthIt(c.cells);
        c.shared = {};
    }
}

QVariant RowStore::value(int row, int column) const
{
    const quint64 slot = m_columns[column].cells[row];
    switch (kind(row, column)) {
    case Invalid: return {};
    case Short: return QVariant::fromValue(qint16(qint64(slot)));
    case Int: return QVariant::fromValue(qint32(qint64(slot)));
    case LongLong: return QVariant::fromValue(qlonglong(slot));
    case Double: return bitsDouble(slot);
    case Date: return QDate::fromJulianDay(qint64(slot));
    case Text: return QString::fromUtf8(m_text.constData() + (slot >> kLengthBits), qsizetype(slot & kMaxLength));
    case Other: return m_others[qsizetype(slot)];
    }
    return {};
}

bool RowStore::text(int row, int column, QByteArrayView &utf8) const
{
    if (kind(row, column) != Text)
        return false;
    const quint64 slot = m_columns[column].cells[row];
    utf8 = QByteArrayView(m_text.constData() + (slot >> kLengthBits), qsizetype(slot & kMaxLength));
    return true;
}

qsizetype RowStore::bytes() const
{
    qsizetype total = m_text.capacity() + m_others.capacity() * qsizetype(sizeof(QVariant));
    for (const Column &c : m_columns)
        total += c.kinds.capacity() + c.cells.capacity() * qsizetype(sizeof(quint64));
    return total;
}

} // namespace db
