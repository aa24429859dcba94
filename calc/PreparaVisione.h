#pragma once
// The expansion of a stored programme into AllenamentoEspanso before its trainings are computed:
// the linear expansion (every code but 14) and the pyramidal loading (code 14). Both read the
// exercise archive, the quality and the unit of each line; the caller sets CodicePeriodizzazione.
#include "db/Connection.h"

class QString;

#include <QtGlobal>
#include <functional>

namespace modKorlib {

class EquipmentTable;

// Balances the series of lines first..last of a workout (BilanciaSerie); a parameter so the
// expansion can be run and tested with any balancing.
using tBilanciaSerie = std::function<void(int first, int last)>;

// Linear expansion of programme `numero`: NumSedute, UMPrincipale, NumPassi, CicloRipetizioni,
// NumRighe and every per-line input of each workout (the metres of each modality from `attrezzi`),
// then the series balancing of each workout. Returns the running flag of the last workout read.
bool EspandiLineare(qint32 numero, const db::ConnectionPtr &cn, const EquipmentTable &attrezzi,
                    const tBilanciaSerie &bilancia);

// Pyramidal loading of workout 0 of programme `numero`: NumRighe(0), the per-line values the
// pyramidal viewer and sheet read, the seven steps of each line and the unit's rounding step.
void CaricaPiramide(qint32 numero, const db::ConnectionPtr &cn);

// The running flag of one line: a time unit, or a modality that is a distance (the metres of its
// row, MetriModalita, are not 0).
bool LineaDiCorsa(const QString &um, double metriModalita);

// The reference load of a line as a number: seconds for a time unit (the load text H.MM.SS.T),
// else the value of the text.
double CaricoDiRiferimento(const QString &carico, const QString &um);

} // namespace modKorlib
