#include "runtime/Val.h"

#include "runtime/DecimalDigits.h"
#include "runtime/RuntimeError.h"

#include <QLocale>

#include <string>

namespace runtime {

namespace {

bool isValBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Converts the collected ASCII number; a result beyond the double range is an overflow.
double toDouble(const std::string &number)
{
    if (number.empty())
        return 0;
    return detail::parseDecimal(number);
}

// Reads Val's number into ASCII: sign, digits, one point, then an exponent with its own sign.
std::string collectValNumber(const QString &text)
{
    std::string out;
    enum { Sign, Mantissa, ExponentSign, Exponent } state = Sign;
    bool point = false, digits = false;
    for (QChar c : text) {
        if (isValBlank(c))
            continue;
        if (state == Sign && (c == u'+' || c == u'-')) {
            out += char(c.unicode());
            state = Mantissa;
        } else if ((state == Sign || state == Mantissa) && isAsciiDigit(c)) {
            out += char(c.unicode());
            state = Mantissa;
            digits = true;
        } else if ((state == Sign || state == Mantissa) && c == u'.' && !point) {
            out += '.';
            state = Mantissa;
            point = true;
        } else if (state == Mantissa && digits && QString("EeDd").contains(c)) {
            out += 'e';
            state = ExponentSign;
        } else if (state == ExponentSign && (c == u'+' || c == u'-')) {
            out += char(c.unicode());
            state = Exponent;
        } else if ((state == ExponentSign || state == Exponent) && isAsciiDigit(c)) {
            out += char(c.unicode());
            state = Exponent;
        } else {
            break;
        }
    }
    if (!digits)
        return {};
    // A dangling exponent mark is ignored when the number is read, so "12E" and "12E+" read as 12.
    return out;
}

// The number as ASCII when the text reads wholly as a locale number, else empty.
std::string collectLocaleNumber(const QString &text)
{
    const QLocale locale;
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    const QString trimmed = text.trimmed();
    std::string out;
    int i = 0;
    const int n = int(trimmed.size());
    if (i < n && (trimmed[i] == u'+' || trimmed[i] == u'-')) {
        out += char(trimmed[i].unicode());
        ++i;
        while (i < n && trimmed[i].isSpace())
            ++i;
    }
    bool digits = false, point = false;
    for (; i < n; ++i) {
        const QChar c = trimmed[i];
        if (isAsciiDigit(c)) {
            out += char(c.unicode());
            digits = true;
        } else if (!point && trimmed.mid(i, decimal.size()) == decimal) {
            out += '.';
            point = true;
            i += int(decimal.size()) - 1;
        } else if (!point && !group.isEmpty() && trimmed.mid(i, group.size()) == group) {
            i += int(group.size()) - 1;
        } else {
            break;
        }
    }
    if (!digits)
        return {};
    if (i < n && (trimmed[i] == u'E' || trimmed[i] == u'e')) {
        out += 'e';
        ++i;
        if (i < n && (trimmed[i] == u'+' || trimmed[i] == u'-'))
            out += char(trimmed[i++].unicode());
        bool exponentDigits = false;
        for (; i < n && isAsciiDigit(trimmed[i]); ++i) {
            out += char(trimmed[i].unicode());
            exponentDigits = true;
        }
        if (!exponentDigits)
            return {};
    }
    return i == n ? out : std::string();
}

} // namespace

double Val(const QString &text) { return toDouble(collectValNumber(text)); }

bool IsNumeric(const QString &text) { return !collectLocaleNumber(text).empty(); }

double CDbl(const QString &text)
{
    // A plain run of digits, as most fields hold, reads as itself whatever the locale.
    if (const qsizetype n = text.size(); n > 0 && n <= 15) {
        qint64 value = 0;
        qsizetype i = 0;
        for (; i < n && isAsciiDigit(text[i]); ++i)
            value = value * 10 + (text[i].unicode() - u'0');
        if (i == n)
            return double(value);
    }
    const std::string number = collectLocaleNumber(text);
    if (number.empty())
        throw RuntimeError::typeMismatch();
    return toDouble(number);
}

} // namespace runtime
