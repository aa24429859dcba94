#include "core/ChiusuraInSospeso.h"

#include "base/modStd.h"
#include "core/clsMsgBox.h"

namespace ChiusuraInSospeso {

// Without the program's message box (before start-up, or once the main window has released it)
// there is nobody to ask, and a window that could never close would hold the program open.
bool consentita(bool inSospeso, const Salvataggio &salva)
{
    if (!inSospeso || !modStd::objMsgBox)
        return true;
    switch (modStd::objMsgBox->Show(clsMsgBox::DomandaModifiche(), 2, 4, 0, modStd::sTitolo)) {
    case 1: return salva();
    case 2: return true;
    default: return false; // "Annulla"
    }
}

} // namespace ChiusuraInSospeso
