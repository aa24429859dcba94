#pragma once
// Loading the stored workouts of a programme into the shared workouts modStd::objSedute for the
// viewers and the printed sheets.
#include "calc/RicercheArchivi.h"
#include "db/Connection.h"

#include <QtGlobal>

namespace modKorlib {

// Replaces the twenty rows of objSedute(k) by stored workout k of programme n, loads laid out for
// display by their unit (a row without a unit uses the last earlier one), and sets the workout's
// PercentualeScarico, CaricoLimite, CaricoMinimo and CaricoMassimo in AllenamentoEspanso. A workout
// that is not stored loads as twenty empty rows with limits 0. k outside 0 to 6 is failure 9.
void CaricaSeduta(qint32 n, qint16 k);
void CaricaSeduta(qint32 n, qint16 k, const db::ConnectionPtr &cn, const tRicercheArchivi &ricerche = {});

// The stored workouts of programme n holding an exercise in their first row, counted from workout 0
// up to the first that does not: 0 to 7.
qint16 ContaSedute(qint32 n);
qint16 ContaSedute(qint32 n, const db::ConnectionPtr &cn);

} // namespace modKorlib
