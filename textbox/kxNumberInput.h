#pragma once
// As-you-type editing of the number kinds (1 currency, 2 quantity, 3 percentage, 4 integer): the
// value is kept unsigned and the sign shown through a flag; the decimal places are always shown.

#include "kxInputEngine.h"

#include <optional>

struct kxNumberField {
    int kind = 1;
    QString mask;          // display format, e.g. "#,##0.00"
    int decimalCount = 0;  // decimal places of the format
    int maxLength = 0;     // length limit of the inner text box
    bool pointLocale = false;
    QString allowedChars;  // "0123456789,-" or "0123456789-"
};

// A displayed number as plain digits with at most one decimal comma and at most decimalCount decimals;
// a text without comma is taken to end with its decimal places. The sign is dropped.
KXTEXTBOX_EXPORT QString NormalizeNumber(const QString &text, int decimalCount, bool pointLocale);

// Whether a number text shows the value zero (no digit but 0), whatever its sign and places.
KXTEXTBOX_EXPORT bool ShowsZero(const QString &text);

// The number a field's text holds, in its usual form: no zeros in front but the one of a number below
// one, points between groups of three, every decimal place, a sign only for a number other than zero.
// What the field shows once it is left, and what its length is measured by: the zeros a deletion
// kept in front give way to the digits typed.
KXTEXTBOX_EXPORT QString UsualNumberText(const kxNumberField &field, const QString &text);

// The key filter of a number field; isNegative is the field's present state. heldZero: the field
// shows the zero it was cleared to (given a cleared or zero value, or its whole value deleted), which
// the first digit typed replaces wherever the caret stands, but right after the separator: there the
// digit goes into the decimals, as after a separator typed, and so it does at decimalsAt, the place
// a deletion among the decimals left (kxNumberDeletion). A sign typed first keeps the zero waiting,
// a separator goes on in its decimals. A digit is refused where the field is full: the number it
// holds takes the field's length but one, or the digit would make it longer than the field; but at
// roomAt, the place a deletion left, the digit deleted goes back in as long as the number fits. A
// sign is refused where the field has no room for it. A digit typed over a selection, whatever it
// holds, is that selection deleted (NumberDeletion), then the digit typed at the caret the deletion
// left, as a key would find it there; refused there, nothing changes.
KXTEXTBOX_EXPORT kxKeyOutcome NumericKeyPress(const kxNumberField &field, const kxEdit &edit,
                                              bool isNegative, qint16 keyAscii, bool heldZero = false,
                                              int decimalsAt = -1, int roomAt = -1);

// A number as a coach copies it from elsewhere, read whatever holds it (a number field, a load
// cell): blanks around it dropped, then an optional sign, the whole part and the decimals. The
// decimal separator of the settings (pointLocale: "." instead of ",") splits them; the other
// separator groups thousands ("1.500" is fifteen hundred, "1.234.567,5"), unless it stands once
// where it cannot group them: then it is the decimal one, as a typed point is ("72.5"; "0.500" is
// 0,5 and "0.050" 0,05, a first group of zeros grouping nothing). ok is false for anything else: a
// unit, a letter, blanks inside, two decimal separators, groups not of three, no digit.
struct kxPastedNumber {
    bool ok = false;
    bool hasSign = false;     // a leading "+" or "-" was written
    bool negative = false;    // it was "-"
    bool plainDigits = false; // digits only: no sign, no separator
    QString whole;            // digits of the whole part, thousands separators dropped (may be empty)
    QString decimals;         // digits after the decimal separator (may be empty)
};
KXTEXTBOX_EXPORT kxPastedNumber ReadPastedNumber(const QString &pasted, bool pointLocale);

// A text pasted into a number field (edit: the field as the paste found it) is the number
// ReadPastedNumber reads in it. A paste it cannot read, or holding more decimals than the field
// keeps, or a value beyond its range or length, is refused; blanks alone delete the selection, as an
// empty paste does, and are refused where nothing is selected. Plain digits pasted beside digits the
// field keeps go in at the caret, as typed digits do (into the decimals of a held zero with the caret
// right after its separator, or at decimalsAt, too), as many of the first ones as leave the number
// within the field's length (none: refused); any other number replaces the field's number,
// keeping the sign it shows unless the paste writes one or replaces it. A number pasted over a
// selection is that selection deleted first (NumberDeletion), then pasted into what that left.
KXTEXTBOX_EXPORT kxPasteOutcome NumericPaste(const kxNumberField &field, const kxEdit &edit,
                                             const QString &pasted, bool heldZero, int decimalsAt = -1);

// What typing `digits` one after another into the field as `edit` finds it leaves (its selection
// taken by the first), with the caret after the last; none where a digit is refused, so that typing
// does not take them all.
KXTEXTBOX_EXPORT std::optional<kxEdit> NumberDigitsTyped(const kxNumberField &field, const kxEdit &edit,
                                                          bool isNegative, bool heldZero, int decimalsAt, int roomAt,
                                                          const QString &digits);

// Formats again a text changed by other means (Backspace, Delete, paste, a host's write), keeping the
// caret. previousText is the text before that change: it comes back when the new one overflows.
KXTEXTBOX_EXPORT kxChangeOutcome ReformatNumber(const kxNumberField &field, const kxEdit &edit,
                                                const QString &previousText);

// Display formats and set-up values of the number kinds.
KXTEXTBOX_EXPORT int DecimalCountOf(const QString &mask);
