#pragma once
// As-you-type editing of date fields ("dd/mm/yyyy", kind 5) and time fields ("hh.mm", kind 6): the
// digits are kept as one string, corrected as they are typed and laid out with their separators.

#include "kxInputEngine.h"

// Corrects a digit string of a date and lays it out; an impossible complete date gives "".
KXTEXTBOX_EXPORT QString FormatDateDigits(const QString &digits);
// Corrects a digit string of a time and lays it out; five digits or more give "".
KXTEXTBOX_EXPORT QString FormatTimeDigits(const QString &digits);

// The digits a date (8) or time (4) field holds at most.
KXTEXTBOX_EXPORT int DateDigitCount(int kind);

// Key filter of a date (kind 5) or time (kind 6) field. A digit typed over a selection, whatever it
// holds, is that selection deleted (DateDeletion), then the digit typed at the caret the deletion
// left, so that the next digit follows it ("04" of 18/04/1991, then 0 and 5, is 18/05/1991). A digit
// is refused in a field full by its length or by its digits.
KXTEXTBOX_EXPORT kxKeyOutcome DateKeyPress(int kind, const kxEdit &edit, int maxLength, qint16 keyAscii);
// Lays out again a text changed by other means, keeping the caret where it stands.
KXTEXTBOX_EXPORT kxChangeOutcome DateChange(int kind, const kxEdit &edit);
// What deleting `removed` characters of `before` from `from` leaves in a date or time field, whatever
// made the deletion (a key, a selection deleted or cut, a digit typed or digits pasted over it): the
// digits left laid out again as they stand, without the corrections of a digit typed, the caret where
// they were taken out.
KXTEXTBOX_EXPORT kxEdit DateDeletion(int kind, const QString &before, int from, int removed);

// A text pasted into a date (kind 5) or time (kind 6) field, blanks around it dropped: digits only
// are typed in (DateDigitsTyped, the outcome's text holding them); a date written with separators, day
// first ("25/12/2003", "25.12.2003", "25-12-03", two-digit years as a date put into the field reads
// them) or year first ("2003-12-25"), or a time "9:05" or "9.05", is the field's whole new text;
// anything else, an impossible date included, is refused.
KXTEXTBOX_EXPORT kxPasteOutcome DatePaste(int kind, const QString &pasted);

// The places a date or time field's digits stand in while digits a deletion took from a complete
// date or time are not all typed back: the digits shown, in order, with '_' in each place emptied
// ("__30" for 12.30 without "12", shown "30"). Null when no place is empty: the text is complete, or
// it never was (a date being typed), or every digit is gone (the field emptied). The deletion lays
// the digits left as they stand, so that the coach types the missing ones back in front of them;
// the places say where the missing ones were, for the field left before they are all back.
//
// After a deletion of `removed` characters of `before` from `from` (a key, a cut, a selection typed
// or pasted over); `places` as they were before it.
KXTEXTBOX_EXPORT QString DatePlacesDeleted(int kind, const QString &places, const QString &before, int from,
                                           int removed);
// After a digit typed into `before` (over its selection, which goes first as a deletion) made `after`:
// the digits typed in fill the empty places at the caret first; where there is none, they go in
// between and push the digits after them into the next empty place.
KXTEXTBOX_EXPORT QString DatePlacesTyped(int kind, const QString &places, const kxEdit &before, const QString &after);
// The text of a field left with empty places: zeros in them, laid out as they stand (02.30 without
// "02" is 00.30; 18/04/1991 without "04" is 18/00/1991, no date, refused where one is read). Null
// when the places are null or belong to another text than `shown`.
KXTEXTBOX_EXPORT QString DateTextLeft(int kind, const QString &places, const QString &shown);

// Digits put in as typed ones, one after another from `edit` (its selection deleted by the first):
// the field and its places once the last that fits is in, with the caret after it; those the field
// has no room for are left out. `taken` counts the digits that went in.
struct kxDateTyping {
    kxEdit edit;
    QString places;
    int taken = 0;
};
KXTEXTBOX_EXPORT kxDateTyping DateDigitsTyped(int kind, const kxEdit &edit, int maxLength, const QString &places,
                                              const QString &digits);
