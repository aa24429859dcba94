#pragma once
// The computation of one workout of one training of a programme's periodised cycle, from the
// expanded training AllenamentoEspanso: for each line of the workout its series, repetitions, load
// percentage and load at the training's step, the unloading of an unloading training and the
// modality actually used; then its time, distances, speed, pace, kilocalories and formula values,
// and the totals of the workout.
#include "calc/ComputationJob.h"
#include "calc/EquipmentTable.h"

#include <QtGlobal>

class De01;

namespace modKorlib {

// Computes lines first to last of workout (first - 1) / 20 for training n at step passo; the caller
// runs PassoProgressione(n) first. Uses the equipment list and the formulas of the job in force, or
// reads the list once from the program's catalogue outside any job. Returns false.
// Arithmetic faults that the data can still cause (a value beyond its 16-bit field) and database
// failures are thrown as runtime::RuntimeError / db errors, with the lines computed so far kept.
bool CalcolaSeduta(qint16 n, qint16 passo, qint16 first, qint16 last);
// The same reading the list from the catalogue once.
bool CalcolaSeduta(qint16 n, qint16 passo, qint16 first, qint16 last, De01 &catalogue);
bool CalcolaSeduta(qint16 n, qint16 passo, qint16 first, qint16 last, ComputationJob &job);
// The same on an equipment list already read.
bool CalcolaSeduta(qint16 n, qint16 passo, qint16 first, qint16 last, const EquipmentTable &attrezzi);
bool CalcolaSeduta(qint16 n, qint16 passo, qint16 first, qint16 last, const EquipmentTable &attrezzi,
                   clsEvaluator &valutatore);

// Steps the distance modality of single timed repetition i down by the unloading percentage of its
// workout (the workout of line first) and rescales its load; keeps the line's load and modality
// when its modality is not in the list or no lower row is left to step to. Returns the position of
// the row whose modality the line then runs (AttrezzoCalcolato): the row reached, or the line's own
// row when it keeps it (0 when the modality is in no row).
int RiduciVelocita(qint16 i, qint16 first, const EquipmentTable &attrezzi);

} // namespace modKorlib
