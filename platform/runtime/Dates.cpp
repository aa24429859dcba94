/*
 * Converts between typed date texts, QDate and QDateTime values, and serial numbers that count
 * days from 30/12/1899 with the time of day as the fraction. readDateTime is the one date reader.
 * It tries the d/m/yyyy scan first, then yyyy-mm-dd, then day-month with an optional year and
 * time. The public date readers build on its result and fall back to the zero date when they must
 * return a value.
 */
#include "runtime/Dates.h"

#include <QRegularExpression>

#include <cmath>

namespace runtime {

namespace {

// A two-digit year belongs to 1930-2029, as the run time's window had it.
int fullYear(const QString &year)
{
    const int y = year.toInt();
    if (year.size() > 2)
        return y;
    // E.g. "29" gives 2029 and "30" gives 1930, while "202" has three digits and stays 202.
    return y < 30 ? 2000 + y : 1900 + y;
}

// The time of day written after a date ("h:mm[:ss]" or "h.mm[.ss]"); midnight when none.
QTime timeOfDay(const QString &written)
{
    if (written.isEmpty())
        return QTime(0, 0);
    static const QRegularExpression hm(R"(^(\d{1,2})[:.](\d{2})(?:[:.](\d{2}))?$)");
    const QRegularExpressionMatch m = hm.match(written);
    const QTime t = m.hasMatch() ? QTime(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()) : QTime();
    // An hour or minute out of range, as in "25:00", makes an invalid QTime, which is read as
    // midnight rather than failing the date.
    return t.isValid() ? t : QTime(0, 0);
}

// "d/m/yyyy", one or two digits for the day and the month, as dates are mostly typed: read
// without a pattern. False for any other text.
bool slashDate(QStringView t, int &day, int &month, int &year)
{
    int values[3] = {0, 0, 0};
    int part = 0, digits = 0;
    // A slash counts only after one or two digits and at most twice, so "1//2024" and "123/1/2024"
    // are refused; the digits accumulate per part, so "5/12/2024" gives 5, 12, 2024.
    for (const QChar c : t) {
        if (c >= u'0' && c <= u'9') {
            values[part] = values[part] * 10 + (c.unicode() - u'0');
            ++digits;
        } else if (c == u'/' && part < 2 && digits >= 1 && digits <= 2) {
            ++part;
            digits = 0;
        } else {
            return false;
        }
    }
    // The year needs exactly four digits, so "5/12/24" falls through to the general pattern.
    if (part != 2 || digits != 4)
        return false;
    day = values[0];
    month = values[1];
    year = values[2];
    return true;
}

QDateTime readDateTime(const QString &text)
{
    const QString t = text.trimmed();
    int d = 0, mo = 0, y = 0;
    // QDate turns an impossible day such as 31/02/2024 into an invalid date, and a four-digit year
    // below 100, as in "0050", is refused.
    if (slashDate(t, d, mo, y))
        return y < 100 ? QDateTime() : QDateTime(QDate(y, mo, d), QTime(0, 0));
    static const QRegularExpression iso(R"(^(\d{4})-(\d{1,2})-(\d{1,2})(?:[ T](\d{1,2}:\d{2}(?::\d{2})?)?.*)?$)");
    // The backreference makes both separators the same, so "15/05-2024" is refused; a missing year
    // means the current one.
    static const QRegularExpression dmy(R"(^(\d{1,2})([/.\- ])(\d{1,2})(?:\2(\d{1,4}))?(?: +(\d{1,2}[:.]\d{2}(?:[:.]\d{2})?))?$)");
    QRegularExpressionMatch m = iso.match(t);
    if (m.hasMatch())
        return QDateTime(QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()),
                         timeOfDay(m.captured(4)));
    m = dmy.match(t);
    if (!m.hasMatch())
        return {};
    const int year = m.captured(4).isEmpty() ? QDate::currentDate().year() : fullYear(m.captured(4));
    if (year < 100 || year > 9999)
        return {};
    return QDateTime(QDate(year, m.captured(3).toInt(), m.captured(1).toInt()), timeOfDay(m.captured(5)));
}

QDate readDate(const QString &text)
{
    return readDateTime(text).date();
}

} // namespace

QDate ZeroDate() { return QDate(1899, 12, 30); }

double DateToSerial(const QDate &date) { return date.isValid() ? double(ZeroDate().daysTo(date)) : 0; }

double DateTimeToSerial(const QDateTime &dt)
{
    // E.g. 29/12/1899 06:00 is day -1 and a quarter, stored as -1.25; SerialToDateTime reads the
    // fraction back with fabs.
    const double days = DateToSerial(dt.date());
    const double fraction = dt.time().isValid() ? dt.time().msecsSinceStartOfDay() / 86400000.0 : 0;
    // Before the zero date the fraction still counts forward from midnight.
    return days < 0 ? days - fraction : days + fraction;
}

QDateTime SerialToDateTime(double serial)
{
    if (!std::isfinite(serial))
        return {};
    const double days = std::trunc(serial);
    // 3000000 days is about 8200 years, which lies past the years 100 to 9999 in either direction,
    // and the bound keeps the qint64 conversion and addDays in range.
    if (std::fabs(days) > 3000000)
        return {};
    const QDate date = ZeroDate().addDays(qint64(days));
    if (date.year() < 100 || date.year() > 9999)
        return {};
    // A fraction just below 1 can round to 86400000 ms; the clamp holds it at 23:59:59.999 instead
    // of letting addMSecs wrap it to midnight.
    const qint64 msecs = qint64(std::llround(std::fabs(serial - days) * 86400000.0));
    return QDateTime(date, QTime(0, 0).addMSecs(int(std::min<qint64>(msecs, 86399999))));
}

bool IsDate(const QString &text) { return readDate(text).isValid(); }

bool IsFullDate(const QString &text)
{
    int day = 0, month = 0, year = 0;
    // The text needs the strict shape and a real day: "31/02/2024" passes slashDate but not
    // IsDate.
    return slashDate(text.trimmed(), day, month, year) && IsDate(text);
}

QDate ToDate(const QString &text)
{
    const QDate date = readDate(text);
    return date.isValid() ? date : ZeroDate();
}

QDateTime ToDateTime(const QString &text)
{
    const QDateTime dt = readDateTime(text);
    return dt.date().isValid() ? dt : QDateTime(ZeroDate(), QTime(0, 0));
}

QTime ToTime(const QString &text)
{
    // Unlike timeOfDay, minutes may have one digit ("1.5" is 01:05) and the separator must repeat;
    // QTime makes "25:00" invalid.
    static const QRegularExpression hm(R"(^(\d{1,2})([:.])(\d{1,2})(?:\2(\d{1,2}))?$)");
    const QRegularExpressionMatch m = hm.match(text.trimmed());
    if (!m.hasMatch())
        return {};
    return QTime(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
}

QString DateText(const QDate &date) { return (date.isValid() ? date : ZeroDate()).toString("dd/MM/yyyy"); }

} // namespace runtime
