#pragma once
// The ways the focus comes into a field, one table for every kind of field: by the keys (Tab,
// Shift+Tab, a caption's shortcut) and by the mouse, which enter it, and the focus given back to it
// (its menu closed, its window active again after another program's window, another window of the
// program, a dialog closed over it, the close question answered "Annulla"), which is no entry. Each
// way takes the focus from a field that holds it, a part of its text selected, and brings it back as
// a user does; a field entered selects its whole entry, a field given the focus back keeps the
// selection, the next Delete takes only that, and the field keeps its focus colours either way.
//
// A window of the program taking over (another window, a dialog, a message box) runs the window's
// activation handler when the focus comes back, as on its first showing; another program's window
// and the window's own menu never do. Where the handler puts the focus on a mode's first field (an
// archive window or the programme editor with nothing typed yet, or only showing a record), that is
// where the focus goes instead.
#include "DialogAnswers.h"
#include "kxTBox.h"

#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// The field a table row is walked over, as its test lays it out.
struct FieldUnderTest
{
    kxTBox *box;
    QLineEdit *edit;                  // the field's inner line edit, where keys and clicks go
    std::function<QMenu *()> openMenu; // the right button on the field: the menu it opens
    int partLength;                   // the last characters the coach selects
    QString afterDelete;              // the text once Delete took only them
    // Where the window's activation handler puts the focus in the window's mode; none where it leaves
    // the focus alone (a record being changed, a window without one).
    QWidget *activationFocus = nullptr;
    bool asksOnClose = false; // the window holds work typed and not stored, and asks before closing
};

// The reasons of the focus events the field's line edit receives.
class FocusReasonsSeen : public QObject
{
public:
    explicit FocusReasonsSeen(QWidget *edit) { edit->installEventFilter(this); }
    Qt::FocusReason in = Qt::NoFocusReason, out = Qt::NoFocusReason;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            in = static_cast<QFocusEvent *>(event)->reason();
        else if (event->type() == QEvent::FocusOut)
            out = static_cast<QFocusEvent *>(event)->reason();
        return false;
    }
};

namespace focusways {

inline void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), k, m);
}

// The window active, for the program as well as for the platform (the program learns it a little
// later, and only then gives the focus to the window's field).
inline bool activate(QWidget *window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window) && QTest::qWaitFor([&] { return window->isActiveWindow(); });
}

// Out of the field by Shift+Tab (or Tab), to the control before (or after) it.
inline void leave(FieldUnderTest &f, bool backwards)
{
    key(backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.edit->hasFocus(); }));
}

inline void byTab(FieldUnderTest &f)
{
    leave(f, true);
    key(Qt::Key_Tab);
}

inline void byBacktab(FieldUnderTest &f)
{
    leave(f, false);
    key(Qt::Key_Backtab, Qt::ShiftModifier);
}

// A caption whose mnemonic (Alt+J) leads to the field.
inline void byShortcut(FieldUnderTest &f)
{
    auto caption = std::make_unique<QLabel>(QStringLiteral("&J"), f.edit->window());
    caption->setBuddy(f.box);
    caption->setGeometry(0, 0, 12, 12);
    caption->show();
    leave(f, true);
    QTest::keyClick(f.edit->window(), Qt::Key_J, Qt::AltModifier);
}

inline void byMouse(FieldUnderTest &f)
{
    leave(f, true);
    QTest::mouseClick(f.edit, Qt::LeftButton, Qt::NoModifier, f.edit->rect().center());
}

// The field's menu opened and closed by Escape.
inline void byMenu(FieldUnderTest &f)
{
    QMenu *menu = f.openMenu();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QTest::keyClick(menu, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
}

// Another program's window, active while the object lives: the platform makes a window active that
// is none of the program's, so the program has no active window meanwhile (as on a desktop, where the
// window manager hands the keys to the other program). That tells it apart from another window of
// the program taking over.
class AnotherProgram
{
public:
    AnotherProgram()
    {
        m_window.setTitle(QStringLiteral("Another program"));
        m_window.resize(200, 100);
        m_window.show();
        m_window.requestActivate();
    }
    bool active()
    {
        return QTest::qWaitForWindowActive(&m_window)
               && QTest::qWaitFor([] { return QApplication::activeWindow() == nullptr; });
    }

private:
    QWindow m_window;
};

// Another program's window clicked, then the window clicked again on its title bar.
inline void anotherProgramAndBack(QWidget *window)
{
    AnotherProgram other;
    ASSERT_TRUE(other.active());
    ASSERT_TRUE(activate(window));
}

inline void byAnotherProgram(FieldUnderTest &f)
{
    anotherProgramAndBack(f.edit->window());
}

// Another window of the program clicked (one that does not block the field's window), then the
// field's window clicked again.
inline void byAnotherWindowOfTheProgram(FieldUnderTest &f)
{
    QWidget other;
    other.setWindowTitle(QStringLiteral("Another window of the program"));
    other.resize(200, 100);
    other.show();
    ASSERT_TRUE(activate(&other));
    ASSERT_TRUE(activate(f.edit->window()));
}

// A dialog of the field's window opened over it and closed by Escape; the window is active again as
// on a desktop.
inline void byDialogClosed(FieldUnderTest &f)
{
    QDialog dialog(f.edit->window());
    dialog.resize(200, 100);
    dialog.open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isActiveWindow(); }));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }));
    ASSERT_TRUE(activate(f.edit->window()));
}

