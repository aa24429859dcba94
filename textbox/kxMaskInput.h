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
// "###.##" is 080.50); such a text fills the mask, so it reads back as it shows. In a text that
// fills the mask the decimals are begun: while its separator stands outside the selection no
// second one is taken, and the decimals never move into the whole part. The mask's other characters may stand in a pasted text ("0.03.20.0" in
// "#.##.##.#") and are left out as typed. What the places have no room for is refused whole.

// The position of a decimal mask's separator; -1 for any other mask.
KXTEXTBOX_EXPORT int NumberMaskPoint(const QString &mask);
// `inserted` put in place of the selection of `edit`, as typed or pasted (blanks around it left
// out): the new text with the caret after the insertion in selStart. Nothing when the mask refuses
// it: a character that is neither a digit, nor a separator of a decimal mask, nor one of the mask's
// own; two separators, one of them the point of a text that fills the mask, outside the selection; more
// digits, with those the text keeps, than the mask has places for, before or after the separator;
// a text with no digit and no separator.
KXTEXTBOX_EXPORT std::optional<kxEdit> NumberMaskInsert(const QString &mask, const kxEdit &edit,
                                                        const QString &inserted);
// A key typed into a number mask: digits as in any mask, a separator by NumberMaskInsert, every
// other character refused. A separator typed into a text that fills the mask, its point outside
// the selection, changes no text: before the point it takes the caret just past it, after it it is
// refused.
KXTEXTBOX_EXPORT kxKeyOutcome NumberMaskKeyPress(const QString &mask, const kxEdit &edit, int maxLength,
                                                 qint16 keyAscii);
