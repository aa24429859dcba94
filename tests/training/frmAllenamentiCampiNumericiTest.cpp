// A new programme composed as a coach does, its workout's loads and unloading percentage typed with
// the mouse: the zero each field shows for a new programme gives way to what is typed, wherever the
// click put the caret, also after the coach typed and deleted back to it; what is stored is what was
// typed.
#include "EditorFixture.h"
#include "ProgrammaMostratoFixture.h"
#include "Settle.h"
#include "VisioneLineare.h"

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

namespace {

struct Ritocco
{
    const char *name;
    int field;            // 2 "Carico Min", 3 "Carico Max"
    int minimo, massimo;  // as stored
    QString shown;
    QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys; // after the click that gave the focus
    QString typed, expectText, stored;
    QString left = {}; // the text once the field is left by Tab, when other than expectText
    // What "Salva" stored, read by this query when other than the three loads.
    const char *query = nullptr;
};

const QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> kHomeDelete = {{Qt::Key_Home, Qt::NoModifier},
                                                                      {Qt::Key_Delete, Qt::NoModifier}};

const Ritocco kRitocchi[] = {
    {"Carico Max 6.000: Home, Delete, 7", 3, 3000, 6000, "6.000", kHomeDelete, "7", "7.000", "3000.0|7000.0|0.0"},
    {"Carico Max 6.000: Home, Right, BackSpace, 7", 3, 3000, 6000, "6.000",
     {{Qt::Key_Home, Qt::NoModifier}, {Qt::Key_Right, Qt::NoModifier}, {Qt::Key_Backspace, Qt::NoModifier}}, "7",
     "7.000", "3000.0|7000.0|0.0"},
    {"Carico Max 6.000: the 6 selected and cut, 7", 3, 3000, 6000, "6.000",
     {{Qt::Key_Home, Qt::NoModifier}, {Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_X, Qt::ControlModifier}}, "7",
     "7.000", "3000.0|7000.0|0.0"},
    {"Carico Min 3.000: Home, Delete, 4", 2, 3000, 6000, "3.000", kHomeDelete, "4", "4.000", "4000.0|6000.0|0.0"},
    {"Carico Max 1.050: Home, Delete, 2", 3, 0, 1050, "1.050", kHomeDelete, "2", "2.050", "0.0|2050.0|0.0"},
    {"Carico Min 2.005: Home, Delete, 3", 2, 2005, 0, "2.005", kHomeDelete, "3", "3.005", "3005.0|0.0|0.0"},
    {"Carico Max 6.000: Home, Delete twice, 7, 5", 3, 3000, 6000, "6.000",
     {{Qt::Key_Home, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier}}, "75",
     "7.500", "3000.0|7500.0|0.0"},
    // Left while it shows the places kept, with or without a sign typed there: its number.
    {"Carico Max 6.000: Home, Delete, Tab", 3, 3000, 6000, "6.000", kHomeDelete, "", "000", "3000.0|0.0|0.0", "0"},
    {"Carico Max 6.000: Home, Delete, -, Tab", 3, 3000, 6000, "6.000", kHomeDelete, "-", "-000", "3000.0|0.0|0.0",
     "0"},
    // Digits typed over a selection go in in the order typed.
    {"Carico Max 6.000: the 6 selected, 75", 3, 3000, 6000, "6.000",
     {{Qt::Key_Home, Qt::NoModifier}, {Qt::Key_Right, Qt::ShiftModifier}}, "75", "75.000", "3000.0|75000.0|0.0"},
    {"Carico Min 3.000: \"3.0\" selected, 45", 2, 3000, 6000, "3.000",
     {{Qt::Key_Home, Qt::NoModifier}, {Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Right, Qt::ShiftModifier},
      {Qt::Key_Right, Qt::ShiftModifier}},
     "45", "4.500", "4500.0|6000.0|0.0"},
    {"% Scarico 5,00: the 5 selected, 12", 5, 3000, 6000, "5,00",
     {{Qt::Key_Home, Qt::NoModifier}, {Qt::Key_Right, Qt::ShiftModifier}}, "12", "12,00", "12", {},
     "SELECT PercentualeScarico FROM DettaglioAllenamenti WHERE NumeroAllenamento = 1 AND FlagAllenamento = '0'"},
    // A point selected alone and cut holds no digit.
    {"Carico Max 5.100: the point selected alone and cut", 3, 3000, 5100, "5.100",
     {{Qt::Key_Home, Qt::NoModifier}, {Qt::Key_Right, Qt::NoModifier}, {Qt::Key_Right, Qt::ShiftModifier},
      {Qt::Key_X, Qt::ControlModifier}}, "", "5.100", "3000.0|5100.0|0.0"},
};

} // namespace

