/*
 * Defines the computation's module values, each starting at zero or empty.
 */
#include "calc/modKorlib.h"

namespace modKorlib {

double GC = 0;
qint16 GR = 0;
qint16 GS = 0;
double GT = 0;
double GQ = 0;
double GI = 0;

QString sFormulaQta;
QString sFormulaInt;

double dPesoAtleta = 0;

} // namespace modKorlib
