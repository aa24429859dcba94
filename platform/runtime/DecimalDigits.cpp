#include "runtime/DecimalDigits.h"

#include <cmath>
#include <cstdio>

namespace runtime::detail {

Significant significantDigits(double x, int count)
{
    Significant s;
    x = std::fabs(x);
    if (x == 0 || !std::isfinite(x)) {
        s.digits = QString(count, u'0');
        return s;
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", count - 1, x); // d.ddde±xx
    const QString text = QString::fromLatin1(buffer);
    const qsizetype e = text.indexOf(u'e');
    s.digits = text.left(e).remove(u'.');
    s.exponent = text.mid(e + 1).toInt();
    s.zero = false;
    return s;
}

bool Fixed::isZero() const
{
    for (QChar c : whole + fraction)
        if (c != u'0')
            return false;
    return true;
}

Fixed fixedDigits(double x, int decimals)
{
    Fixed f;
    const Significant s = significantDigits(x, 15);
    if (s.zero || s.exponent + decimals < -1) {
        f.fraction = QString(decimals, u'0');
        return f;
    }
    // Digit i of s.digits weighs 10^(exponent - i); keep those down to 10^-decimals.
    const int keep = s.exponent + decimals + 1; // digits kept, may exceed the 15 known ones
    QString kept = keep <= 0 ? QString() : s.digits.left(keep);
    if (keep > kept.size())
        kept += QString(keep - kept.size(), u'0');
    const bool roundUp = keep >= 0 && keep < s.digits.size() && s.digits[keep] >= u'5';
    int wholeCount = s.exponent + 1; // digits of kept before the point
    if (roundUp) {
        int i = int(kept.size()) - 1;
        for (; i >= 0 && kept[i] == u'9'; --i)
            kept[i] = u'0';
        if (i >= 0) {
            kept[i] = QChar(kept[i].unicode() + 1);
        } else {
            kept.prepend(u'1');
            ++wholeCount;
        }
    }
    // Place the point: the whole part may be empty (value below 1), the fraction may need zeros in front.
    if (wholeCount > 0) {
        f.whole = kept.left(wholeCount);
        f.fraction = kept.mid(wholeCount);
    } else {
        f.fraction = QString(-wholeCount, u'0') + kept;
    }
    while (f.whole.startsWith(u'0'))
        f.whole.remove(0, 1);
    f.fraction = f.fraction.left(decimals);
    if (f.fraction.size() < decimals)
        f.fraction += QString(decimals - f.fraction.size(), u'0');
    return f;
}

} // namespace runtime::detail
