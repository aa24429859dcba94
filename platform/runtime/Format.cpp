/*
 * Formats numbers, dates and variants under masks the way the run time's Format did. A number mask
 * splits at ";" into sections for positive, negative and zero values. Each section is tokenized
 * and laid out from fixedDigits with the locale's group separator and decimal point, while the
 * common all-digit masks take a shorter route through plainMask and formatPlain. A mask with date
 * letters and no placeholder is a date mask, read run by run against a QDateTime; a number under
 * it goes through SerialToDateTime, and a date under a number mask through DateTimeToSerial. The
 * QVariant overload chooses by type.
 */
#include "runtime/Format.h"

#include "runtime/Dates.h"
#include "runtime/DecimalDigits.h"
#include "runtime/NumberText.h"
#include "runtime/Val.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <optional>

namespace runtime {

namespace {

// One element of a mask: a format character or a literal text.
struct Token
{
    // Percent carries its "%" as text, so the layout code prints it like a literal.
    enum Kind { Zero, Hash, Point, Comma, Percent, Literal } kind;
    QString text;
    bool isDigit() const { return kind == Zero || kind == Hash; }
};

// Splits the mask at ";" outside quotes and escapes.
QStringList splitSections(const QString &mask)
{
    QStringList sections{QString()};
    bool quoted = false;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == u'"')
            quoted = !quoted;
        if (!quoted && c == u'\\' && i + 1 < mask.size()) {
            // An escaped pair stays whole, so "\;" remains a literal of its section: "0\;0;-0" has
            // two sections.
            sections.last() += c;
            sections.last() += mask[++i];
        } else if (!quoted && c == u';') {
            sections.append(QString());
        } else {
            // The quote characters themselves are kept, so that tokenize can find the literal.
            sections.last() += c;
        }
    }
    return sections;
}

QList<Token> tokenize(const QString &mask)
{
    QList<Token> tokens;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == u'"') {
            const qsizetype end = mask.indexOf(u'"', i + 1);
            // An unclosed quote runs to the end of the mask.
            const qsizetype stop = end < 0 ? mask.size() : end;
            tokens.append(Token{Token::Literal, mask.mid(i + 1, stop - i - 1)});
            i = stop;
        } else if (c == u'\\' && i + 1 < mask.size()) {
            tokens.append(Token{Token::Literal, QString(mask[++i])});
        } else if (c == u'0') {
            tokens.append(Token{Token::Zero, {}});
        } else if (c == u'#') {
            tokens.append(Token{Token::Hash, {}});
        } else if (c == u'.') {
            tokens.append(Token{Token::Point, {}});
        } else if (c == u',') {
            tokens.append(Token{Token::Comma, {}});
        } else if (c == u'%') {
            tokens.append(Token{Token::Percent, "%"});
        } else {
            tokens.append(Token{Token::Literal, QString(c)});
        }
    }
    return tokens;
}

QString grouped(const QString &digits, const QString &separator)
{
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A separator goes before each digit whose remaining count is a multiple of three: with "
        // " as the separator, "1234567" becomes "1 234 567".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += separator;
        out += digits[i];
    }
    return out;
}

// Lays the whole digits into the integer part of the mask, from the right: each placeholder takes
// one digit, the leftmost takes all that remain, literals stay where they stand.
QString layWhole(const QList<Token> &part, QString digits, const QString &groupSeparator)
{
    int firstDigit = -1, lastDigit = -1;
    bool group = false, inner = false;
    for (int i = 0; i < part.size(); ++i) {
        if (part[i].isDigit()) {
            if (firstDigit < 0)
                firstDigit = i;
            lastDigit = i;
        }
    }
    // Only tokens strictly between the first and last placeholder decide: a comma there turns
    // grouping on, and a literal there means the digits are placed one by one.
    for (int i = firstDigit + 1; firstDigit >= 0 && i < lastDigit; ++i) {
        group = group || part[i].kind == Token::Comma;
        inner = inner || part[i].kind == Token::Literal;
    }
    QString out;
    if (firstDigit < 0) { // no placeholder: the digits stand just before the decimal point
        for (const Token &t : part)
            out += t.kind == Token::Comma ? QString() : t.text;
        return out + digits;
    }
    if (!inner) {
        for (int i = 0; i < part.size(); ++i) {
            // All digits land as one block at the first placeholder, and the other placeholders
            // and inner commas print nothing, so "#,##0" shows 1234567 grouped by the locale's
            // separator.
            if (i == firstDigit)
                out += group ? grouped(digits, groupSeparator) : digits;
            else if ((i < firstDigit || i > lastDigit) && part[i].kind != Token::Comma)
                out += part[i].text;
        }
        return out;
    }
    // Walking from the right, "00-00" with "12345" builds "5", "45", "-45" and "3-45", then the
    // first placeholder takes the rest: "123-45". A hash with no digit left prints nothing.
    for (int i = int(part.size()) - 1; i >= 0; --i) {
        const Token &t = part[i];
        if (t.isDigit()) {
            if (i == firstDigit) {
                out.prepend(digits);
                digits.clear();
            } else if (!digits.isEmpty()) {
                out.prepend(digits.back());
                digits.chop(1);
            }
        } else if (t.kind != Token::Comma) {
            out.prepend(t.text);
        }
    }
    return out;
}

