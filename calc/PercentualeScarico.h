#pragma once
// How much of an unloading training a workout's unloading percentage takes away: from nothing (0) to
// the whole of it (100), in whole percentages. Beyond those ends the series would turn negative or
// grow: the editor refuses any other figure, and a programme stored before that holding one is
// computed with the nearest end, so that no viewer, sheet or page ever shows fewer series than none.
// A workout stores its percentage as a whole number: a figure between two of them (12,5) would be
// stored, reopened and computed as another figure than the one the coach sees, so it is refused too.
#include <QtGlobal>
#include <algorithm>
#include <optional>

namespace modKorlib {

constexpr qint16 kScaricoMinimo = 0;
constexpr qint16 kScaricoMassimo = 100;

// Why a workout may not hold a percentage as typed.
enum class ScaricoRifiutato {
    FuoriLimiti, // below 0 or beyond 100 (decimals included: 100,4 is beyond 100)
    NonIntero,   // within them, but between two whole percentages
};

// Why a workout may not hold the percentage as typed; nothing when it may. A figure beyond the ends
// is told as such, whether whole or not.
constexpr std::optional<ScaricoRifiutato> ScaricoNonAmmesso(double percentuale)
{
    if (!(percentuale >= kScaricoMinimo && percentuale <= kScaricoMassimo))
        return ScaricoRifiutato::FuoriLimiti;
    if (percentuale != double(qint16(percentuale)))
        return ScaricoRifiutato::NonIntero;
    return std::nullopt;
}

// Whether a workout may hold the percentage as typed.
constexpr bool ScaricoAmmesso(double percentuale)
{
    return !ScaricoNonAmmesso(percentuale);
}

// The percentage the computation applies for the one a workout holds.
constexpr qint16 ScaricoApplicato(qint16 memorizzato)
{
    return std::clamp(memorizzato, kScaricoMinimo, kScaricoMassimo);
}

} // namespace modKorlib
