#pragma once
// Load display helpers: loads are stored as digit strings without separators and shown through a
// unit's display mask ("###.##", "#####", ...) or, for a time unit, as hours.minutes.seconds.tenths.

#include <QString>

namespace modStd {

// The text without any ".", "," or ":".
QString StripSeparators(const QString &text);

// The text without any ".".
QString RemoveDots(const QString &text);

// The leading number of the text once its points are removed: "1.234" gives 1234, "0,75" gives 0.
double ValNoDots(const QString &text);

// Lays the digit string into the mask: every character of the mask other than "." takes the next
// digit. The digits are first cut or padded with zeros to the mask's digit count, and the caller's
// string receives that form too ("5" with "###" becomes "005" and shows 005).
QString FormatByMask(QString &digits, const QString &mask);

// The display of a load in a unit whose display mask is known ("###.##" when the unit is unknown):
// a unit beginning with "T" shows H.MM.SS.T, a mask without "." the mask's length of last digits,
// any other mask three digits, ".", two digits. The load is padded to six digits first.
QString FormatByUMMask(const QString &load, const QString &unit, const QString &mask);

// How many last digits of a load FormatByUMMask shows: six for a time, five under a mask with a
// ".", the mask's length under any other.
int CifreTenute(const QString &unit, const QString &mask);

// The same with the mask read from the unit table on the catalogue's connection.
QString FormatByUM(const QString &load, const QString &unit);

} // namespace modStd
