#pragma once
// The points of the annual periodisation chart: one quantity and one intensity point per training
// of each programme of the chart queue, from the training formulas of set "01".
#include <QString>
#include <QtGlobal>
#include <array>

namespace modStampa {

constexpr int kUltimoPuntoAnnuale = 356; // positions 0 to 356; position 0 is never written

extern std::array<double, kUltimoPuntoAnnuale + 1> dQuantitaAnnuale;
extern std::array<double, kUltimoPuntoAnnuale + 1> dIntensitaAnnuale;
extern qint16 iPuntiAnnuali;     // the last position the chart shows
extern QString sFormulaTotQta;   // training formulas, translated
extern QString sFormulaTotInt;

// Appends the points of programme lNumeroAllenamento after position iPunti and returns the new
// count: iPunti + N + 1 for a linear programme of N trainings, iPunti + 9 for a pyramidal one,
// iPunti unchanged for a code above 14 or a programme not found. Called with iPunti 0 the series
// are cleared first; points stop at position 356, keeping those gathered. A read that fails throws
// ReadFailure naming what could not be read: the chart is not drawn on missing points.
qint16 CalcolaPuntiAnnuali(qint32 lNumeroAllenamento, qint16 iPunti);

} // namespace modStampa
