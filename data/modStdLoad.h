#pragma once
// Load display helpers: loads are stored as digit strings without separators and shown through a
// unit's display mask ("###.##", "#####", ...) or, for a time unit, as hours.minutes.seconds.tenths.

#include <QString>

#include <optional>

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

// A load is stored as five digits read as "###.##" under every mask with one point ("#.##",
// "###.#", "##.###" ...): the two conversions below carry it between the cell of such a mask and
// the row, so that the cell, the row and the computation read one number. Neither touches a time
// mask or a mask without a point. Under "###.##" both give their digits back unchanged.
//
// Whether a mask is a number with one point ("###.#"), as opposed to a time or a whole number.
bool MascheraDecimale(const QString &mask);
// Whether a mask with one point has the stored load's own places, three whole and two decimal
// ("###.##"): the cell's digits are the stored ones.
bool MascheraCanonica(const QString &mask);
// The stored digits for the digits of a cell (its whole places then its decimal places, as the
// cell's point reads them; fewer are read from the right): the whole part right-aligned into three
// places, the decimals into two ("0805" under "###.#" gives "08050"). Nothing when the number
// cannot be stored exactly (a fourth whole digit, a third decimal other than zero).
std::optional<QString> CaricoDaCella(const QString &digits, const QString &mask);
// The digits a cell of the mask shows of a stored load ("08050" under "###.#" gives "0805"): the
// whole part right-aligned into the mask's whole places, the decimals into its decimal places. A
// cell with fewer places shows the last whole digits and the first decimals, and then stores
// nothing unless edited (see RegoleRiga::applicaCarico); a new unit whose cell would show a load so
// empties it (RegoleRiga::applicaUnita).
QString CaricoNellaCella(const QString &stored, const QString &mask);

// The same with the mask read from the unit table on the catalogue's connection.
QString FormatByUM(const QString &load, const QString &unit);

} // namespace modStd
