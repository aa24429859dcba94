#pragma once
// The workouts of the programme shown and the rows and workouts the grid editors copy, shared by the
// loader, the computation and the windows. Made at start-up and released at its end.
#include <array>
#include <memory>

class clsAllenamento;
class clsRecord;

namespace modStd {

extern std::array<std::unique_ptr<clsAllenamento>, 7> objSedute; // the workouts of the programme shown
extern std::unique_ptr<clsRecord> objRiga;                       // scratch row of the workout loader
extern std::unique_ptr<clsRecord> objRigaCopiata;                // row clipboard of the grid editors
extern std::unique_ptr<clsAllenamento> objAllenamentoCopiato;    // workout clipboard

} // namespace modStd
