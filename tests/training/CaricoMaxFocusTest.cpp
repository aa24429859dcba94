// A coach typing a workout's header by keys: a maximum load other than 0 greys the limit load as the
// focus leaves "Carico Max", and the focus goes on to "% Scarico" as when the limit was grey already,
// so the unloading percentage typed next is the one stored; backwards and with the mouse the focus
// stays where the coach put it.
#include "PersistenzaFixture.h"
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
    ASSERT_EQ(e.w->medField[5]->Value(), "10");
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
        EXPECT_EQ(w.medField[5]->Text(), "15");

        Boxes boxes(c.answers);
        e.press(4); // "Salva"
        EXPECT_EQ(avvisi(boxes.messages), QStringList{});
        EXPECT_EQ(w.iModo, 2);
        EXPECT_EQ(seduta1(e), "7000.0|0.0|15");
    }
}

// Leaving "Carico Max" backwards, or by a click into another field, greys the limit just the same
// and leaves the focus where the coach put it; a click on the limit it greys goes on to "% Scarico".
TEST(CaricoMaxFocus, BackwardsAndWithTheMouseTheFocusStaysWhereItWasPut)
{
    struct Case
    {
        const char *name;
        std::function<void(EditorFixture &)> leave;
        QString focus;
        int typedInto; // the field "15" reaches
    };
    const Case cases[] = {
        {"Shift+Tab", [](EditorFixture &e) { QTest::keyClick(e.edit(3), Qt::Key_Backtab, Qt::ShiftModifier); },
         "medField2", 2},
        {"Esc", [](EditorFixture &e) { QTest::keyClick(e.edit(3), Qt::Key_Escape); }, "medField2", 2},
        {"a click into \"% Scarico\"", [](EditorFixture &e) { e.clickInto(5); }, "medField5", 5},
        {"a click into \"Carico Min\"", [](EditorFixture &e) { e.clickInto(2); }, "medField2", 2},
        {"a click on the limit", [](EditorFixture &e) {
             e.activate();
             QTest::mouseClick(e.edit(4), Qt::LeftButton, Qt::NoModifier, QPoint(3, 5));
         }, "medField5", 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditorFixture e;
        frmAllenamenti &w = *e.w;
        caricatoInModifica(e);
        if (testing::Test::HasFatalFailure())
            return;
        e.clickInto(3);
        QTest::keyClicks(e.edit(3), "7000");
        c.leave(e);
        EXPECT_FALSE(w.medField[4]->Enabled());
        EXPECT_EQ(e.focus(), c.focus);
        w.medField[c.typedInto]->setSelStart(0);
        w.medField[c.typedInto]->setSelLength(99);
        QTest::keyClicks(QApplication::focusWidget(), "15");
        EXPECT_EQ(w.medField[c.typedInto]->Text(), "15");
    }
}
