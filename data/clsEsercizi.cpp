/*
 * Binds the exercise record to TabEsercizi, keyed on EsNum, and adds nothing to the base record's
 * reads and writes.
 */
#include "data/clsEsercizi.h"

using data::Kind;

namespace {
const data::Descriptor kEsercizi{
    "TabEsercizi",
    {{"EsNum", Kind::Text, 3, true}, {"EsDescrizione", Kind::Text, 30}, {"EsStretch", Kind::Text, 5},
     {"EsPerM", Kind::Double}, {"EsPerF", Kind::Double}, {"EsImg", Kind::Text, 255}, {"EsNote", Kind::Memo},
     {"UserName", Kind::Text, 20}, {"DataMod", Kind::Date}},
    {0},
    "clsTabEsercizi"};
} // namespace

clsEsercizi::clsEsercizi(QObject *parent)
    : clsRecordBase(kEsercizi, parent)
{
}
