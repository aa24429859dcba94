#pragma once
// Drives an archive window as a user does: the window shown and active, every modal window that
// opens on the way answered in turn (message boxes by the button text queued, lookup views by the
// row to pick or -1 to close), and what the user sees gathered for the checks.
#include "DialogAnswers.h"
#include "ProgramState.h"
#include "Settle.h"
#include "archives/LookupView.h"
#include "archives/MaintenanceWindow.h"
#include "core/CommandBar.h"
#include "core/frmMsgBox.h"
#include "forms/DataGrid.h"
#include "kxTBox.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

// Message boxes as MessageAnswers answers them ("Sì", "No", "Ok" queued in turn; a box with none left
// fails the test), and lookup views by the rows queued; an answer or row left unused fails it too.
class Answers : public MessageAnswers
{
public:
    QList<QStringList> lists; // first column of each lookup view seen
    QList<int> picks;         // rows to pick in the views, -1 closes

    // Message boxes and lookup views go through their answer functions while the object lives:
    // answered at once, never shown, whatever the machine's load.
    Answers() : m_views(LookupView::MostraVista, [this](LookupView &view) { answer(view); }) {}
    ~Answers() { dialogs::failUnusedPicks(picks, unusedAllowed()); }

private:
    void answer(LookupView &view)
    {
        lists << dialogs::firstColumn(*view.dbgVisione);
        dialogs::choose(*view.dbgVisione, picks.isEmpty() ? -1 : picks.takeFirst());
    }

    dialogs::Scoped<std::function<void(LookupView &)>> m_views;
};

// The enabled buttons as a string over 0-12 and 14-17, '1' enabled.
inline QString enabledButtons(const MaintenanceWindow &w)
{
    QString s;
    for (int i = 0; i < CommandBar::kButtons; ++i)
        if (i != 13)
            s += w.bar->isEnabled(i) ? '1' : '0';
    return s;
}

// The field holding the window's focus, -1 for none.
inline int focusedField(const MaintenanceWindow &w)
{
    QWidget *f = w.focusWidget();
    for (int i = 0; i < w.fields.size(); ++i)
        if (f && (f == w.fields[i] || w.fields[i]->isAncestorOf(f)))
            return i;
    return -1;
}

inline QStringList fieldValues(const MaintenanceWindow &w)
{
    QStringList out;
    for (const kxTBox *f : w.fields)
        out << f->Value();
    return out;
}

inline void showActive(QWidget &w)
{
    w.show();
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    settle();
}

// The window is active again, as it is on screen once a modal window it opened has closed.
inline void reactivate(QWidget &w)
{
    if (!w.isActiveWindow()) {
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }
}

// What the user sees of the window after a sequence of actions: its mode, the enabled buttons, the
// key field following the mode, whether it closed, the field with the focus and the values.
inline void expectWindow(const MaintenanceWindow &w, int mode, const QString &buttons, int focus,
                         const QStringList &values, bool closed)
{
    EXPECT_EQ(w.iModo(), mode);
    EXPECT_EQ(enabledButtons(w), buttons);
    const bool keyOn = mode == 1 || (mode == 4 && !w.config().keyDisabledInNew);
    EXPECT_EQ(w.fields[w.config().keyFields.first()]->isEnabled(), keyOn);
    EXPECT_EQ(w.isVisible(), !closed);
    if (!closed) {
        EXPECT_EQ(focusedField(w), focus);
    }
    EXPECT_EQ(fieldValues(w).join('|').toStdString(), values.join('|').toStdString());
}

// A key typed in the field that has the window's focus.
inline void press(QWidget &w, Qt::Key key)
{
    reactivate(w);
    QTest::keyClick(w.focusWidget(), key);
    settle();
}

inline void type(QWidget &w, const QString &text)
{
    reactivate(w);
    QTest::keyClicks(w.focusWidget(), text);
}

// The pick of a search that is to find nothing: no row is queued, and a lookup that comes all the
// same is closed unpicked and kept in `lists` for the check.
constexpr int kNoList = -2;

// Types a pattern into the code (0) or description (1) field and searches it with F4, the lookup
// answered with the row `pick`.
inline void searchFrom(QWidget &w, Answers &a, int field, const QString &pattern, int pick)
{
    if (field == 1)
        press(w, Qt::Key_Return);
    press(w, Qt::Key_Backspace);
    type(w, pattern);
    if (pick != kNoList)
        a.picks << pick;
    press(w, Qt::Key_F4);
}

inline void click(MaintenanceWindow &w, int button)
{
    reactivate(w);
    QTest::mouseClick(w.bar->ssCmd[button], Qt::LeftButton);
    settle();
}
