/*
 * Turns doubles into text: GeneralText builds the general form from the significant digits and
 * decimal exponent that detail::significantDigits returns, and CStr, Str and PrintForm wrap it
 * with a decimal separator and blanks for the sign.
 */
#include "runtime/NumberText.h"

#include "runtime/DecimalDigits.h"

#include <QLocale>

#include <cmath>

namespace runtime {

namespace {

// Drops trailing zeros but keeps the first digit, then puts the point after it: "150000" gives
// "1.5" and "100" gives "1".
QString trimmedMantissa(const QString &digits, const QString &point)
{
    QString d = digits;
    while (d.size() > 1 && d.endsWith(u'0'))
        d.chop(1);
    return d.size() == 1 ? d : d.left(1) + point + d.mid(1);
}

// A blank for any value that is not negative; -0.0 also gets the blank, because x != 0 is false
// for it.
QString signBlank(double x) { return std::signbit(x) && x != 0 ? QString() : QString(" "); }

} // namespace

QString GeneralText(double x, const QString &point, int significant)
{
    if (std::isnan(x))
        return "NaN";
    if (std::isinf(x))
        return x < 0 ? "-Inf" : "Inf";
    if (x == 0)
        return "0";
    const detail::Significant s = detail::significantDigits(x, significant);
    const QString sign = x < 0 ? "-" : "";
    // With 15 digits, 1E15 has exponent 15 and takes the exponent form "1E+15". 0.00015 has
    // exponent -4 and stays fixed as "0.00015", while 0.0000015 (exponent -6) gives "1.5E-06".
    if (s.exponent >= significant || s.exponent < -4) {
        const QString e = QString::number(std::abs(s.exponent)).rightJustified(2, u'0');
        return sign + trimmedMantissa(s.digits, point) + (s.exponent < 0 ? "E-" : "E+") + e;
    }
    QString whole, fraction;
    if (s.exponent >= 0) {
        whole = s.digits.left(s.exponent + 1);
        fraction = s.digits.mid(s.exponent + 1);
    } else {
        whole = "0";
        fraction = QString(-s.exponent - 1, u'0') + s.digits;
    }
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    return sign + whole + (fraction.isEmpty() ? QString() : point + fraction);
}

QString CStr(double x) { return GeneralText(x, QLocale().decimalPoint()); }

QString Str(double x) { return signBlank(x) + GeneralText(x, "."); }

// A float widened to double shows its binary noise in 15 digits, so 0.1f would read
// 0.100000001490116; 7 digits give " .1"-free " 0.1".
QString Str(float x) { return signBlank(x) + GeneralText(double(x), ".", 7); }

QString Str(int x) { return Str(qint64(x)); }

QString Str(qint64 x) { return (x >= 0 ? " " : "") + QString::number(x); }

QString PrintForm(double x) { return signBlank(x) + GeneralText(x, QLocale().decimalPoint()) + " "; }

} // namespace runtime
