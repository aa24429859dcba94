// A masked field that holds a number (a load): digits only, typed or pasted; a comma or a point puts
// what follows into the decimals of a decimal mask; anything else is refused, a paste holding it
// leaving the field as it was. As pure rules, and through real keys and the clipboard.
#include "kxMaskInput.h"
#include "kxTestHost.h"
#include "LoadEntry.h"

#include <QClipboard>
#include <gtest/gtest.h>

namespace {

// The text after typing each key at the caret the rules leave, from an empty field.
QString typed(const QString &mask, const QString &keys)
{
    kxEdit e;
    for (const QChar k : keys) {
        const kxKeyOutcome o = NumberMaskKeyPress(mask, e, int(mask.size()), qint16(k.unicode()));
        if (o.write) {
            e.text = o.text;
            e.selStart = o.caret >= 0 ? o.caret : int(o.text.size());
        } else if (o.keyAscii != 0 && e.text.size() < mask.size()) {
            e.text.insert(e.selStart, QChar(quint16(o.keyAscii))); // left to the inner text box, if not full
            ++e.selStart;
        } else if (o.caret >= 0) {
            e.selStart = o.caret; // only the caret moves
        }
        e.selLength = 0;
    }
    return e.text;
}

void numberField(kxTestHost &host, const QString &mask)
{
    host.box->setMask(mask);
    host.box->setNumberMask(true);
    host.focusBox();
}

} // namespace

TEST(kxNumberMask, DecimalMasks)
{
    EXPECT_EQ(NumberMaskPoint("###.##"), 3);
    EXPECT_EQ(NumberMaskPoint("#,##"), 1);
    EXPECT_EQ(NumberMaskPoint("####.##"), 4);
    EXPECT_EQ(NumberMaskPoint("###"), -1);
    EXPECT_EQ(NumberMaskPoint("#.##.##.#"), -1); // a time
    EXPECT_EQ(NumberMaskPoint("##:##"), -1);
    EXPECT_EQ(NumberMaskPoint(""), -1);
}

