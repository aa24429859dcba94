/*
 * Describes table GraficoAllenamenti for its record class: a long programme number as key and a
 * one-character printed flag.
 */
#include "data/clsGraficoAllenamenti.h"

using data::Kind;

namespace {
const data::Descriptor kGrafico{
    "GraficoAllenamenti",
    {{"NumeroAllenamento", Kind::Long}, {"Stampato", Kind::Text, 1}},
    {0},
    "clsGraficoAllenamenti"};
} // namespace

clsGraficoAllenamenti::clsGraficoAllenamenti(QObject *parent)
    : clsRecordBase(kGrafico, parent)
{
}
