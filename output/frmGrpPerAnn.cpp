/*
 * Draws two lines, quantity and intensity, from DatiGrafici::PuntiAnnuali, with no title, inside
 * the window less its margins.
 */
#include "output/frmGrpPerAnn.h"

#include "forms/Twips.h"

frmGrpPerAnn::frmGrpPerAnn(QWidget *parent)
    : frmGrafico(QStringLiteral("Periodizzazione Annuale"), 9330, 5880, parent)
{
    setObjectName("frmGrpPerAnn");
    MSChart1->setGeometry(twipsRect(50, 50, 9330 - 120, 5880 - 300));
    Linee({QStringLiteral("Quantità"), QStringLiteral("Intensità")}, DatiGrafici::PuntiAnnuali());
}
