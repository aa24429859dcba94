#pragma once
// Taking a control away from the coach without taking the keyboard with it. A control that a check,
// a value change or a command disables or hides while it (or a control inside it) holds its
// window's focus first hands the focus on to the next control of the window's tab chain that can
// take it, in the direction the coach was going (backwards after Shift+Tab or Esc): what is typed
// next reaches that field instead of nothing. A control without the focus is simply disabled
// or hidden, so a click that put the focus elsewhere leaves it there.
//
// Every such disabling or hiding goes through setEnabled and setVisible here (passFocusOn for a
// group taken away at once, so the focus does not step through its members).
#include <QList>

class QWidget;

namespace forms {

// When one of `leaving` (or a control inside it) holds its window's focus, the focus moves on to
// the next control of the tab chain that can take it and is none of them, as Tab would move it: the
// window's focus checks ask the field left (leaving it may change others). A refusal does not keep
// the focus in a control that is going; with no control to take the focus the window keeps none.
void passFocusOn(const QList<QWidget *> &leaving);

// The control's own setEnabled / setVisible (a field's keeps its colours), after passFocusOn when
// it is taken away.
template <class Control>
void setEnabled(Control *control, bool on)
{
    if (!on)
        passFocusOn({control});
    control->setEnabled(on);
}

template <class Control>
void setVisible(Control *control, bool on)
{
    if (!on)
        passFocusOn({control});
    control->setVisible(on);
}

} // namespace forms
