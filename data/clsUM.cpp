/*
 * Describes a TabUnitaMisura record keyed by CODUM, holding a description, a rounding step and a
 * display mask.
 */
#include "data/clsUM.h"

using data::Kind;

namespace {
const data::Descriptor kUM{
    "TabUnitaMisura",
    {{"CODUM", Kind::Text, 2}, {"DESUM", Kind::Text, 30}, {"ARROTONDAMENTO", Kind::Double}, {"MASKUM", Kind::Text, 9}},
    {0},
    "clsTabUnitaMisura"};
} // namespace

clsUM::clsUM(QObject *parent)
    : clsRecordBase(kUM, parent)
{
}
