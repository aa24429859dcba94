#pragma once
// The field helper of the core module for the windows' input fields.
#include <QtGlobal>

class QWidget;

namespace modStd {

// Enter moves the focus to the next control in tab order, Esc to the previous one, Up and Down do
// nothing; the key code of those keys becomes 0, every other key passes unchanged. `field` is the
// control the key was pressed in; without it the focused control of the active window is used.
void FieldNavigate(qint16 &KeyCode, QWidget *field = nullptr);

} // namespace modStd
