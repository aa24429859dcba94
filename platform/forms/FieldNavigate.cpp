#include "forms/FieldNavigate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace forms {

void moveFocus(QWidget *from, bool next)
{
    if (!from)
        return;
    QWidget *focus = from->window()->focusWidget();
    if (!focus)
        focus = from;
    // A Tab key sent to the focused control moves the focus exactly as a typed one would.
    QKeyEvent tab(QEvent::KeyPress, next ? Qt::Key_Tab : Qt::Key_Backtab,
                  next ? Qt::NoModifier : Qt::ShiftModifier);
    QApplication::sendEvent(focus, &tab);
}

void FieldNavigate(QWidget *field, qint16 &KeyCode)
{
    switch (KeyCode) {
    case KeyReturn:
        KeyCode = 0;
        moveFocus(field, true);
        break;
    case KeyEscape:
        KeyCode = 0;
        moveFocus(field, false);
        break;
    case KeyUp:
    case KeyDown:
        KeyCode = 0;
        break;
    default:
        break;
    }
}

} // namespace forms
