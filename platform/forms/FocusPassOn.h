#pragma once
// Taking a control away from the coach without taking the keyboard with it. A control that a check,
// a value change or a command disables or hides while it (or a control inside it) holds its
// window's focus first hands the focus on to the next control of the window's tab chain that can
// take it, in the direction of the move that takes it away: a field's check (FocusValidator) goes
// the way the focus was leaving the field (backwards for Shift+Tab, and for Esc, which the fields turn
// into Shift+Tab), a command the way its caller says (forwards unless told). What is typed next
// reaches that field instead of nothing. A control without the focus is simply disabled or hidden, so
// a click that put the focus elsewhere leaves it there.
//
// Every such disabling or hiding goes through setEnabled and setVisible here (passFocusOn for a
// group taken away at once, so the focus does not step through its members).
#include <QList>

class QWidget;

namespace forms {

// Which way a focus handed on goes.
enum class Going {
    AsTheMove, // the way of the focus move whose field check is running in the window, else forwards
    Forwards,
    Backwards,
};

// When one of `leaving` (or a control inside it) holds its window's focus, the focus moves on to
// the next control of the tab chain that can take it and is none of them, as Tab would move it: the
// window's focus checks ask the field left (leaving it may change others). A refusal does not keep
// the focus in a control that is going; with no control to take the focus the window keeps none.
void passFocusOn(const QList<QWidget *> &leaving, Going way = Going::AsTheMove);

// Where the focus rests while `control` is taken away, instead of on the next control of the tab
// chain: for a control whose neighbours would act on the key meant for it (a Space that pauses would
// press the button beside it). `rest` is a place where the keys do nothing, such as the window itself.
// When the control comes back (enabled or shown) with the focus still resting there, it takes the
// focus back. A null `rest` lets the focus move on again.
void setFocusRest(QWidget *control, QWidget *rest);

// The control's own setEnabled / setVisible (a field's keeps its colours), after passFocusOn when
// it is taken away.
template <class Control>
void setEnabled(Control *control, bool on, Going way = Going::AsTheMove)
{
    if (!on)
        passFocusOn({control}, way);
    control->setEnabled(on);
}

template <class Control>
void setVisible(Control *control, bool on, Going way = Going::AsTheMove)
{
    if (!on)
        passFocusOn({control}, way);
    control->setVisible(on);
}

// The control Tab (Shift+Tab when `backwards`) would put the focus on from `from`, as its window
// stands now: the next of the tab chain that is enabled, shown and takes the focus by Tab, and is
// none of `leaving` nor of the controls being handed over by passFocusOn at this moment.
QWidget *nextInTabChain(QWidget *from, bool backwards, const QList<QWidget *> &leaving = {});

} // namespace forms
