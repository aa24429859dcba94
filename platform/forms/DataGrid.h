#pragma once
// A read-only grid over a recordset (the rows a command returned), laid out by a layout file:
// the fields shown, their captions, widths and alignments. Without a readable layout file the
// grid's built-in default applies (every field under its own name when none is set). A row is
// chosen by a double click or by Enter; the grid can scroll its rows and print them.
#include "forms/GridLayout.h"
#include "db/Recordset.h"

#include <QTableView>
#include <functional>

class Printer;

namespace db {
class RecordsetModel;
}

class DataGrid : public QTableView
{
    Q_OBJECT
public:
    explicit DataGrid(QWidget *parent = nullptr);

    // The model the grid shows; binding a command means giving it the command's recordset.
    db::RecordsetModel *recordsetModel() const { return m_model; }
    void setRecordset(const db::RecordsetPtr &rs);
    // Reads the bound recordset's rows again.
    void Refresh();

    // The layout used when no layout file can be read.
    void setDefaultLayout(const GridLayout &layout) { m_default = layout; }
    // Loads the column layout from the file; false when the file could not be used and the default
    // applies instead.
    bool LoadLayout(const QString &path);
    void setGridLayout(const GridLayout &layout);
    GridLayout gridLayout() const { return m_layout; }

    int Rows() const;
    int Cols() const;
    // The text of a cell as shown; empty outside the grid.
    QString cellText(int row, int column) const;
    // The value of a cell as the recordset holds it.
    QVariant cellValue(int row, int column) const;
    int currentRow() const;
    // True when the cell's text is shown to its end: neither cut short in its column nor running
    // past the edge of the grid's view. A cell that is not wholly shown has its text as tooltip.
    bool cellShownWhole(int row, int column) const;
    // Lets the user select several rows (Ctrl and Shift clicks) instead of one.
    void setMultiSelect(bool multi);
    // The selected rows, in row order.
    QList<int> selectedRows() const;
    void setCurrentRow(int row);
    // The first row in view.
    int firstVisibleRow() const;
    // Scrolls the rows in view down (or up, when negative) by that many rows, as far as they go
    // (once the grid is shown); the first row in view becomes the current row. Columns do not scroll.
    void Scroll(int columns, int rows);

    // What every printed page shows besides the rows: a header line above the title and a footer
    // line at the bottom, given the page number (from 1). Empty texts print nothing.
    struct PageTexts
    {
        QString header;
        std::function<QString(int page)> footer;
    };

    // Prints the captions and every row in the layout's columns and widths on the printer, starting
    // a new page when one is full, and ends the document. Printer failures reach the caller.
    void PrintRows(Printer &printer, const QString &title = QString(), const PageTexts &page = {}) const;

signals:
    // The user chose a row (double click, or Enter).
    void rowChosen(int row);

protected:
    void showEvent(QShowEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void applyLayout();
    void fitColumns();
    bool cutShort(const QModelIndex &index, int shownWidth) const;

    db::RecordsetModel *m_model;
    GridLayout m_default;
    GridLayout m_layout;
    QList<Qt::Alignment> m_alignments; // by model column
    int m_pendingRows = 0;             // scrolling asked for before the grid was shown
};
