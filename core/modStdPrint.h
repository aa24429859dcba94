#pragma once
// Print helpers of the core module: preparing the printer at the start of a printout, a text in a
// box of given width (left, centred or right), and a long text broken into lines before a limit.
// They work in whatever scale the caller has set on the printer; failures of the printer reach the
// caller as PrintError.

#include <QString>
#include <QtGlobal>

#include <functional>

class Printer;
class QUrl;

namespace modStd {

// Arial 10, transparent fill and text, an empty line (which begins the document), transparent
// background.
void SetupPrinter();
void SetupPrinter(Printer &printer);

// Prints the text on the current line, without a line break, in a box as wide as `width` letters
// "A", aligned by `alignment` ("C" centred, "R" right, anything else left). A width of 0 becomes
// the text's length, an x of 0 the printer's CurrentX; both, and the text cut from its end until it
// fits the box, are handed back. An empty text prints nothing and changes nothing.
void PrintAligned(QString &text, const QString &alignment, float &x, float &width);
void PrintAligned(Printer &printer, QString &text, const QString &alignment, float &x, float &width);

// Prints each line of the text (lines end at CR LF; empty lines take no space) as pieces that end
// before `rightLimit` less the width of "A", each piece at `x`, the height of "A" plus 10 below
// where the printer's CurrentY stood, followed by a line break. With a `bottomLimit`, a piece that
// would end below it goes to the top of a new page instead; without one the page never changes.
void PrintWrapped(const QString &text, float x, float rightLimit, float bottomLimit = 0);
void PrintWrapped(Printer &printer, const QString &text, float x, float rightLimit, float bottomLimit = 0);

// Length of the longest start of the line whose width plus x stays below the limit, at least one
// character so that a caller cutting a text into pieces always moves on.
qsizetype FittingLength(const Printer &printer, const QString &line, double x, double limit);

// Once a document has gone to a file (the "PDF" printer), the message box names the file and offers
// "Apri", which opens it in the desktop's viewer through the opener (QDesktopServices unless replaced).
void AvvisaStampaSuFile(const QString &file);
void AvvisaStampeSuFile(Printer &printer);
using FileOpener = std::function<bool(const QUrl &file)>;
void setFileOpener(FileOpener opener);

} // namespace modStd
