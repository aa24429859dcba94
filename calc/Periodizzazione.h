#pragma once
// The progression of a periodised cycle: which step, workout and unloading a training number gives,
// and the caption of a training.
#include "calc/AllenamentoEspanso.h"

#include <QString>

namespace modKorlib {

// Sets Passo, SedutaCorrente and Scarico of AllenamentoEspanso for training n of the cycle of
// CodicePeriodizzazione (T × NumSedute trainings); false, changing nothing, when n lies outside
// 1 to T × NumSedute or the code has no entry in the table.
bool PassoProgressione(qint16 n);

// "Visione Allenamenti - Allenamento N° 3/ 36 - Sig: <athlete>", followed by the workout and the
// micro-cycle (" - Sed. 1/2 - Mic. 3/5") when the micro-cycle holds two workouts or more.
QString TitoloVisione(qint16 T, qint16 W, qint16 s, qint16 n, const QString &atleta);

} // namespace modKorlib
