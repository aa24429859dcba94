/*
 * Translates Qt key events into the numbers hosts know: the key code of KeyDown, the
 * Shift/Ctrl/Alt mask, and the character code of KeyPress. Each function reads only the event or
 * modifiers it is given and keeps no state, so keyCode and keyAscii may be called on the same
 * event in either order.
 */
#include "kxKeyMap.h"

#include <QKeyEvent>

namespace kxKeyMap {

qint16 keyCode(const QKeyEvent &event)
{
    const int k = event.key();
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    // Keypad digits get codes 96 to 105 (keypad 3 is 96 + 3 = 99); other letters and digits keep
    // Qt's code, which already equals their character (Key_A is 65).
    if (keypad && k >= Qt::Key_0 && k <= Qt::Key_9)
        return qint16(96 + (k - Qt::Key_0));
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))
        return qint16(k);
    // F1 is 112, so F12 is 112 + 11 = 123.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return qint16(112 + (k - Qt::Key_F1));
    switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    // Operator keys give their keypad code only when the keypad modifier is set.
    case Qt::Key_Asterisk: return keypad ? 106 : 187;
    case Qt::Key_Plus: return keypad ? 107 : 187;
    case Qt::Key_Minus: return keypad ? 109 : 189;
    case Qt::Key_Period: return keypad ? 110 : 190;
    case Qt::Key_Slash: return keypad ? 111 : 191;
    case Qt::Key_Comma: return 188;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    case Qt::Key_Semicolon: return 186;
    case Qt::Key_Equal: return 187;
    case Qt::Key_QuoteLeft: return 192;
    case Qt::Key_BracketLeft: return 219;
    case Qt::Key_Backslash: return 220;
    case Qt::Key_BracketRight: return 221;
    case Qt::Key_Apostrophe: return 222;
    default: return 0;
    }
}

qint16 shiftMask(Qt::KeyboardModifiers modifiers)
{
    qint16 s = 0;
    if (modifiers & Qt::ShiftModifier)
        s |= 1;
    if (modifiers & Qt::ControlModifier)
        s |= 2;
    if (modifiers & Qt::AltModifier)
        s |= 4;
    return s;
}

qint16 keyAscii(const QKeyEvent &event)
{
    const int k = event.key();
    const auto mods = event.modifiers();
    switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    // Tab and Delete type no character, while Backspace, Enter and Esc keep their control codes
    // whatever modifiers are held.
    case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_Delete: return 0;
    default: break;
    }
    // Ctrl with a letter gives 1 to 26 (Ctrl+C is 67 - 65 + 1 = 3); Ctrl and Alt held together
    // fall through to the typed text.
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier)) {
        if (k >= Qt::Key_A && k <= Qt::Key_Z)
            return qint16(k - Qt::Key_A + 1);
        return 0;
    }
    if ((mods & Qt::AltModifier) && !(mods & Qt::ControlModifier))
        return 0;
    const QString text = event.text();
    if (text.isEmpty())
        return 0;
    // Only the first UTF-16 unit of the typed text is read; control characters and DEL give 0.
    const char16_t c = text[0].unicode();
    if (c < 32 || c == 127)
        return 0;
    return qint16(c);
}

} // namespace kxKeyMap
