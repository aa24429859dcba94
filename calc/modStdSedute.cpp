/*
 * Defines the shared workout slots and clipboards; every pointer starts null until start-up fills
 * it.
 */
#include "calc/modStdSedute.h"

#include "calc/clsAllenamento.h"
#include "calc/clsRecord.h"

namespace modStd {

std::array<std::unique_ptr<clsAllenamento>, 7> objSedute;
std::unique_ptr<clsRecord> objRiga;
std::unique_ptr<clsRecord> objRigaCopiata;
std::unique_ptr<clsAllenamento> objAllenamentoCopiato;

} // namespace modStd
