#pragma once
// What the charts of one training draw, read from the expanded training and the state the viewers
// left: the load of each exercise line, the count of lines per quality, the period series of the
// cycle and the annual points. No widget here.
#include <QString>
#include <vector>

namespace DatiGrafici {

// One bar of a chart of one row: its legend label and its value.
struct tColonna {
    QString etichetta;
    double valore = 0;
};

// One row of a chart of lines: a value per series.
using tRiga = std::vector<double>;

constexpr int kSlotQualita = 20;
constexpr int kRighePeriodo = 36;

// The workout the charts draw: the current one in the linear viewer, workout 0 in the pyramidal one.
int SedutaGrafici();

// Per line of that workout, "Es. " + the line number in its Str form + " - " + the exercise, and
// repetitions × load × series (linear) or the line's total over the pyramid steps (pyramidal).
std::vector<tColonna> CarichiEsercizi();

// The qualities of that workout's lines in the order of their first line, with their line counts;
// the scan stops at the first line without quality, and at most 20 qualities are counted.
std::vector<tColonna> ConteggioQualita();

// Load, time and metres of each training of the cycle (T × W rows, at most 36), from the series the
// linear viewer filled.
std::vector<tRiga> RighePeriodo();

// Quantity and intensity of each annual point 1 to iPuntiAnnuali (at most the last position kept).
std::vector<tRiga> PuntiAnnuali();

} // namespace DatiGrafici
