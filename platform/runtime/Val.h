#pragma once
// Reading numbers from texts: Val with the fixed decimal point, CDbl with the locale's separators.

#include <QString>

namespace runtime {

// The leading number of the text: blanks, tabs and line feeds skipped anywhere, an optional sign,
// digits with "." as the decimal point whatever the locale, an optional exponent (E or D); reading
// stops at the first other character; a text without a leading number gives 0. Throws RuntimeError 6
// when the number is too large for a double.
double Val(const QString &text);

// True when the whole text, blanks around it allowed, reads as a number under the default locale:
// an optional sign, digits with the locale's thousands separators, one decimal separator, an exponent.
bool IsNumeric(const QString &text);

// The number the text reads as under IsNumeric's rules; throws RuntimeError 13 when it reads as
// none and 6 when it is too large for a double.
double CDbl(const QString &text);

} // namespace runtime
