/*
 * Registers the programme editor with the main window under "K12" and fills the editor's four
 * static openers, so the editor opens its viewers, print list and chart without depending on their
 * classes; each opener shows its window owned by the editor.
 */
#include "training/TrainingWindows.h"

#include "core/frmMain.h"
#include "output/frmDblLst.h"
#include "output/frmDblLstG.h"
#include "training/frmAllenamenti.h"
#include "training/frmShowAll.h"
#include "training/frmShowPir.h"

namespace modStd {

// One line per training window: frmMain::registerWindow("K..", opener).
void registerTrainingWindows()
{
    frmMain::registerWindow("K12", [](QWidget *owner) { frmAllenamenti(owner).exec(); });
    // Both viewers take ProgrammaCorrente() of the editor that calls them, read at the moment the
    // opener runs.
    frmAllenamenti::apriVisionePiramidale = [](frmAllenamenti &e) { frmShowPir(e.ProgrammaCorrente(), &e).exec(); };
    frmAllenamenti::apriVisioneLineare = [](frmAllenamenti &e) { frmShowAll::Mostra(e.ProgrammaCorrente(), &e); };
    frmAllenamenti::apriStampa = [](frmAllenamenti &e) { frmDblLst(&e).exec(); };
    frmAllenamenti::apriGrafico = [](frmAllenamenti &e) { frmDblLstG(&e).exec(); };
}

} // namespace modStd
