// The held values of a record class: one per column, set with the dirty rule, and the plain form of
// a number kept as text.
#include "data/clsRecordBase.h"

#include "base/modStd.h"

using data::Kind;

namespace {

// The value a column holds before any read: an empty text, zero, modStd's zero date, or a zero
// integer of the column's own width, so setTyped finds the held type matching.
QVariant emptyValue(Kind kind)
{
    switch (kind) {
    case Kind::Text:
    case Kind::Memo: return QString();
    case Kind::Double: return 0.0;
    case Kind::Date: return modStd::ZeroDate();
    case Kind::Long: return QVariant::fromValue(qint32(0));
    case Kind::Short: return QVariant::fromValue(qint16(0));
    }
    // Reached only for a kind outside the enum, giving an invalid QVariant.
    return {};
}

} // namespace

clsRecordBase::clsRecordBase(const data::Descriptor &descriptor, QObject *parent)
    : QObject(parent), m_desc(descriptor)
{
    // One value per column in table order, so the column numbers of the property macros index
    // m_values directly.
    m_values.reserve(descriptor.columns.size());
    for (const data::Column &c : descriptor.columns)
        m_values.append(emptyValue(c.kind));
}

// Compares by the column's kind, not by the QVariant types, so in a Double column a held 5.0 and a
// text "5" count as equal and leave pDirty alone.
bool clsRecordBase::differs(const QVariant &a, const QVariant &b, Kind kind)
{
    switch (kind) {
    case Kind::Text:
    case Kind::Memo: return a.toString() != b.toString();
    case Kind::Double: return a.toDouble() != b.toDouble();
    case Kind::Date: return a.toDate() != b.toDate();
    case Kind::Long:
    case Kind::Short: return a.toLongLong() != b.toLongLong();
    }
    return true;
}

void clsRecordBase::setValue(int column, const QVariant &value)
{
    // pDirty is only raised here, never cleared; the value is stored even when equal, so the
    // variant takes the new value's type.
    if (differs(m_values[column], value, m_desc.columns[column].kind))
        pDirty = true;
    m_values[column] = value;
}

namespace {

template <class T>
bool holdsOwnType(Kind kind)
{
    switch (kind) {
    case Kind::Text:
    case Kind::Memo: return std::is_same_v<T, QString>;
    case Kind::Double: return std::is_same_v<T, double>;
    case Kind::Date: return std::is_same_v<T, QDate>;
    case Kind::Long: return std::is_same_v<T, qint32>;
    case Kind::Short: return std::is_same_v<T, qint16>;
    }
    return false;
}

} // namespace

// A value of the type the column holds, put over a held value of that type: the comparison and the
// assignment of setValue without going through conversions.
template <class T>
void clsRecordBase::setTyped(int column, const T &value)
{
    QVariant &held = m_values[column];
    // Falls back to setValue when the held variant is of another type (e.g. after setColumnValue
    // stored one) or T is not the column's own type.
    if (held.typeId() != QMetaType::fromType<T>().id() || !holdsOwnType<T>(m_desc.columns[column].kind)) {
        setValue(column, QVariant::fromValue(value));
        return;
    }
    // Writes in place through the variant's storage instead of building a new QVariant.
    T &current = *static_cast<T *>(held.data());
    if (current != value)
        pDirty = true;
    current = value;
}

void clsRecordBase::setText(int column, const QString &value) { setTyped(column, value); }
void clsRecordBase::setDouble(int column, double value) { setTyped(column, value); }
void clsRecordBase::setDate(int column, const QDate &value) { setTyped(column, value); }
void clsRecordBase::setLong(int column, qint32 value) { setTyped(column, value); }
void clsRecordBase::setShort(int column, qint16 value) { setTyped(column, value); }

QString clsRecordBase::plainDigits(const QString &number)
{
    const QString t = number.trimmed();
    if (t.isEmpty())
        return number;
    for (const QChar c : t)
        if (c < '0' || c > '9')
            return number;
    int first = 0;
    // Stops before the last character, so "000" gives "0" and " 005 " gives "5"; "5a" or an
    // all-blank text comes back as passed, blanks included.
    while (first < t.size() - 1 && t[first] == '0')
        ++first;
    return t.mid(first);
}
