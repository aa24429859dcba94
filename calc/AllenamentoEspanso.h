#pragma once
// The computed form of the programme being shown, printed or exported.
#include <QtGlobal>
#include <array>

namespace modKorlib {

struct tAllenamentoEspanso
{
    // Trainings of a cycle per periodisation code (indexes 0 to 20; codes 1 to 17 are used).
    std::array<qint16, 21> AllenamentiPerCodice{};
};

extern tAllenamentoEspanso AllenamentoEspanso;

// Fills the table of trainings per periodisation code; code 14 (pyramidal) stays 0.
bool InizializzaPeriodizzazioni();

} // namespace modKorlib
