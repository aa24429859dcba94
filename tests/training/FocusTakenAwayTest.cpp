// Every other place where a window takes away the control that holds the focus, driven by keys as a
// coach drives it: a workout left by Ctrl+Tab (its frame goes), a programme or a record found by F4
// in its key (the key fields go). Afterwards the focus rests on a control that can take what is
// typed next: the one named, never a control taken away, never nothing.
#include "EditorFixture.h"
#include "archives/ArchiveWindowFixture.h"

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
             ProgramState state;
             Answers answers;
             answers.picks << 0;
             frmAttrezzi w;
             showActive(w);
             press(w, Qt::Key_F4);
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
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.run();
    }
}
