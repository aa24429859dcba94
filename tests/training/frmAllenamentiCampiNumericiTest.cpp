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
    ASSERT_EQ(w.medField[5]->Text(), "0,00");
    e.clickInto(5);
    QTest::keyClicks(e.edit(5), "15");
    EXPECT_EQ(w.medField[5]->Text(), "15,00");

    e.press(4); // "Salva": a new programme asks nothing
    EXPECT_EQ(w.iModo, 2);
    EXPECT_EQ(e.state.db.scalar("SELECT CaricoMinimo || '|' || CaricoMassimo || '|' || CaricoLimite || '|' || "
                                "PercentualeScarico FROM DettaglioAllenamenti WHERE FlagAllenamento = '0' AND "
                                "NumeroAllenamento = (SELECT max(NumeroAllenamento) FROM TestataAllenamenti)"),
              "3000.0|4500.0|0.0|15");
}

// A stored programme's loads and unloading percentage, each deleted down to its zero a way of its
// own and the caret put again by a click or a key: what is typed takes the zero's place, and is what
// "Salva" stores.
TEST(frmAllenamentiCampiNumerici, AStoredLoadDeletedToItsZeroGivesWayToWhatIsTyped)
{
    EditorFixture e;
    ASSERT_TRUE(e.state.db.exec("UPDATE DettaglioAllenamenti SET CaricoMinimo = 3000, CaricoMassimo = 4500, "
                                "PercentualeScarico = 15 WHERE NumeroAllenamento = 1 AND FlagAllenamento = '0'"));
    frmAllenamenti &w = *e.w;
    e.search(0);
    ASSERT_EQ(w.lNumeroAllenamento, 1);
    ASSERT_EQ(w.medField[3]->Text(), "4.500");
    e.press(1); // "Modifica"

    enum Reach { ClickBefore, End, ClickAtTheEnd };
    const struct {
        const char *name;
        int field;
        Qt::Key deletion;
        Qt::KeyboardModifiers modifiers;
        Reach reach;
        QString zero, typed, expectText;
    } steps[] = {
        {"Carico Min: Backspace, a click before the zero", 2, Qt::Key_Backspace, Qt::NoModifier, ClickBefore, "0",
         "2500", "2.500"},
        {"Carico Max: Delete, End", 3, Qt::Key_Delete, Qt::NoModifier, End, "0", "5000", "5.000"},
        {"% Scarico: Ctrl+X, a click at the end", 5, Qt::Key_X, Qt::ControlModifier, ClickAtTheEnd, "0,00", "20",
         "20,00"},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.name);
        e.clickInto(s.field); // the focus comes with the click: the value is selected
        QLineEdit *t = e.edit(s.field);
        QTest::keyClick(t, s.deletion, s.modifiers);
        ASSERT_EQ(w.medField[s.field]->Text(), s.zero);
        if (s.reach == ClickBefore)
            e.clickInto(s.field);
        else if (s.reach == End)
            QTest::keyClick(t, Qt::Key_End);
        else
            QTest::mouseClick(t, Qt::LeftButton, Qt::NoModifier, QPoint(t->width() - 3, t->height() / 2));
        QTest::keyClicks(t, s.typed);
        EXPECT_EQ(w.medField[s.field]->Text(), s.expectText);
    }

    MessageAnswers boxes({"No"});
    e.press(4); // "Salva"
    EXPECT_EQ(boxes.messages, QStringList{"Salvataggio in data odierna?"});
    EXPECT_EQ(e.state.db.scalar("SELECT CaricoMinimo || '|' || CaricoMassimo || '|' || CaricoLimite || '|' || "
                                "PercentualeScarico FROM DettaglioAllenamenti WHERE NumeroAllenamento = 1 AND "
                                "FlagAllenamento = '0'"),
              "2500.0|5000.0|0.0|20");
}
