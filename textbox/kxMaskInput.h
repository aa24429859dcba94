#pragma once
// As-you-type editing of masked fields (kind 7): "#" takes one typed character, every other character
// of the mask stands as written; the user types only what goes into the placeholders.

#include "kxInputEngine.h"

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
