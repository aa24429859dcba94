#pragma once
// The state of one run of CalcolaSeduta, shared by its two halves: the values of a line at the
// training's step (CalcolaSeduta.cpp) and its times, distances and totals (CalcolaSedutaTempi.cpp).
#include "calc/EquipmentTable.h"
#include "calc/clsEvaluator.h"

namespace modKorlib {

struct tCorsaSeduta
{
    tCorsaSeduta(const EquipmentTable &elenco, clsEvaluator &formule) : attrezzi(elenco), valutatore(formule) {}

    const EquipmentTable &attrezzi;
    qint16 n = 0;
    qint16 passo = 0;
    qint16 first = 0;
    qint16 last = 0;
    int w = 0;     // the workout of the run
    qint16 k = 5;  // micro-cycles of codes 15 to 17; passo = k is the last one
    // The reference speed, deliberately kept from line to line of the training (and holding the
    // pace once a running line has computed it): a single timed repetition without a speed of its
    // own uses it. Each run starts without one: nothing passes from one training to the next.
    double v = 0;
    // The time of the last paced run of the training that worked it out, deliberately kept from
    // line to line.
    qint32 tMT = 0;
    clsEvaluator &valutatore; // the job's, which keeps the formulas taken apart
};

// The line's load percentage at the run's step, having set its series, repetitions, load and
// modality.
qint16 ValoriRiga(tCorsaSeduta &run, int i);
// The line's time, distances, speed, pace, kilocalories, printed load and formula values.
void TempiRiga(tCorsaSeduta &run, int i, qint16 p);

} // namespace modKorlib
