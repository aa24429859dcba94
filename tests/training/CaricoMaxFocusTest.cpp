// A coach typing a workout's header by keys: a maximum load other than 0 greys the limit load as the
// focus leaves "Carico Max", and the focus goes on to "% Scarico" as when the limit was grey already,
// so the unloading percentage typed next is the one stored; the maximum emptied over a grey limit
// types the limit again and the key leads into it; backwards and with the mouse the focus stays where
// the coach put it.
#include "PersistenzaFixture.h"
#include "ProgrammaMostratoFixture.h"
#include "Settle.h"

namespace {

// Workout 1 of programme 1 stored with no maximum, a limit of 800 and 10% unloading; "Ricerca", the
// first programme, "Modifica". The limit is typed, as after every load.
void caricatoInModifica(EditorFixture &e)
{
    ASSERT_TRUE(e.state.db.exec("UPDATE DettaglioAllenamenti SET CaricoMassimo = 0, CaricoLimite = 800, "
                                "PercentualeScarico = 10 WHERE NumeroAllenamento = 1 AND FlagAllenamento = '0'"));
    e.w->ssCmb[0]->setValue("00001");
    e.search(0);
    ASSERT_EQ(e.w->lNumeroAllenamento, 1);
    e.press(1); // "Modifica"
    ASSERT_TRUE(e.w->medField[4]->Enabled());
    ASSERT_EQ(e.w->medField[5]->Value(), "10,00");
}

// "Nuovo" and a complete programme whose workout 1 has no maximum yet, a limit of 800 and 10%.
void nuovoComposto(EditorFixture &e)
{
    compose(e);
    e.w->medField[3]->setValue("0");
    e.w->medField[4]->setValue("800");
    e.w->medField[5]->setValue("10");
    ASSERT_TRUE(e.w->medField[4]->Enabled());
}

// Workout 1 of programme 1 stored with a maximum of 7000 (so no limit) and 10% unloading, row 01
// "Panca piana"; "Ricerca", the first programme, "Modifica", the maximum typed again and left by
// Tab: the limit is grey.
void limiteGrigioInModifica(EditorFixture &e)
{
    ASSERT_TRUE(e.state.db.exec("UPDATE DettaglioAllenamenti SET CaricoMassimo = 7000, CaricoLimite = 0, "
                                "PercentualeScarico = 10 WHERE NumeroAllenamento = 1 AND FlagAllenamento = '0'"));
    registraRiga(e);
    e.w->ssCmb[0]->setValue("00001");
    e.search(0);
    ASSERT_EQ(e.w->lNumeroAllenamento, 1);
    e.press(1); // "Modifica"
    e.clickInto(3);
    e.w->medField[3]->setSelStart(0);
    e.w->medField[3]->setSelLength(99);
    QTest::keyClicks(e.edit(3), "7000");
    QTest::keyClick(e.edit(3), Qt::Key_Tab);
    ASSERT_FALSE(e.w->medField[4]->Enabled());
    ASSERT_EQ(e.focus(), "medField5");
}

// The coach clicks into "Carico Max" and empties it (or types 0 over it) as named.
void azzeraMassimo(EditorFixture &e, const QString &how)
{
    e.clickInto(3);
    QLineEdit *max = e.edit(3);
    if (how == "Ctrl+X") {
        QTest::keyClick(max, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(max, Qt::Key_X, Qt::ControlModifier);
        return;
    }
    e.w->medField[3]->setSelStart(0);
    e.w->medField[3]->setSelLength(99);
    if (how == "Delete")
        QTest::keyClick(max, Qt::Key_Delete);
    else
        QTest::keyClicks(max, how);
}

// Workout 1's stored loads and unloading of the programme shown.
QString seduta1(EditorFixture &e)
{
    return e.state.db.scalar(QString("SELECT CaricoMassimo || '|' || CaricoLimite || '|' || PercentualeScarico "
                                     "FROM DettaglioAllenamenti WHERE FlagAllenamento = '0' AND NumeroAllenamento = %1")
                                 .arg(e.w->lNumeroAllenamento));
}

} // namespace

TEST(CaricoMaxFocus, TheUnloadingTypedAfterTheMaximumIsStored)
{
    struct Case
    {
        const char *name;
        std::function<void(EditorFixture &)> prepare;
        Qt::Key key;
        QStringList answers; // at "Salva"
    };
    const Case cases[] = {
        {"loaded programme, Tab", caricatoInModifica, Qt::Key_Tab, {"No"}},
        {"loaded programme, Enter", caricatoInModifica, Qt::Key_Return, {"No"}},
        {"new programme, Tab", nuovoComposto, Qt::Key_Tab, {}},
        {"new programme, Enter", nuovoComposto, Qt::Key_Return, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditorFixture e;
        frmAllenamenti &w = *e.w;
        c.prepare(e);
        if (testing::Test::HasFatalFailure())
            return;
        e.clickInto(3);
        QTest::keyClicks(e.edit(3), "7000");
        QTest::keyClick(e.edit(3), c.key);
        EXPECT_EQ(w.medField[4]->Value(), "0");
        EXPECT_FALSE(w.medField[4]->Enabled());
        EXPECT_EQ(e.focus(), "medField5") << "on to \"% Scarico\", as when the limit was grey";
        QTest::keyClicks(QApplication::focusWidget(), "15");
        EXPECT_EQ(w.medField[5]->Text(), "15,00");

        Boxes boxes(c.answers);
        e.press(4); // "Salva"
        EXPECT_EQ(avvisi(boxes.messages), QStringList{});
        EXPECT_EQ(w.iModo, 2);
        EXPECT_EQ(seduta1(e), "7000.0|0.0|15");
    }
}

// Leaving "Carico Max" backwards, or by a click into another field, greys the limit just the same
// (or, the maximum emptied over a grey limit, types it again) and leaves the focus where the coach
// put it; a click on the limit it greys goes on to "% Scarico".
TEST(CaricoMaxFocus, BackwardsAndWithTheMouseTheFocusStaysWhereItWasPut)
{
    struct Case
    {
        const char *name;
        std::function<void(EditorFixture &)> leave;
        QString focus;
        int typedInto; // the field "15" reaches
        bool emptied = false; // the maximum emptied over a grey limit, instead of 7000 typed
    };
    const auto shiftTab = [](EditorFixture &e) { QTest::keyClick(e.edit(3), Qt::Key_Backtab, Qt::ShiftModifier); };
    const auto esc = [](EditorFixture &e) { QTest::keyClick(e.edit(3), Qt::Key_Escape); };
    const auto intoScarico = [](EditorFixture &e) { e.clickInto(5); };
    const auto intoMin = [](EditorFixture &e) { e.clickInto(2); };
    const Case cases[] = {
        {"Shift+Tab", shiftTab, "medField2", 2},
        {"Esc", esc, "medField2", 2},
        {"a click into \"% Scarico\"", intoScarico, "medField5", 5},
        {"a click into \"Carico Min\"", intoMin, "medField2", 2},
        {"a click on the limit", [](EditorFixture &e) {
             e.activate();
             QTest::mouseClick(e.edit(4), Qt::LeftButton, Qt::NoModifier, QPoint(3, 5));
         }, "medField5", 5},
        {"emptied, Shift+Tab", shiftTab, "medField2", 2, true},
        {"emptied, Esc", esc, "medField2", 2, true},
        {"emptied, a click into \"% Scarico\"", intoScarico, "medField5", 5, true},
        {"emptied, a click into \"Carico Min\"", intoMin, "medField2", 2, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditorFixture e;
        frmAllenamenti &w = *e.w;
        if (c.emptied)
            limiteGrigioInModifica(e);
        else
            caricatoInModifica(e);
        if (testing::Test::HasFatalFailure())
            return;
        if (c.emptied) {
            azzeraMassimo(e, "Delete");
        } else {
            e.clickInto(3);
            QTest::keyClicks(e.edit(3), "7000");
        }
        c.leave(e);
        EXPECT_EQ(w.medField[4]->Enabled(), c.emptied);
        EXPECT_EQ(e.focus(), c.focus);
        w.medField[c.typedInto]->setSelStart(0);
        w.medField[c.typedInto]->setSelLength(99);
        QTest::keyClicks(QApplication::focusWidget(), "15");
        EXPECT_EQ(w.medField[c.typedInto]->Text(), c.typedInto == 5 ? "15,00" : "15"); // a percentage, or a load
    }
}

// A loaded programme whose limit is grey: the maximum emptied types the limit again as the focus
// leaves "Carico Max", and the key that leaves it leads into the limit, as Tab leads there whenever
// the limit can be typed; the unloading typed next stays the unloading and the rows stay as stored.
TEST(CaricoMaxFocus, TheLimitAnEmptiedMaximumEnablesTakesTheKeys)
{
    struct Case
    {
        const char *name;
        QString how;
        Qt::Key key;
    };
    const Case cases[] = {
        {"Delete, Tab", "Delete", Qt::Key_Tab},
        {"Delete, Enter", "Delete", Qt::Key_Return},
        {"0 typed, Tab", "0", Qt::Key_Tab},
        {"Ctrl+X, Enter", "Ctrl+X", Qt::Key_Return},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditorFixture e;
        frmAllenamenti &w = *e.w;
        limiteGrigioInModifica(e);
        if (testing::Test::HasFatalFailure())
            return;
        azzeraMassimo(e, c.how);
        QTest::keyClick(e.edit(3), c.key);
        EXPECT_TRUE(w.medField[4]->Enabled());
        EXPECT_EQ(e.focus(), "medField4") << "into the limit the maximum enabled";
        QTest::keyClicks(QApplication::focusWidget(), "8000");
        QTest::keyClick(QApplication::focusWidget(), c.key);
        EXPECT_EQ(e.focus(), "medField5");
        QTest::keyClicks(QApplication::focusWidget(), "12");
        EXPECT_EQ(w.medField[4]->Value(), "8000");
        EXPECT_EQ(w.medField[5]->Text(), "12,00");

        Boxes boxes({"No"});
        e.press(4); // "Salva"
        EXPECT_EQ(w.iModo, 2);
        EXPECT_EQ(seduta1(e), "0.0|8000.0|12");
        EXPECT_EQ(rigaRegistrata(e).mid(0, 2), QStringList({"001", "Panca piana"})) << "row 01 as stored";
    }
}
