#include "output/OpzioniStampa.h"

namespace modStampa {

bool bStampaConfermata = false;
bool bStampaFincature = false;
bool bStampaLegenda = false;
qint16 iDaSeduta = 0;
qint16 iASeduta = 0;
QString sFileHTML;

modKorlib::tVettore<qint16, kUltimoEsercizioLegenda> iEserciziLegenda;
qint16 iNumEserciziLegenda = 0;

} // namespace modStampa
