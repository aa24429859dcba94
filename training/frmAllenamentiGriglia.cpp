// The programme editor's grid of exercise rows, laid over the lower part of the tabs in txtGrid1: it
// always shows the workout of the current tab.
#include "training/frmAllenamenti.h"

#include "core/modStd.h"

void frmAllenamenti::AggiornaGriglia()
{
}

void frmAllenamenti::SSTab1_Click(int tab)
{
    modStd::iAllenamentoCorrente = qint16(tab);
    AggiornaGriglia();
}
