#include "data/clsCaricoLimite.h"

using data::Kind;

namespace {
const data::Descriptor kCaricoLimite{
    "CaricoLimite",
    {{"Codice", Kind::Text, 5}, {"Tipo", Kind::Text, 1}, {"AnnoLimite", Kind::Text, 3}, {"CaricoLimite", Kind::Double}},
    {0, 1, 2},
    "clsCaricoLimite"};
} // namespace

clsCaricoLimite::clsCaricoLimite(QObject *parent)
    : clsRecordBase(kCaricoLimite, parent)
{
}

void clsCaricoLimite::GetCLim()
{
    // A bound equal to the age does not apply: the next one up does.
    readFirst("GetData",
              "SELECT * FROM CaricoLimite WHERE(Codice = ? AND Tipo = ? AND VAL(AnnoLimite) > VAL(?) )"
              " ORDER BY VAL(AnnoLimite), AnnoLimite",
              {parameter(0), parameter(1), parameter(2)});
}
