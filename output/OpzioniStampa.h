#pragma once
// The print options of the current print or export job, set by the print dialogs (and the print
// queue) and read by the sheets and the HTML writers, and the legend list the normal sheet hands to
// the HTML legend.
#include "calc/AllenamentoEspanso.h"
#include "output/modStampa.h"

#include <QString>
#include <QtGlobal>

namespace modStampa {

// The options themselves (bStampaConfermata ... sFileHTML) are declared in output/modStampa.h.

// Distinct exercise numbers of the printed training at positions 1 to iNumEserciziLegenda, in the
// order their first line brings them; position 0 stays 0.
constexpr int kUltimoEsercizioLegenda = 140;
extern modKorlib::tVettore<qint16, kUltimoEsercizioLegenda> iEserciziLegenda;
extern qint16 iNumEserciziLegenda;

} // namespace modStampa
