#pragma once
// Loading the stored workouts of a programme into the shared workouts modStd::objSedute for the
// viewers and the printed sheets.
#include "calc/RicercheArchivi.h"
#include "db/Connection.h"

#include <QString>
#include <QtGlobal>
#include <functional>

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
// The rule of that count, on the workouts' stored texts: testo(k) gives the text of workout k (one
// blank for a workout not stored) and is asked for in order, up to the first workout whose first
// field (the exercise of row 1) is empty. Whatever reads a programme's workouts counts them by it.
qint16 ContaSeduteDaTesti(const std::function<QString(int k)> &testo);
// True where a micro-cycle of periodisation `codice` is one training (codes up to 14): its cycle reads
// workout 1 alone.
bool UnaSedutaPerCiclo(qint16 codice);
// The workouts a cycle of periodisation `codice` reads, 0 to 7: workout 1 alone up to code 14, where
// a micro-cycle is one training whatever else the programme holds; for codes 15 to 17 those
// ContaSeduteDaTesti counts, a micro-cycle being as many trainings. Whatever tells which workouts the
// figures read, and the computation itself, count them by it.
qint16 SeduteDelCiclo(qint16 codice, const std::function<QString(int k)> &testo);
// The same on programme n as stored.
qint16 SeduteDelCiclo(qint16 codice, qint32 n, const db::ConnectionPtr &cn);

} // namespace modKorlib