TEST(kxNumberMask, TypedKeys)
{
    struct Case { QString mask, keys, shown; };
    const Case cases[] = {
        {"###.##", "80,5", "080.50"},   {"###.##", "80.5", "080.50"},  {"###.##", "80,", "080.00"},
        {"###.##", ",5", "000.50"},     {"###.##", "80,55", "080.55"}, {"###.##", "80,555", "080.55"},
        {"###.##", "80,,5", "080.50"},  {"###.##", "0080,5", "008.05"}, {"###.##", "80", "80"},
        {"###.##", "12345", "123.45"},  {"###.##", "1a2b3", "123"},    {"###.##", "12x45", "124.5"},
        {"###.##", "-8 0#", "80"},      {"###.##", "1234,5", "123.45"}, // no room for 1234: the comma refused
        {"#,##", "8.5", "8,50"},        {"###", "80,5", "805"},         {"###", "8.05", "805"},
        {"#.##.##.#", "1.30", "1.30"},  {"#.##.##.#", "1,3a0", "1.30"}, {"#####", "1e5", "15"},
        // Once the decimals are begun a further separator never sends them into the whole part.
        {"###.##", "80,5,", "080.50"},  {"###.##", "80,5,5", "080.55"}, {"###.##", "1,2,3", "001.23"},
        {"###.##", "80.,5", "080.50"},  {"###.##", ",,5", "000.50"},    {"###.##", "80,55,", "080.55"},
        {"###.##", "8050,", "805.0"},   {"#,##", "8,5,", "8,50"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(typed(c.mask, c.keys), c.shown) << c.mask.toStdString() << " <- " << c.keys.toStdString();
}

// A separator typed inside the text splits its digits at the caret; a selection typed over goes.
TEST(kxNumberMask, ASeparatorSplitsAtTheCaret)
{
    struct Case { kxEdit edit; QString shown; int caret; };
    const Case cases[] = {
        {{"805", 2, 0}, "080.50", 4},     {{"123.45", 0, 6}, "000.00", 4}, {{"123.45", 1, 3}, "001.45", 4},
        {{"123.45", 3, 2}, "123.50", 4},
    };
    for (const Case &c : cases) {
        const kxKeyOutcome o = NumberMaskKeyPress("###.##", c.edit, 6, ',');
        EXPECT_TRUE(o.write) << c.edit.text.toStdString();
        EXPECT_EQ(o.text, c.shown) << c.edit.text.toStdString();
        EXPECT_EQ(o.caret, c.caret) << c.edit.text.toStdString();
        EXPECT_EQ(o.keyAscii, 0);
    }
    // In a text that shows its point, outside the selection, that point stays the only one: a separator
    // typed before it takes the caret past it, one typed after it is refused; the text stays as it was.
    struct Kept { kxEdit edit; int caret; };
    const Kept kept[] = {
        {{"080.50", 5, 0}, -1}, {{"080.50", 6, 0}, -1}, {{"080.50", 4, 0}, -1}, {{"080.50", 5, 1}, -1},
        {{"080.50", 4, 2}, -1}, {{"123.45", 5, 0}, -1}, {{"080.50", 3, 0}, 4},  {{"080.50", 0, 0}, 4},
        {{"080.50", 1, 2}, 4},  {{"123.45", 1, 0}, 4},
        // A shorter text that shows its point reads by it just the same.
        {{"080.5", 5, 0}, -1},  {{"080.", 4, 0}, -1},  {{"080.5", 1, 0}, 4},  {{"008.0", 5, 0}, -1},
    };
    for (const Kept &c : kept) {
        for (const qint16 separator : {qint16(','), qint16('.')}) {
            SCOPED_TRACE(c.edit.text.toStdString() + " at " + std::to_string(c.edit.selStart) + "+"
                         + std::to_string(c.edit.selLength) + " " + char(separator));
            const kxKeyOutcome o = NumberMaskKeyPress("###.##", c.edit, 6, separator);
            EXPECT_FALSE(o.write);
            EXPECT_EQ(o.caret, c.caret);
            EXPECT_EQ(o.keyAscii, 0);
        }
    }
    // Decimals the mask has no room for: refused, nothing written.
    const kxKeyOutcome tooMany = NumberMaskKeyPress("###.##", {"12345", 1, 0}, 6, ',');
    EXPECT_FALSE(tooMany.write);
    EXPECT_EQ(tooMany.keyAscii, 0);
}

// Through the control: what is typed or pasted shows as the number it is, and the value is its
// digits; a paste holding anything else leaves the text, the caret and the selection as they were
// and raises no change.
TEST(kxNumberMask, TypedAndPastedIntoTheControl)
{
    struct Case
    {
        QString mask, before; // the value the field holds, all of it selected (6000 shows 600.0, read by its point)
        bool paste;
        QString entered, shown, value;
    };
    const Case cases[] = {
        {"###.##", "", false, "80,5", "080.50", "08050"},
        {"###.##", "", true, "80,5", "080.50", "08050"},
        {"###.##", "", true, "80.5", "080.50", "08050"},
        {"###.##", "", true, "080.50", "080.50", "08050"},
        {"###.##", "", true, " 80 ", "80", "80"},
        {"###.##", "", true, "12345", "123.45", "12345"},
        {"###.##", "6000", true, "1a2b3", "600.0", "60000"},
        {"###.##", "6000", true, "12x45", "600.0", "60000"},
        {"###.##", "6000", true, "1.234,5", "600.0", "60000"},
        {"###.##", "6000", true, "80,555", "600.0", "60000"},
        {"###.##", "6000", true, "-5", "600.0", "60000"},
        {"###.##", "", false, "1a2b3", "123", "123"},
        {"###", "", true, "80,5", "", ""},
        {"###", "", true, "80", "80", "80"},
        {"#.##.##.#", "", true, "0.03.20.0", "0.03.20.0", "003200"},
        {"#.##.##.#", "", true, "1:30", "", ""},
        {"#.##.##.#", "", false, "1,30", "1.30", "130"},
        // A paste the field has no room for is refused whole, never cut to fit.
        {"###.##", "", true, "123456", "", ""},
        {"###.##", "6000", true, "100000", "600.0", "60000"},
        {"###.##", "6000", true, " 123456 ", "600.0", "60000"},
        {"###.##", "6000", true, "1234,5", "600.0", "60000"},
        {"###.##", "6000", true, "  80,5  ", "080.50", "08050"},
        {"#.##.##.#", "", true, "1234567", "", ""},
        {"#.##.##.#", "", true, "123456", "1.23.45.6", "123456"},
        {"###", "", true, "8050", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mask.toStdString() + " " + c.before.toStdString() + (c.paste ? " pasted " : " typed ")
                     + c.entered.toStdString());
        kxTestHost host(7);
        numberField(host, c.mask);
        host.box->setValue(c.before);
        host.box->setSelStart(0);
        host.box->setSelLength(99);
        host.clearLog();
        if (c.paste) {
            QApplication::clipboard()->setText(c.entered);
            QTest::keyClick(host.text1(), Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(host.text1(), c.entered);
        }
        EXPECT_EQ(host.box->Text(), c.shown);
        EXPECT_EQ(host.box->Value(), c.value);
    }
}

TEST(kxNumberMask, ARefusedPasteChangesNothing)
{
    kxTestHost host(7);
    numberField(host, "###.##");
    host.box->setValue("08050");
    host.box->setSelStart(1);
    host.box->setSelLength(2);
    host.clearLog();
    QApplication::clipboard()->setText("7 kg");
    QTest::keyClick(host.text1(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(host.box->Text(), "080.50");
    EXPECT_EQ(host.changes, 0);
    EXPECT_FALSE(host.box->Dirty());
    EXPECT_EQ(host.box->SelStart(), 1);
    EXPECT_EQ(host.box->SelLength(), 2);

    // The same field without the number rules takes the letters, as masked fields always did.
    kxTestHost plain(7);
    plain.box->setMask("###.##");
    plain.focusBox();
    QTest::keyClicks(plain.text1(), "1a2");
    EXPECT_EQ(plain.box->Text(), "1a2");
}

// A separator typed where the field already shows its point changes nothing but the caret: no change
// is raised and the field is not marked as edited.
TEST(kxNumberMask, ASeparatorBesideThePointIsNoChange)
{
    struct Case { int selStart, selLength, caret; };
    const Case cases[] = {{0, 0, 4}, {1, 2, 4}, {3, 0, 4}, {5, 0, 5}, {6, 0, 6}, {5, 1, 5}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.selStart) + "+" + std::to_string(c.selLength));
        kxTestHost host(7);
        numberField(host, "###.##");
        host.box->setValue("08050");
        host.box->setSelStart(c.selStart);
        host.box->setSelLength(c.selLength);
        host.clearLog();
        QTest::keyClick(host.text1(), Qt::Key_Comma);
        EXPECT_EQ(host.box->Text(), "080.50");
        EXPECT_EQ(host.changes, 0);
        EXPECT_FALSE(host.box->Dirty());
        EXPECT_EQ(host.box->SelStart(), c.caret);
    }
}

// A text that shows its point is read by it, whatever deleted, cut or typed into it: while edited it
// keeps the point where it stands (the whole part filled with zeros in front, the decimals as they
// stand, a digit going into the part the caret is in), and the value is the number it shows.
TEST(kxNumberMask, EditsKeepThePointTheTextShows)
{
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    struct Case
    {
        const char *what;
        std::vector<LoadStep> steps; // from an empty field
        QString shown, value;
        int caret;
    };
    const Case cases[] = {
        {"the last decimal", {typing("80,5"), pressing(Qt::Key_Backspace)}, "080.0", "08000", 4},
        {"both decimals", {typing("80,5"), pressing(Qt::Key_End), pressing(Qt::Key_Backspace),
                           pressing(Qt::Key_Backspace)}, "080.", "08000", 4},
        {"the point too", {typing("80,5"), pressing(Qt::Key_End), pressing(Qt::Key_Backspace),
                           pressing(Qt::Key_Backspace), pressing(Qt::Key_Backspace)},
         "080", "080", 3}, // digits again, read from the right
        {"the leading zero", {typing("80,5"), pressing(Qt::Key_Home), pressing(Qt::Key_Delete)}, "080.50", "08050", 1},
        {"a whole digit", {typing("80,5"), pressing(Qt::Key_Home), pressing(Qt::Key_Right), pressing(Qt::Key_Delete)},
         "000.50", "00050", 2},
        {"a selected decimal", {typing("80,5"), pressing(Qt::Key_End), pressing(Qt::Key_Left, shift),
                                pressing(Qt::Key_Delete)}, "080.5", "08050", 5},
        {"a decimal cut", {typing("80,5"), pressing(Qt::Key_End), pressing(Qt::Key_Left, shift),
                           pressing(Qt::Key_X, Qt::ControlModifier)}, "080.5", "08050", 5},
        {"whole digits cut", {typing("80,5"), pressing(Qt::Key_Home), pressing(Qt::Key_Right, shift),
                              pressing(Qt::Key_Right, shift), pressing(Qt::Key_X, Qt::ControlModifier)},
         "000.50", "00050", 2},
        {"a separator after the shortened decimals", {typing("80,55"), pressing(Qt::Key_Backspace), typing(",")},
         "080.5", "08050", 5},
        {"a separator before the point", {typing("80,55"), pressing(Qt::Key_Backspace), pressing(Qt::Key_Home),
                                          typing(",7")}, "080.75", "08075", 5},
        {"a digit into the whole part", {typing("80,55"), pressing(Qt::Key_Backspace), pressing(Qt::Key_Home),
                                         pressing(Qt::Key_Right), typing("1")}, "180.5", "18050", 1},
        {"a digit before the leading zero", {typing("80,55"), pressing(Qt::Key_Backspace), pressing(Qt::Key_Home),
                                             typing("1")}, "180.5", "18050", 1},
        {"a digit after the first whole digit", {typing("80,55"), pressing(Qt::Key_Backspace),
                                                 pressing(Qt::Key_Home), pressing(Qt::Key_Right),
                                                 pressing(Qt::Key_Right), typing("1")}, "810.5", "81050", 2},
        {"a digit with no room", {typing("123,45"), pressing(Qt::Key_Backspace), pressing(Qt::Key_Home),
                                  typing("9")}, "123.4", "12340", 0},
        {"a digit over a selected whole digit", {typing("80,5"), pressing(Qt::Key_Home), pressing(Qt::Key_Right),
                                                 pressing(Qt::Key_Right, shift), typing("7")},
         "070.50", "07050", 2},
        {"a digit into the decimals", {typing("80,5"), pressing(Qt::Key_Backspace), typing("3")}, "080.30",
         "08030", 5},
        {"digits pasted into the whole part", {typing("80,55"), pressing(Qt::Key_Backspace), pressing(Qt::Key_Home),
                                               pasting("1")}, "180.5", "18050", 1},
        {"digits typed past the point", {typing("8005")}, "800.5", "80050", 5},
        {"digits short of the point", {typing("80")}, "80", "80", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        kxTestHost host(7);
        numberField(host, "###.##");
        playLoadSteps(c.steps, [&](const QString &text) { QTest::keyClicks(host.text1(), text); },
                      [&](Qt::Key k, Qt::KeyboardModifiers m) { QTest::keyClick(host.text1(), k, m); });
        EXPECT_EQ(host.box->Text(), c.shown);
        EXPECT_EQ(host.box->Value(), c.value);
        EXPECT_EQ(host.box->SelStart(), c.caret);
    }
}

TEST(kxNumberMask, ReadByThePointItShows)
{
    struct Case { QString mask, text, digits; };
    const Case cases[] = {
        {"###.##", "080.5", "08050"}, {"###.##", "080.", "08000"}, {"###.##", "080.50", "08050"},
        {"###.##", ".5", "00050"},    {"###.##", "80", "80"},      {"###.##", "", ""},
        {"###.#", "080.", "0800"},    {"#,##", "8,", "800"},       {"###", "80", "80"},
        {"#.##.##.#", "1.30", "130"}, // a time keeps its own reading
    };
    for (const Case &c : cases)
        EXPECT_EQ(NumberMaskDigits(c.text, c.mask), c.digits) << c.text.toStdString() << " in " << c.mask.toStdString();
}
