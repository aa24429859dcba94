/*
 * Defines the legend's exercise list and its count, which starts at 0.
 */
#include "output/OpzioniStampa.h"

namespace modStampa {

modKorlib::tVettore<qint16, kUltimoEsercizioLegenda> iEserciziLegenda;
qint16 iNumEserciziLegenda = 0;

} // namespace modStampa
