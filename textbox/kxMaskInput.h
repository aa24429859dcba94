#pragma once
// As-you-type editing of masked fields (kind 7): "#" takes one typed character, every other character
// of the mask stands as written; the user types only what goes into the placeholders.

#include "kxInputEngine.h"

#include <optional>

// The characters of text that do not occur in mask, in their order.
KXTEXTBOX_EXPORT QString StripMask(const QString &text, const QString &mask);
// Raw characters laid into the mask; literals show only once a character follows them. A raw text
// longer than the mask's placeholders keeps only what fits; an empty mask shows the raw text.
KXTEXTBOX_EXPORT QString ApplyMask(const QString &raw, const QString &mask);
// A mask as a masked field holds it: characters other than "#", blank, ".", "-", "/", ",", ":"
// become blanks, blanks around it are removed.
KXTEXTBOX_EXPORT QString CleanMask(const QString &mask);

KXTEXTBOX_EXPORT kxKeyOutcome MaskKeyPress(const QString &mask, const kxEdit &edit, int maxLength,
                                           qint16 keyAscii);
KXTEXTBOX_EXPORT kxChangeOutcome MaskChange(const QString &mask, const kxEdit &edit);

// A mask that lays out a number (a host's choice, kxTBox::setNumberMask): its places take digits
// only. A decimal mask, whose one character other than "#" is a "." or a ",", also takes a decimal
// separator typed or pasted, "," or ".", which puts the digits after it into the places after the
// mask's own separator and those before it, zeros in front, into the places before ("80,5" in
// "###.##" is 080.50). A text that shows the mask's point reads by it, however it was made: typed,
// pasted or shortened by a deletion ("080.5" and "080." are 080.50 and 080.00); while that point
// stands outside the selection no second separator is taken, the decimals never move into the
// whole part, and a digit goes into the part the caret is in. Digits that do not reach the point
// are read from the right, as stored loads are ("80" is 000.80). The mask's other characters may
// stand in a pasted text ("0.03.20.0" in "#.##.##.#") and are left out as typed. What the places
// have no room for is refused whole.

// The position of a decimal mask's separator; -1 for any other mask.
KXTEXTBOX_EXPORT int NumberMaskPoint(const QString &mask);
// The digits a number mask's text stands for: one that shows the point has its whole part
// right-aligned to the mask's whole places and its decimals filled with zeros to the mask's decimal
// places ("080.5" in "###.##" is 08050); any other text (no point shown, a mask without one) its
// characters other than the mask's, read from the right by whoever lays them into the mask. The one
// reading of a number mask: the value of the field, what a row stores and what a cell shows again.
KXTEXTBOX_EXPORT QString NumberMaskDigits(const QString &text, const QString &mask);
// The change handler of a number mask: a text changed by other means than a typed key (a deletion,
// a cut, an undo) that shows the point keeps it where it stands, its whole part laid again with
// zeros in front and its decimals as they stand, so that BackSpace at the end goes on deleting
// decimals; any other text is laid into the mask as MaskChange lays it.
KXTEXTBOX_EXPORT kxChangeOutcome NumberMaskChange(const QString &mask, const kxEdit &edit);
// `inserted` put in place of the selection of `edit`, as typed or pasted (blanks around it left
// out): the new text with the caret after the insertion in selStart. Nothing when the mask refuses
// it: a character that is neither a digit, nor a separator of a decimal mask, nor one of the mask's
// own; two separators, one of them the point the text shows, outside the selection; more digits,
// with those the text keeps, than the mask has places for, before or after the separator (digits
// put into a text that shows its point go into the part the caret is in, leading zeros of the whole
// part giving way to them); a text with no digit and no separator. Digits alone put over a selection,
// whatever it holds, are that selection deleted (NumberMaskDeleted), then the digits at its caret.
KXTEXTBOX_EXPORT std::optional<kxEdit> NumberMaskInsert(const QString &mask, const kxEdit &edit,
                                                        const QString &inserted);
// A deletion of `removed` characters from `from` in a decimal mask's text that takes the point it
// shows with other characters: the digits left read as in a number field (ReadDigitsLeft: the point
// taken with every decimal leaves the whole part, "080.50" without ".50" is 080.00; with every whole
// digit it leaves the decimals in their places; with digits on both sides it comes back before the
// last decimal places), laid by the point, the caret before it. Nothing for any other deletion (the
// point alone is the mask's own layout), or where no digit is left.
KXTEXTBOX_EXPORT std::optional<kxEdit> NumberMaskDeletion(const QString &mask, const QString &before, int from,
                                                          int removed);
// What deleting `removed` characters of `before` from `from` leaves in a number mask, whatever made
// the deletion (a key, a selection deleted or cut, digits typed or pasted over a selection): a run
// across the point read by NumberMaskDeletion, any other the text left laid again by the change
// handler (NumberMaskChange), the caret where the characters were taken out.
KXTEXTBOX_EXPORT kxEdit NumberMaskDeleted(const QString &mask, const QString &before, int from, int removed);
// A key typed into a number mask: a digit into a text that shows its point goes in at the caret, by
// the point as NumberMaskInsert puts it, whenever the part it lands in has room (leading zeros of
// the whole part giving way), a full text included; only where there is no room does a full text
// take it over the digit at the caret, as any full mask does. A digit typed over a selection, whatever
// it holds, is that selection deleted (NumberMaskDeleted), then the digit typed at the caret the
// deletion left; refused there, nothing changes. Digits into any other text as in any
// mask, a separator by NumberMaskInsert, every other character refused. A separator typed into a text that
// shows its point outside the selection changes no text: before the point it takes the caret just
// past it, after it it is refused.
KXTEXTBOX_EXPORT kxKeyOutcome NumberMaskKeyPress(const QString &mask, const kxEdit &edit, int maxLength,
                                                 qint16 keyAscii);
