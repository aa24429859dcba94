#pragma once
// Dates as the run time kept them: a day count from the zero date 30/12/1899, texts read and
// written in the Italian way (day, month, year).

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace runtime {

QDate ZeroDate();                            // 30/12/1899, the date value 0
double DateToSerial(const QDate &date);      // days since the zero date (an invalid date counts as 0)
double DateTimeToSerial(const QDateTime &dt);// days since the zero date, the time as the fraction
QDateTime SerialToDateTime(double serial);   // the inverse; invalid outside the years 100 to 9999
bool IsDate(const QString &text);            // ToDate would read a date: d/m/y, d-m-y, d.m.y, d/m, yyyy-mm-dd
// A whole date as a "dd/mm/yyyy" field shows one: day, month and a four-digit year, a real day.
// IsDate also takes the half-typed "15/05/2" (2002), "15/05/202" (year 202) and "15/05" (this year).
bool IsFullDate(const QString &text);
QDate ToDate(const QString &text);           // the date the text reads as (time of day dropped), else ZeroDate()
QDateTime ToDateTime(const QString &text); // the same with the time of day written after the date
QTime ToTime(const QString &text);           // "h:mm[:ss]" or "h.mm[.ss]"; invalid when the text reads as no time
QString DateText(const QDate &date);         // "dd/mm/yyyy" (an invalid date as the zero date)

} // namespace runtime
