#pragma once
// The print options of the training sheets, shared by the print dialogs, the viewers, the batch
// print and the sheets; and the preparation of a programme for printing.
#include <QString>
#include <QtGlobal>

namespace modStampa {

extern bool bStampaConfermata; // the dialog was confirmed: the opener starts the job
extern bool bStampaFincature;  // ruled boxes around the rows of the legend and workout tables
extern bool bStampaLegenda;    // legend pages with the exercise pictures and the stretching plate
extern qint16 iDaSeduta;       // first training of the cycle to print
extern qint16 iASeduta;        // last training of the cycle to print
extern QString sFileHTML;      // the HTML file to write; empty prints on the printer

// Fills the expanded training for printing programme `numero` (CodicePeriodizzazione set by the
// caller): the linear expansion; with `all` not 0 and a code above 14, iASeduta becomes the cycle's
// last training.
void PreparaStampa(qint32 numero, qint16 all);
// The pyramidal loading of programme `numero`.
void PreparaStampaPiramidale(qint32 numero);

} // namespace modStampa
