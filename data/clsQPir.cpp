/*
 * Describes the stored query ListaQPiramidali for a read-only clsQueryRecord: quality number,
 * name, mnemonic and pause with the seven C and seven R values of the PIR block, keyed on the
 * number.
 */
#include "data/clsQPir.h"

using data::Kind;

namespace {
// Q_NUMB is sent as plain digits, so "007" finds "7"; failures carry the class name clsTabQualita.
const data::Descriptor kQPir{
    "ListaQPiramidali",
    {{"Q_NUMB", Kind::Text, 3, true}, {"Q_NAME", Kind::Text, 30}, {"Q_MNEM", Kind::Text, 11},
     {"Q_PAUS", Kind::Text, 5}, {"Q_PIRC1", Kind::Double}, {"Q_PIRC2", Kind::Double},
     {"Q_PIRC3", Kind::Double}, {"Q_PIRC4", Kind::Double}, {"Q_PIRC5", Kind::Double},
     {"Q_PIRC6", Kind::Double}, {"Q_PIRC7", Kind::Double}, {"Q_PIRR1", Kind::Double},
     {"Q_PIRR2", Kind::Double}, {"Q_PIRR3", Kind::Double}, {"Q_PIRR4", Kind::Double},
     {"Q_PIRR5", Kind::Double}, {"Q_PIRR6", Kind::Double}, {"Q_PIRR7", Kind::Double},
     {"Q_PIRVE", Kind::Text, 1}, {"Q_PIRRE", Kind::Text, 5}},
    {0},
    "clsTabQualita"};
} // namespace

clsQPir::clsQPir(QObject *parent)
    : clsQueryRecord(kQPir, parent)
{
}
