// A new programme composed as a coach does, its workout's loads and unloading percentage typed with
// the mouse: the zero each field shows for a new programme gives way to what is typed, wherever the
// click put the caret, also after the coach typed and deleted back to it; what is stored is what was
// typed.
#include "EditorFixture.h"
#include "Settle.h"

#include "db/RecordsetModel.h"

#include <QLineEdit>
#include <QTableView>

namespace {

// Picks a code in the list that opened by itself, as a coach does: the row, then Enter.
void pickInOpenList(DataCombo *c, const QString &field, const QString &code)
{
    ASSERT_TRUE(c->listView()->isVisible()) << "the list opened by itself";
    const int column = c->recordsetModel()->fieldColumn(field);
    int row = -1;
    for (int r = 0; r < c->Rows(); ++r)
        if (c->recordsetModel()->data(c->recordsetModel()->index(r, column)).toString() == code)
            row = r;
    ASSERT_GE(row, 0) << code.toStdString();
    QTableView *list = c->listView();
    list->setCurrentIndex(list->model()->index(row, 0));
    QTest::keyClick(list, Qt::Key_Return);
    settle();
}

} // namespace

TEST(frmAllenamentiCampiNumerici, TheZeroOfANewProgrammeGivesWayToWhatIsTyped)
{
    EditorFixture e;
    frmAllenamenti &w = *e.w;
    e.press(0); // "Nuovo": each list opens by itself, the template leads to the minimum load
    const std::vector<std::tuple<int, QString, QString>> picks = {
        {0, "CodiceSoggetto", "00001"}, {1, "Codice", "00002"}, {2, "Codice", "1"},
        {3, "Codice", "00004"}, {4, "Codice", "00001"}, {5, "CodElemento", "00001"}};
    for (const auto &[combo, field, code] : picks)
        pickInOpenList(w.ssCmb[combo], field, code);
    ASSERT_EQ(e.focus(), "medField2");
    ASSERT_EQ(w.medField[2]->Text(), "0");

    e.clickInto(2); // the field had the focus: the click puts the caret before its 0
    QTest::keyClicks(e.edit(2), "3000");
    EXPECT_EQ(w.medField[2]->Text(), "3.000");
    e.clickInto(3);
    e.clickInto(3);
    QTest::keyClicks(e.edit(3), "4500");
    EXPECT_EQ(w.medField[3]->Text(), "4.500");
    e.clickInto(5);
    e.clickInto(5);
    QTest::keyClicks(e.edit(5), "2");
    QTest::keyClick(e.edit(5), Qt::Key_Backspace); // back to the zero of the new programme
    ASSERT_EQ(w.medField[5]->Text(), "0");
    e.clickInto(5);
    QTest::keyClicks(e.edit(5), "15");
    EXPECT_EQ(w.medField[5]->Text(), "15");

    e.press(4); // "Salva": a new programme asks nothing
    EXPECT_EQ(w.iModo, 2);
    EXPECT_EQ(e.state.db.scalar("SELECT CaricoMinimo || '|' || CaricoMassimo || '|' || CaricoLimite || '|' || "
                                "PercentualeScarico FROM DettaglioAllenamenti WHERE FlagAllenamento = '0' AND "
                                "NumeroAllenamento = (SELECT max(NumeroAllenamento) FROM TestataAllenamenti)"),
              "3000.0|4500.0|0.0|15");
}
