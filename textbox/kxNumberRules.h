#pragma once
// The few number and date conversions the control needs, with the Italian settings every window
// assumes (decimal ",", thousands "."): reading a text as a number, converting it to the value type
// of a field kind, and formatting with a display format such as "#,##0.00" or "dd/mm/yyyy".

#include "kxTextBoxGlobal.h"

#include <QString>
#include <optional>

namespace kxRules {

// A number as decimal digits: no exponent, no leading zeros in intDigits.
struct Decimal {
    bool negative = false;
    QString intDigits;
    QString fracDigits;
    bool isZero() const;
};

enum class Read { Ok, NotNumber, Overflow };

// Reads a number text: blanks around it, a leading sign, "." as thousands separator (skipped),
// "," as the decimal separator. With pointLocale the two separators change roles.
KXTEXTBOX_EXPORT std::optional<Decimal> parseNumber(const QString &text, bool pointLocale = false);

// Reads text as the value type of a number kind (1 currency, 2 and 3 double, 4 32-bit integer,
// halves to even) and gives back the converted value as digits.
struct KindValue {
    Read status = Read::NotNumber;
    Decimal value;
};
KXTEXTBOX_EXPORT KindValue readAsKind(int kind, const QString &text, bool pointLocale = false);

// Formats a number with a number format: "0" digit always shown, "#" digit when significant,
// "." decimal place, "," grouping; the result uses "," and "." (Italian).
KXTEXTBOX_EXPORT QString formatNumber(const Decimal &value, const QString &mask);

// Lays digits the user has as they stand, with the format's grouping, decimal places, prefix and
// suffix but none of its rounding or zeros in front: `whole` keeps the zeros it has in front, and an
// empty one shows no digit before the decimal separator. For a number being edited, whose places
// are the user's until the field is left. `fraction` holds no more places than the format shows.
KXTEXTBOX_EXPORT QString layDigits(const QString &whole, const QString &fraction, bool negative, const QString &mask);

// Formats any value text with a format, as the general format operation does: a number format for a
// number, a date or time format for a date or time, the text itself otherwise.
KXTEXTBOX_EXPORT QString formatWithMask(const QString &text, const QString &mask);

// True when day, month and year form a valid Gregorian date (years 1 to 9999).
KXTEXTBOX_EXPORT bool isCalendarDate(int day, int month, int year);

} // namespace kxRules
