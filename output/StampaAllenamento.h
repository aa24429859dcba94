#pragma once
// The one entry through which a stored programme becomes a printed training sheet or an HTML page:
// the viewers call it after their print dialog (whole-cycle flag 0), the batch print once per queued
// programme (flag not 0).
#include <QtGlobal>

namespace modStampa {

// Reads the programme's header, athlete and periodisation, sets sAtletaStampa and the periodisation
// code (and, for a whole cycle, trainings 1 to the periodisation's number without legend), then
// prepares and prints the pyramidal sheet for code 14 or the normal sheet for any other code.
// A programme without header or periodisation row prints nothing. Any failure of the job is shown
// in one message; nothing stays open and no failure leaves the call. True when the job ended
// without failure.
bool StampaAllenamento(qint32 lNumeroAllenamento, qint16 bTuttoCiclo);

} // namespace modStampa
