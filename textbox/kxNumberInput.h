#pragma once
// As-you-type editing of the number kinds (1 currency, 2 quantity, 3 percentage, 4 integer): the
// value is kept unsigned and the sign shown through a flag; the decimal places are always shown.

#include "kxInputEngine.h"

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

// The key filter of a number field; isNegative is the field's present state. heldZero: the field
// shows the zero it was given (a cleared or zero value), which the first digit typed replaces
// wherever the caret stands; a sign typed first keeps it waiting, a separator goes on in its decimals.
KXTEXTBOX_EXPORT kxKeyOutcome NumericKeyPress(const kxNumberField &field, const kxEdit &edit,
                                              bool isNegative, qint16 keyAscii, bool heldZero = false);

// A text pasted into a number field (edit: the field as the paste found it) is read as the number it
// writes, the way the field reads typing: blanks around it dropped, a leading sign, the decimal
// comma, or a point where it cannot be a thousands group ("72.5", while "1.500" is fifteen hundred,
// as the field itself shows it). Anything else (a unit, a letter, blanks inside, more decimals than
// the field keeps, a value beyond its range or length) refuses the paste. Plain digits pasted beside
// digits the field keeps go in at the caret, as typed digits do; any other number replaces the
// field's number, keeping the sign it shows unless the paste writes one or replaces it.
KXTEXTBOX_EXPORT kxPasteOutcome NumericPaste(const kxNumberField &field, const kxEdit &edit,
                                             const QString &pasted, bool heldZero);

// Formats again a text changed by other means (Backspace, Delete, paste, a host's write), keeping the
// caret. previousText is the text before that change: it comes back when the new one overflows.
KXTEXTBOX_EXPORT kxChangeOutcome ReformatNumber(const kxNumberField &field, const kxEdit &edit,
                                                const QString &previousText);

// Display formats and set-up values of the number kinds.
KXTEXTBOX_EXPORT int DecimalCountOf(const QString &mask);
