#pragma once
// The loads of a pyramidal line once it is loaded into AllenamentoEspanso: each step's percentage of
// the line's reference load rounded to the line's unit, and the line's total over the seven steps.
#include <array>

namespace modKorlib {

constexpr int kGradiniPiramide = 7;

// Load of step p (0 to 6) of line k: a time unit gives seconds. A line whose rounding step is 0
// (its unit missing from the unit table) rounds by 2.5, which is kept for the line.
double CaricoGradino(int k, int p);

// The seven step loads of line k and the line's total, repetitions × load summed over the steps.
struct tCarichiPiramide
{
    std::array<double, kGradiniPiramide> gradino{};
    double totale = 0;
};
tCarichiPiramide CarichiPiramide(int k);

} // namespace modKorlib
