#include "runtime/DecimalDigits.h"

#include "runtime/RuntimeError.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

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
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, count - 1).ptr;
    const QString text = QString::fromLatin1(buffer, end - buffer); // d.ddde±xx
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

double parseDecimal(const std::string &number)
{
    const char *first = number.data();
    const char *last = first + number.size();
    const bool negative = first != last && *first == '-';
    if (first != last && (*first == '-' || *first == '+'))
        ++first;
    double value = 0;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range) {
        // Out of range either way: the place of the first significant digit tells which.
        long long wholeDigits = 0, leadingZeros = 0;
        bool point = false, started = false;
        const char *p = first;
        for (; p != last && *p != 'e' && *p != 'E'; ++p) {
            if (*p == '.')
                point = true;
            else if (!point && (started || *p != '0'))
                started = true, ++wholeDigits;
            else if (point && !started && *p == '0')
                ++leadingZeros;
            else
                started = true;
        }
        long long magnitude = wholeDigits > 0 ? wholeDigits : -leadingZeros;
        if (p != last) {
            // The exponent saturates at the long range; adding it must saturate too.
            const long long exponent = std::strtoll(p + 1, nullptr, 10);
            if (exponent > 0 && magnitude > std::numeric_limits<long long>::max() - exponent)
                magnitude = std::numeric_limits<long long>::max();
            else if (exponent < 0 && magnitude < std::numeric_limits<long long>::min() - exponent)
                magnitude = std::numeric_limits<long long>::min();
            else
                magnitude += exponent;
        }
        if (magnitude > 0)
            throw RuntimeError::overflow();
        return negative ? -0.0 : 0.0;
    }
    if (ec != std::errc())
        return 0;
    return negative ? -value : value;
}

} // namespace runtime::detail
