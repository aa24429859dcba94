/*
 * Titles the chart with the programme and draws one bar per entry of DatiGrafici::CarichiEsercizi,
 * inside a fixed window.
 */
#include "output/frmGrpCarico.h"

#include "forms/Twips.h"

frmGrpCarico::frmGrpCarico(const ProgrammaCorrente &programma, QWidget *parent)
    : frmGrafico(QStringLiteral("Percentuali di Carico per Esercizio"), 9585, 4785, parent)
{
    setObjectName("frmGrpCarico");
    MSChart1->setGeometry(twipsRect(60, 60, 9495, 4695));
    setTitolo(Titolo(programma));
    Barre(DatiGrafici::CarichiEsercizi());
}
