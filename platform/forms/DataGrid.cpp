/*
 * Shows a recordset through its model as a read-only table laid out by a grid layout.
 * setGridLayout hands the layout's fields to the model, and the model's reset calls applyLayout,
 * which sets the captions, the widths and the alignment list. The alignment list is read by
 * reference by the delegate, fits the columns and makes the first row current. Scrolling asked for
 * before the grid is shown waits in m_pendingRows until showEvent. Tooltips appear only for cells
 * cut short, and PrintRows pages the captions and rows onto a printer in twips.
 */
#include "forms/DataGrid.h"

#include "db/RecordsetModel.h"
#include "forms/Twips.h"
#include "print/Printer.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>

namespace {

// Draws each column with the alignment its layout gives.
class AlignmentDelegate : public QStyledItemDelegate
{
public:
    AlignmentDelegate(const QList<Qt::Alignment> &alignments, QObject *parent)
        : QStyledItemDelegate(parent), m_alignments(alignments)
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // A column past the list, such as one added after the last applyLayout, is drawn
        // left-aligned.
        const Qt::Alignment a = index.column() < m_alignments.size() ? m_alignments[index.column()]
                                                                     : Qt::AlignLeft;
        option->displayAlignment = a | Qt::AlignVCenter;
    }

private:
    // Refers to the grid's own m_alignments, so each list applyLayout assigns is used at the next
    // paint without setting the delegate again.
    const QList<Qt::Alignment> &m_alignments;
};

} // namespace

