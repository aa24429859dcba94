/*
 * Titles the chart with the programme and draws one bar per entry of
 * DatiGrafici::ConteggioQualita, inside a fixed window.
 */
#include "output/frmGrpQualita.h"

#include "forms/Twips.h"

frmGrpQualita::frmGrpQualita(const ProgrammaCorrente &programma, QWidget *parent)
    : frmGrafico(QStringLiteral("Grafico Qualità"), 9660, 6000, parent)
{
    setObjectName("frmGrpQualita");
    MSChart1->setGeometry(twipsRect(60, 60, 9615, 5895));
    setTitolo(Titolo(programma));
    Barre(DatiGrafici::ConteggioQualita());
}
