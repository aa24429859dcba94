/*
 * Produces the decimal digits of a double's magnitude with std::to_chars in scientific form, so
 * the C locale has no say. significantDigits keeps a given number of significant digits.
 * fixedAscii rounds the 15-digit form half away from zero at a decimal place, and fixedDigits
 * copies its result into QStrings. parseDecimal reads such text back and decides by itself whether
 * an out-of-range text is too large or too small.
 */
#include "runtime/DecimalDigits.h"

#include "runtime/RuntimeError.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <algorithm>
#include <limits>

namespace runtime::detail {

Significant significantDigits(double x, int count)
{
    Significant s;
    x = std::fabs(x);
    // Zero and non-finite values give count zeros, exponent 0 and zero left true.
    if (x == 0 || !std::isfinite(x)) {
        s.digits = QString(count, u'0');
        return s;
    }
    char buffer[64];
    // A precision of count - 1 after the point gives count digits in all: 1234.5 with count 3 is
    // "1.23e+03", so digits "123" and exponent 3.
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

bool FixedAscii::isZero() const
{
    return whole.find_first_not_of('0') == std::string::npos && fraction.find_first_not_of('0') == std::string::npos;
}

FixedAscii fixedAscii(double x, int decimals)
{
    FixedAscii f;
    x = std::fabs(x);
    if (x == 0 || !std::isfinite(x)) {
        f.fraction.assign(std::size_t(decimals), '0');
        return f;
    }
    // The 15 significant digits d.dddddddddddddde±x.
    char buffer[64];
    const char *end = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 14).ptr;
    std::string digits;
    const char *p = buffer;
    for (; p != end && *p != 'e'; ++p)
        if (*p != '.')
            digits += *p;
    int exponent = 0;
    if (p != end) {
        const bool negative = p + 1 != end && p[1] == '-';
        // to_chars always writes the exponent's sign and from_chars takes no "+", so the number is
        // read after the sign and negated by hand.
        std::from_chars(p + 2, end, exponent);
        exponent = negative ? -exponent : exponent;
    }
    // E.g. 0.004 to 1 decimal: exponent -3 plus 1 is -2, every digit lies below the rounding
    // digit, and the result is zero.
    if (exponent + decimals < -1) {
        f.fraction.assign(std::size_t(decimals), '0');
        return f;
    }
    // Digit i weighs 10^(exponent - i); keep those down to 10^-decimals.
    const int keep = exponent + decimals + 1; // digits kept, may exceed the 15 known ones
    std::string kept = keep <= 0 ? std::string() : digits.substr(0, std::size_t(keep));
    if (keep > int(kept.size()))
        kept.append(std::size_t(keep) - kept.size(), '0');
    // With keep at 15 or more no known digit is dropped and nothing rounds; keep 0 makes the first
    // digit the deciding one, so 0.05 to 1 decimal gives 0.1.
    const bool roundUp = keep >= 0 && keep < int(digits.size()) && digits[std::size_t(keep)] >= '5';
    int wholeCount = exponent + 1; // digits of kept before the point
    if (roundUp) {
        int i = int(kept.size()) - 1;
        for (; i >= 0 && kept[std::size_t(i)] == '9'; --i)
            kept[std::size_t(i)] = '0';
        if (i >= 0) {
            ++kept[std::size_t(i)];
        } else {
            // All nines carry into a new digit: 9.99 to 1 decimal goes from "99" to "00" to "100",
            // now with two whole digits, so the result is 10.0.
            kept.insert(kept.begin(), '1');
            ++wholeCount;
        }
    }
    // Place the point: the whole part may be empty (value below 1), the fraction may need zeros in front.
    if (wholeCount > 0) {
        const std::size_t cut = std::min(std::size_t(wholeCount), kept.size());
        f.whole = kept.substr(0, cut);
        f.fraction = kept.substr(cut);
    } else {
        // E.g. 0.0123 to 4 decimals: wholeCount is -1, so one zero goes before "123", giving
        // "0123".
        f.fraction = std::string(std::size_t(-wholeCount), '0') + kept;
    }
    f.whole.erase(0, std::min(f.whole.find_first_not_of('0'), f.whole.size()));
    f.fraction.resize(std::size_t(decimals), '0');
    return f;
}

Fixed fixedDigits(double x, int decimals)
{
    const FixedAscii a = fixedAscii(x, decimals);
    return Fixed{QString::fromLatin1(a.whole.data(), qsizetype(a.whole.size())),
                 QString::fromLatin1(a.fraction.data(), qsizetype(a.fraction.size()))};
}

double parseDecimal(const std::string &number)
{
    const char *first = number.data();
    const char *last = first + number.size();
    const bool negative = first != last && *first == '-';
    // The sign is taken off by hand because from_chars accepts no leading "+".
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
        // E.g. "123.4e400" has 3 whole digits and magnitude 403, so it throws overflow; "1e-400"
        // has magnitude -399 and gives a zero.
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
        // The zero keeps the text's sign: "-1e-400" gives -0.0.
        return negative ? -0.0 : 0.0;
    }
    // Any other failure, such as text with no digits, gives 0; text after the number is not
    // examined.
    if (ec != std::errc())
        return 0;
    return negative ? -value : value;
}

} // namespace runtime::detail
