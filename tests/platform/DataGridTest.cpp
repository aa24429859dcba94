// The data grid: layout files and their default, binding to a recordset, row choice, scrolling and
// printing its rows.
#include "DbFixture.h"
#include "RecordingPrinter.h"
#include "db/Command.h"
#include "db/RecordsetModel.h"
#include "forms/DataGrid.h"
#include "forms/GridLayout.h"

#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

// Equipment rows 1..n in a database of its own.
struct Rows
{
    // Each Rows owns its own database, so tests do not see one another's equipment.
    DbFixture fx;
    explicit Rows(int n)
    {
        // All the inserts go in one batch between BEGIN and COMMIT, so the 300-row case is a
        // single transaction.
        QString sql = "BEGIN;";
        // The three %1 markers all take i. For i = 3 this gives ('3', 'Attrezzo 3', 'A3').
        for (int i = 1; i <= n; ++i)
            sql += QString("INSERT INTO TabAttrezzi (AtNum, AtDescrizione, AtMnemo) VALUES ('%1', 'Attrezzo %1', 'A%1');").arg(i);
        EXPECT_TRUE(fx.db.exec(sql + "COMMIT;")) << fx.db.lastError().toStdString();
    }
    db::RecordsetPtr open() const
    {
        db::Command cmd;
        cmd.ActiveConnection = fx.cn;
        // AtNum is stored as text, so ordering by VAL keeps 10 after 9 instead of after 1.
        cmd.CommandText = "SELECT * FROM TabAttrezzi ORDER BY VAL(AtNum);";
        return cmd.Execute();
    }
};

// The captions the grid shows, read from its model's horizontal header, one for each of
// grid.Cols() columns.
QStringList headers(const DataGrid &grid)
{
    QStringList h;
    for (int c = 0; c < grid.Cols(); ++c)
        h << grid.model()->headerData(c, Qt::Horizontal).toString();
    return h;
}

} // namespace

TEST(GridLayout, FilesAndTheirDefault)
{
    QTemporaryDir dir;
    const GridLayout layout{{"AtNum", "Num.", 600, Qt::AlignRight}, {"AtDescrizione", "Descrizione", 3000, Qt::AlignLeft}};
    ASSERT_TRUE(forms::writeGridLayout(dir.filePath("ViewAt.grd"), layout));
    const auto back = forms::readGridLayout(dir.filePath("ViewAt.grd"));
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->size(), 2);
    EXPECT_EQ((*back)[0].caption, "Num.");
    EXPECT_EQ((*back)[0].width, 600);
    EXPECT_EQ((*back)[0].alignment, Qt::AlignRight);

    // A file is usable only when it parses as JSON and has at least one column with a field.
    // Caption, width and alignment may be missing.
    struct Case { const char *content; bool usable; };
    const Case cases[] = {{"not json", false},
                          {"{\"columns\": []}", false},
                          {"{\"columns\": [{\"caption\": \"no field\"}]}", false},
                          {"{\"columns\": [{\"field\": \"AtMnemo\"}]}", true}};
    for (const Case &c : cases) {
        QFile f(dir.filePath("x.grd"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.content);
        f.close();
        EXPECT_EQ(forms::readGridLayout(f.fileName()).has_value(), c.usable) << c.content;
    }
    EXPECT_FALSE(forms::readGridLayout(dir.filePath("missing.grd")).has_value());

    Rows rows(3);
    DataGrid grid;
    // The default is set before any layout file is tried, so a failed LoadLayout still leaves the
    // grid with columns once rows arrive.
    grid.setDefaultLayout({{"AtDescrizione", "Descrizione", 3000, Qt::AlignLeft}});
    EXPECT_FALSE(grid.LoadLayout(dir.filePath("missing.grd")));
    grid.setRecordset(rows.open());
    EXPECT_EQ(headers(grid), QStringList({"Descrizione"})) << "the default applies";
    EXPECT_TRUE(grid.LoadLayout(dir.filePath("ViewAt.grd")));
    EXPECT_EQ(headers(grid), QStringList({"Num.", "Descrizione"}));
    // A layout width of 600 becomes 40 pixels on screen, a ratio of 15 to 1. The same ratio makes
    // 900 into the 60 checked further down.
    EXPECT_EQ(grid.columnWidth(0), 40);
    // Row index 2 is the third row in VAL(AtNum) order, and column 1 is Descrizione in the loaded
    // layout.
    EXPECT_EQ(grid.cellText(2, 1), "Attrezzo 3");

    // A layout column the rows lack is left out; the others keep their captions.
    grid.setGridLayout({{"Missing", "?", 600, Qt::AlignLeft}, {"AtMnemo", "Mnemonico", 900, Qt::AlignLeft}});
    // Only AtMnemo is left, so its caption comes first and column 0 now holds the mnemonic, "A1"
    // for the first row.
    EXPECT_EQ(headers(grid), QStringList({"Mnemonico"}));
    EXPECT_EQ(grid.cellText(0, 0), "A1");
}

