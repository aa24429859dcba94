/*
 * Binds the exercise filter record to EsFiltro, keyed on exercise and starting equipment number,
 * and adds a read of an exercise's first filter.
 */
#include "data/clsEsFiltro.h"

using data::Kind;

namespace {
const data::Descriptor kEsFiltro{
    "EsFiltro",
    {{"EsNum", Kind::Text, 3, true}, {"DaAt", Kind::Text, 3, true}, {"AdAt", Kind::Text, 3, true},
     {"DaMd", Kind::Text, 3, true}, {"AdMd", Kind::Text, 3, true}, {"Um", Kind::Text, 2},
     {"UserName", Kind::Text, 20}, {"DataMod", Kind::Date}},
    {0, 1},
    "clsEsFiltro"};
} // namespace

clsEsFiltro::clsEsFiltro(QObject *parent)
    : clsRecordBase(kEsFiltro, parent)
{
}

void clsEsFiltro::GetFirst()
{
    // "DaAt LIKE '%'" leaves out rows whose DaAt is NULL.
    readFirst("GetData", "SELECT * FROM EsFiltro WHERE(EsNum = ? AND DaAt LIKE '%' ) ORDER BY VAL(DaAt), DaAt",
              {parameter(0)});
}
