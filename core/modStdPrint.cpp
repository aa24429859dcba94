/*
 * Print helpers that work either on a given Printer or, through the overloads without one, on the
 * current printer of Printers. PrintAligned measures its box as the width of a run of "A"s and
 * cuts the text until it fits. PrintWrapped cuts each CR LF line into pieces with FittingLength,
 * moves CurrentY down before each piece and starts a new page at bottomLimit. The opener used by
 * the notice about a file is a function-local static, so setFileOpener changes it for every later
 * AvvisaStampaSuFile.
 */
#include "core/modStdPrint.h"

#include "base/modStd.h"
#include "core/clsMsgBox.h"
#include "print/Printer.h"
#include "print/Printers.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include <cmath>

namespace modStd {

namespace {

Printer &currentPrinter()
{
    return Printers::instance().printer();
}

// As many letters "A" as the width, rounded to the nearest whole number (halves to even).
QString runOfA(float width)
{
    // In the default rounding mode a width of 2.5 gives "AA" and 3.5 gives "AAAA"; zero or
    // negative gives an empty string.
    const double count = std::nearbyint(double(width));
    return QString(count > 0 ? qsizetype(count) : 0, QLatin1Char('A'));
}

FileOpener &opener()
{
    static FileOpener open = [](const QUrl &file) { return QDesktopServices::openUrl(file); };
    return open;
}

} // namespace

void setFileOpener(FileOpener open)
{
    opener() = std::move(open);
}

void AvvisaStampaSuFile(const QString &file)
{
    // Without a message box the user is not told, and the file is not opened.
    if (!objMsgBox)
        return;
    const QString message = QStringLiteral("La stampa è stata salvata nel file\r\n%1").arg(QDir::toNativeSeparators(file));
    // Any answer other than 1 leaves the file unopened.
    if (objMsgBox->Show(message, 2, 5, 1, sTitolo) != 1)
        return;
    if (!opener()(QUrl::fromLocalFile(file)))
        objMsgBox->Show(QStringLiteral("Impossibile aprire il file\r\n%1\r\nNessun programma per i PDF risponde.")
                            .arg(QDir::toNativeSeparators(file)),
                        1, 1, 2, sTitolo);
}

void AvvisaStampeSuFile(Printer &printer)
{
    printer.setOnFileWritten(AvvisaStampaSuFile);
}

// Widths of starts never shrink as the start grows, so halving finds what trying one character
// less at a time finds.
qsizetype FittingLength(const Printer &printer, const QString &line, double x, double limit)
{
    // The test is strict, so a start whose end falls exactly on the limit does not fit.
    const auto fits = [&](qsizetype n) { return printer.TextWidth(line.left(n)) + x < limit; };
    if (fits(line.size()))
        return line.size();
    qsizetype low = 0;                // fits, or nothing
    qsizetype high = line.size();     // does not fit
    // Example: a line of 10 characters of which 6 fit runs low 0 and high 10, then middle 5 (fits,
    // low 5), 7 (does not fit, high 7), 6 (fits, low 6), and returns 6.
    while (high - low > 1) {
        const qsizetype middle = low + (high - low) / 2;
        (fits(middle) ? low : high) = middle;
    }
    // When not even one character fits, 1 is still returned, so the piece overruns the limit
    // instead of the caller looping forever.
    return low > 0 ? low : 1;
}

void SetupPrinter()
{
    SetupPrinter(currentPrinter());
}

void SetupPrinter(Printer &printer)
{
    printer.setFontName(QStringLiteral("ARIAL"));
    printer.setFontSize(10);
    printer.setFillStyle(1);
    printer.setFontTransparent(true);
    printer.Print();
    printer.SetBkMode(1);
}

void PrintAligned(QString &text, const QString &alignment, float &x, float &width)
{
    PrintAligned(currentPrinter(), text, alignment, x, width);
}

void PrintAligned(Printer &printer, QString &text, const QString &alignment, float &x, float &width)
{
    if (text.isEmpty())
        return;
    // With width 0 the box is as wide as the text's own length in letters "A": "Hello" is measured
    // against "AAAAA".
    if (width == 0)
        width = float(text.size());
    if (x == 0)
        x = float(printer.CurrentX());
    const double box = printer.TextWidth(runOfA(width));
    // The text is cut one character at a time from its end and may end up empty.
    while (printer.TextWidth(text) > box)
        text.chop(1);
    double offset = 0;
    // Example: a box 100 wide and a text 60 wide give an offset of 20 centred and 40 right.
    if (alignment == QLatin1String("C"))
        offset = (box - printer.TextWidth(text)) / 2;
    else if (alignment == QLatin1String("R"))
        offset = box - printer.TextWidth(text);
    printer.setCurrentX(x + offset);
    printer.Print(text, Printer::SameLine);
}

void PrintWrapped(const QString &text, float x, float rightLimit, float bottomLimit)
{
    PrintWrapped(currentPrinter(), text, x, rightLimit, bottomLimit);
}

void PrintWrapped(Printer &printer, const QString &text, float x, float rightLimit, float bottomLimit)
{
    const double limit = double(rightLimit) - printer.TextWidth(QStringLiteral("A"));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // Each line is a copy, eaten from the front by remove until it is empty.
    for (QString line : lines) {
        while (!line.isEmpty()) {
            const qsizetype length = FittingLength(printer, line, x, limit);
            const double step = printer.TextHeight(QStringLiteral("A")) + 10;
            // A new page resets CurrentY to 0, so the piece is then printed one step below the
            // top.
            if (bottomLimit > 0 && printer.CurrentY() + step + printer.TextHeight() > bottomLimit) {
                printer.NewPage();
                printer.setCurrentY(0);
            }
            printer.setCurrentX(x);
            printer.setCurrentY(printer.CurrentY() + step);
            printer.Print(line.left(length));
            line.remove(0, length);
        }
    }
}

} // namespace modStd
