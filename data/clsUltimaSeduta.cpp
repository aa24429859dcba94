/*
 * Describes an UltimaSeduta record keyed by programme number, holding the number of its last
 * training.
 */
#include "data/clsUltimaSeduta.h"

using data::Kind;

namespace {
const data::Descriptor kUltimaSeduta{
    "UltimaSeduta", {{"NumeroAllenamento", Kind::Long}, {"UltimaSeduta", Kind::Long}}, {0}, "clsUltimaSeduta"};
} // namespace

clsUltimaSeduta::clsUltimaSeduta(QObject *parent)
    : clsRecordBase(kUltimaSeduta, parent)
{
}
