// The print helpers on the recording printer with the sheets' scale 6000 x 12000: a letter of
// Arial 10 is 60 units wide, a line 192 high; device units are user units / 0.6 across and / 0.8 down.
#include "core/modStdPrint.h"
#include "support/RecordingPrinter.h"

#include <gtest/gtest.h>

namespace {

using Kind = RecordingBackend::Kind;

class PrintHelpersTest : public ::testing::Test
{
protected:
    PrintHelpersTest()
    {
        printer().setScaleWidth(6000);
        printer().setScaleHeight(12000);
    }

    Printer &printer() { return recording.printer(); }
    std::vector<RecordingBackend::Op> texts() { return recording.device().ops(Kind::Text); }
    static double userX(const RecordingBackend::Op &op) { return op.rect.left() * 0.6; }
    static double userY(const RecordingBackend::Op &op) { return op.rect.top() * 0.8; }

    RecordingPrinter recording;
};

TEST_F(PrintHelpersTest, SetupPrinterSetsArial10AndBeginsTheDocumentWithAnEmptyLine)
{
    printer().setFontName("Courier");
    printer().setFontSize(14);
    printer().setFillStyle(0);
    printer().setFontTransparent(false);
    printer().setCurrentX(500);

    modStd::SetupPrinter();

    EXPECT_EQ(printer().FontName(), "ARIAL");
    EXPECT_DOUBLE_EQ(printer().FontSize(), 10);
    EXPECT_EQ(printer().FillStyle(), 1);
    EXPECT_TRUE(printer().FontTransparent());
    EXPECT_EQ(printer().BkMode(), 1);
    EXPECT_TRUE(printer().DocumentOpen());
    EXPECT_DOUBLE_EQ(printer().CurrentX(), 0);
    EXPECT_DOUBLE_EQ(printer().CurrentY(), 192);
    EXPECT_EQ(recording.device().log(), QStringList({"begin 'Pentavo'"}));
}

TEST_F(PrintHelpersTest, PrintAlignedPlacesTheTextInItsBox)
{
    struct Case
    {
        QString text, code;
        float x, width;
        QString textAfter;
        float xAfter, widthAfter;
        double printedAt; // user x of the printed text; negative when nothing is printed
    };
    const Case cases[] = {
        {"", "R", 500, 4, "", 500, 4, -1},                    // nothing at all
        {"AB", "R", 500, 4, "AB", 500, 4, 620},               // flush with the right edge, 500 + 240
        {"AB", "C", 500, 4, "AB", 500, 4, 560},
        {"AB", "L", 500, 4, "AB", 500, 4, 500},
        {"AB", "r", 500, 4, "AB", 500, 4, 500},               // codes are upper case
        {"AB", "", 500, 4, "AB", 500, 4, 500},
        {"ABCDEF", "L", 500, 4, "ABCD", 500, 4, 500},         // cut from the right to fit
        {"ABCDEF", "C", 500, 4, "ABCD", 500, 4, 500},
        {"ABCDEF", "R", 500, 2.5f, "AB", 500, 2.5f, 500},     // 2.5 letters round to 2
        {"ABC", "R", 500, 3.5f, "ABC", 500, 3.5f, 560},       // 3.5 letters round to 4
        {"Nes", "R", 500, 0, "Nes", 500, 3, 500},             // width 0: the text's length
        {"AB", "R", 0, 4, "AB", 1234, 4, 1354},               // x 0: the printer's CurrentX
        {"AB", "L", 500, -2, "", 500, -2, 500},               // no box: nothing of the text is left
    };
    for (const Case &c : cases) {
        recording.device().clear();
        printer().setCurrentX(1234);
        printer().setCurrentY(700);
        QString text = c.text;
        float x = c.x;
        float width = c.width;

        modStd::PrintAligned(text, c.code, x, width);

        const std::string label = (c.text + "/" + c.code).toStdString();
        EXPECT_EQ(text, c.textAfter) << label;
        EXPECT_EQ(x, c.xAfter) << label;
        EXPECT_EQ(width, c.widthAfter) << label;
        EXPECT_DOUBLE_EQ(printer().CurrentY(), 700) << label; // always the same line
        const auto printed = texts();
        if (c.printedAt < 0 || c.textAfter.isEmpty()) {
            EXPECT_TRUE(printed.empty()) << label;
            continue;
        }
        ASSERT_EQ(printed.size(), 1u) << label;
        EXPECT_EQ(printed[0].text, c.textAfter) << label;
        EXPECT_DOUBLE_EQ(userX(printed[0]), c.printedAt) << label;
        EXPECT_DOUBLE_EQ(userY(printed[0]), 700) << label;
        EXPECT_DOUBLE_EQ(printer().CurrentX(), c.printedAt + 60 * c.textAfter.size()) << label;
    }
}

TEST_F(PrintHelpersTest, PrintWrappedPrintsPiecesOneLineApartBelowTheLastPrint)
{
    // x 100, limit 460: a piece fits while its width + 100 < 460 - 60, so at most 4 letters (240).
    // Each piece stands 192 + 10 below where the print position was, and its line break adds 192.
    struct Piece { QString text; double y; };
    struct Case { QString text; float x, limit; std::vector<Piece> pieces; };
    const Case cases[] = {
        {"ABCDEFGHIJ", 100, 460, {{"ABCD", 1202}, {"EFGH", 1596}, {"IJ", 1990}}},
        {"ABCD", 100, 460, {{"ABCD", 1202}}},
        {"AB\r\nCD", 100, 460, {{"AB", 1202}, {"CD", 1596}}},
        {"AB\r\n\r\nCD", 100, 460, {{"AB", 1202}, {"CD", 1596}}},   // the empty line takes no room
        {"AB\r\n", 100, 460, {{"AB", 1202}}},
        {"A\nB\rC", 100, 460, {{"A\nB\r", 1202}, {"C", 1596}}},    // lone CR and LF are text
        {"", 100, 460, {}},
        {"\r\n\r\n", 100, 460, {}},
        {"ABC", 100, 100, {{"A", 1202}, {"B", 1596}, {"C", 1990}}}, // no room: one letter a piece
    };
    for (const Case &c : cases) {
        recording.device().clear();
        printer().setCurrentX(3000);
        printer().setCurrentY(1000);

        modStd::PrintWrapped(c.text, c.x, c.limit);

        const std::string label = c.text.toStdString();
        const auto printed = texts();
        ASSERT_EQ(printed.size(), c.pieces.size()) << label;
        for (size_t i = 0; i < printed.size(); ++i) {
            EXPECT_EQ(printed[i].text, c.pieces[i].text) << label;
            EXPECT_DOUBLE_EQ(userX(printed[i]), c.x) << label;
            EXPECT_DOUBLE_EQ(userY(printed[i]), c.pieces[i].y) << label;
        }
        if (!c.pieces.empty()) {
            EXPECT_DOUBLE_EQ(printer().CurrentX(), 0) << label;
            EXPECT_DOUBLE_EQ(printer().CurrentY(), c.pieces.back().y + 192) << label;
        } else {
            EXPECT_DOUBLE_EQ(printer().CurrentY(), 1000) << label;
        }
    }
}

TEST_F(PrintHelpersTest, PrintWrappedFillsTheWidthOfTheSheet)
{
    // From x 110 to the limit 6000: pieces of 97 letters (5820 + 110 < 5940), as the exercise notes.
    const QString notes = QString(200, QLatin1Char('x'));
    modStd::PrintWrapped(notes, 110, 6000);
    const auto printed = texts();
    ASSERT_EQ(printed.size(), 3u);
    EXPECT_EQ(printed[0].text.size(), 97);
    EXPECT_EQ(printed[1].text.size(), 97);
    EXPECT_EQ(printed[2].text.size(), 6);
}

TEST_F(PrintHelpersTest, PrinterFailuresReachTheCallerWithTheDocumentDropped)
{
    modStd::SetupPrinter();
    recording.device().failAt(Kind::Text);
    QString text = "AB";
    float x = 100;
    float width = 4;
    EXPECT_THROW(modStd::PrintAligned(text, "L", x, width), PrintError);
    EXPECT_FALSE(printer().DocumentOpen());
    EXPECT_EQ(recording.device().log().last(), "abort");
}

} // namespace
