#pragma once
// As-you-type editing of date fields ("dd/mm/yyyy", kind 5) and time fields ("hh.mm", kind 6): the
// digits are kept as one string, corrected as they are typed and laid out with their separators.

#include "kxInputEngine.h"

// Corrects a digit string of a date and lays it out; an impossible complete date gives "".
KXTEXTBOX_EXPORT QString FormatDateDigits(const QString &digits);
// Corrects a digit string of a time and lays it out; five digits or more give "".
KXTEXTBOX_EXPORT QString FormatTimeDigits(const QString &digits);

// Key filter of a date (kind 5) or time (kind 6) field. A digit typed over a selection, whatever it
// holds, is that selection deleted (DateDeletion), then the digit typed at the caret the deletion
// left, so that the next digit follows it ("04" of 18/04/1991, then 0 and 5, is 18/05/1991).
KXTEXTBOX_EXPORT kxKeyOutcome DateKeyPress(int kind, const kxEdit &edit, int maxLength, qint16 keyAscii);
// Lays out again a text changed by other means, keeping the caret where it stands.
KXTEXTBOX_EXPORT kxChangeOutcome DateChange(int kind, const kxEdit &edit);
// What deleting `removed` characters of `before` from `from` leaves in a date or time field, whatever
// made the deletion (a key, a selection deleted or cut, a digit typed or digits pasted over it): the
// digits left laid out again as they stand, without the corrections of a digit typed, the caret where
// they were taken out.
KXTEXTBOX_EXPORT kxEdit DateDeletion(int kind, const QString &before, int from, int removed);

// A text pasted into a date (kind 5) or time (kind 6) field (edit: the field as the paste found it),
// blanks around it dropped: digits only go in at the caret as typed ones do, over a selection once
// it is deleted (DateDeletion, handed back as deletedFirst); a date written with separators, day
// first ("25/12/2003", "25.12.2003", "25-12-03", two-digit years as a date put into the field reads
// them) or year first ("2003-12-25"), or a time "9:05" or "9.05", is the field's whole new text;
// anything else, an impossible date included, is refused.
KXTEXTBOX_EXPORT kxPasteOutcome DatePaste(int kind, const kxEdit &edit, const QString &pasted);
