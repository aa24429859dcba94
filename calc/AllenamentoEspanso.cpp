/*
 * Defines the one shared expansion state and fills its trainings-per-code table.
 */
#include "calc/AllenamentoEspanso.h"

namespace modKorlib {

tAllenamentoEspanso AllenamentoEspanso;

bool InizializzaPeriodizzazioni()
{
    static constexpr qint16 kTrainings[18] = {0, 36, 24, 18, 12, 15, 10, 5, 12, 8, 4, 9, 6, 3, 0, 3, 4, 5};
    // Clears slots 0 and 18 to 20, which the loop never sets.
    AllenamentoEspanso.AllenamentiPerCodice.fill(0);
    for (int code = 1; code <= 17; ++code)
        AllenamentoEspanso.AllenamentiPerCodice[code] = kTrainings[code];
    return false;
}

} // namespace modKorlib
