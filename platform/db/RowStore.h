#pragma once
// The rows of a static recordset kept compactly: one array of one-byte kinds and one of eight-byte
// cells per column, numbers and dates held unboxed in their slot, texts as UTF-8 bytes in one
// buffer with the slot giving their place, short texts repeated in a column stored once. A cell
// becomes a QVariant only when it is read, the same QVariant the cell was given as.
#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QVariant>

namespace db {

class RowStore
{
public:
    explicit RowStore(int columns = 0);

    int columnCount() const { return int(m_columns.size()); }
    int rowCount() const { return m_rows; }

    // Appending, one cell per column of a row in column order, then endRow().
    void appendNull(int column);
    void appendInteger(int column, qint64 value, QMetaType::Type type); // Short, Int or LongLong
    void appendDouble(int column, double value);
    void appendDate(int column, const QDate &date);
    void appendText(int column, const char *utf8, qsizetype bytes);
    void appendVariant(int column, const QVariant &value); // any value, kept in its compact kind when it has one
    void endRow() { ++m_rows; }
    // Gives back the room grown beyond the rows.
    void squeeze();

    QVariant value(int row, int column) const;
    // A text cell's bytes; false for any other kind.
    bool text(int row, int column, QByteArrayView &utf8) const;
    bool isText(int row, int column) const { return kind(row, column) == Text; }

    // Bytes held, for measures.
    qsizetype bytes() const;

private:
    enum Kind : quint8 { Invalid, Short, Int, LongLong, Double, Date, Text, Other };

    struct Column
    {
        QByteArray kinds;
        QList<quint64> cells;
        QHash<QByteArray, quint64> shared; // short texts already stored, while few are distinct
        bool sharing = true;
    };

    Kind kind(int row, int column) const { return Kind(quint8(m_columns[column].kinds[row])); }
    void append(int column, Kind kind, quint64 slot);
    quint64 storeText(Column &c, QByteArrayView utf8);

    QList<Column> m_columns;
    QByteArray m_text;
    QList<QVariant> m_others; // values of no compact kind (blobs, null texts, long texts, ...)
    int m_rows = 0;
};

} // namespace db
