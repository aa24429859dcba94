#pragma once
// What a deletion the user makes in a number field leaves, and what the digits it leaves mean: one
// reading, used wherever characters are taken out of a number (a key, a selection deleted or cut, a
// digit typed or a number pasted over any selection, which is that selection deleted first).

#include "kxNumberInput.h"

// How a deletion in a number field was made: by a key at the caret, the caret standing after what
// went (Backspace) or before it (Delete), or over a selection (deleted, cut, an empty paste).
enum class kxDeletionBy { Backspace, Delete, Selection };

// The number the digits left by taking `removed` characters out of `before` from `from` make, read as
// plain characters (grouping points and the sign are no digits):
// - where the run leaves the decimal separator, each digit stays in its part;
// - where it takes the separator with every digit after it, the digits before it are the whole part
//   and the decimals are zero ("78,500" without ",500" is 78; "12.345,67" without "345,67" is 12);
// - where it takes the separator with every digit before it, the digits after it stay in their
//   decimal places ("0,50" without "0," is 0,50; "12,34" without "12,3" is 0,04);
// - where it leaves digits on both sides, the separator comes back before the last decimal places of
//   the digits left ("12,34" without ",3" is 1,24), and digits no more than those places are all
//   decimals ("78,500" without "8,5" is 0,700): a deletion never makes the number longer.
// The decimal places are those the text showed: every place of a number field, as many as a load
// cell keeps ("080.5" without "080." is 0,5: decimals as it showed them, no more than the field's).
struct kxDigitsLeft {
    QString whole;    // the digits of the whole part, zeros in front kept (may be empty)
    QString decimals; // the digits of the decimals, no more than the field's places
    bool negative = false;
};
KXTEXTBOX_EXPORT kxDigitsLeft ReadDigitsLeft(const kxNumberField &field, const QString &before, int from,
                                             int removed);

// A deletion the user made in a number field: `before` is the text it was made in, `removed`
// characters taken out from `from`. The text is read as plain characters (ReadDigitsLeft):
// - a grouping point is layout only: Backspace just after it or Delete just before it takes the
//   digit beyond it; a selection of nothing but a point holds no digit, and nothing changes;
// - the decimal separator alone is never deleted: nothing changes;
// - the digits that follow a deleted one keep their places, zeros in front included ("6.000", its 6
//   deleted, shows 000; "1.050" shows 050), so that a digit typed at the caret takes the deleted
//   one's place; a whole part left with no digit shows its zero, the caret after it ("0,500", its 0
//   deleted, shows 0,500, and 3 typed there is 3,500);
// - the caret stays where the digit was deleted, in the whole part or among the decimals;
// - a sign the deletion left stays.
// A deletion that leaves the zero of no digit the user wrote clears the field instead: the number
// deleted whole, every digit of its whole part deleted, or the last digit other than zero of a number
// below one ("0,5" with its 5 deleted; "-0,5" keeps its sign). A digit of the whole part kept ("10",
// its 1 deleted, shows 0) is the user's, not a cleared zero.
KXTEXTBOX_EXPORT kxNumberDeletion NumberDeletion(const kxNumberField &field, const QString &before, int from,
                                                 int removed, kxDeletionBy by);

// The caret place in the number text `after` (the text `before` laid anew) with as many digits after
// it as `before` has after `caret`: right after the digit before them (before a point that follows
// it), or before the first digit when there is none.
KXTEXTBOX_EXPORT int CaretKeepingDigitsAfter(const kxNumberField &field, const QString &before, int caret,
                                             const QString &after);
