#include "forms/DataCombo.h"

#include "db/RecordsetModel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTableView>

namespace {

// The key codes the owner's field navigation knows; other keys go straight to the combo.
qint16 keyCodeOf(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Down:
        return 40;
    default:
        if (event->key() >= Qt::Key_F1 && event->key() <= Qt::Key_F12)
            return qint16(112 + event->key() - Qt::Key_F1);
        return 0;
    }
}

// Codes (and scopes, which are codes of another list) are compared trimmed, in any letter case.
bool sameCode(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

qint16 shiftOf(const QKeyEvent *event)
{
    qint16 shift = 0;
    if (event->modifiers() & Qt::ShiftModifier)
        shift |= 1;
    if (event->modifiers() & Qt::ControlModifier)
        shift |= 2;
    if (event->modifiers() & Qt::AltModifier)
        shift |= 4;
    return shift;
}

} // namespace

DataCombo::DataCombo(QWidget *parent)
    : QComboBox(parent), m_model(new db::RecordsetModel(this)), m_table(new QTableView(this))
{
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->setShowGrid(true);
    m_table->setWordWrap(false);
    setModel(m_model);
    setView(m_table);
    setMaxVisibleItems(12);
    setInsertPolicy(QComboBox::NoInsert);
    // A user's pick: the list, the arrow keys and typed letters on the closed combo.
    connect(this, qOverload<int>(&QComboBox::activated), this, &DataCombo::picked);
}

void DataCombo::setColumns(const QString &valueField, const QString &shownField, const QList<ListColumn> &list)
{
    m_valueField = valueField;
    m_shownField = shownField;
    m_list = list;
    QStringList fields;
    QStringList captions;
    for (const ListColumn &c : list) {
        fields << c.field;
        captions << c.caption;
    }
    // The value and the shown text are read from the model even when the list does not show them.
    for (const QString &f : {valueField, shownField})
        if (!fields.contains(f, Qt::CaseInsensitive))
            fields << f;
    m_model->setHeaderCaptions(captions);
    m_showing = true;
    m_model->setColumns(fields);
    m_showing = false;
    showValue();
}

void DataCombo::setRecordset(const db::RecordsetPtr &rs)
{
    setRecordset(rs, m_scope);
}

void DataCombo::setRecordset(const db::RecordsetPtr &rs, const QString &scope)
{
    // A value whose row the new choices no longer hold goes with its text: a box that shows
    // nothing must not hand a hidden code to the save. A code the old rows did not hold either
    // (a stored one the list lacks) is kept as it was set. A value of another scope goes whatever
    // its code: under the new scope that code, if listed, is another row.
    const bool mostrato = rowOfValue() >= 0;
    m_showing = true;
    m_model->setRecordset(rs);
    m_showing = false;
    m_scope = scope;
    if (!sameCode(m_valueScope, m_scope) || (mostrato && rowOf(m_value) < 0)) {
        m_value.clear();
        m_valueScope = m_scope;
    }
    showValue();
}

void DataCombo::setValue(const QString &code)
{
    setValue(code, m_scope);
}

void DataCombo::setValue(const QString &code, const QString &scope)
{
    m_value = code;
    m_valueScope = scope;
    showValue();
}

void DataCombo::showValue()
{
    setModelColumn(qMax(0, m_model->fieldColumn(m_shownField)));
    m_showing = true;
    setCurrentIndex(rowOfValue());
    m_showing = false;
}

int DataCombo::rowOfValue() const
{
    return sameCode(m_valueScope, m_scope) ? rowOf(m_value) : -1;
}

int DataCombo::rowOf(const QString &code) const
{
    if (code.trimmed().isEmpty())
        return -1;
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (sameCode(cell(row, m_valueField), code))
            return row;
    return -1;
}

QString DataCombo::cell(int row, const QString &field) const
{
    if (row < 0 || row >= m_model->rowCount())
        return QString();
    const int column = m_model->fieldColumn(field);
    if (column >= 0)
        return m_model->data(m_model->index(row, column), Qt::DisplayRole).toString();
    // A field the list does not show, read from the rows the list was bound to.
    const db::RecordsetPtr rs = m_model->recordset();
    const int index = rs && rs->isOpen() ? rs->fieldIndex(field) : -1;
    return index < 0 ? QString() : rs->at(row, index).toString();
}

QString DataCombo::Text() const
{
    return cell(currentIndex(), m_shownField);
}

QString DataCombo::columnText(const QString &field) const
{
    return cell(currentIndex(), field);
}

int DataCombo::Rows() const
{
    return m_model->rowCount();
}

void DataCombo::picked(int row)
{
    if (m_showing || row < 0)
        return;
    m_value = cell(row, m_valueField);
    m_valueScope = m_scope;
    emit Click();
}

void DataCombo::showPopup()
{
    emit DropDown();
    fitList();
    QComboBox::showPopup();
    // The list is as wide as its columns, however narrow the combo.
    QWidget *popup = m_table->window();
    int wanted = m_table->horizontalHeader()->length() + 2 * m_table->frameWidth();
    if (m_table->verticalScrollBar()->isVisible())
        wanted += m_table->verticalScrollBar()->width();
    if (popup != this && popup->width() < wanted)
        popup->resize(wanted, popup->height());
    if (currentIndex() >= 0)
        m_table->scrollTo(m_model->index(currentIndex(), 0));
}

// Only the list columns show, each at its width or fitted to its contents.
void DataCombo::fitList()
{
    for (int c = 0; c < m_model->columnCount(); ++c) {
        m_table->setColumnHidden(c, c >= m_list.size());
        if (c >= m_list.size())
            continue;
        if (m_list[c].width > 0)
            m_table->setColumnWidth(c, m_list[c].width);
        else
            m_table->resizeColumnToContents(c);
    }
}

void DataCombo::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier) {
        showPopup();
        return;
    }
    qint16 code = keyCodeOf(event);
    if (code != 0) {
        qint16 shift = shiftOf(event);
        emit KeyDown(code, shift);
        if (code == 0)
            return;
    }
    QComboBox::keyPressEvent(event);
}
