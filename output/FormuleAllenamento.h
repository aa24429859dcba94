#pragma once
// The load formulas of set "01" of table Formule, written with the letters C, R, S, T, Q and I and
// turned into the expression evaluator's variables.
#include <QString>

namespace modStampa {

struct tFormule
{
    QString FQta;   // quantity of one exercise line
    QString FInt;   // intensity of one exercise line
    QString TotQta; // quantity point of one training
    QString TotInt; // intensity point of one training
};

// Each capital C, R, S, T, Q and I standing alone (no letter beside it) becomes "gC(0)", "gR(0)",
// ...; every other character stays, so the evaluator's functions (SQR, COS, INT) and variables
// already written out (GC(0), gR(0)) keep working.
QString TraduciFormula(const QString &sFormula);

// Formula set "01" translated, or the default formulas when the set is missing.
tFormule LeggiFormule();

// Sets the line formulas sFormulaQta and sFormulaInt that the training computation evaluates, so
// that a sheet's totals never depend on what ran before it.
void ImpostaFormuleRiga();

} // namespace modStampa