TEST(DataGrid, ChoosesRowsByEnterAndDoubleClickAndScrolls)
{
    Rows rows(300);
    DataGrid grid;
    grid.resize(400, 200);
    grid.setRecordset(rows.open());
    // Scroll moves by the given number of rows from where the grid stands. Before show there is no
    // viewport yet, so the grid keeps the move and applies it on show.
    grid.Scroll(0, 80); // before it is shown: applied when it is
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    EXPECT_EQ(grid.firstVisibleRow(), 80);
    // Scrolling carries the current row along with the first visible one.
    EXPECT_EQ(grid.currentRow(), 80);
    grid.Scroll(0, 80);
    // The second call adds another 80 rows, 80 + 80 = 160, which shows that Scroll is relative.
    EXPECT_EQ(grid.firstVisibleRow(), 160);
    grid.Scroll(0, 1000);
    EXPECT_EQ(grid.firstVisibleRow(), grid.verticalScrollBar()->maximum()) << "as far as the rows go";
    // 300 rows in a 200-pixel-high grid leave a scroll maximum close to the end, past row 280.
    EXPECT_GT(grid.firstVisibleRow(), 280);
    grid.Scroll(0, -1000);
    // Scrolling too far back stops at row 0 rather than going negative.
    EXPECT_EQ(grid.firstVisibleRow(), 0);

    QSignalSpy chosen(&grid, &DataGrid::rowChosen);
    grid.setCurrentRow(4);
    // Enter on row 4 and a double-click on row 2 must each emit rowChosen once, with the
    // zero-based row as the argument.
    QTest::keyClick(&grid, Qt::Key_Return);
    const QRect cell = grid.visualRect(grid.model()->index(2, 1));
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(chosen[0][0].toInt(), 4);
    EXPECT_EQ(chosen[1][0].toInt(), 2);
    // Row indexes are zero-based while AtNum starts at 1, so row 2 holds "3".
    EXPECT_EQ(grid.cellValue(2, 0).toString(), "3");
}

TEST(DataGrid, PrintsCaptionsAndEveryRowOverPages)
{
    Rows rows(120);
    RecordingPrinter recording;
    DataGrid grid;
    grid.setGridLayout({{"AtNum", "Num.", 600, Qt::AlignRight}, {"AtDescrizione", "Descrizione", 3000, Qt::AlignLeft}});
    grid.setRecordset(rows.open());
    // 120 rows are more than one page holds, so the title, captions and rows have to continue
    // across page breaks.
    grid.PrintRows(recording.printer(), "Attrezzi");

    QStringList texts;
    for (const auto &op : recording.device().ops(RecordingBackend::Kind::Text))
        texts << op.text;
    // With n NewPage operations there are n + 1 pages, and the title must be printed once on each
    // of them.
    EXPECT_EQ(texts.count("Attrezzi"), recording.device().ops(RecordingBackend::Kind::NewPage).size() + 1)
        << "the title on every page";
    EXPECT_GE(recording.device().ops(RecordingBackend::Kind::NewPage).size(), 1u);
    EXPECT_TRUE(texts.contains("Descrizione"));
    for (int i = 1; i <= 120; ++i)
        EXPECT_TRUE(texts.contains(QString("Attrezzo %1").arg(i))) << i;
    // PrintRows ends its own document exactly once and leaves none open.
    EXPECT_EQ(recording.device().documentsEnded(), 1);
    EXPECT_FALSE(recording.printer().DocumentOpen());
}

