#pragma once
// Module state of the training computation.

#include <QtGlobal>

namespace modKorlib {

// The line (or training) being computed; the expression evaluator reads them under their names.
extern double GC; // load percentage of the line
extern qint16 GR; // repetitions of the line
extern qint16 GS; // series of the line
extern double GT; // the line's duration in seconds; the training's total minutes for the total formulas
extern double GQ; // total quantity of the computed training
extern double GI; // total intensity of the computed training

} // namespace modKorlib
