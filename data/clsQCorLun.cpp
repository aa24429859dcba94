/*
 * Describes the stored query ListaQCorLun for a read-only clsQueryRecord: quality number, name,
 * mnemonic and pause with the COR and LUN blocks, keyed on the number.
 */
#include "data/clsQCorLun.h"

using data::Kind;

namespace {
// Q_NUMB is marked as a number kept as text, so a typed "005" is looked up as "5"; failures carry
// the class name clsTabQualita.
const data::Descriptor kQCorLun{
    "ListaQCorLun",
    {{"Q_NUMB", Kind::Text, 3, true}, {"Q_NAME", Kind::Text, 30}, {"Q_MNEM", Kind::Text, 11},
     {"Q_PAUS", Kind::Text, 5}, {"Q_CORC1", Kind::Double}, {"Q_CORC2", Kind::Double},
     {"Q_CORR1", Kind::Double}, {"Q_CORR2", Kind::Double}, {"Q_CORSE", Kind::Double},
     {"Q_CORVE", Kind::Text, 1}, {"Q_CORRE", Kind::Text, 5}, {"Q_LUNC1", Kind::Double},
     {"Q_LUNC2", Kind::Double}, {"Q_LUNR1", Kind::Double}, {"Q_LUNR2", Kind::Double},
     {"Q_LUNSE", Kind::Double}, {"Q_LUNVE", Kind::Text, 1}, {"Q_LUNRE", Kind::Text, 4}},
    {0},
    "clsTabQualita"};
} // namespace

clsQCorLun::clsQCorLun(QObject *parent)
    : clsQueryRecord(kQCorLun, parent)
{
}
