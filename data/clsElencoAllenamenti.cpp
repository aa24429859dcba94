/*
 * Binds the print-queue record to ElencoAllenamenti, keyed on programme number, with no behaviour
 * of its own.
 */
#include "data/clsElencoAllenamenti.h"

using data::Kind;

namespace {
const data::Descriptor kElenco{
    "ElencoAllenamenti",
    {{"NumeroAllenamento", Kind::Long}, {"Stampato", Kind::Text, 1}},
    {0},
    "clsElencoAllenamenti"};
} // namespace

clsElencoAllenamenti::clsElencoAllenamenti(QObject *parent)
    : clsRecordBase(kElenco, parent)
{
}
