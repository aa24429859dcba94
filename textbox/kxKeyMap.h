#pragma once
// Keys as hosts know them: the Windows key numbers for KeyDown, the shift mask, and the character
// code of KeyPress.

#include <QtGlobal>
#include <qnamespace.h>

class QKeyEvent;

namespace kxKeyMap {
// Key code of KeyDown (65 for A, 112 for F1, 13 for Enter ...); 0 for a key with no number.
qint16 keyCode(const QKeyEvent &event);
// 1 Shift, 2 Ctrl, 4 Alt, added together.
qint16 shiftMask(Qt::KeyboardModifiers modifiers);
// Character code of KeyPress (8 Backspace, 13 Enter, 27 Esc, 1-26 Ctrl+letter); 0 when the key
// types no character.
qint16 keyAscii(const QKeyEvent &event);
} // namespace kxKeyMap
