#pragma once
// Numbers written as plain text: the general form (up to 15 significant digits for a double, 7 for
// a single, exponent form beyond), the Str form and the printed form.

#include <QString>

namespace runtime {

QString GeneralText(double x, const QString &point, int significant = 15); // "-1.5", "0.25", "1E+15", "1.5E-05"
QString CStr(double x);           // general form with the locale's decimal separator ("1,5" in Italy)
QString Str(double x);            // " 1.5", "-1.5": a blank before a value that is not negative, "." always
QString Str(float x);             // as Str(double) with a single's 7 significant digits
QString Str(int x);               // " 5", "-5"
QString Str(qint64 x);            // " 5", "-5"
QString PrintForm(double x);      // " 1,5 ", "-1,5 ": the locale's separator, a blank before (not negative) and after

} // namespace runtime
