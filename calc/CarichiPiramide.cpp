/*
 * Turns the pyramid percentages and repetitions of line k, both found through IndicePiramide(k,
 * p), into rounded step loads and their repetition-weighted total.
 */
#include "calc/CarichiPiramide.h"

#include "calc/AllenamentoEspanso.h"
#include "calc/ArrotondaCarico.h"

namespace modKorlib {

double CaricoGradino(int k, int p)
{
    tAllenamentoEspanso &ae = AllenamentoEspanso;
    // Example: 80 percent of a CaricoMax of 120 gives 96 before rounding by the line's step.
    return ArrotondaCarico(ae.PercentualiPiramide[IndicePiramide(k, p)] * ae.CaricoMax[k] / 100, 1.0,
                           ae.Arrotondamento[k]);
}

tCarichiPiramide CarichiPiramide(int k)
{
    tCarichiPiramide c;
    for (int p = 0; p < kGradiniPiramide; ++p) {
        c.gradino[std::size_t(p)] = CaricoGradino(k, p);
        c.totale += AllenamentoEspanso.RipetizioniPiramide[IndicePiramide(k, p)] * c.gradino[std::size_t(p)];
    }
    return c;
}

} // namespace modKorlib
