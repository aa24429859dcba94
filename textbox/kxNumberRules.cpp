#include "kxNumberRules.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>
#include <cmath>

namespace kxRules {

// Empty integer and fraction parts count as zero, which is how stripLeadingZeros leaves the value
// 0.
bool Decimal::isZero() const
{
    for (QChar c : intDigits + fracDigits)
        if (c != u'0')
            return false;
    return true;
}

namespace {

// All-zero input gives an empty string, not "0"; callers read an empty integer part as zero.
QString stripLeadingZeros(const QString &digits)
{
    int i = 0;
    while (i < digits.size() && digits[i] == u'0')
        ++i;
    return digits.mid(i);
}

// Rounds to `places` decimals; halfEven chooses ties to the even neighbour, else away from zero.
Decimal roundTo(const Decimal &d, int places, bool halfEven)
{
    QString frac = d.fracDigits;
    // A fraction already short enough is only padded, e.g. 1,5 to two places gives 1,50.
    if (frac.size() <= places) {
        Decimal r = d;
        r.fracDigits = frac.leftJustified(places, u'0');
        return r;
    }
    // Whole and kept fraction digits are joined so that a carry can run from the decimals into the
    // whole part.
    QString kept = d.intDigits + frac.left(places);
    const QString rest = frac.mid(places);
    bool up = false;
    if (rest[0] > u'5') {
        up = true;
    } else if (rest[0] == u'5') {
        // A 5 followed only by zeros is an exact half; anything non-zero after it rounds up. Under
        // halfEven, 2,5 to no places gives 2 and 3,5 gives 4; an empty kept string (0,5) counts as
        // even and stays 0.
        const bool exactHalf = rest.mid(1).count(u'0') == rest.size() - 1;
        if (!exactHalf || !halfEven)
            up = true;
        else
            up = !kept.isEmpty() && (kept.back().digitValue() % 2 == 1);
    }
    if (up) {
        // Trailing 9s become 0 and the next digit is raised, or a 1 goes in front: 9,995 to two
        // places gives "1000", then 10,00.
        int i = kept.size() - 1;
        while (i >= 0 && kept[i] == u'9') {
            kept[i] = u'0';
            --i;
        }
        if (i >= 0)
            kept[i] = QChar(kept[i].unicode() + 1);
        else
            kept.prepend(u'1');
    }
    Decimal r;
    r.negative = d.negative;
    // The last `places` digits become the fraction again; stripping the whole part keeps the
    // Decimal rule of no leading zeros.
    r.intDigits = stripLeadingZeros(kept.left(kept.size() - places));
    r.fracDigits = kept.right(places);
    return r;
}

// Whole-number digits against a limit, both without leading zeros.
bool exceeds(const QString &digits, const QString &limit)
{
    // A longer string is the larger number; at equal length, string order matches numeric order
    // for ASCII digits. An empty string is below any limit.
    if (digits.size() != limit.size())
        return digits.size() > limit.size();
    return digits > limit;
}

Read toCurrency(const Decimal &d, Decimal &out)
{
    // The value is scaled by 10000 and checked against the signed 64-bit range, whose negative end
    // is one larger: 922337203685477,5807 scales to exactly the positive limit and passes.
    out = roundTo(d, 4, true);
    const QString scaled = stripLeadingZeros(out.intDigits + out.fracDigits);
    if (exceeds(scaled, d.negative ? QStringLiteral("9223372036854775808")
                                   : QStringLiteral("9223372036854775807")))
        return Read::Overflow;
    return Read::Ok;
}

Read toLong(const Decimal &d, Decimal &out)
{
    // 2147483647,5 is an exact half with an odd last digit, so it rounds to 2147483648 and
    // overflows unless negative.
    out = roundTo(d, 0, true);
    if (exceeds(out.intDigits, d.negative ? QStringLiteral("2147483648") : QStringLiteral("2147483647")))
        return Read::Overflow;
    return Read::Ok;
}

// A double keeps 15 significant digits, as its text form always did.
Read toDouble(const Decimal &d, Decimal &out)
{
    const QString plain = (d.intDigits.isEmpty() ? QStringLiteral("0") : d.intDigits) + u'.'
        + (d.fracDigits.isEmpty() ? QStringLiteral("0") : d.fracDigits);
    const double v = plain.toDouble();
    if (!std::isfinite(v))
        return Read::Overflow;
    // 14 decimals in scientific form give 15 significant digits. `all` is those digits, and
    // `point` is the exponent plus one. For example, 1234,5 gives point 4, whole "1234" and, after
    // zeros are chopped, fraction "5".
    const QString e = QString::number(v, 'e', 14); // d.dddddddddddddde+XX
    const int ePos = e.indexOf(u'e');
    const QString all = e.left(1) + e.mid(2, ePos - 2);
    const int point = e.mid(ePos + 1).toInt() + 1;
    out = Decimal{};
    out.negative = d.negative;
    // 0,05 has exponent -2, so point is -1 and the fraction becomes "0" plus the digits, "05...".
    if (point <= 0) {
        out.fracDigits = QString(-point, u'0') + all;
    } else if (point >= all.size()) {
        out.intDigits = all + QString(point - all.size(), u'0');
    } else {
        out.intDigits = all.left(point);
        out.fracDigits = all.mid(point);
    }
    out.intDigits = stripLeadingZeros(out.intDigits);
    while (out.fracDigits.endsWith(u'0'))
        out.fracDigits.chop(1);
    return Read::Ok;
}

} // namespace

std::optional<Decimal> parseNumber(const QString &text, bool pointLocale)
{
    const QChar decimalSep = pointLocale ? u'.' : u',';
    const QChar groupSep = pointLocale ? u',' : u'.';
    // Blanks are trimmed around the text and after the sign, so " - 1.234,5 " reads as negative
    // 1234,5.
    QString s = text.trimmed();
    Decimal d;
    if (s.startsWith(u'-') || s.startsWith(u'+')) {
        d.negative = s[0] == u'-';
        s = s.mid(1).trimmed();
    }
    bool inFraction = false, anyDigit = false;
    // Only ASCII digits count. Group separators are skipped anywhere in the whole part, with no
    // check for groups of three. A second decimal separator, a group separator among the decimals,
    // or any other character rejects the text.
    for (QChar c : s) {
        if (c.isDigit() && c.unicode() < 128) {
            (inFraction ? d.fracDigits : d.intDigits).append(c);
            anyDigit = true;
        } else if (c == decimalSep && !inFraction) {
            inFraction = true;
        } else if (c == groupSep && !inFraction) {
            continue;
        } else {
            return std::nullopt;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    d.intDigits = stripLeadingZeros(d.intDigits);
    return d;
}

KindValue readAsKind(int kind, const QString &text, bool pointLocale)
{
    KindValue r;
    const auto d = parseNumber(text, pointLocale);
    if (!d)
        return r;
    switch (kind) {
    case 1: r.status = toCurrency(*d, r.value); break;
    case 4: r.status = toLong(*d, r.value); break;
    default: r.status = toDouble(*d, r.value); break;
    }
    // A zero result loses its sign, so "-0", or -0,00001 as currency (rounded to 0,0000), reads as
    // plain zero.
    if (r.status == Read::Ok && r.value.isZero())
        r.value.negative = false;
    return r;
}

namespace {

struct NumberMask {
    QString prefix, suffix;
    bool hasPoint = false, grouping = false;
    int minInt = 0, fracMin = 0, fracMax = 0;
};

NumberMask parseMask(const QString &mask)
{
    NumberMask m;
    // The body runs from the first to the last of "#0.,"; text outside it is prefix or suffix, and
    // a mask without these characters is all prefix.
    const auto isBody = [](QChar c) { return c == u'#' || c == u'0' || c == u'.' || c == u','; };
    int first = 0;
    while (first < mask.size() && !isBody(mask[first]))
        ++first;
    int last = mask.size() - 1;
    while (last >= first && !isBody(mask[last]))
        --last;
    m.prefix = mask.left(first);
    m.suffix = mask.mid(last + 1);
    const QString body = mask.mid(first, last - first + 1);
    const int point = body.indexOf(u'.');
    m.hasPoint = point >= 0;
    const QString intSpec = m.hasPoint ? body.left(point) : body;
    const QString fracSpec = m.hasPoint ? body.mid(point + 1) : QString();
    m.grouping = intSpec.contains(u',');
    m.minInt = intSpec.count(u'0');
    // fracMax counts the placeholders after the point, and fracMin is the position of the last
    // "0": "0.0#" shows one or two decimals, "#,##0.00" exactly two.
    for (QChar c : fracSpec) {
        if (c == u'0' || c == u'#')
            ++m.fracMax;
        if (c == u'0')
            m.fracMin = m.fracMax;
    }
    return m;
}

QString group(const QString &digits)
{
    QString out;
    for (int i = 0; i < digits.size(); ++i) {
        // A "." goes before each digit that has a multiple of three digits after it: "1234567"
        // gives "1.234.567".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out.append(u'.');
        out.append(digits[i]);
    }
    return out;
}

} // namespace

QString formatNumber(const Decimal &value, const QString &mask)
{
    // An empty mask gives the general form: no grouping and no trailing decimal zeros, so 1234,50
    // shows as 1234,5.
    if (mask.isEmpty()) {
        QString frac = value.fracDigits;
        while (frac.endsWith(u'0'))
            frac.chop(1);
        QString s = value.intDigits.isEmpty() ? QStringLiteral("0") : value.intDigits;
        if (!frac.isEmpty())
            s += u',' + frac;
        return (value.negative && !value.isZero() ? QStringLiteral("-") : QString()) + s;
    }
    const NumberMask m = parseMask(mask);
    // Ties here go away from zero. For example, 1234,567 under "#,##0.00" becomes 1234,57 and is
    // laid as "1.234,57".
    const Decimal r = roundTo(value, m.fracMax, false);
    QString intPart = r.intDigits;
    if (intPart.size() < m.minInt)
        intPart = intPart.rightJustified(m.minInt, u'0');
    if (m.grouping)
        intPart = group(intPart);
    QString frac = r.fracDigits;
    while (frac.size() > m.fracMin && frac.endsWith(u'0'))
        frac.chop(1);
    QString s = m.prefix + intPart;
    if (m.hasPoint)
        s += u',' + frac;
    s += m.suffix;
    // The sign is tested on the rounded value, so -0,004 under "0.00" shows "0,00"; the minus goes
    // before the prefix.
    return (r.negative && !r.isZero() ? QStringLiteral("-") : QString()) + s;
}

QString layDigits(const QString &whole, const QString &fraction, bool negative, const QString &mask)
{
    const NumberMask m = parseMask(mask);
    // Decimals are padded to fracMin and zeros beyond it dropped, never rounded. The whole part is
    // grouped with its zeros in front, so "0012" and "5" under "#,##0.00" give "0.012,50". The
    // minus shows even for zero.
    QString frac = fraction.leftJustified(m.fracMin, u'0');
    while (frac.size() > m.fracMin && frac.endsWith(u'0'))
        frac.chop(1);
    QString s = m.prefix + (m.grouping ? group(whole) : whole);
    if (m.hasPoint)
        s += u',' + frac;
    s += m.suffix;
    return (negative ? QStringLiteral("-") : QString()) + s;
}

bool isCalendarDate(int day, int month, int year)
{
    // QDate::isValid alone allows years outside 1 to 9999.
    return year >= 1 && year <= 9999 && QDate::isValid(year, month, day);
}

namespace {

bool isDateMask(const QString &mask)
{
    // Either case counts; "m" alone does not, so a mask such as "mm" goes to the number path.
    for (QChar c : mask.toLower())
        if (c == u'd' || c == u'y' || c == u'h' || c == u'n' || c == u's')
            return true;
    return false;
}

// Reads a date as the Italian settings do: day, month, year (two-digit years 1930-2029), or ISO.
std::optional<QDate> parseDate(const QString &text)
{
    static const QRegularExpression dmy(QStringLiteral(R"(^\s*(\d{1,2})[/.\-](\d{1,2})[/.\-](\d{1,4})\b)"));
    static const QRegularExpression iso(QStringLiteral(R"(^\s*(\d{4})-(\d{1,2})-(\d{1,2})\b)"));
    int d = 0, m = 0, y = 0;
    // ISO is tried first. The day-month-year form takes "/", "." or "-" and a year of one to four
    // digits, and \b lets a time follow it. A one-digit year is windowed too: "5" becomes 2005.
    if (auto i = iso.match(text); i.hasMatch()) {
        y = i.captured(1).toInt(); m = i.captured(2).toInt(); d = i.captured(3).toInt();
    } else if (auto x = dmy.match(text); x.hasMatch()) {
        d = x.captured(1).toInt(); m = x.captured(2).toInt(); y = x.captured(3).toInt();
        if (x.captured(3).size() <= 2)
            y += y < 30 ? 2000 : 1900;
    } else {
        return std::nullopt;
    }
    if (!isCalendarDate(d, m, y))
        return std::nullopt;
    return QDate(y, m, d);
}

std::optional<QTime> parseTime(const QString &text)
{
    // The time must end the text and start it or follow a blank, so it may come after a date;
    // missing seconds read as 0.
    static const QRegularExpression hm(QStringLiteral(R"((?:^|\s)(\d{1,2})[.:](\d{1,2})(?:[.:](\d{1,2}))?\s*$)"));
    const auto x = hm.match(text);
    if (!x.hasMatch())
        return std::nullopt;
    const QTime t(x.captured(1).toInt(), x.captured(2).toInt(), x.captured(3).toInt());
    return t.isValid() ? std::optional<QTime>(t) : std::nullopt;
}

// Lays a date and time into a format of d, dd, m, mm, yy, yyyy, h, hh, n, nn, s, ss; "mm" right
// after an hour means minutes; every other character stands as written.
QString formatDateTime(const QDate &date, const QTime &time, const QString &mask)
{
    QString out;
    bool afterHour = false;
    // Letters are read in runs, ignoring case. One letter means no padding, two or more pad to two
    // digits, and a year run of three or more shows four digits.
    for (int i = 0; i < mask.size();) {
        const QChar c = mask[i].toLower();
        int run = 1;
        while (i + run < mask.size() && mask[i + run].toLower() == c)
            ++run;
        const auto two = [](int v, int width) { return QString::number(v).rightJustified(width, u'0'); };
        switch (c.unicode()) {
        case 'd': out += two(date.day(), qMin(run, 2)); break;
        case 'y': out += run >= 3 ? two(date.year(), 4) : two(date.year() % 100, 2); break;
        case 'h': out += two(time.hour(), qMin(run, 2)); afterHour = true; break;
        case 'n': out += two(time.minute(), qMin(run, 2)); break;
        case 's': out += two(time.second(), qMin(run, 2)); break;
        case 'm': out += afterHour ? two(time.minute(), qMin(run, 2)) : two(date.month(), qMin(run, 2)); break;
        default: out += mask.mid(i, run); break;
        }
        // Separators keep afterHour, so "hh:mm dd/mm" shows minutes and then month; other letters
        // are copied as written.
        if (c != u'h' && c.isLetter() && c != u'm')
            afterHour = false;
        i += run;
    }
    return out;
}

} // namespace

QString formatWithMask(const QString &text, const QString &mask)
{
    if (isDateMask(mask)) {
        const auto d = parseDate(text);
        const auto t = parseTime(text);
        // Whichever of date and time is found is laid out, and the missing one takes the fixed
        // date or midnight.
        if (d || t)
            return formatDateTime(d.value_or(QDate(1899, 12, 30)), t.value_or(QTime(0, 0)), mask);
        // A cleared time field is given 0: it shows midnight in its layout (00.00), not the bare 0.
        // Other numbers stay as written, so that a stored text the field cannot read is not lost.
        const bool timeOnly = !mask.contains(u'd', Qt::CaseInsensitive) && !mask.contains(u'y', Qt::CaseInsensitive);
        if (const auto n = parseNumber(text); timeOnly && n && n->isZero())
            return formatDateTime(QDate(1899, 12, 30), QTime(0, 0), mask);
        return text;
    }
    // A text parseNumber accepts never reaches the date reading below: "1.2.30" reads as 1230
    // because "." groups, so only dates written with "/" or "-" come out as dd/MM/yyyy.
    if (const auto n = parseNumber(text))
        return formatNumber(*n, mask);
    if (mask.isEmpty()) {
        if (const auto d = parseDate(text))
            return d->toString(QStringLiteral("dd/MM/yyyy"));
    }
    return text;
}

} // namespace kxRules