QString formatNumberSection(double x, const QList<Token> &tokens, bool withSign)
{
    const QLocale locale;
    qsizetype point = tokens.size();
    for (qsizetype i = 0; i < tokens.size(); ++i)
        if (tokens[i].kind == Token::Point) {
            point = i;
            break;
        }
    const QList<Token> whole = tokens.mid(0, point);
    const QList<Token> fraction = point < tokens.size() ? tokens.mid(point + 1) : QList<Token>();

    int minWhole = 0, decimals = 0, minDecimals = 0;
    bool seenZero = false;
    for (const Token &t : whole) {
        seenZero = seenZero || t.kind == Token::Zero;
        // Placeholders from the first "0" on set the minimum number of whole digits: "#,##0" needs
        // 1 and "0#" needs 2.
        minWhole += seenZero && t.isDigit() ? 1 : 0;
    }
    for (const Token &t : fraction) {
        if (t.isDigit())
            ++decimals;
        // minDecimals is the position of the last zero in the fraction: ".0#0#" gives 4 decimals,
        // of which at least 3 are shown.
        if (t.kind == Token::Zero)
            minDecimals = decimals;
    }
    // Each "%" multiplies by 100: "0%" shows 0.256 as "26%".
    for (const Token &t : tokens)
        if (t.kind == Token::Percent)
            x *= 100;

    const detail::Fixed fixed = detail::fixedDigits(x, decimals);
    QString wholeDigits = fixed.whole;
    if (wholeDigits.size() < minWhole)
        wholeDigits.prepend(QString(minWhole - wholeDigits.size(), u'0'));
    QString fractionDigits = fixed.fraction;
    // Trailing zeros past minDecimals are dropped: under "0.0#" the value 2 keeps one zero
    // decimal, and 1.25 keeps both digits.
    while (fractionDigits.size() > minDecimals && fractionDigits.endsWith(u'0'))
        fractionDigits.chop(1);

    QString out = layWhole(whole, wholeDigits, locale.groupSeparator());
    if (point < tokens.size()) {
        // The decimal point appears only when a fraction digit remains: "#.##" shows 3 as "3".
        if (!fractionDigits.isEmpty())
            out += locale.decimalPoint();
        qsizetype next = 0;
        for (const Token &t : fraction) {
            if (t.isDigit()) {
                if (next < fractionDigits.size())
                    out += fractionDigits[next++];
            } else if (t.kind == Token::Point) {
                // A second point in the fraction prints as a plain ".", not the locale's decimal
                // point.
                out += u'.';
            } else if (t.kind != Token::Comma) {
                out += t.text;
            }
        }
    }
    // Only the first section writes a sign, and never for a value that rounds to zero: -0.004
    // under "#,##0.00" shows no minus.
    if (withSign && x < 0 && !fixed.isZero())
        out.prepend(u'-');
    return out;
}

// Counts the run of the same letter (either case) starting at i.
int runLength(const QString &mask, qsizetype i)
{
    int n = 1;
    while (i + n < mask.size() && mask[i + n].toLower() == mask[i].toLower())
        ++n;
    return n;
}

// True when the date letter at i, an "m", stands for minutes: after an hour or before seconds.
bool isMinute(const QString &mask, qsizetype i, QChar previousLetter)
{
    // An "m" right after an hour run is minutes; otherwise the next date letter decides: "s" means
    // minutes, while d, y, h, n or no letter at all means month. So "hh:mm" and "mm:ss" give
    // minutes and "dd/mm/yyyy" gives months.
    if (previousLetter == u'h')
        return true;
    for (qsizetype j = i; j < mask.size(); ++j) {
        const QChar c = mask[j].toLower();
        if (c == u'm' || c == u'"' || c == u'\\')
            continue;
        if (QString("dyhn").contains(c))
            return false;
        if (c == u's')
            return true;
    }
    return false;
}

