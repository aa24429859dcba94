/*
 * Titles the chart with the programme and draws three lines, load, time and metres, from
 * DatiGrafici::RighePeriodo, inside the window less its margins.
 */
#include "output/frmGrpPeriod.h"

#include "forms/Twips.h"

frmGrpPeriod::frmGrpPeriod(const ProgrammaCorrente &programma, QWidget *parent)
    : frmGrafico(QStringLiteral("Grafico Periodizzazione"), 7125, 5385, parent)
{
    setObjectName("frmGrpPeriod");
    MSChart1->setGeometry(twipsRect(50, 50, 7125 - 100, 5385 - 400));
    setTitolo(Titolo(programma));
    Linee({QStringLiteral("Carico"), QStringLiteral("Tempo"), QStringLiteral("Metri")}, DatiGrafici::RighePeriodo());
}
