// The printer object on the recording device: 10000 x 15000 twips, a character 10 units per point
// wide, a line 24 units per point high. With the user scale 6000 x 12000 a device unit is 0.6 user
// units across and 0.8 down, so Arial 10 measures 60 across a letter and 192 a line.
#include "print/Printer.h"
#include "print/RecordingBackend.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Kind = RecordingBackend::Kind;

// The Printer owns its RecordingBackend; rec keeps a plain pointer to it for reading the record,
// valid only while printer lives.
class PrinterTest : public ::testing::Test
{
protected:
    PrinterTest()
    {
        auto device = std::make_unique<RecordingBackend>();
        rec = device.get();
        printer = std::make_unique<Printer>(std::move(device));
    }

    // Setting both extents switches the printer to the User scale mode, as the next test checks.
    void userScale()
    {
        printer->setScaleHeight(12000);
        printer->setScaleWidth(6000);
    }

    RecordingBackend *rec;
    std::unique_ptr<Printer> printer;
};

TEST_F(PrinterTest, FixedScalesMeasureThePrintableArea)
{
    struct Case { int mode; double width; double height; };
    // Points are twips / 20, so 10000 x 15000 gives 500 x 750; on this device a character cell is
    // 120 x 240 twips and Pixels measure the same as Twips.
    const Case cases[] = {
        {Printer::Twips, 10000, 15000},
        {Printer::Points, 500, 750},
        {Printer::Pixels, 10000, 15000},
        {Printer::Characters, 10000.0 / 120, 15000.0 / 240},
        {Printer::Inches, 10000.0 / 1440, 15000.0 / 1440},
        {Printer::Millimeters, 10000.0 / 1440 * 25.4, 15000.0 / 1440 * 25.4},
        {Printer::Centimeters, 10000.0 / 1440 * 2.54, 15000.0 / 1440 * 2.54},
    };
    // A new printer starts in Twips.
    EXPECT_EQ(printer->ScaleMode(), Printer::Twips);
    for (const Case &c : cases) {
        printer->setScaleMode(c.mode);
        EXPECT_DOUBLE_EQ(printer->ScaleWidth(), c.width) << "mode " << c.mode;
        EXPECT_DOUBLE_EQ(printer->ScaleHeight(), c.height) << "mode " << c.mode;
    }
}

TEST_F(PrinterTest, UserScaleIsKeptAndMeasuresFontsInItsUnits)
{
    userScale();
    EXPECT_EQ(printer->ScaleMode(), Printer::User);
    printer->setScaleMode(Printer::User);
    EXPECT_DOUBLE_EQ(printer->ScaleWidth(), 6000);
    EXPECT_DOUBLE_EQ(printer->ScaleHeight(), 12000);

    struct Case { double size; bool bold; QString text; double width; double height; };
    // Arial 10 measures 60 a letter: "Esercizio" is 9 x 60 = 540; a two-line text takes its widest
    // line (4 x 60 = 240) and two line heights (384); empty text is 0 wide but still one line
    // high; bold widens AB to 132; 18 pt gives 5 x 108 = 540 and 24 x 18 x 0.8 = 345.6.
    const Case cases[] = {
        {10, false, "A", 60, 192},
        {10, false, "Esercizio", 540, 192},
        {10, false, "ab\r\ncdef", 240, 384}, // widest line, every line
        {10, false, "", 0, 192},
        {20, false, "AB", 240, 384},
        {10, true, "AB", 132, 192},
        {18, false, "Sig: ", 540, 345.6},
    };
    for (const Case &c : cases) {
        printer->setFontSize(c.size);
        printer->setFontBold(c.bold);
        EXPECT_DOUBLE_EQ(printer->TextWidth(c.text), c.width) << c.text.toStdString();
        EXPECT_DOUBLE_EQ(printer->TextHeight(c.text), c.height) << c.text.toStdString();
    }
    // The font size stays the last one set, 18, in points.
    EXPECT_DOUBLE_EQ(printer->FontSize(), 18); // points, whatever the scale
}

TEST_F(PrinterTest, ChangingTheScaleKeepsThePositionOnThePaper)
{
    // 1000,1500 twips becomes 600,1200 in the user scale (x 0.6, x 0.8) and 50,75 in points (/
    // 20): the spot on the paper is kept, not the numbers.
    printer->setCurrentX(1000);
    printer->setCurrentY(1500);
    userScale();
    EXPECT_DOUBLE_EQ(printer->CurrentX(), 600);
    EXPECT_DOUBLE_EQ(printer->CurrentY(), 1200);
    printer->setScaleMode(Printer::Points);
    EXPECT_DOUBLE_EQ(printer->CurrentX(), 50);
    EXPECT_DOUBLE_EQ(printer->CurrentY(), 75);
}

