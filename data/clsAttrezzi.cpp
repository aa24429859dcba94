/*
 * Binds the equipment record to TabAttrezzi, keyed on AtNum, and adds a read by mnemonic.
 */
#include "data/clsAttrezzi.h"

using data::Kind;

namespace {
const data::Descriptor kAttrezzi{
    "TabAttrezzi",
    {{"AtNum", Kind::Text, 3, true}, {"AtDescrizione", Kind::Text, 30}, {"AtMnemo", Kind::Text, 10},
     {"UserName", Kind::Text, 20}, {"DataMod", Kind::Date}},
    {0},
    "clsTabAttrezzi"};
} // namespace

clsAttrezzi::clsAttrezzi(QObject *parent)
    : clsRecordBase(kAttrezzi, parent)
{
}

void clsAttrezzi::GetDataMnemo()
{
    // parameter(2) is AtMnemo. Ordering by VAL first picks "4" before "12".
    readFirst("GetDataMnemo", "SELECT * FROM TabAttrezzi WHERE(AtMnemo = ? ) ORDER BY VAL(AtNum), AtNum",
              {parameter(2)});
}
