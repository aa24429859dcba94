#include "archives/ArchiveWindows.h"

#include "archives/frmAnagrafica.h"
#include "archives/frmAttrezzi.h"
#include "archives/frmEsFiltro.h"
#include "archives/frmEsercizi.h"
#include "archives/frmFormule.h"
#include "archives/frmQualita.h"
#include "archives/frmSpecialita.h"
#include "archives/frmTabelle.h"
#include "archives/frmUM.h"
#include "core/frmMain.h"

namespace modStd {

// One line per archive window: frmMain::registerWindow("K..", opener).
void registerArchiveWindows()
{
    frmMain::registerWindow("K11", [](QWidget *owner) { frmAnagrafica(owner).exec(); });
    frmMain::registerWindow("K21", [](QWidget *owner) { frmAttrezzi(owner).exec(); });
    frmMain::registerWindow("K22", [](QWidget *owner) { frmEsercizi(owner).exec(); });
    frmMain::registerWindow("K23", [](QWidget *owner) { frmQualita(owner).exec(); });
    frmMain::registerWindow("K26", [](QWidget *owner) { frmSpecialita(owner).exec(); });
    frmMain::registerWindow("K27", [](QWidget *owner) { frmUM(owner).exec(); });
    // One window for both lists: it edits the one the main window has just chosen in sIDTabella.
    const auto tabelle = [](QWidget *owner) { frmTabelle(owner).exec(); };
    frmMain::registerWindow("K24", tabelle);
    frmMain::registerWindow("K25", tabelle);
    frmMain::registerWindow("K28", [](QWidget *owner) { frmFormule(owner).exec(); });
    frmMain::registerWindow("K29", [](QWidget *owner) { frmEsFiltro(owner).exec(); });
}

} // namespace modStd
