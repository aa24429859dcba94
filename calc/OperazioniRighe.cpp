#include "calc/OperazioniRighe.h"

#include "calc/TestoEsercizi.h"

namespace modKorlib {

void AzzeraAllenamento(clsAllenamento &seduta)
{
    seduta.Clear();
    for (int r = 1; r <= kRighePerTesto; ++r)
        seduta.AddRow(clsRecord(), ChiaveRiga(r));
}

} // namespace modKorlib
