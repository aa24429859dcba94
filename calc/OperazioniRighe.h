#pragma once
// Operations on the exercise rows of a workout, shared by the programme editor's loading, its grid
// and its clipboards; they touch no window and no database.
#include "calc/clsAllenamento.h"

namespace modKorlib {

// Replaces the rows of seduta by twenty empty rows keyed "01" to "20".
void AzzeraAllenamento(clsAllenamento &seduta);

} // namespace modKorlib
