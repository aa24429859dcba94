/*
 * Registers the "Stampante" and "Parametri" windows with frmMain by name; each call builds that
 * window over the given owner and runs it with exec() until it closes.
 */
#include "core/CoreWindows.h"

#include "core/frmMain.h"
#include "core/frmParametri.h"
#include "core/frmStampante.h"

namespace modStd {

void registerCoreWindows()
{
    frmMain::registerWindow("Stampante", [](QWidget *owner) {
        frmStampante window(owner);
        window.exec();
    });
    frmMain::registerWindow("Parametri", [](QWidget *owner) {
        frmParametri window(owner);
        window.exec();
    });
}

} // namespace modStd
