// Aligned and wrapped text through the PDF printer, read back with pdftotext: every text on its
// page, in order.
#include "core/modStdPrint.h"
#include "print/PdfPrintBackend.h"
#include "print/Printer.h"
#include "support/PdfText.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Deletes every run of whitespace, line breaks included, so wrapped lines and the word spacing of
// pdftotext do not affect the comparison. The pattern is built once and reused.
QString withoutBlanks(QString text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.remove(blanks);
}

// The texts appear in the page in this order (blanks aside, as pdftotext spaces words its own way).
void expectInOrder(const QString &page, const QStringList &texts)
{
    // Each text is searched from just past the end of the previous match, so the texts must appear
    // in the listed order. A missing text leaves the search start where it was, so the later texts
    // are still checked.
    const QString flat = withoutBlanks(page);
    qsizetype from = 0;
    for (const QString &text : texts) {
        const qsizetype at = flat.indexOf(withoutBlanks(text), from);
        EXPECT_GE(at, 0) << text.toStdString() << " missing or out of order in:\n" << page.toStdString();
        if (at >= 0)
            from = at + withoutBlanks(text).size();
    }
}

// Places each cell at its column's x with a width counted in letters and an align code. CurrentY
// is set before each cell so that all cells share one line. The helper takes modifiable text, x
// and width, so each cell gets fresh copies and the tables stay unchanged.
void printRow(Printer &printer, double y, const QStringList &cells)
{
    const float columns[] = {100, 400, 3000, 4200};
    const float boxes[] = {3, 30, 9, 14};
    const QString codes[] = {"R", "L", "R", "C"};
    for (int i = 0; i < cells.size(); ++i) {
        QString text = cells[i];
        float x = columns[i];
        float width = boxes[i];
        printer.setCurrentY(y);
        modStd::PrintAligned(printer, text, codes[i], x, width);
    }
}

TEST(PrintHelpersPdfTest, TwoPagesOfAlignedAndWrappedTextReadBackInOrder)
{
    QTemporaryDir data;
    // The PDF backend writes into a Stampe folder inside the temporary folder, which is removed
    // when the test ends.
    Printer printer(std::make_unique<PdfPrintBackend>(data.filePath("Stampe")));
    printer.setJobName("Prova helper");
    printer.setScaleHeight(12000);
    printer.setScaleWidth(6000);
    // The scale 6000 x 12000 matches the sheets. SetupPrinter begins the document, so it must come
    // after the scale is set and before any print.
    modStd::SetupPrinter(printer);

    const QString notes1 = "Tenere la schiena dritta durante tutto il movimento, senza rimbalzi "
                           "e respirando con regolarità; scendere lentamente fino a sfiorare il petto e risalire "
                           "spingendo con decisione, senza staccare i glutei dalla panca; fermarsi "
                           "al primo dolore.\r\n\r\n"
                           "Secondo paragrafo delle note.";
    printRow(printer, 1000, {"Nes", "Esercizio", "MAX", "Qualità"});
    printRow(printer, 1300, {"12", "Panca piana con bilanciere", "80,0", "Forza massima"});
    printRow(printer, 1600, {"7", "Squat", "120,5", "Resistenza"});
    printer.setCurrentY(2000);
    // From x 110 to the limit 6000 the first paragraph is wider than the sheet and must wrap. The
    // empty line takes no room.
    modStd::PrintWrapped(printer, notes1, 110, 6000);
    printer.NewPage();
    printRow(printer, 1000, {"3", "Trazioni alla sbarra", "15,0", "Potenza"});
    printer.setCurrentY(1400);
    modStd::PrintWrapped(printer, "Pagina due: note brevi.", 110, 6000);
    printer.EndDoc();

    // The text of each page is read back from the file the backend wrote last.
    const QStringList pages = pdfPageTexts(printer.backend().lastOutputFile());
    ASSERT_EQ(pages.size(), 2);
    expectInOrder(pages[0], {"Nes", "Esercizio", "MAX", "Qualità", "12", "Panca piana con bilanciere",
                             "80,0", "Forza massima", "7", "Squat", "120,5", "Resistenza",
                             notes1.section("\r\n", 0, 0), "Secondo paragrafo delle note."});
    expectInOrder(pages[1], {"3", "Trazioni alla sbarra", "15,0", "Potenza", "Pagina due: note brevi."});
    EXPECT_FALSE(pages[0].contains("Trazioni"));
    EXPECT_FALSE(pages[1].contains("Squat"));
    // The long paragraph is wider than the sheet: its first piece ends before its last words.
    const QString firstPiece = pages[0].section("Tenere", 1).section('\n', 0, 0);
    EXPECT_FALSE(firstPiece.isEmpty());
    EXPECT_FALSE(firstPiece.contains("dolore")) << firstPiece.toStdString();
}

} // namespace
