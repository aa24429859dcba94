#include "output/modStampa.h"

#include "calc/AllenamentoEspanso.h"
#include "calc/BilanciaSerie.h"
#include "calc/ComputationJob.h"
#include "calc/PreparaVisione.h"
#include "data/De01.h"

namespace modStampa {

bool bStampaConfermata = false;
bool bStampaFincature = false;
bool bStampaLegenda = false;
qint16 iDaSeduta = 0;
qint16 iASeduta = 0;
QString sFileHTML;

void PreparaStampa(qint32 numero, qint16 all)
{
    using namespace modKorlib;
    // The job in force, when the caller runs one, reads the equipment list once for all.
    std::optional<ComputationJob> own;
    EspandiLineare(numero, De01::instance().Cn01(), ComputationJob::inForce(own).equipment(), [](int first, int last) {
        qint16 ultimo = qint16(last);
        BilanciaSerie(qint16(first), ultimo);
    });
    // A whole cycle of a programme made of micro-cycles ends with its last stored workout.
    tAllenamentoEspanso &ae = AllenamentoEspanso;
    if (all != 0 && ae.CodicePeriodizzazione > 14)
        iASeduta = qint16(ae.AllenamentiPerCodice[ae.CodicePeriodizzazione] * ae.NumSedute);
}

void PreparaStampaPiramidale(qint32 numero)
{
    modKorlib::CaricaPiramide(numero, De01::instance().Cn01());
}

} // namespace modStampa