TEST_F(PrinterTest, PrintPlacesTextAtThePositionAndMovesIt)
{
    userScale();
    // 300,600 user is 500,750 on the device; SameLine then leaves X at 300 + 120 = 420, and "C"
    // ends the line, sending X to 0 and Y to 600 + 192 = 792.
    printer->setCurrentX(300);
    printer->setCurrentY(600);
    printer->Print("AB", Printer::SameLine);
    EXPECT_DOUBLE_EQ(printer->CurrentX(), 420);
    EXPECT_DOUBLE_EQ(printer->CurrentY(), 600);
    printer->Print("C");
    EXPECT_DOUBLE_EQ(printer->CurrentX(), 0);
    EXPECT_DOUBLE_EQ(printer->CurrentY(), 792);
    // "ab" goes at device 0,990 and "cd" one device line lower at 0,1230; X ends after "cd" (120)
    // and Y one line below the start (984); an empty Print adds one more line, 1176.
    printer->Print("ab\r\ncd", Printer::SameLine); // the second line starts under the first
    EXPECT_DOUBLE_EQ(printer->CurrentX(), 120);
    EXPECT_DOUBLE_EQ(printer->CurrentY(), 984);
    printer->Print();
    EXPECT_DOUBLE_EQ(printer->CurrentY(), 1176);

    // The first output opens a document named "Pentavo" when no job name has been set.
    EXPECT_EQ(rec->log(), QStringList({"begin 'Pentavo'", "text 500,750 'AB' Arial 10",
                                       "text 700,750 'C' Arial 10", "text 0,990 'ab' Arial 10",
                                       "text 0,1230 'cd' Arial 10"}));
}

TEST_F(PrinterTest, LinesAndBoxesLeaveThePositionAtTheirEnd)
{
    userScale();
    // 120,200 to 720,800 user is 200,250 to 1200,1000 on the device.
    printer->Line(120, 200, 720, 800);
    EXPECT_DOUBLE_EQ(printer->CurrentX(), 720);
    EXPECT_DOUBLE_EQ(printer->CurrentY(), 800);
    // A box drawn from its lower right to its upper left is recorded from its upper left corner
    // (100,500) with 9800 x 1500; the position still ends at the second corner given.
    printer->Line(5880, 1200, 60, 400, true);
    EXPECT_DOUBLE_EQ(printer->CurrentX(), 60);
    EXPECT_DOUBLE_EQ(printer->CurrentY(), 400);
    // With fill style 0 the next box is recorded as filled.
    printer->setFillStyle(0);
    printer->Line(0, 0, 600, 800, true);
    // The last two arguments are a width and a height: 600 + 1200 = 1800 user gives 3000 on the
    // device, 1200 + 2400 = 3600 gives 4500.
    printer->PaintPicture(QImage(4, 5, QImage::Format_RGB32), 600, 1200, 1200, 2400);

    // mid(1) skips the "begin" line.
    EXPECT_EQ(rec->log().mid(1),
              QStringList({"line 200,250 1200,1000", "box 100,500 9800,1500",
                           "box 0,0 1000,1000 filled", "image 1000,1500 3000,4500 4x5"}));
}

TEST_F(PrinterTest, EndDocEndsTheDocumentAndKeepsScaleAndFont)
{
    EXPECT_FALSE(printer->DocumentOpen());
    // EndDoc with no document open sends nothing to the device.
    printer->EndDoc(); // nothing printed: nothing to end
    EXPECT_TRUE(rec->ops().empty());

    userScale();
    printer->setFontSize(12);
    printer->setJobName("Scheda");
    printer->Print("x");
    EXPECT_EQ(printer->Page(), 1);
    // NewPage counts the page and brings Y back to the top.
    printer->NewPage();
    EXPECT_EQ(printer->Page(), 2);
    EXPECT_DOUBLE_EQ(printer->CurrentY(), 0);
    printer->setCurrentX(10);
    // Ending the document sends X back to 0 but keeps the scale and the font size.
    printer->EndDoc();
    EXPECT_FALSE(printer->DocumentOpen());
    EXPECT_DOUBLE_EQ(printer->CurrentX(), 0);
    EXPECT_DOUBLE_EQ(printer->ScaleWidth(), 6000);
    EXPECT_DOUBLE_EQ(printer->FontSize(), 12);

    // 10,10 user is 16.67,12.5 on the device; this new document keeps the job name "Scheda".
    printer->Line(0, 0, 10, 10); // the next output begins the next document
    printer->KillDoc();
    // KillDoc with no document open records nothing, so only one "abort" appears.
    printer->KillDoc();
    EXPECT_EQ(rec->log(), QStringList({"begin 'Scheda'", "text 0,0 'x' Arial 12", "page", "end",
                                       "begin 'Scheda'", "line 0,0 16.66666667,12.5", "abort"}));
}

