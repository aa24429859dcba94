#pragma once
// A read-only table model over a recordset, for grids and combo boxes: one row per record, one
// column per field (all of them in their order, or the chosen ones), captions settable. It shows
// the rows the recordset held when it was set or last refreshed; closing or rerunning the recordset
// afterwards changes nothing until refresh().
#include "db/Recordset.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

namespace db {

class RecordsetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit RecordsetModel(QObject *parent = nullptr);

    // A null or closed recordset shows no rows and no columns.
    void setRecordset(const RecordsetPtr &rs);
    RecordsetPtr recordset() const { return m_source; }
    // Reads the recordset's rows again.
    void refresh();

    // The fields shown, by name, in this order; empty shows every field. Unknown names are left out.
    void setColumns(const QStringList &fields);
    QStringList columns() const { return m_fields; }
    // The caption of a column; a column without one shows its field's name.
    void setHeaderCaption(int column, const QString &caption);
    void setHeaderCaptions(const QStringList &captions);
    // The column showing a field (any letter case), -1 when none.
    int fieldColumn(const QString &field) const;
    // The position (1 for the first) of the record shown in a row.
    int absolutePosition(int row) const { return row + 1; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    void load();

    RecordsetPtr m_source;
    RecordsetPtr m_view;      // a clone holding the rows shown
    QVector<int> m_map;       // field index of each column
    QStringList m_fields;
    QStringList m_captions;
    int m_rows = 0;
};

} // namespace db
