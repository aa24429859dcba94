#pragma once
// Rounding a computed load to the rounding step of its unit.
#include <QVariant>

namespace modKorlib {

// segno >= 0: to the step passo, but to whole units below 10 when the step is above 1;
// segno < 0: to tenths. A step of 0 (a unit missing from the unit table) is 2.5 and is written back.
double ArrotondaCarico(double valore, double segno, double &passo);

// The same for a value that may be a text: the text is replaced in valore by the number it begins
// with (an empty text by 0) before rounding.
double ArrotondaCarico(QVariant &valore, double segno, double &passo);

} // namespace modKorlib
