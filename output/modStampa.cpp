#include "output/modStampa.h"

#include "calc/AllenamentoEspanso.h"
#include "calc/PreparaVisione.h"
#include "data/De01.h"

namespace modStampa {

bool bStampaConfermata = false;
bool bStampaFincature = false;
bool bStampaLegenda = false;
qint16 iDaSeduta = 0;
qint16 iASeduta = 0;
QString sFileHTML;

void PreparaStampaPiramidale(qint32 numero)
{
    modKorlib::CaricaPiramide(numero, De01::instance().Cn01());
}

} // namespace modStampa