// The window's close box, its question about the work typed and not stored shown for real and
// answered "Annulla": the window stays, and is active again as on a desktop.
inline void byCloseQuestionCancelled(FieldUnderTest &f)
{
    QWidget *window = f.edit->window();
    {
        dialogs::Scoped<std::function<void(frmMsgBox &)>> shown(clsMsgBox::MostraMessaggio, {});
        RealMessageAnswers annulla({"Annulla"});
        window->windowHandle()->close();
        ASSERT_EQ(annulla.messages, QStringList{clsMsgBox::DomandaModifiche()});
    }
    ASSERT_TRUE(window->isVisible());
    ASSERT_TRUE(activate(window));
}

} // namespace focusways

struct FocusWay
{
    const char *name;
    Qt::FocusReason reason;
    bool entry; // the focus comes into the field; else it is given back
    bool programTookOver; // a window of the program took over: the window's activation handler runs
    void (*bring)(FieldUnderTest &);
    bool closes = false; // walked over a window that asks before closing
};

inline const FocusWay kFocusWays[] = {
    {"Tab", Qt::TabFocusReason, true, false, focusways::byTab},
    {"Shift+Tab", Qt::BacktabFocusReason, true, false, focusways::byBacktab},
    {"a caption's shortcut", Qt::ShortcutFocusReason, true, false, focusways::byShortcut},
    {"the mouse", Qt::MouseFocusReason, true, false, focusways::byMouse},
    {"its menu closed", Qt::PopupFocusReason, false, false, focusways::byMenu},
    {"its window active again after another program's", Qt::ActiveWindowFocusReason, false, false,
     focusways::byAnotherProgram},
    {"its window active again after another window of the program", Qt::ActiveWindowFocusReason, false, true,
     focusways::byAnotherWindowOfTheProgram},
    {"a dialog closed over it", Qt::ActiveWindowFocusReason, false, true, focusways::byDialogClosed},
    {"the close question answered \"Annulla\"", Qt::ActiveWindowFocusReason, false, true,
     focusways::byCloseQuestionCancelled, true},
};

// The field holds the focus with its last characters selected; the way takes the focus and brings it
// back; what the field then holds is checked. A way that closes the window is walked only where the
// window asks before closing (elsewhere it would just close).
inline void walkFocusWay(FieldUnderTest &f, const FocusWay &way)
{
    if (way.closes && !f.asksOnClose)
        return;
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.edit->hasFocus(); }));
    const QString text = f.edit->text();
    QTest::keyClick(f.edit, Qt::Key_End);
    for (int i = 0; i < f.partLength; ++i)
        QTest::keyClick(f.edit, Qt::Key_Left, Qt::ShiftModifier);
    const QString part = text.right(f.partLength);
    ASSERT_EQ(f.edit->selectedText().toStdString(), part.toStdString());
    FocusReasonsSeen seen(f.edit);
    way.bring(f);
    if (way.programTookOver && f.activationFocus) {
        // The window's activation handler ran: the focus on the mode's first field.
        QWidget *first = f.activationFocus;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            QWidget *focus = QApplication::focusWidget();
            return focus && (focus == first || first->isAncestorOf(focus));
        })) << "on " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
        return;
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.edit->hasFocus(); }));
    EXPECT_EQ(seen.in, way.reason) << "the way brings the focus back for the reason it is named by";
    if (!way.entry) {
        EXPECT_EQ(seen.out, way.reason);
    }
    EXPECT_EQ(f.box->BackColor(), f.box->BackColorOnFocus()) << "the focus colour";
    EXPECT_EQ(f.edit->palette().color(QPalette::Base).name().toStdString(),
              kxTBox::toQColor(f.box->BackColorOnFocus()).name().toStdString());
    if (way.entry) {
        EXPECT_EQ(f.edit->text().toStdString(), text.toStdString());
        EXPECT_EQ(f.edit->selectedText().toStdString(), text.toStdString()) << "an entry selects the whole entry";
        return;
    }
    EXPECT_EQ(f.edit->selectedText().toStdString(), part.toStdString()) << "the selection made stays";
    QTest::keyClick(f.edit, Qt::Key_Delete);
    EXPECT_EQ(f.edit->text().toStdString(), f.afterDelete.toStdString()) << "Delete takes only the selection";
}