TEST_F(PrinterTest, AFailureDropsTheDocumentAndReachesTheCaller)
{
    // Each case makes one kind of device call fail and runs the step that makes it.
    struct Case { Kind failing; std::function<void(Printer &)> step; };
    const Case cases[] = {
        {Kind::Begin, [](Printer &p) { p.Print("a"); }},
        {Kind::Text, [](Printer &p) { p.Print("b"); }},
        {Kind::Box, [](Printer &p) { p.Line(0, 0, 5, 5, true); }},
        {Kind::NewPage, [](Printer &p) { p.NewPage(); }},
        {Kind::End, [](Printer &p) { p.EndDoc(); }},
        {Kind::Image, [](Printer &p) { p.PaintPicture(QImage(1, 1, QImage::Format_RGB32), 0, 0, 1, 1); }},
    };
    for (const Case &c : cases) {
        rec->clear();
        // Except for the Begin case, a document is opened with "a" first, so the failure strikes
        // while a document is open.
        if (c.failing != Kind::Begin)
            printer->Print("a", Printer::SameLine);
        rec->failAt(c.failing);
        EXPECT_THROW(c.step(*printer), PrintError);
        EXPECT_FALSE(printer->DocumentOpen());
        // A document that was begun is dropped; one that could not begin leaves nothing to drop.
        const QStringList expected = c.failing == Kind::Begin
            ? QStringList()
            : QStringList({"begin 'Pentavo'", "text 0,0 'a' Arial 10", "abort"});
        EXPECT_EQ(rec->log(), expected) << int(c.failing);
    }
    rec->clear();
    printer->Print("again"); // the printer is usable after a failure
    EXPECT_EQ(rec->log().first(), "begin 'Pentavo'");
}

TEST_F(PrinterTest, InvalidValuesAreRefused)
{
    printer->Print("a");
    // A null picture throws and drops the open document; the refused setters throw and leave the
    // scale at its Twips default, 10000.
    EXPECT_THROW(printer->PaintPicture(QImage(), 0, 0, 10, 10), PrintError);
    EXPECT_FALSE(printer->DocumentOpen());
    EXPECT_THROW(printer->setScaleWidth(0), PrintError);
    EXPECT_THROW(printer->setScaleMode(8), PrintError);
    EXPECT_THROW(printer->setFontSize(0), PrintError);
    EXPECT_DOUBLE_EQ(printer->ScaleWidth(), 10000);
}

TEST(PrintFontTest, CommonNamesResolveToMetricCompatibleFonts)
{
    // Names are matched without regard to case; "DejaVu Sans" comes back as it is.
    const std::pair<QString, QString> cases[] = {
        {"ARIAL", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier", "Liberation Mono"},
        {"Courier New", "Liberation Mono"},
        {"DejaVu Sans", "DejaVu Sans"},
    };
    for (const auto &[name, family] : cases)
        EXPECT_EQ(PrintFont::resolvedFamily(name), family) << name.toStdString();
}

} // namespace

// Beside what is drawn, the device keeps each Print call as made: its text (an empty one too, which
// draws nothing), where it started and whether it ended the line; a picture keeps its file's name.
TEST_F(PrinterTest, TheRecordKeepsEachPrintCallAndEachPicturesFile)
{
    userScale();
    printer->Print("AB", Printer::SameLine);
    printer->Print(QString(), Printer::SameLine);
    printer->Print();
    printer->Print("ab\r\ncd");
    printer->PaintPicture(QImage(4, 5, QImage::Format_RGB32), 600, 1200, 1200, 2400, "11a.jpg");
    printer->PaintPicture(QImage(2, 3, QImage::Format_RGB32), 0, 0, 600, 1200);

    // Print records hold device coordinates where the call started and end with " ;" for SameLine:
    // the empty call starts at 200,0, just after "AB" (120 user = 200 device), and the text with a
    // line break is kept whole.
    EXPECT_EQ(rec->prints(), QStringList({"print 0,0 'AB' ;", "print 200,0 '' ;", "print 200,0 ''",
                                          "print 0,240 'ab\r\ncd'"}));
    EXPECT_EQ(rec->log().mid(1), QStringList({"text 0,0 'AB' Arial 10", "text 0,240 'ab' Arial 10",
                                              "text 0,480 'cd' Arial 10",
                                              "image 1000,1500 3000,4500 4x5 '11a.jpg'",
                                              "image 0,0 1000,1500 2x3"}));
    // Calls::With puts each print record in the drawing log just before what that call drew; the
    // empty call drew nothing.
    EXPECT_EQ(rec->log(RecordingBackend::Calls::With).mid(1, 3),
              QStringList({"print 0,0 'AB' ;", "text 0,0 'AB' Arial 10", "print 200,0 '' ;"}));
    // The Print records also come back as structures whose endsLine tells whether the call ended
    // the line.
    const auto calls = rec->ops(Kind::Print);
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_FALSE(calls[0].endsLine);
    EXPECT_TRUE(calls[2].endsLine);
}
