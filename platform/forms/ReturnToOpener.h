#pragma once
// The keys go back to the window that opened the one just closed. A window manager hands the focus
// back to a closing window's owner only when it has seen the owner take it first: a message box
// answered and the window under it closed straight after (a "No" to the close question) leave both
// gone before it looks, and it leaves the focus nowhere, so the next keys reach no window until
// the coach clicks one. The program therefore asks for the owner itself, whichever way a window
// closes (its own command, F10, Esc, the close box, Alt+F4) and whatever it was answered.
class QObject;

namespace forms {

// From now until `owner` goes, every window (dialog or main window) that closes while it holds the
// keys, or after they were lost, makes the window it belongs to active again, when that window is
// still shown. Popups, tool tips and the like are left to the window system.
void returnToOpenerOnClose(QObject *owner);

} // namespace forms