QString dateField(QChar letter, int n, const QDateTime &dt, bool minute)
{
    const QLocale locale;
    const QDate d = dt.date();
    const QTime t = dt.time();
    auto num = [](int v, int width) { return QString::number(v).rightJustified(width, u'0'); };
    switch (letter.unicode()) {
    case 'd':
        // One or two d's give the day padded to that width, three the short weekday name and more
        // the full name, both from the default QLocale.
        if (n <= 2)
            return num(d.day(), n);
        return n == 3 ? locale.dayName(d.dayOfWeek(), QLocale::ShortFormat) : locale.dayName(d.dayOfWeek());
    case 'm':
        if (minute)
            return num(t.minute(), qMin(n, 2));
        if (n <= 2)
            return num(d.month(), n);
        return n == 3 ? locale.monthName(d.month(), QLocale::ShortFormat) : locale.monthName(d.month());
    case 'y':
        // A single "y" is the day of the year, "yy" the year in two digits, and three or more the
        // four-digit year.
        if (n == 1)
            return QString::number(d.dayOfYear());
        return n == 2 ? num(d.year() % 100, 2) : num(d.year(), 4);
    case 'h':
        return num(t.hour(), qMin(n, 2));
    case 'n':
        return num(t.minute(), qMin(n, 2));
    case 's':
        return num(t.second(), qMin(n, 2));
    case 'w':
        // Qt counts Monday as 1 through Sunday as 7; this maps Sunday to 1, Monday to 2 and so on
        // up to Saturday as 7.
        return QString::number(d.dayOfWeek() % 7 + 1);
    }
    return {};
}

// Drops quoted texts and escaped characters, so their letters and digits don't count when a mask
// is classified.
QString stripQuoted(const QString &mask)
{
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        if (mask[i] == u'"')
            quoted = !quoted;
        else if (!quoted && mask[i] == u'\\')
            ++i;
        else if (!quoted)
            out += mask[i];
    }
    return out;
}

// The plain masks numbers are written with most ("0", "00", "#0", "#0.00", "######0.0"): hashes,
// at least one zero, then maybe a point and zeros. Laid directly, with what the tokens would give.
struct PlainMask
{
    int minWhole = 0;
    int decimals = 0;
};

std::optional<PlainMask> plainMask(const QString &mask)
{
    const qsizetype n = mask.size();
    qsizetype i = 0;
    // E.g. "#0.00" has one hash, minWhole 1 and decimals 2; "0." gives no decimals and so no
    // point, just as the tokens would.
    while (i < n && mask[i] == u'#')
        ++i;
    const qsizetype zeros = i;
    while (i < n && mask[i] == u'0')
        ++i;
    PlainMask m;
    m.minWhole = int(i - zeros);
    if (i < n && mask[i] == u'.') {
        const qsizetype first = ++i;
        while (i < n && mask[i] == u'0')
            ++i;
        m.decimals = int(i - first);
    }
    // A mask with no "0" before the point, or with anything after the zeros, such as "#.00" or
    // "0.#", takes the full path.
    if (m.minWhole == 0 || i != n)
        return std::nullopt;
    return m;
}

QString formatPlain(double x, const PlainMask &m)
{
    const detail::FixedAscii fixed = detail::fixedAscii(x, m.decimals);
    QString out;
    out.reserve(qsizetype(fixed.whole.size() + fixed.fraction.size()) + m.minWhole + 2);
    // No minus is written for a value that rounds to zero, as in formatNumberSection.
    if (x < 0 && !fixed.isZero())
        out += u'-';
    if (int(fixed.whole.size()) < m.minWhole)
        out += QString(m.minWhole - qsizetype(fixed.whole.size()), u'0');
    out += QLatin1StringView(fixed.whole.data(), qsizetype(fixed.whole.size()));
    if (m.decimals > 0) {
        out += QLocale().decimalPoint();
        out += QLatin1StringView(fixed.fraction.data(), qsizetype(fixed.fraction.size()));
    }
    return out;
}

} // namespace

bool IsDateMask(const QString &mask)
{
    const QString plain = stripQuoted(mask).toLower();
    // A placeholder outside quotes makes a number mask whose letters are literals, as in "0 days".
    if (plain.contains(u'0') || plain.contains(u'#'))
        return false;
    for (QChar c : plain)
        if (QString("dmyhnsw").contains(c))
            return true;
    return false;
}

namespace {

// A mask with hours, minutes or seconds and no day, year or weekday.
bool isTimeOnlyMask(const QString &mask)
{
    const QString plain = stripQuoted(mask).toLower();
    const auto has = [&plain](QStringView letters) {
        return std::any_of(plain.begin(), plain.end(), [letters](QChar c) { return letters.contains(c); });
    };
    // An "m" counts for neither side, since it can be month or minute: "mm:ss" is time only, while
    // "dd/mm" is not.
    return has(u"hns") && !has(u"dyw");
}

} // namespace

