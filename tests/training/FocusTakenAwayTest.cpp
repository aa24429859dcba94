// Every other place where a window takes away the control that holds the focus, driven as a coach
// drives it: a workout left by Ctrl+Tab (its frame goes), a programme or a record found by F4 in its
// key (the key fields go), a toolbar button its own command greys, the speciality's row editor put
// away by a click on the header. Afterwards the focus rests on a control that can take what is typed
// next: the one named, never a control taken away, never nothing.
#include "EditorFixture.h"
#include "archives/ArchiveWindowFixture.h"
#include "archives/SpecialitaFixture.h"

#include "archives/frmAttrezzi.h"
#include "archives/frmSpecialita.h"

namespace {

// The focus is in `expected`, which is enabled and shown.
void expectFocusIn(QWidget *expected)
{
    QWidget *focus = expected->window()->focusWidget();
    ASSERT_NE(focus, nullptr) << "the focus went nowhere";
    EXPECT_TRUE(focus == expected || expected->isAncestorOf(focus))
        << "on " << focus->objectName().toStdString() << " (in "
        << (focus->parentWidget() ? focus->parentWidget()->objectName().toStdString() : "") << "), not on "
        << expected->objectName().toStdString();
    EXPECT_TRUE(focus->isEnabled() && focus->isVisible());
}

// "Carico Max" of workout 1 of a new programme holding 7000 and left by Ctrl+Tab.
void maxAndCtrlTab(EditorFixture &e)
{
    e.nuovo();
    e.w->medField[3]->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(e.edit(3), "7000");
    QTest::keyClick(e.edit(3), Qt::Key_Tab, Qt::ControlModifier);
}

// The equipment window with the first equipment found by F4 in its number.
struct EquipmentFound
{
    ProgramState state;
    Answers answers;
    frmAttrezzi w;
    EquipmentFound()
    {
        answers.picks << 0;
        showActive(w);
        press(w, Qt::Key_F4);
    }
};

} // namespace

TEST(FocusTakenAway, TheFocusGoesOnToAControlThatTakesWhatIsTypedNext)
{
    struct Case
    {
        const char *name;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"a workout left by Ctrl+Tab: on to the next workout's typology, the maximum checked",
         [] {
             EditorFixture e;
             maxAndCtrlTab(e);
             EXPECT_EQ(e.w->SSTab1->currentIndex(), 1);
             expectFocusIn(e.w->ssCmb[6]);
             EXPECT_FALSE(e.w->medField[4]->Enabled()) << "the maximum left was checked";
         }},
        {"back by Ctrl+Shift+Tab: on to the unloading of the workout shown",
         [] {
             EditorFixture e;
             maxAndCtrlTab(e);
             e.w->medField[6]->setFocus(Qt::MouseFocusReason);
             QTest::keyClick(e.edit(6), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
             EXPECT_EQ(e.w->SSTab1->currentIndex(), 0);
             expectFocusIn(e.w->medField[5]);
             QTest::keyClicks(QApplication::focusWidget(), "15");
             EXPECT_EQ(e.w->medField[5]->Text(), "15,00");
         }},
        {"a programme found by F4 in its identifier: the key greys, on to the qualification",
         [] {
             EditorFixture e;
             e.search(0, [&] {
                 e.w->medField[0]->setFocus(Qt::MouseFocusReason);
                 QTest::keyClick(e.edit(0), Qt::Key_F4);
             });
             ASSERT_EQ(e.w->iModo, frmAllenamenti::Visualizzato);
             EXPECT_FALSE(e.w->medField[0]->Enabled());
             expectFocusIn(e.w->ssCmb[1]);
         }},
        {"an equipment found by F4 in its number: the number greys, on to the description",
         [] {
             EquipmentFound found;
             frmAttrezzi &w = found.w;
             ASSERT_EQ(w.iModo(), 2);
             EXPECT_FALSE(w.fields[0]->isEnabled());
             expectFocusIn(w.fields[1]);
             type(w, "X");
             EXPECT_EQ(w.fields[1]->Value(), "X");
         }},
        {"a template found by F4 in its code: the typology and the code grey, on to the description",
         [] {
             ProgramState state;
             Answers answers;
             answers.picks << 0;
             frmSpecialita w;
             showActive(w);
             w.fields[0]->setFocus(Qt::MouseFocusReason);
             press(w, Qt::Key_F4);
             ASSERT_EQ(w.iModo(), 2);
             EXPECT_FALSE(w.ssCmb[0]->isEnabled());
             EXPECT_FALSE(w.fields[0]->isEnabled());
             expectFocusIn(w.fields[1]);
         }},
        {"an equipment changed and saved by a click on \"Salva\": the button greys, on to the description, "
         "which takes the next letter as a change",
         [] {
             EquipmentFound found;
             frmAttrezzi &w = found.w;
             press(w, Qt::Key_End);
             type(w, "X");
             ASSERT_EQ(w.iModo(), 8);
             click(w, 4);
             ASSERT_EQ(w.iModo(), 2);
             EXPECT_FALSE(w.bar->isEnabled(4));
             expectFocusIn(w.fields[1]);
             const QString description = w.fields[1]->Value();
             press(w, Qt::Key_End);
             type(w, "Y");
             EXPECT_EQ(w.fields[1]->Value(), description + "Y");
             EXPECT_EQ(w.iModo(), 8) << "the letter is a change of the record shown";
         }},
        {"the last equipment reached by a click on \"Ultimo\": the button greys, on to the description",
         [] {
             EquipmentFound found;
             frmAttrezzi &w = found.w;
             ASSERT_EQ(w.iModo(), 2);
             click(w, 17);
             EXPECT_FALSE(w.bar->isEnabled(17));
             expectFocusIn(w.fields[1]);
             const QString description = w.fields[1]->Value();
             press(w, Qt::Key_End);
             type(w, "X");
             EXPECT_EQ(w.fields[1]->Value(), description + "X");
         }},
        {"the speciality's row editor put away by a click on the typology's caption: on to the description",
         [] {
             ProgramState state;
             Answers answers;
             frmSpecialita w;
             showActive(w);
             showTemplate(w, answers);
             clickRow(w, 2);
             focusEditor(w, 3);
             QTest::mouseClick(w.lblTipologia, Qt::LeftButton);
             settle();
             EXPECT_FALSE(editor(w, 3)->isVisible());
             expectFocusIn(w.medField[1]);
             const QString description = w.medField[1]->Value();
             press(w, Qt::Key_End);
             type(w, "X");
             EXPECT_EQ(w.medField[1]->Value(), description + "X");
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.run();
    }
}
