#pragma once
// Module state of the training computation.

#include <QString>
#include <QtGlobal>

namespace modKorlib {

// The line (or training) being computed; the expression evaluator reads them under their names.
extern double GC; // load percentage of the line
extern qint16 GR; // repetitions of the line
extern qint16 GS; // series of the line
extern double GT; // the line's duration in seconds; the training's total minutes for the total formulas
extern double GQ; // total quantity of the computed training
extern double GI; // total intensity of the computed training

// The line formulas of quantity and intensity, set by the annual chart data; empty until then.
extern QString sFormulaQta;
extern QString sFormulaInt;

// Body weight in kilograms of the athlete the training editor shows last; 0 when not found.
extern double dPesoAtleta;

} // namespace modKorlib
