#pragma once
// Which moves of the focus enter and leave a field, for the field and for the hosts that act on its
// entry and leaving (selecting the whole entry, storing it, colouring it).
//
// The focus a popup takes (the field's own menu, a host's menu, a list) and the focus the window's
// deactivation takes (another program, a message box, a dialog) come back to the very field they
// were taken from once the popup closes or the window is active again: that is no entry and its
// going was no leaving. The field keeps its text, its selection, the places a deletion kept and its
// colours, so that the next key acts on what the user left there.
//
// A field that did not hold the focus is entered whatever the reason: the first field of a window
// being shown, or the field the window's focus was moved to while another window was active, gets
// its focus by the window's activation all the same. The field the focus was taken from is then left
// (kxLineEdit tells it and its hosts with a focus leaving it for another reason).

#include <QtCore/qnamespace.h>

inline bool kxFocusEntersOrLeaves(Qt::FocusReason reason)
{
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}
