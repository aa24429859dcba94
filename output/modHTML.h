#pragma once
// The HTML pages of the training sheets: the linear page, written block by block by the normal sheet
// job (head, picture legend, stretching plate, one block per training of the range), and the
// pyramidal page, written whole by EsportaPiramidaleHTML. Values come from
// modKorlib::AllenamentoEspanso as the sheet left it, the athlete from modStd::sAtletaStampa and the
// file from modStampa::sFileHTML.
//
// Pages are UTF-8 and written through QSaveFile: the old file is replaced only by a complete page.
// Every writer reports failure by returning false (the reason in ErroreHTML()); after a failure the
// page is refused, later writers write nothing and ChiudiFileHTML leaves the old file in place.
// Nothing is thrown to the caller.
#include <QString>
#include <QtGlobal>

namespace modHTML {

// Starts the page sFileHTML (a page left open by an earlier failed job is discarded first).
bool ApriFileHTML();
// Ends the page and replaces the file with it; false, the old file kept, when any step failed.
bool ChiudiFileHTML();
// Discards the page being written; for a job that fails in its own steps. Harmless when none is open.
void AnnullaFileHTML();
// True while a page is open.
bool FileHTMLAperto();

bool ScriviTestaHTML();
// Legend positions iPrimo + 5 × table + column of modStampa::iEserciziLegenda, filled up to iNumero.
bool ScriviLegendaHTML(qint16 iPrimo, qint16 iNumero);
bool ScriviImmagineHTML(const QString &sImmagine);
// One training block for the lines iPrimaRiga to iUltimaRiga of AllenamentoEspanso.
bool ScriviTabellaHTML(qint16 iPrimaRiga, qint16 iUltimaRiga);
bool ScriviSedutaHTML(qint16 iPrimaRiga, qint16 iUltimaRiga);

// The whole pyramidal page of workout 0, the stretching plate when bLegenda is set. Lines whose
// rounding step is 0 keep 2.5 as their step afterwards, as the other pyramidal outputs do.
bool EsportaPiramidaleHTML(bool bLegenda);

// Why the last page failed; empty when it did not.
QString ErroreHTML();

} // namespace modHTML
