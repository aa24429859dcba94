#pragma once
// The Format operation: numbers laid into masks of "0" (digit always shown), "#" (digit shown when
// significant), "." (decimal separator) and "," (thousands grouping), and dates into masks of
// d, m, y, h, n (minutes; m after h) and s, with the default locale's separators.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

namespace runtime {

// The number in the mask, rounded to the mask's decimals halves away from zero; "-" in front of a
// negative value that does not round to zero; sections "positive;negative;zero" as given; an empty
// mask gives CStr. Literal text, "\x" and "..." quoting and "%" (times 100) are kept.
QString Format(double x, const QString &mask);

QString Format(const QDateTime &dt, const QString &mask); // dd/mm/yyyy, yyyy-mm-dd, hh.mm ...
QString Format(const QDate &date, const QString &mask);   // the date at midnight
QString Format(const QTime &time, const QString &mask);   // the time on the zero date

// A value of any kind: numbers and numeric texts (locale rules) by their number, dates, times and
// texts that read as a date by their date; any other text unchanged; an empty value gives "".
QString Format(const QVariant &value, const QString &mask);

bool IsDateMask(const QString &mask); // the mask lays out a date or time rather than a number

} // namespace runtime
