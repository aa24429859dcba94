#pragma once
// What the writers of the HTML pages share: the page being written, the guarded run of one writer,
// the link paragraph, and the number rules of the computation that the pages repeat.
#include "output/HtmlWriter.h"

#include <QString>
#include <functional>

namespace modHTML::interno {

// Runs one writer on the open page. Any exception becomes the page's failure; false when there is
// no open page or the page has failed.
bool scrivi(const std::function<void(HtmlWriter &)> &corpo);

// The three lines that begin the legend, the plate and each training block.
void scriviParagrafoLink(HtmlWriter &w);

// The first n characters of the text, never half of a character outside the basic plane.
QString primi(const QString &testo, int n);

// Minutes as hours without leading zeros, minutes and seconds with two digits: 90.5 gives 1:30:30.
QString formatoOre(double minuti);

// A load brought to the rounding step (a non-negative segno) or to tenths (a negative one). A step
// of 0 counts as 2.5 and is written back as 2.5; a step above 1 rounds loads below 10 to units.
double arrotondaCarico(double valore, double segno, double &passo);

// A whole number as the masks of digits alone lay it out ("000", "##", "#0", "00"): at least
// `zeri` digits, zeros in front; 0 with no digit asked for is an empty text; "-" before a negative.
QString cifre(qint32 n, int zeri);

// The pace of g minutes a kilometre: 4.5 gives 4'30''.
QString testoPasso(double g);

} // namespace modHTML::interno
