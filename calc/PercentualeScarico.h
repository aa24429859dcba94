#pragma once
// How much of an unloading training a workout's unloading percentage takes away: from nothing (0) to
// the whole of it (100). Beyond those ends the series would turn negative or grow: the editor
// refuses any other figure, and a programme stored before that holding one is computed with the
// nearest end, so that no viewer, sheet or page ever shows fewer series than none.
#include <QtGlobal>
#include <algorithm>

namespace modKorlib {

constexpr qint16 kScaricoMinimo = 0;
constexpr qint16 kScaricoMassimo = 100;

// Whether a workout may hold the percentage as typed (decimals included: 100,4 is beyond 100).
constexpr bool ScaricoAmmesso(double percentuale)
{
    return percentuale >= kScaricoMinimo && percentuale <= kScaricoMassimo;
}

// The percentage the computation applies for the one a workout holds.
constexpr qint16 ScaricoApplicato(qint16 memorizzato)
{
    return std::clamp(memorizzato, kScaricoMinimo, kScaricoMassimo);
}

} // namespace modKorlib
