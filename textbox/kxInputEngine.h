#pragma once
// What the input engines of the field kinds work on and what they hand back: pure values, so that
// every keystroke rule can be tested without a widget. The control applies an outcome in order:
// Change events raised before the write, the write of the text, the caret, the colour.

#include "kxTextBoxGlobal.h"

#include <QString>

// The inner text box as a key sees it.
struct kxEdit {
    QString text;
    int selStart = 0;  // characters before the caret
    int selLength = 0; // characters selected after it
};

// Result of a key filter.
struct kxKeyOutcome {
    qint16 keyAscii = 0;     // what the inner text box still receives; 0 = the key is consumed
    bool usedGuard = false;  // the filter handled the key: the reformat guard ends set
    int changesBefore = 0;   // Change events raised before the text is written
    bool write = false;      // the text becomes `text`
    QString text;
    int caret = -1;          // caret to place afterwards, -1 = where the write leaves it
    QString queuedKeys;      // characters typed later through posted key events
    // State of number fields after the key.
    bool isNegative = false;
    bool caretInDecimals = false;
    bool heldZero = false;   // the field still shows the zero it was given, to give way to a digit
    enum Colour { KeepColour, NegativeColour, FocusColour } colour = KeepColour;
};

// Result of a change handler run on a text changed by other means.
struct kxChangeOutcome {
    bool write = false;
    QString text;
    int caret = -1;
    bool isNegative = false;
};

// What a deletion the user made in a number field leaves: the text, the caret, and whether the field
// is edited or cleared.
struct kxNumberDeletion {
    QString text;
    int caret = 0;
    bool isNegative = false;
    // The zero of a cleared field: the next digit starts a new number, wherever the caret is put.
    bool cleared = false;
    // Cleared by a deletion among the decimals: the place where the deleted digit stood, at which a
    // digit typed goes back into the decimals (-1: none).
    int decimalsAt = -1;
    // Where a digit may go back in even in a full field: the caret of a deletion that kept the number
    // and took a digit of the whole part or the sign (-1: none). One that took nothing (the separator
    // alone, a point selected alone), or only decimals that come back as zeros, freed no place.
    int roomAt = -1;
};

// What a text pasted into a field that reads it becomes: refused (the field keeps its text), digits
// that go in at the caret as typed ones do, or the field's whole new text.
struct kxPasteOutcome {
    enum Kind { Refused, AtCaret, Whole } kind = Refused;
    QString text;
    bool isNegative = false; // a number field's sign after a whole paste
    // The selection was deleted first, as a deletion reads it: digits go in at the caret of what it
    // left, the text and caret here, instead of in place of the selection.
    bool deletedFirst = false;
    kxEdit deleted;
};
