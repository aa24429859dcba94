/*
 * Shows a recordset as a flat table. load() clones the source, counts its rows once and maps each
 * visible column to a field index, and data() and headerData() read through that clone and map.
 * Every change of source or column list goes through refresh(), which wraps load() in a model
 * reset. Caption changes only signal a header change.
 */
#include "db/RecordsetModel.h"

#include <QDate>

namespace db {

RecordsetModel::RecordsetModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void RecordsetModel::setRecordset(const RecordsetPtr &rs)
{
    m_source = rs;
    refresh();
}

void RecordsetModel::refresh()
{
    beginResetModel();
    load();
    endResetModel();
}

// The clone keeps the shown rows alive and has its own cursor, so moving or closing the source
// leaves the table as it was. The row count is read once here. A name listed twice in the columns
// gives two columns for the same field.
void RecordsetModel::load()
{
    m_view.reset();
    m_map.clear();
    m_rows = 0;
    if (!m_source || !m_source->isOpen())
        return;
    m_view = m_source->Clone();
    m_rows = m_view->RecordCount();
    if (m_fields.isEmpty()) {
        for (int i = 0; i < m_view->fieldCount(); ++i)
            m_map.append(i);
    } else {
        for (const QString &f : m_fields) {
            const int index = m_view->fieldIndex(f);
            if (index >= 0)
                m_map.append(index);
        }
    }
}

void RecordsetModel::setColumns(const QStringList &fields)
{
    m_fields = fields;
    refresh();
}

void RecordsetModel::setHeaderCaption(int column, const QString &caption)
{
    // Pads with null strings, which headerData() treats as no caption, so setting column 3 first
    // leaves columns 0 to 2 showing their field names.
    while (m_captions.size() <= column)
        m_captions.append(QString());
    m_captions[column] = caption;
    if (column < columnCount())
        emit headerDataChanged(Qt::Horizontal, column, column);
}

void RecordsetModel::setHeaderCaptions(const QStringList &captions)
{
    m_captions = captions;
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

int RecordsetModel::fieldColumn(const QString &field) const
{
    if (!m_view)
        return -1;
    const int index = m_view->fieldIndex(field);
    return index < 0 ? -1 : int(m_map.indexOf(index));
}

int RecordsetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int RecordsetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_map.size());
}

QVariant RecordsetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_view || index.row() >= m_rows || index.column() >= m_map.size())
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const QVariant v = m_view->at(index.row(), m_map[index.column()]);
    // Dates show as day/month/year whatever the locale's short format; numbers keep their type so
    // that views write them with the locale's separators.
    if (role == Qt::DisplayRole && v.typeId() == QMetaType::QDate)
        return v.toDate().toString("dd/MM/yyyy");
    return v;
}

QVariant RecordsetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < 0 || section >= m_map.size())
        return {};
    // Only a null caption falls back to the field name; an empty but non-null one shows a blank
    // header. m_view is set whenever this is reached, since m_map is only filled after the clone.
    if (section < m_captions.size() && !m_captions[section].isNull())
        return m_captions[section];
    return m_view->fieldInfo(m_map[section]).name;
}

Qt::ItemFlags RecordsetModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

} // namespace db