// The header and the footer stand on every page, the footer with its own page number and below
// every row of its page.
TEST(DataGrid, PrintsAPageHeaderAndFooterOnEveryPage)
{
    Rows rows(120);
    RecordingPrinter recording;
    DataGrid grid;
    grid.setGridLayout({{"AtNum", "Num.", 600, Qt::AlignRight}, {"AtDescrizione", "Descrizione", 3000, Qt::AlignLeft}});
    grid.setRecordset(rows.open());
    // The title is empty, so the only header and footer texts are "Testata" and the footer
    // function's "Pagina n".
    grid.PrintRows(recording.printer(), QString(),
                   {"Testata", [](int page) { return QString("Pagina %1").arg(page); }});

    int pages = 1;
    double lowestRow = 0;
    QStringList expected{"Testata"};
    QStringList seen;
    // The operations are walked in the order they were recorded. lowestRow tracks the bottom of
    // the lowest other text on the current page and is reset at each new page, so each footer is
    // compared only with its own page's rows and captions.
    for (const auto &op : recording.device().ops()) {
        if (op.kind == RecordingBackend::Kind::NewPage) {
            ++pages;
            lowestRow = 0;
        } else if (op.kind == RecordingBackend::Kind::Text && op.text.startsWith("Pagina")) {
            seen << op.text;
            EXPECT_GT(op.rect.top(), lowestRow) << op.text.toStdString();
        } else if (op.kind == RecordingBackend::Kind::Text && op.text == "Testata") {
            seen << op.text;
        } else if (op.kind == RecordingBackend::Kind::Text) {
            lowestRow = qMax(lowestRow, op.rect.bottom());
        }
    }
    // At least two pages are needed, so the page reset and the numbering past 1 are both
    // exercised.
    ASSERT_GE(pages, 2);
    QStringList want;
    // The expected sequence is the header and then the footer for each page, in order: "Testata",
    // "Pagina 1", "Testata", "Pagina 2", and so on.
    for (int p = 1; p <= pages; ++p)
        want << "Testata" << QString("Pagina %1").arg(p);
    EXPECT_EQ(seen, want);
    EXPECT_EQ(recording.device().documentsEnded(), 1);
}

// Each printed cell stands in its column as on screen: a right-aligned column ends its texts (the
// caption too) at one edge, a centred one centres them on one line, a left one starts them at one.
TEST(DataGrid, PrintedCellsAlignAsTheirColumns)
{
    Rows rows(12);
    RecordingPrinter recording;
    DataGrid grid;
    grid.setGridLayout({{"AtNum", "Num.", 900, Qt::AlignRight},
                        {"AtDescrizione", "Descrizione", 3000, Qt::AlignLeft},
                        {"AtMnemo", "Mnemonico", 1500, Qt::AlignHCenter}});
    grid.setRecordset(rows.open());
    // With no title, every text printed belongs to the captions or the cells.
    grid.PrintRows(recording.printer(), QString());

    struct Column { QString caption, prefix; Qt::Alignment alignment; };
    const Column columns[] = {{"Num.", "", Qt::AlignRight},
                              {"Descrizione", "Attrezzo ", Qt::AlignLeft},
                              {"Mnemonico", "A", Qt::AlignHCenter}};
    QList<RecordingBackend::Op> texts;
    for (const auto &op : recording.device().ops(RecordingBackend::Kind::Text))
        texts << op;
    double edge[3] = {0, 0, 0};
    for (int c = 0; c < 3; ++c) {
        const Column &col = columns[c];
        QList<double> lines;
        for (const auto &op : texts) {
            bool number = false;
            // A text is a cell of a column when the part after the column's prefix reads as a
            // whole number. "Attrezzo 7" gives 7 for Descrizione, and "A7" gives 7 for Mnemonico.
            // Under Mnemonico, "Attrezzo 7" becomes "ttrezzo 7", which is not a number, and the
            // empty prefix of Num. only accepts bare numbers.
            op.text.mid(col.prefix.size()).toInt(&number);
            if (op.text != col.caption && !(op.text.startsWith(col.prefix) && number))
                continue;
            // Right-aligned texts are compared at their right edge, left-aligned ones at their
            // left edge, and centred ones at their middle.
            lines << (col.alignment == Qt::AlignRight  ? op.rect.right()
                      : col.alignment == Qt::AlignLeft ? op.rect.left()
                                                       : op.rect.center().x());
        }
        // 13 means the caption plus the twelve rows. A missing cell, or a text counted in the
        // wrong column, changes this count.
        ASSERT_EQ(lines.size(), 13) << col.caption.toStdString() << ": the caption and twelve rows";
        for (double x : lines)
            EXPECT_NEAR(x, lines.first(), 0.5) << col.caption.toStdString();
        edge[c] = lines.first();
    }
    // The right edge of the numbers must stand at least 100 units left of where the descriptions
    // start.
    EXPECT_GE(edge[1] - edge[0], 100) << "the numbers end a gap before the descriptions start";
    EXPECT_GT(edge[0], 720 + 900 - 200) << "the numbers stand at the right of their column";
}