DataGrid::DataGrid(QWidget *parent)
    : QTableView(parent), m_model(new db::RecordsetModel(this))
{
    setModel(m_model);
    setItemDelegate(new AlignmentDelegate(m_alignments, this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // By pixels across: a single column wider than the grid, or the end of the last one, can still
    // be scrolled into view.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setTabKeyNavigation(false); // Tab leaves the grid, as it does every control
    setAlternatingRowColors(false);
    verticalHeader()->setDefaultSectionSize(twips(255));
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    connect(m_model, &QAbstractItemModel::modelReset, this, &DataGrid::applyLayout);
}

void DataGrid::setRecordset(const db::RecordsetPtr &rs)
{
    // Scrolling requested for the previous rows does not carry over to the new ones.
    m_pendingRows = 0;
    m_model->setRecordset(rs);
}

void DataGrid::Refresh()
{
    m_model->refresh();
}

bool DataGrid::LoadLayout(const QString &path)
{
    const std::optional<GridLayout> read = forms::readGridLayout(path);
    // When the file cannot be read, the default layout applies; it may be empty.
    setGridLayout(read ? *read : m_default);
    return read.has_value();
}

void DataGrid::setGridLayout(const GridLayout &layout)
{
    m_layout = layout;
    QStringList fields;
    for (const GridColumn &c : layout)
        fields << c.field;
    m_model->setColumns(fields); // resets the model, which applies the rest
}

// Captions, widths and alignments of the columns the recordset has; a layout column whose field the
// rows lack is left out.
void DataGrid::applyLayout()
{
    // Rebuilt on every model reset, so indexes always match the model's current columns.
    m_alignments = QList<Qt::Alignment>(m_model->columnCount(), Qt::AlignLeft);
    QStringList captions(m_model->columnCount());
    for (const GridColumn &c : std::as_const(m_layout)) {
        const int column = m_model->fieldColumn(c.field);
        if (column < 0)
            continue;
        captions[column] = c.caption;
        m_alignments[column] = c.alignment;
        horizontalHeader()->resizeSection(column, twips(c.width));
    }
    // An empty layout passes no captions at all. Otherwise a caption still null (a column the
    // layout does not name, or a null caption) takes the model's own header, while an empty
    // non-null caption stays blank.
    if (m_layout.isEmpty())
        captions.clear();
    else
        for (int i = 0; i < captions.size(); ++i)
            if (captions[i].isNull())
                captions[i] = m_model->headerData(i, Qt::Horizontal).toString();
    m_model->setHeaderCaptions(captions);
    fitColumns();
    // Each reset, from a new recordset or a new layout, makes row 0 current when there are rows.
    if (m_model->rowCount() > 0)
        setCurrentRow(0);
}

// A caption, or a cell where the grid can scroll across, wider than its column's stored width widens
// the column rather than losing its end; where the grid cannot scroll across the cell is cut short
// with "…" and its tooltip shows it whole.
void DataGrid::fitColumns()
{
    QHeaderView *header = horizontalHeader();
    // Cell contents widen a column only where a horizontal scroll bar can appear; otherwise the
    // cell is elided.
    const bool contents = horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    for (int column = 0; column < m_model->columnCount(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        // Columns only grow. For example, a stored 80 px with a caption needing 110 px gives 110
        // px.
        int width = std::max(header->sectionSize(column), header->sectionSizeHint(column));
        if (contents)
            width = std::max(width, sizeHintForColumn(column));
        header->resizeSection(column, width);
    }
}

int DataGrid::Rows() const
{
    return m_model->rowCount();
}

int DataGrid::Cols() const
{
    return m_model->columnCount();
}

QVariant DataGrid::cellValue(int row, int column) const
{
    return m_model->data(m_model->index(row, column), Qt::EditRole);
}

QString DataGrid::cellText(int row, int column) const
{
    const QModelIndex index = m_model->index(row, column);
    if (!index.isValid())
        return QString();
    // Formats the value as the delegate paints it, with the grid's locale, so printed and tooltip
    // text match the screen.
    const auto *delegate = static_cast<const QStyledItemDelegate *>(itemDelegate());
    return delegate->displayText(m_model->data(index, Qt::DisplayRole), locale());
}

int DataGrid::currentRow() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

void DataGrid::setCurrentRow(int row)
{
    if (row < 0 || row >= Rows())
        return;
    // Keeps the current column when moving rows; with no current index, column 0.
    const int column = currentIndex().isValid() ? currentIndex().column() : 0;
    setCurrentIndex(m_model->index(row, qMax(0, column)));
}

void DataGrid::setMultiSelect(bool multi)
{
    setSelectionMode(multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

QList<int> DataGrid::selectedRows() const
{
    QList<int> rows;
    // selectedRows lists rows in the order they were selected, so the list is sorted.
    for (const QModelIndex &index : selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

int DataGrid::firstVisibleRow() const
{
    // Per-item scrolling: the bar counts rows, so its value is the first row in view.
    return verticalScrollBar()->value();
}

void DataGrid::Scroll(int columns, int rows)
{
    // Only rows scroll.
    Q_UNUSED(columns)
    if (!isVisible()) {
        // Requests add up: 3 and then -1 before showing scroll by 2 once shown.
        m_pendingRows += rows; // the rows in view are known once the grid is shown
        return;
    }
    if (Rows() == 0)
        return;
    // Brings the scroll bar's maximum up to date with the current rows before bounding the target.
    updateGeometries();
    QScrollBar *bar = verticalScrollBar();
    // For example, first row in view 10, rows 5, maximum 40 gives 15; rows -20 gives 0.
    const int target = qBound(0, firstVisibleRow() + rows, bar->maximum());
    setCurrentRow(target);
    // Set after the current row so the target ends up first in view, whatever scrolling
    // setCurrentRow caused.
    bar->setValue(target);
}

void DataGrid::showEvent(QShowEvent *event)
{
    QTableView::showEvent(event);
    if (m_pendingRows != 0) {
        const int rows = m_pendingRows;
        // Cleared before Scroll so a nested show cannot apply it twice.
        m_pendingRows = 0;
        Scroll(0, rows);
    }
}

bool DataGrid::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = indexAt(help->pos());
        const QString text = cellText(index.row(), index.column());
        // Only the part of the cell inside the viewport counts, so a cell running past the grid's
        // edge also gets its tooltip.
        const QRect shown = visualRect(index).intersected(viewport()->rect());
        if (!index.isValid() || text.isEmpty() || !cutShort(index, shown.width())) {
            QToolTip::hideText();
            event->ignore();
            // Ignored yet returned as handled, so no other tooltip appears over a wholly shown
            // cell.
            return true;
        }
        QToolTip::showText(help->globalPos(), text, viewport(), shown);
        return true;
    }
    return QTableView::viewportEvent(event);
}

bool DataGrid::cutShort(const QModelIndex &index, int shownWidth) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // The cell is cut short when its delegate's preferred width exceeds the width shown.
    return itemDelegate()->sizeHint(option, index).width() > shownWidth;
}

bool DataGrid::cellShownWhole(int row, int column) const
{
    const QModelIndex index = m_model->index(row, column);
    if (!index.isValid())
        return false;
    // Uses the same test as the tooltip, so this is true exactly when no tooltip would show.
    return !cutShort(index, visualRect(index).intersected(viewport()->rect()).width());
}

void DataGrid::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        event->accept(); // the choice; never the window's default button
        if (currentRow() >= 0)
            emit rowChosen(currentRow());
        return;
    }
    QTableView::keyPressEvent(event);
}

void DataGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTableView::mouseDoubleClickEvent(event);
    // A double click outside any row chooses nothing.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
        emit rowChosen(index.row());
}

void DataGrid::PrintRows(Printer &printer, const QString &title, const PageTexts &page) const
{
    // Widths in twips, as the layout keeps them.
    printer.setScaleMode(Printer::Twips);
    // Half an inch (720 twips) of left margin; the footer sits the same distance above the page
    // bottom.
    const double left = 720;
    const double footerY = printer.ScaleHeight() - 720;
    // With a footer, rows stop one text line higher, leaving room for it.
    const double bottom = page.footer ? footerY - printer.TextHeight() : footerY;
    QList<double> widths;
    for (int c = 0; c < Cols(); ++c)
        widths << columnWidth(c) * 15.0;

    auto printLine = [&](const QStringList &cells) {
        double x = left;
        const double y = printer.CurrentY();
        for (int c = 0; c < cells.size(); ++c) {
            QString text = cells[c];
            // Drops characters from the end until the text fits 60 twips inside its column.
            while (!text.isEmpty() && printer.TextWidth(text) > widths[c] - 60)
                text.chop(1);
            // Each cell stands in its column as the screen shows it: numbers and loads to the right,
            // ending a gap before the next column as no ruling separates them on paper.
            const Qt::Alignment a = c < m_alignments.size() ? m_alignments[c] : Qt::AlignLeft;
            // Right-aligned text ends 120 twips before the column's end. For example, width 1500
            // and text 900 give room 480, so the text runs from x+480 to x+1380; centred starts at
            // x+240.
            const double room = widths[c] - 120 - printer.TextWidth(text);
            const double shift = a & Qt::AlignRight ? room : a & Qt::AlignHCenter ? room / 2 : 0;
            // A chopped text wider than the room starts at the column's left edge instead.
            printer.setCurrentX(x + qMax(0.0, shift));
            // Every cell of the line prints at the same Y, whatever the previous Print left.
            printer.setCurrentY(y);
            printer.Print(text, Printer::SameLine);
            x += widths[c];
        }
        printer.setCurrentX(left);
        printer.setCurrentY(y + printer.TextHeight());
    };
    auto printAt = [&](double y, const QString &text) {
        printer.setCurrentX(left);
        printer.setCurrentY(y);
        printer.Print(text);
        printer.setCurrentY(y + printer.TextHeight());
    };
    QStringList captions;
    for (int c = 0; c < Cols(); ++c)
        captions << m_model->headerData(c, Qt::Horizontal).toString();
    int pageNumber = 1;
    auto printHeading = [&] {
        // Each page's heading starts at the top margin: header line, bold title, then the bold
        // captions.
        printer.setCurrentY(720);
        if (!page.header.isEmpty())
            printAt(720, page.header);
        printer.setFontBold(true);
        if (!title.isEmpty())
            printAt(printer.CurrentY(), title);
        printLine(captions);
        printer.setFontBold(false);
    };
    auto printFooter = [&] {
        if (page.footer)
            printAt(footerY, page.footer(pageNumber));
    };

    printHeading();
    for (int r = 0; r < Rows(); ++r) {
        // Breaks before a row that would pass the bottom, printing the full page's footer first.
        if (printer.CurrentY() + printer.TextHeight() > bottom) {
            printFooter();
            printer.NewPage();
            ++pageNumber;
            printHeading();
        }
        QStringList cells;
        for (int c = 0; c < Cols(); ++c)
            cells << cellText(r, c);
        printLine(cells);
    }
    // The last page gets its footer too; with no rows that is the only page, holding just the
    // heading.
    printFooter();
    printer.EndDoc();
}
