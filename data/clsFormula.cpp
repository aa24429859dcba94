/*
 * Describes table Formule for clsFormula: five text columns keyed on Id, with failures reported
 * under the class name clsFormule.
 */
#include "data/clsFormula.h"

using data::Kind;

namespace {
const data::Descriptor kFormule{
    "Formule",
    {{"Id", Kind::Text, 2}, {"FQta", Kind::Text, 150}, {"FInt", Kind::Text, 150}, {"TotQta", Kind::Text, 150},
     {"TotInt", Kind::Text, 150}},
    {0},
    "clsFormule"};
} // namespace

clsFormula::clsFormula(QObject *parent)
    : clsRecordBase(kFormule, parent)
{
}
