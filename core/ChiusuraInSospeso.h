#pragma once
// Closing a window over work the coach entered and has not stored, however the window is closed
// (F10, "Esci", the close box, the window manager's keys): one question, three ways out. "Sì" saves
// the work and closes, unless the save is refused or fails (the window has said why and keeps what
// was typed, so it stays open); "No" closes and drops the work; "Annulla" stays with everything as
// it is, the focus where it was. A window tells only whether work is pending and how it saves it.
#include <functional>

namespace ChiusuraInSospeso {

// Saves the pending work the window's own way; true when it is stored.
using Salvataggio = std::function<bool()>;

// True when the window may close: nothing pending, the work stored, or dropped at the coach's word.
bool consentita(bool inSospeso, const Salvataggio &salva);

} // namespace ChiusuraInSospeso
