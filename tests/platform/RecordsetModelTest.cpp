// The read-only item model over a recordset: checked by Qt's model tester, shown by a table view
// and a combo box, with chosen columns and captions, and refreshed only when asked.
#include "db/RecordsetModel.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

// Row i holds the code "i", the text "Voce i", the number 1.5·i, the date 2026-01-i and a null in
// "Vuoto", so each value can be worked out from its row.
db::RecordsetPtr makeRows(int count)
{
    auto rs = std::make_shared<db::Recordset>();
    QList<QVector<QVariant>> rows;
    for (int i = 1; i <= count; ++i)
        rows.append({QString::number(i), QString("Voce %1").arg(i), 1.5 * i, QDate(2026, 1, i), QVariant()});
    rs->open({{"Codice", db::adVarWChar}, {"Descrizione", db::adVarWChar}, {"Numero", db::adDouble},
              {"DataMod", db::adDate}, {"Vuoto", db::adVarWChar}},
             rows);
    return rs;
}

} // namespace

TEST(RecordsetModel, ShowsEveryFieldAndRowReadOnly)
{
    db::RecordsetModel model;
    // In fatal mode the tester stops the test at the first model rule broken by the resets below.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);

    // The column count comes from the fields, so it is 5 even when there are no rows.
    for (int count : {0, 1, 3}) {
        model.setRecordset(makeRows(count));
        EXPECT_EQ(model.rowCount(), count);
        EXPECT_EQ(model.columnCount(), 5);
    }
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Descrizione");
    EXPECT_EQ(model.data(model.index(2, 1)).toString(), "Voce 3");
    // Row 2 is i = 3, so the number is 1.5 × 3 = 4.5, and the edit role gives the raw double.
    EXPECT_EQ(model.data(model.index(2, 2), Qt::EditRole).toDouble(), 4.5);
    // The display role writes the date as day/month/year text, while the edit role keeps the QDate
    // itself.
    EXPECT_EQ(model.data(model.index(2, 3)).toString(), "03/01/2026");
    EXPECT_EQ(model.data(model.index(2, 3), Qt::EditRole).toDate(), QDate(2026, 1, 3));
    EXPECT_FALSE(model.data(model.index(0, 4)).isValid());
    EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.setData(model.index(0, 0), "x"));
}

TEST(RecordsetModel, ChosenColumnsAndCaptions)
{
    db::RecordsetModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Names match without regard to case, and an unknown one ("Manca") is dropped, leaving
    // Descrizione then Codice in the order given.
    model.setColumns({"descrizione", "Manca", "Codice"});
    model.setRecordset(makeRows(3));
    ASSERT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "Voce 1");
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), "1");
    // fieldColumn matches in any case and answers with the view column, or -1 for a field not
    // shown.
    EXPECT_EQ(model.fieldColumn("CODICE"), 1);
    EXPECT_EQ(model.fieldColumn("Numero"), -1);

    // A caption is kept exactly as given, spaces included, and setHeaderCaption replaces a single
    // column's caption.
    model.setHeaderCaptions({" Descrizione "});
    model.setHeaderCaption(1, "N.");
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), " Descrizione ");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "N.");
    // Rows are numbered from 1, so row index 2 reads 3.
    EXPECT_EQ(model.headerData(2, Qt::Vertical).toInt(), 3);
}

TEST(RecordsetModel, KeepsItsRowsUntilRefreshed)
{
    db::RecordsetModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const db::RecordsetPtr rs = makeRows(3);
    model.setRecordset(rs);
    // The model keeps the rows it read after the source moves and closes; only refresh rereads the
    // source, and the closed recordset then gives no rows.
    rs->MoveLast();
    rs->Close();
    EXPECT_EQ(model.rowCount(), 3) << "closing the source does not pull rows from under a view";
    EXPECT_EQ(model.data(model.index(1, 0)).toString(), "2");
    model.refresh();
    EXPECT_EQ(model.rowCount(), 0);
    *rs = *makeRows(2);
    model.refresh();
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.recordset(), rs);
}

TEST(RecordsetModel, TableViewAndComboBoxShowIt)
{
    db::RecordsetModel model;
    model.setRecordset(makeRows(3));
    model.setHeaderCaption(1, "Descrizione voce");

    QTableView view;
    view.setModel(&model);
    view.resize(500, 200);
    view.show();
    EXPECT_EQ(view.model()->rowCount(), 3);
    EXPECT_EQ(view.horizontalHeader()->model()->headerData(1, Qt::Horizontal).toString(), "Descrizione voce");
    // A valid rectangle means the shown view laid out the last row's cell.
    EXPECT_TRUE(view.visualRect(model.index(2, 1)).isValid());

    QComboBox combo;
    combo.setModel(&model);
    combo.setModelColumn(1);
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(2), "Voce 3");
    combo.setCurrentIndex(1);
    EXPECT_EQ(combo.currentText(), "Voce 2");
    // The combo's index is a model row, so column 0 of the same row gives its code.
    EXPECT_EQ(model.data(model.index(combo.currentIndex(), 0)).toString(), "2");
}
