#pragma once
// Series balancing of one workout of the expanded training, run once per workout when a programme
// is expanded: the base series are lowered until the workout respects its limit load, the base
// series move towards the workout's minimum load and the top series towards its maximum, and each
// line gets the series it gains per progression level. Lines first to last of workout
// (first - 1) / 20; every helper works on AllenamentoEspanso.
#include "calc/AllenamentoEspanso.h"

namespace modKorlib {

void BilanciaSerie(qint16 first, qint16 &last);

// CaricoCalcolato of every line at the level the balancing starts from.
void CarichiMassimi(qint16 first, qint16 last);
// False when repetitions × load × base series of the lines with a non-negative increment exceed
// the workout's limit load by 200 or more.
bool VerificaLimite(qint16 first, qint16 last);
// The workout's total at its first (top) level minus its minimum (maximum) load; 0 when within half
// of the largest single-series product of the counted lines.
double ScartoMinimo(qint16 first, qint16 last);
double ScartoMassimo(qint16 first, qint16 last);
// The largest (0 when none) and smallest (999 when none) series among the lines the phases count.
double SerieMassima(qint16 first, qint16 last, const tPerLinea<qint16> &serie);
double SerieMinima(qint16 first, qint16 last, const tPerLinea<qint16> &serie);
// The range's last line once the last line has left it; 0 when it was the only one.
qint16 TogliUltimaRiga(qint16 first, qint16 last);

} // namespace modKorlib
