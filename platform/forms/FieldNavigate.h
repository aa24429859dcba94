#pragma once
// Moving between the input fields of a window with the keyboard: Enter goes to the next control in
// the window's tab order and Esc to the previous one; Up and Down do nothing. The key code of a key
// handled here becomes 0, so the field does not act on it; every other key passes unchanged.
#include <QtGlobal>

class QWidget;

namespace forms {

// Key codes as the fields report them in their KeyDown event.
constexpr qint16 KeyReturn = 13;
constexpr qint16 KeyEscape = 27;
constexpr qint16 KeyUp = 38;
constexpr qint16 KeyDown = 40;

// `field` is the control the key was pressed in (its window's focus moves).
void FieldNavigate(QWidget *field, qint16 &KeyCode);

// Moves the focus of the widget's window to the next (or previous) control in tab order, as the Tab
// key does, through the window's focus checks.
void moveFocus(QWidget *from, bool next);

} // namespace forms