TEST(DataGrid, MultipleSelectionGivesTheSelectedRowsInRowOrder)
{
    Rows rows(6);
    DataGrid grid;
    grid.resize(400, 300);
    grid.setRecordset(rows.open());
    grid.show();
    // The events are processed once so that the view has its geometry before visualRect is used
    // for clicks.
    QApplication::processEvents();
    const auto clic = [&](int row, Qt::KeyboardModifiers mod) {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, mod, grid.visualRect(grid.model()->index(row, 0)).center());
    };
    clic(4, Qt::NoModifier);
    clic(1, Qt::ControlModifier);
    // In single selection a control-click replaces the row chosen before it, so only row 1 is
    // left.
    EXPECT_EQ(grid.selectedRows(), QList<int>({1})) << "one row at a time by default";
    grid.setMultiSelect(true);
    clic(4, Qt::NoModifier);
    clic(1, Qt::ControlModifier);
    clic(2, Qt::ControlModifier);
    // The clicks came in the order 4, 1, 2, but the rows come back sorted.
    EXPECT_EQ(grid.selectedRows(), QList<int>({1, 2, 4}));
    grid.clearSelection();
    EXPECT_TRUE(grid.selectedRows().isEmpty());
}

TEST(DataGrid, ACellCutShortShowsItsTextAsTooltipAndAScrollingGridWidensItsColumns)
{
    Rows rows(3);
    // Only the second row (index 1) gets a description longer than its column.
    ASSERT_TRUE(rows.fx.db.exec("UPDATE TabAttrezzi SET AtDescrizione = 'Panca inclinata con supporto'"
                                " WHERE AtNum = '2'"));
    // The widths 300 and 900 become 20 and 60 pixels at the 15 to 1 ratio.
    const GridLayout narrow{{"AtNum", "Num.", 300, Qt::AlignRight}, {"AtDescrizione", "Descrizione", 900, Qt::AlignLeft}};
    struct Case
    {
        Qt::ScrollBarPolicy across;
        bool wholeInColumn; // the long description fits its column
    } cases[] = {{Qt::ScrollBarAsNeeded, true}, {Qt::ScrollBarAlwaysOff, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.across));
        DataGrid grid;
        grid.resize(600, 200);
        grid.setHorizontalScrollBarPolicy(c.across);
        grid.setGridLayout(narrow);
        grid.setRecordset(rows.open());
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
        const QFontMetrics fm(grid.font());
        // The width the long text needs in the grid's own font.
        const int needed = fm.horizontalAdvance(grid.cellText(1, 1));
        EXPECT_EQ(grid.columnWidth(1) > needed, c.wholeInColumn);
        EXPECT_GE(grid.columnWidth(1), 60) << "never narrower than the layout";
        EXPECT_EQ(grid.cellShownWhole(1, 1), c.wholeInColumn);
        EXPECT_TRUE(grid.cellShownWhole(0, 1)) << "a short text is whole";

        for (const int row : {0, 1}) {
            const QPoint at = grid.visualRect(grid.model()->index(row, 1)).center();
            QHelpEvent help(QEvent::ToolTip, at, grid.viewport()->mapToGlobal(at));
            // A ToolTip help event is sent at the centre of each row's description cell, as the
            // viewport would receive it under the mouse.
            QApplication::sendEvent(grid.viewport(), &help);
            const bool tip = row == 1 && !c.wholeInColumn;
            EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), tip ? grid.cellText(1, 1) : QString())
                << row;
            // The tooltip is shared by the whole application, so it is hidden before the next row
            // is checked, or the next check would see the last tip.
            QToolTip::hideText();
        }
    }
}
