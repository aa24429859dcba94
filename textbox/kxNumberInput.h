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

// The key filter of a number field; isNegative and caretInDecimals are the field's present state.
KXTEXTBOX_EXPORT kxKeyOutcome NumericKeyPress(const kxNumberField &field, const kxEdit &edit,
                                              bool isNegative, qint16 keyAscii);

// Formats again a text changed by other means (Backspace, Delete, paste, a host's write), keeping the
// caret. previousText is the text before that change: it comes back when the new one overflows.
KXTEXTBOX_EXPORT kxChangeOutcome ReformatNumber(const kxNumberField &field, const kxEdit &edit,
                                                const QString &previousText);

// Display formats and set-up values of the number kinds.
KXTEXTBOX_EXPORT int DecimalCountOf(const QString &mask);
