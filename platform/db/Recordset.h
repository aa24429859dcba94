#pragma once
// A client-side, static, read-only set of rows: every row is read when it opens, so the row count is
// exact and positions, bookmarks and clones are available. Clones share the rows and move on their own.
#include "db/DbTypes.h"
#include "db/RowStore.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>
#include <memory>

namespace db {

struct FieldInfo
{
    QString name;
    DataType type = adVarWChar;
};

// A field of the current row, as callers read it.
struct Field
{
    QString Name;
    DataType Type = adEmpty;
    QVariant Value;
};

class Recordset
{
public:
    enum BookmarkStart { adBookmarkCurrent = 0, adBookmarkFirst = 1, adBookmarkLast = 2 };

    Recordset() = default;

    void open(QList<FieldInfo> fields, QList<QVector<QVariant>> rows);
    void open(QList<FieldInfo> fields, RowStore rows);
    void Close();
    int State() const { return m_data ? adStateOpen : adStateClosed; }
    bool isOpen() const { return m_data != nullptr; }

    bool Eof() const;
    bool Bof() const;
    int RecordCount() const;

    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    void Move(int count, BookmarkStart start = adBookmarkCurrent);

    // 1 for the first row; adPosBOF or adPosEOF off the rows.
    int AbsolutePosition() const;
    void setAbsolutePosition(int position);

    QVariant Bookmark() const;
    void setBookmark(const QVariant &bookmark);

    // Moves forward from the current row (the current one included, after skipping `skip` rows) to the
    // first row meeting the criterion "Column = value" (value quoted with ' or #, or a bare number);
    // text compares without regard to case. Not found: Eof() is true.
    void Find(const QString &criterion, int skip = 0);
    // The same with the column and value given apart.
    void findValue(const QString &column, const QVariant &value, int skip = 0);

    std::shared_ptr<Recordset> Clone() const;

    int fieldCount() const;
    FieldInfo fieldInfo(int index) const;
    int fieldIndex(const QString &name) const; // -1 when missing
    int fieldIndex(QLatin1StringView name) const;
    // The failure of a field looked for by a name the rows lack.
    [[noreturn]] static void missingField(const QString &name);
    Field Fields(int index) const;
    Field Fields(const QString &name) const;
    QVariant value(int index) const { return Fields(index).Value; }
    QVariant value(const QString &name) const { return Fields(name).Value; }

    // Row access without moving, for models over the rows.
    QVariant at(int row, int column) const;

private:
    struct Data
    {
        QList<FieldInfo> fields;
        RowStore rows;
    };
    void requireOpen() const;
    void requireCurrent() const;
    static bool equalValues(const QVariant &a, const QVariant &b);
    int rowCount() const { return m_data->rows.rowCount(); }

    std::shared_ptr<const Data> m_data;
    int m_pos = 0; // -1 before the first row, rows.size() after the last
};

using RecordsetPtr = std::shared_ptr<Recordset>;

} // namespace db