QString Format(double x, const QString &mask)
{
    // An empty mask, or a NaN or infinite value, gets CStr's text.
    if (mask.isEmpty() || !std::isfinite(x))
        return CStr(x);
    // A plain mask holds a "0", so it is never a date mask; trying it first skips splitting and
    // tokenizing.
    if (const std::optional<PlainMask> plain = plainMask(mask))
        return formatPlain(x, *plain);
    if (IsDateMask(mask)) {
        const QDateTime dt = SerialToDateTime(x);
        // A serial outside the years 100 to 9999 falls back to the number's own text.
        return dt.isValid() ? Format(dt, mask) : CStr(x);
    }
    const QStringList sections = splitSections(mask);
    // The negative section gets the magnitude and no sign: "0;(0)" shows -5 as "(5)".
    if (x < 0 && sections.size() > 1 && !sections[1].isEmpty())
        return formatNumberSection(-x, tokenize(sections[1]), false);
    // The zero section applies to an exact zero only; a value that merely rounds to zero uses the
    // first section.
    if (x == 0 && sections.size() > 2 && !sections[2].isEmpty())
        return formatNumberSection(x, tokenize(sections[2]), false);
    return formatNumberSection(x, tokenize(sections[0]), true);
}

QString Format(const QDateTime &dt, const QString &mask)
{
    if (!IsDateMask(mask)) {
        // An empty mask gives dd/mm/yyyy, plus " HH:mm:ss" when the time isn't midnight; a number
        // mask formats the serial, so 01/01/1900 12:00 under "0.00" shows 2.50 with the locale's
        // decimal point.
        if (mask.isEmpty()) {
            const QString date = DateText(dt.date());
            return dt.time() == QTime(0, 0) ? date : date + dt.time().toString(" HH:mm:ss");
        }
        return Format(DateTimeToSerial(dt), mask);
    }
    QString out;
    QChar previousLetter;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        const QChar lower = c.toLower();
        if (c == u'"') {
            const qsizetype end = mask.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? mask.size() : end;
            out += mask.mid(i + 1, stop - i - 1);
            i = stop;
        } else if (c == u'\\' && i + 1 < mask.size()) {
            out += mask[++i];
        } else if (QString("dmyhnsw").contains(lower)) {
            const int n = runLength(mask, i);
            // isMinute looks ahead from the end of the run and is given the letter of the run
            // before.
            out += dateField(lower, n, dt, lower == u'm' && isMinute(mask, i + n, previousLetter));
            previousLetter = lower;
            i += n - 1;
        } else {
            out += c; // "/" and ":" are the Italian date and time separators themselves
        }
    }
    return out;
}

QString Format(const QDate &date, const QString &mask) { return Format(QDateTime(date, QTime(0, 0)), mask); }

// A time alone sits on the zero date, so day letters in the mask show 30/12/1899.
QString Format(const QTime &time, const QString &mask) { return Format(QDateTime(ZeroDate(), time), mask); }

QString Format(const QVariant &value, const QString &mask)
{
    // An invalid or null value gives an empty text.
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDate:
        return Format(value.toDate(), mask);
    case QMetaType::QDateTime:
        return Format(value.toDateTime(), mask);
    case QMetaType::QTime:
        return Format(value.toTime(), mask);
    case QMetaType::Bool:
        // True is written as -1, the value the run time gave it.
        return Format(value.toBool() ? -1.0 : 0.0, mask);
    case QMetaType::QString: {
        const QString text = value.toString();
        // With a date mask a text that reads as a date or time is one ("08.30" is no number then);
        // under a mask of the time alone "1.10" is ten past one before it is the first of October.
        if (IsDateMask(mask) && isTimeOnlyMask(mask) && ToTime(text).isValid())
            return Format(ToTime(text), mask);
        if (IsDateMask(mask) && IsDate(text))
            return Format(ToDateTime(text), mask);
        if (IsDateMask(mask) && ToTime(text).isValid())
            return Format(ToTime(text), mask);
        if (IsNumeric(text))
            return Format(CDbl(text), mask);
        if (IsDate(text))
            return Format(ToDateTime(text), mask);
        const QTime time = ToTime(text);
        // A text that reads as no time, date or number comes back unchanged, and the mask is
        // ignored.
        return time.isValid() ? Format(time, mask) : text;
    }
    default:
        break;
    }
    bool ok = false;
    const double x = value.toDouble(&ok);
    // Any other type is formatted through its number, or shown as its own text when it has none.
    return ok ? Format(x, mask) : value.toString();
}

} // namespace runtime