// A stored load corrected by one digit, deleted and typed again in its place: the digits after it
// keep their places, and "Salva" stores the load the coach made.
TEST(frmAllenamentiCampiNumerici, ADigitOfAStoredLoadDeletedAndTypedAgainTakesItsPlace)
{
    for (const Ritocco &r : kRitocchi) {
        SCOPED_TRACE(r.name);
        EditorFixture e;
        ASSERT_TRUE(e.state.db.exec(QString("UPDATE DettaglioAllenamenti SET CaricoMinimo = %1, CaricoMassimo = %2, "
                                            "CaricoLimite = 0, PercentualeScarico = 5 WHERE NumeroAllenamento = 1 "
                                            "AND FlagAllenamento = '0'")
                                        .arg(r.minimo)
                                        .arg(r.massimo)));
        e.search(0);
        e.press(1); // "Modifica"
        e.clickInto(r.field);
        ASSERT_EQ(e.w->medField[r.field]->Text().toStdString(), r.shown.toStdString());
        for (const auto &[key, modifiers] : r.keys)
            QTest::keyClick(e.edit(r.field), key, modifiers);
        QTest::keyClicks(e.edit(r.field), r.typed);
        EXPECT_EQ(e.w->medField[r.field]->Text().toStdString(), r.expectText.toStdString());
        QTest::keyClick(e.edit(r.field), Qt::Key_Tab);
        settle();
        EXPECT_EQ(e.w->medField[r.field]->Text().toStdString(),
                  (r.left.isNull() ? r.expectText : r.left).toStdString());
        EXPECT_FALSE(e.w->medField[r.field]->IsNegative());
        MessageAnswers boxes({"No"});
        e.press(4); // "Salva"
        EXPECT_EQ(e.state.db.scalar(r.query ? r.query
                                            : "SELECT CaricoMinimo || '|' || CaricoMassimo || '|' || CaricoLimite FROM "
                                              "DettaglioAllenamenti WHERE NumeroAllenamento = 1 AND FlagAllenamento = '0'")
                      .toStdString(),
                  r.stored.toStdString());
    }
}

// The minimum load corrected from 3.000 to 4.000 by its first digit is the minimum the viewer balances
// the series to: each line shows the series it shows for 4.000 stored.
TEST(frmAllenamentiCampiNumerici, AMinimumCorrectedByOneDigitIsTheOneTheViewerComputes)
{
    const auto conMinimo = [](GridFixture &e, int minimo) {
        ASSERT_TRUE(e.state.db.exec(QString("UPDATE TestataAllenamenti SET Periodizzazione = '00013' WHERE "
                                            "NumeroAllenamento = 1; UPDATE DettaglioAllenamenti SET CaricoMinimo = %1 "
                                            "WHERE NumeroAllenamento = 1 AND FlagAllenamento = '0'")
                                        .arg(minimo)));
        mostraProgramma(e);
    };
    Allenamento3 atteso;
    {
        GridFixture e;
        Visione v;
        conMinimo(e, 4000);
        atteso = v.apri(e);
    }
    ASSERT_FALSE(atteso.calcolate.empty());
    ASSERT_GT(atteso.calcolate.front(), 0) << "4.000 asks for series";

    GridFixture e;
    Visione v;
    conMinimo(e, 3000);
    e.press(1); // "Modifica"
    e.clickInto(2);
    ASSERT_EQ(e.w->medField[2]->Text(), "3.000");
    QTest::keyClick(e.edit(2), Qt::Key_Home);
    QTest::keyClick(e.edit(2), Qt::Key_Delete);
    QTest::keyClicks(e.edit(2), "4");
    EXPECT_EQ(e.w->medField[2]->Text().toStdString(), "4.000");
    EditorFixture::answer([&] { e.press(4); }, "No"); // "Salva"
    EXPECT_EQ(e.state.db.scalar("SELECT CaricoMinimo FROM DettaglioAllenamenti WHERE NumeroAllenamento = 1 AND "
                                "FlagAllenamento = '0'"),
              "4000.0");
    const Allenamento3 visto = v.apri(e);
    EXPECT_EQ(visto.serie, atteso.serie);
    EXPECT_EQ(visto.calcolate, atteso.calcolate);
    EXPECT_EQ(visto.kg, atteso.kg);
}

// A sign typed on the places a deletion kept, the field left: it shows 0, and reached again the
// digit typed is a number of its own, shown in the colour of its sign and stored as typed.
TEST(frmAllenamentiCampiNumerici, ASignTypedOnTheKeptPlacesLeavesNoSignBehind)
{
    EditorFixture e;
    ASSERT_TRUE(e.state.db.exec("UPDATE DettaglioAllenamenti SET CaricoMinimo = 3000, CaricoMassimo = 6000, "
                                "CaricoLimite = 0 WHERE NumeroAllenamento = 1 AND FlagAllenamento = '0'"));
    e.search(0);
    e.press(1); // "Modifica"
    kxTBox *massimo = e.w->medField[3];
    e.clickInto(3);
    QTest::keyClick(e.edit(3), Qt::Key_Home);
    QTest::keyClick(e.edit(3), Qt::Key_Delete);
    QTest::keyClicks(e.edit(3), "-");
    ASSERT_EQ(massimo->Text(), "-000");
    EXPECT_EQ(massimo->ForeColor(), massimo->ForeColorIfNegative());
    QTest::keyClick(e.edit(3), Qt::Key_Tab);
    settle();
    EXPECT_EQ(massimo->Text(), "0");
    e.clickInto(3);
    QTest::keyClick(e.edit(3), Qt::Key_End);
    QTest::keyClicks(e.edit(3), "5");
    EXPECT_EQ(massimo->Text(), "5");
    EXPECT_FALSE(massimo->IsNegative());
    EXPECT_EQ(massimo->ForeColor(), massimo->ForeColorOnFocus());
    QTest::keyClick(e.edit(3), Qt::Key_Tab);
    settle();
    MessageAnswers boxes({"No"});
    e.press(4); // "Salva"
    EXPECT_EQ(e.state.db.scalar("SELECT CaricoMassimo FROM DettaglioAllenamenti WHERE NumeroAllenamento = 1 AND "
                                "FlagAllenamento = '0'"),
              "5.0");
}
