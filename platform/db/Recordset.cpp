/*
 * Keeps a result's fields and rows in memory, with a cursor over them. Fields and rows live in
 * shared data, so Clone gives a second cursor over the same rows, and opening one recordset again
 * leaves its clones untouched. The position runs from -1, before the first row, to the row count,
 * past the last. Navigation and field reads throw UsageError when the set is closed or no row is
 * current. Find parses a criterion and hands the value to findValue, which searches forward and
 * leaves the cursor past the end when nothing matches.
 */
#include "db/Recordset.h"

#include <QDate>
#include <QRegularExpression>

namespace db {

namespace {
const char *kClosed = "Operazione non consentita se l'oggetto è chiuso.";
const char *kNoCurrent = "BOF o EOF è True oppure il record corrente è stato eliminato.";

bool isAscii(QByteArrayView bytes)
{
    for (char c : bytes)
        if (uchar(c) >= 0x80)
            return false;
    return true;
}
} // namespace

void Recordset::open(QList<FieldInfo> fields, QList<QVector<QVariant>> rows)
{
    // A row shorter than the field list is padded with nulls, and values past the field count are
    // dropped.
    RowStore store(int(fields.size()));
    for (const QVector<QVariant> &row : rows) {
        for (int c = 0; c < fields.size(); ++c)
            store.appendVariant(c, c < row.size() ? row[c] : QVariant());
        store.endRow();
    }
    store.squeeze();
    open(std::move(fields), std::move(store));
}

void Recordset::open(QList<FieldInfo> fields, RowStore rows)
{
    // New shared data each time, so clones of the previous contents keep them.
    auto data = std::make_shared<Data>();
    data->fields = std::move(fields);
    data->rows = std::move(rows);
    m_data = std::move(data);
    // The cursor starts on the first row, which is already past the end when there are no rows.
    m_pos = 0;
}

void Recordset::Close()
{
    // Closing an already closed recordset throws.
    requireOpen();
    // Releases only this recordset's share, so clones keep the rows.
    m_data.reset();
    m_pos = 0;
}

void Recordset::requireOpen() const
{
    if (!m_data)
        throw UsageError(kClosed, 3704);
}

void Recordset::requireCurrent() const
{
    requireOpen();
    if (m_pos < 0 || m_pos >= rowCount())
        throw UsageError(kNoCurrent, 3021);
}

bool Recordset::Eof() const
{
    requireOpen();
    return m_pos >= rowCount();
}

bool Recordset::Bof() const
{
    requireOpen();
    // An empty set reads as both BOF and EOF at position 0.
    return m_pos < 0 || rowCount() == 0;
}

int Recordset::RecordCount() const
{
    requireOpen();
    return int(rowCount());
}

void Recordset::MoveFirst()
{
    requireOpen();
    m_pos = 0;
}

void Recordset::MoveLast()
{
    requireOpen();
    // On an empty set the last row is position 0, which is past the end.
    m_pos = rowCount() == 0 ? 0 : int(rowCount()) - 1;
}

void Recordset::MoveNext()
{
    if (Eof())
        throw UsageError(kNoCurrent, 3021);
    ++m_pos;
}

void Recordset::MovePrevious()
{
    // From the first row this moves to -1; it throws there and on an empty set.
    if (Bof())
        throw UsageError(kNoCurrent, 3021);
    --m_pos;
}

void Recordset::Move(int count, BookmarkStart start)
{
    requireOpen();
    const int size = int(rowCount());
    int from = m_pos;
    // Starting from the last row of an empty set gives -1; starting from the current row, a
    // nonzero move needs a current row.
    if (start == adBookmarkFirst)
        from = 0;
    else if (start == adBookmarkLast)
        from = size - 1;
    else if (count != 0)
        requireCurrent();
    // A position past either end stops just outside it: with 5 rows, position 2 and count 10 give
    // 5, past the last.
    m_pos = std::clamp(from + count, -1, size);
}

int Recordset::AbsolutePosition() const
{
    requireOpen();
    if (rowCount() == 0)
        return adPosUnknown;
    if (m_pos < 0)
        return adPosBOF;
    if (m_pos >= rowCount())
        return adPosEOF;
    return m_pos + 1;
}

void Recordset::setAbsolutePosition(int position)
{
    requireOpen();
    if (position < 1 || position > rowCount())
        throw UsageError("Posizione non valida.", 3001);
    m_pos = position - 1;
}

QVariant Recordset::Bookmark() const
{
    requireCurrent();
    // The bookmark is the zero-based row index that setBookmark reads back.
    return m_pos;
}

void Recordset::setBookmark(const QVariant &bookmark)
{
    requireOpen();
    bool ok = false;
    const int pos = bookmark.toInt(&ok);
    if (!ok || pos < 0 || pos >= rowCount())
        throw UsageError("Segnalibro non valido.", 3001);
    m_pos = pos;
}

void Recordset::Find(const QString &criterion, int skip)
{
    // A criterion is one column, optionally in brackets, tested for equality with a quoted text (a
    // quote doubled inside it), a date between # signs or a number. For example, "Name = 'it''s'"
    // searches Name for it's.
    static const QRegularExpression pattern(
        R"(^\s*\[?([A-Za-z_][A-Za-z0-9_\.]*)\]?\s*=\s*(?:'((?:[^']|'')*)'|#([^#]*)#|([-+0-9.,]+))\s*$)");
    const auto match = pattern.match(criterion);
    if (!match.hasMatch())
        throw UsageError("Criterio di ricerca non valido: " + criterion, 3001);
    QVariant value;
    // Only the alternative that matched has a capture start of 0 or more.
    if (match.capturedStart(2) >= 0)
        value = match.captured(2).replace("''", "'");
    else if (match.capturedStart(3) >= 0)
        value = QDate::fromString(match.captured(3), "dd/MM/yyyy");
    else
        value = match.captured(4).toDouble();
    findValue(match.captured(1), value, skip);
}

void Recordset::findValue(const QString &column, const QVariant &value, int skip)
{
    requireOpen();
    const int index = fieldIndex(column);
    if (index < 0)
        throw UsageError("Elemento non trovato nell'insieme: " + column, 3265);
    const int size = int(rowCount());
    // The search starts at the current row, or at row 0 when the cursor is before the first, moved
    // on by skip: at row 3 with skip 1 it starts at row 4.
    const int from = std::max(m_pos, 0) + skip;
    if (value.typeId() == QMetaType::QString) {
        // The usual search, a text against a text column, on the stored bytes where they tell.
        const QString needle = value.toString();
        const QByteArray utf8 = needle.toUtf8();
        const bool ascii = isAscii(utf8);
        for (int row = from; row < size; ++row) {
            QByteArrayView cell;
            bool equal = false;
            // When the store gives no text bytes for the cell, its value is compared instead,
            // case-insensitively when it holds a string.
            if (!m_data->rows.text(row, index, cell)) {
                const QVariant other = m_data->rows.value(row, index);
                equal = other.typeId() == QMetaType::QString
                            ? static_cast<const QString *>(other.constData())->compare(needle, Qt::CaseInsensitive) == 0
                            : equalValues(other, value);
            } else if (ascii && isAscii(cell))
                equal = cell.size() == utf8.size() && qstrnicmp(cell.data(), cell.size(), utf8.data(), utf8.size()) == 0;
            else
                equal = QString::fromUtf8(cell).compare(needle, Qt::CaseInsensitive) == 0;
            if (equal) {
                m_pos = row;
                return;
            }
        }
        // No match leaves the cursor past the last row.
        m_pos = size;
        return;
    }
    for (int row = from; row < size; ++row) {
        if (equalValues(m_data->rows.value(row, index), value)) {
            m_pos = row;
            return;
        }
    }
    m_pos = size;
}

bool Recordset::equalValues(const QVariant &a, const QVariant &b)
{
    // A null never equals anything, not even another null.
    if (a.isNull() || b.isNull())
        return false;
    // A text on either side makes this a case-insensitive text comparison; dates come next, and
    // any other pair compares as numbers, so 2 and 2.0 are equal.
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
        return a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;
    if (a.typeId() == QMetaType::QDate || b.typeId() == QMetaType::QDate)
        return a.toDate() == b.toDate();
    return a.toDouble() == b.toDouble();
}

std::shared_ptr<Recordset> Recordset::Clone() const
{
    requireOpen();
    auto copy = std::make_shared<Recordset>();
    copy->m_data = m_data;
    // The clone shares the rows and copies the position, held between -1 and the row count, or 0
    // on an empty set.
    copy->m_pos = rowCount() == 0 ? 0 : std::clamp(m_pos, -1, int(rowCount()));
    return copy;
}

int Recordset::fieldCount() const
{
    requireOpen();
    return int(m_data->fields.size());
}

FieldInfo Recordset::fieldInfo(int index) const
{
    requireOpen();
    if (index < 0 || index >= m_data->fields.size())
        throw UsageError("Elemento non trovato nell'insieme.", 3265);
    return m_data->fields[index];
}

namespace {

// Names that differ in length never match, whatever their case: most are passed over unread.
template <class Name>
int indexOfField(const QList<FieldInfo> &fields, const Name &name)
{
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].name.size() == name.size() && fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

int Recordset::fieldIndex(const QString &name) const
{
    requireOpen();
    return indexOfField(m_data->fields, name);
}

int Recordset::fieldIndex(QLatin1StringView name) const
{
    requireOpen();
    return indexOfField(m_data->fields, name);
}

Field Recordset::Fields(int index) const
{
    // The field is checked first, so a bad index reports a missing item before any lack of a
    // current row.
    const FieldInfo info = fieldInfo(index);
    requireCurrent();
    return {info.name, info.type, m_data->rows.value(m_pos, index)};
}

Field Recordset::Fields(const QString &name) const
{
    const int index = fieldIndex(name);
    if (index < 0)
        missingField(name);
    return Fields(index);
}

void Recordset::missingField(const QString &name)
{
    throw UsageError("Elemento non trovato nell'insieme: " + name, 3265);
}

QVariant Recordset::at(int row, int column) const
{
    requireOpen();
    // Out-of-range cells give an invalid QVariant instead of throwing, and the cursor plays no
    // part.
    if (row < 0 || row >= rowCount() || column < 0 || column >= m_data->fields.size())
        return {};
    return m_data->rows.value(row, column);
}

} // namespace db
