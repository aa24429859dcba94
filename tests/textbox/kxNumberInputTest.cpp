// The number input engine as pure functions: normalising, key filter and reformatting.
#include "kxNumberDeletion.h"
#include "kxNumberInput.h"
#include "kxNumberRules.h"
#include "kxTestHost.h"

#include <gtest/gtest.h>

namespace {

kxNumberField field(int kind)
{
    kxNumberField f;
    f.kind = kind;
    static const char *masks[] = {"", "#,##0.00", "#,##0.000", "###0.00", "#,##0"};
    static const int limits[] = {0, 23, 19, 8, 12};
    f.mask = QString::fromLatin1(masks[kind]);
    f.maxLength = limits[kind];
    f.decimalCount = kind == 4 ? 0 : DecimalCountOf(f.mask);
    f.allowedChars = kind == 4 ? QStringLiteral("0123456789-") : QStringLiteral("0123456789,-");
    return f;
}

TEST(kxNumberInput, NormalizeNumber)
{
    struct Case { QString in; int dc; bool point; QString out; };
    const Case cases[] = {
        {"1.234,56", 2, false, "1234,56"}, {"-12,5", 2, false, "12,5"}, {"12,3456", 2, false, "12,34"},
        {"12,5", 0, false, "12,"}, {"123456", 2, false, "1234,56"}, {"123", 2, false, "1,23"},
        {"7", 2, false, "7"}, {"", 2, false, ""}, {"-", 2, false, ""}, {"abc", 2, false, ","},
        {"1,234.56", 2, true, "1234.56"}, {"1.234,00", 2, false, "1234,00"},
        {"12345", 2, true, "123.45"}, {"1,5", 2, true, "1.5"}, {"1,5", 2, false, "1,5"}, {"12.5", 0, true, "12."},
        {"-1.234", 3, false, "1,234"}, {"1.2.3", 2, true, "1.2."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NormalizeNumber(c.in, c.dc, c.point), c.out) << c.in.toStdString();
}

TEST(kxNumberInput, FormatRules)
{
    struct Case { QString number; QString mask; QString out; };
    const Case cases[] = {
        {"1234,5", "#,##0.00", "1.234,50"}, {"0", "#,##0.00", "0,00"}, {"0", "#,##0.000", "0,000"},
        {"0", "###0.00", "0,00"}, {"1234567", "#,##0", "1.234.567"}, {"0", "#,##0", "0"},
        {"2,675", "0.00", "2,68"}, {"0,5", "#.00", ",50"}, {"12,5", "", "12,5"}, {"-3", "#,##0.00", "-3,00"},
        {"999,995", "#,##0.00", "1.000,00"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(kxRules::formatNumber(*kxRules::parseNumber(c.number), c.mask), c.out) << c.number.toStdString();
}

struct Step {
    QString key;      // one character
    QString text;     // expected text ("" with write false: unchanged)
    int caret;
    int changes;      // Change events the key raises (before the write and through it)
};

// Types keys into a pure number field, with the queued keys of "/" typed after the key.
struct NumberTyping {
    kxNumberField f;
    kxEdit e;
    bool negative = false;
    bool heldZero = false; // the field shows the zero it was given
    kxKeyOutcome type(QChar key)
    {
        const kxKeyOutcome o = NumericKeyPress(f, e, negative, qint16(key.unicode()), heldZero);
        negative = o.isNegative;
        heldZero = o.heldZero;
        if (o.write) {
            e.text = o.text;
            e.selStart = int(o.text.size());
            e.selLength = 0;
        }
        if (o.caret >= 0) {
            e.selStart = o.caret;
            e.selLength = 0;
        }
        return o;
    }
};

void runSteps(NumberTyping &t, const std::vector<Step> &steps)
{
    for (const Step &s : steps) {
        const QString before = t.e.text;
        const kxKeyOutcome o = t.type(s.key[0]);
        EXPECT_EQ(o.keyAscii, 0) << s.key.toStdString();
        EXPECT_EQ(t.e.text, s.text) << "key " << s.key.toStdString() << " on " << before.toStdString();
        EXPECT_EQ(t.e.selStart, s.caret) << "key " << s.key.toStdString() << " on " << before.toStdString();
        EXPECT_EQ(o.changesBefore + (o.write ? 1 : 0), s.changes) << s.key.toStdString();
        for (QChar q : o.queuedKeys)
            t.type(q);
    }
}

TEST(kxNumberInput, CurrencyTyping)
{
    NumberTyping t{field(1), {"0,00", 0, 4}};
    runSteps(t, {{"1", "1,00", 1, 2}, {"2", "12,00", 2, 2}, {"3", "123,00", 3, 2}, {"4", "1.234,00", 5, 2},
                 {",", "1.234,00", 6, 0}, {"5", "1.234,50", 7, 2}, {"7", "1.234,57", 8, 2},
                 {"9", "1.234,57", 8, 0}});
    NumberTyping point{field(1), {"12,00", 0, 0}};
    runSteps(point, {{".", "12,00", 3, 0}});
}

TEST(kxNumberInput, SlashTypesThreeZeros)
{
    NumberTyping t{field(1), {"12,00", 2, 0}};
    const kxKeyOutcome o = NumericKeyPress(t.f, t.e, false, '/');
    EXPECT_EQ(o.keyAscii, 0);
    EXPECT_FALSE(o.write);
    EXPECT_EQ(o.queuedKeys, QStringLiteral("000"));
    runSteps(t, {{"0", "120,00", 3, 2}, {"0", "1.200,00", 5, 2}, {"0", "12.000,00", 6, 2}});
}

TEST(kxNumberInput, MinusKeepsTheSignAsAFlag)
{
    NumberTyping t{field(1), {"1.234,57", 3, 0}};
    runSteps(t, {{"-", "-1.234,57", 4, 2}});
    EXPECT_TRUE(t.negative);
    EXPECT_EQ(NumericKeyPress(t.f, {"1.234,57", 3, 0}, false, '-').colour, kxKeyOutcome::NegativeColour);
    runSteps(t, {{"-", "1.234,57", 3, 2}});
    EXPECT_FALSE(t.negative);
    EXPECT_EQ(NumericKeyPress(t.f, {"-1.234,57", 4, 0}, true, '-').colour, kxKeyOutcome::FocusColour);

    NumberTyping neg{field(1), {"-1.234,57", 0, 0}, true};
    runSteps(neg, {{"8", "-1.234,57", 0, 0}});
    neg.e.selLength = 9;
    runSteps(neg, {{"8", "8,00", 1, 2}});
    EXPECT_FALSE(neg.negative);
}

// The zero a field was given gives way to the first digit wherever the caret stands, and the caret
// goes on after it; a sign keeps the zero waiting, a separator goes into its decimals, a refused key
// changes nothing.
TEST(kxNumberInput, AGivenZeroGivesWayToTheFirstDigit)
{
    for (const int caret : {0, 1, 5}) {
        SCOPED_TRACE(caret);
        NumberTyping weight{field(2), {"0,000", caret, 0}, false, true};
        runSteps(weight, {{"x", "0,000", caret, 0}, {"5", "5,000", 1, 2}, {"8", "58,000", 2, 2},
                          {",", "58,000", 3, 0}, {"5", "58,500", 4, 2}});
        EXPECT_FALSE(weight.heldZero);
    }
    NumberTyping load{field(4), {"0", 0, 0}, false, true};
    runSteps(load, {{"3", "3", 1, 2}, {"0", "30", 2, 2}, {"0", "300", 3, 2}, {"0", "3.000", 5, 2}});
    NumberTyping signed_{field(1), {"0,00", 4, 0}, false, true};
    runSteps(signed_, {{"-", "-0,00", 5, 2}, {"1", "-1,00", 2, 2}, {"2", "-12,00", 3, 2}});
    EXPECT_TRUE(signed_.negative);
    NumberTyping decimals{field(1), {"0,00", 0, 0}, false, true};
    runSteps(decimals, {{",", "0,00", 2, 0}, {"5", "0,50", 3, 2}});
    // A zero the user typed is no given zero: the caret stays where it was put.
    NumberTyping typed{field(2), {"0,000", 0, 0}};
    runSteps(typed, {{"5", "50,000", 1, 2}});
}

// With the caret put right after the comma of a held zero, a digit goes into the decimals, as after a
// comma typed, and the zero is held no longer; further on among its zeros it goes into the whole part.
TEST(kxNumberInput, ADigitRightAfterAHeldZerosCommaGoesIntoTheDecimals)
{
    struct Case { int kind; QString text; int caret; std::vector<Step> steps; };
    const Case cases[] = {
        {1, "0,00", 2, {{"5", "0,50", 3, 2}, {"2", "0,52", 4, 2}}},
        {2, "0,000", 2, {{"5", "0,500", 3, 2}}},
        {1, "-0,00", 3, {{"5", "-0,50", 4, 2}}},
        {1, "0,00", 3, {{"5", "5,00", 1, 2}}},
        {2, "0,000", 4, {{"5", "5,000", 1, 2}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 caret %2").arg(c.text).arg(c.caret).toStdString());
        NumberTyping t{field(c.kind), {c.text, c.caret, 0}, c.text.startsWith(u'-'), true};
        runSteps(t, c.steps);
        EXPECT_FALSE(t.heldZero);
    }
}

TEST(kxNumberInput, RefusedKeysChangeNothing)
{
    struct Case { int kind; QString text; int selStart, selLength; char key; QString result; };
    const Case cases[] = {
        {4, "999.999.999", 11, 0, '1', "999.999.999"},
        {4, "999.999.999", 5, 0, '1', "999.999.999"},
        {4, "999.999.999", 0, 11, '1', "1"},
        {3, "9999,99", 2, 0, '1', "9999,99"},
        {3, "9999,99", 5, 0, '1', "9999,19"},
        {1, "12,00", 2, 0, 'a', "12,00"},
        {1, "12,00", 2, 0, ' ', "12,00"},
        // A currency beyond its range is refused, not failed (15 integer digits exceed it).
        {1, "99.999.999.999.999,00", 2, 0, '9', "99.999.999.999.999,00"},
        {4, "2.147.483.647", 13, 0, '0', "2.147.483.647"},
        // The limit of 12 counts the group dots: 11 characters are full even well within range.
        {4, "123.456.789", 11, 0, '0', "123.456.789"},
        {4, "123.456.789", 4, 0, '0', "123.456.789"},
    };
    for (const Case &c : cases) {
        kxNumberField f = field(c.kind);
        if (c.kind == 4 && c.text.size() > 11)
            f.maxLength = 20;
        const kxKeyOutcome o = NumericKeyPress(f, {c.text, c.selStart, c.selLength}, false, qint16(c.key));
        EXPECT_EQ(o.keyAscii, 0);
        EXPECT_EQ(o.write ? o.text : c.text, c.result) << c.text.toStdString() << " " << c.key;
        if (!o.write) {
            EXPECT_EQ(o.changesBefore, 0);
        }
    }
    EXPECT_EQ(NumericKeyPress(field(1), {"12,00", 2, 0}, false, 8).keyAscii, 8); // Backspace passes
}

TEST(kxNumberInput, ReformatAfterOtherEdits)
{
    struct Case { int kind; QString text; int caret; QString previous; QString out; int outCaret; bool negative; };
    const Case cases[] = {
        {1, "1.23,56", 4, "1.234,56", "123,56", 3, false},
        {1, "1234", 2, "12,34", "12,34", 2, false},
        {1, ",00", 0, "5,00", "0,00", 1, false},
        {1, "-,00", 1, "-5,00", "0,00", 1, false},
        {1, "5", 1, "0,00", "5,00", 2, false},
        {1, "-12,5", 5, "-12,50", "-12,50", 5, true},
        {1, "abc", 3, "0,00", "0,00", 1, false},
        {1, "1abc", 4, "0,00", "1,00", 4, false},
        {1, "99999999999999999,00", 3, "12,00", "12,00", 3, false},
        {4, "1234", 4, "123", "1.234", 4, false},
    };
    for (const Case &c : cases) {
        const kxChangeOutcome o = ReformatNumber(field(c.kind), {c.text, c.caret, 0}, c.previous);
        EXPECT_EQ(o.text, c.out) << c.text.toStdString();
        EXPECT_EQ(o.caret, c.outCaret) << c.text.toStdString();
        EXPECT_EQ(o.isNegative, c.negative) << c.text.toStdString();
    }
}

// ---- the same through real keys on the control ----

TEST(kxNumberInputWidget, TypingIntoACurrencyField)
{
    kxTestHost host(1);
    host.focusBox();
    host.clearLog();
    QTest::keyClicks(host.text1(), "1234");
    EXPECT_EQ(host.box->Text(), QStringLiteral("1.234,00"));
    EXPECT_EQ(host.box->SelStart(), 5);
    EXPECT_EQ(host.changes, 8);
    QTest::keyClicks(host.text1(), ",57");
    EXPECT_EQ(host.box->Text(), QStringLiteral("1.234,57"));
    EXPECT_EQ(host.changes, 12);
    host.box->setSelStart(3);
    QTest::keyClick(host.text1(), '-');
    EXPECT_EQ(host.box->Text(), QStringLiteral("-1.234,57"));
    EXPECT_EQ(host.box->ForeColor(), kxColor::Red);
    EXPECT_EQ(host.box->Value(), QStringLiteral("-1234,57"));
    EXPECT_EQ(host.box->SelStart(), 4);
}

TEST(kxNumberInputWidget, SlashTypesZerosThroughPostedKeys)
{
    kxTestHost host(1);
    host.focusBox();
    host.prepare(QStringLiteral("12"), 2, 0);
    QTest::keyClick(host.text1(), '/');
    EXPECT_EQ(host.box->Text(), QStringLiteral("12,00"));
    QApplication::processEvents();
    EXPECT_EQ(host.box->Text(), QStringLiteral("12.000,00"));
    EXPECT_EQ(host.box->SelStart(), 6);
    EXPECT_EQ(host.changes, 6);
}

TEST(kxNumberInputWidget, BackspaceIsReformatted)
{
    kxTestHost host(1);
    host.focusBox();
    host.prepare(QStringLiteral("1234,56"), 5, 0);
    QTest::keyClick(host.text1(), Qt::Key_Backspace);
    EXPECT_EQ(host.box->Text(), QStringLiteral("123,56"));
    EXPECT_EQ(host.box->SelStart(), 3);
    EXPECT_EQ(host.changes, 2);
}

TEST(kxNumberInputWidget, UnguardedFieldLeavesBackspaceAsTyped)
{
    kxTestHost host(1);
    host.box->setSelStart(4);
    QTest::keyClick(host.text1(), Qt::Key_Backspace);
    EXPECT_EQ(host.box->Text(), QStringLiteral("0,0"));
}

} // namespace

namespace {

// A field of the kind with another of the kind's masks.
kxNumberField maskField(int kind, const char *mask)
{
    kxNumberField f = field(kind);
    f.mask = QString::fromLatin1(mask);
    f.decimalCount = DecimalCountOf(f.mask);
    return f;
}

} // namespace

// What one deletion leaves, read as plain characters: the digits after a deleted one keep their
// places, a point is layout only, a sign stays; deleting the last digit the coach wrote clears the
// field, the caret remembering a place among the decimals.
TEST(kxNumberInput, NumberDeletion)
{
    using By = kxDeletionBy;
    const struct {
        const char *name;
        int kind;
        const char *mask;
        QString before;
        int from, removed;
        By by;
        QString text;
        int caret;
        bool cleared, negative;
        int decimalsAt;
    } cases[] = {
        {"the 6 of 6.000 by Delete", 4, "#,##0", "6.000", 0, 1, By::Delete, "000", 0, false, false, -1},
        {"the 6 of 6.000 by BackSpace", 4, "#,##0", "6.000", 0, 1, By::Backspace, "000", 0, false, false, -1},
        {"the 6 of 6.000 selected", 4, "#,##0", "6.000", 0, 1, By::Selection, "000", 0, false, false, -1},
        {"the 1 of 1.050", 4, "#,##0", "1.050", 0, 1, By::Delete, "050", 0, false, false, -1},
        {"the 2 of 20.000", 4, "#,##0", "20.000", 0, 1, By::Delete, "0.000", 0, false, false, -1},
        {"the 6 of -6.000", 4, "#,##0", "-6.000", 1, 1, By::Delete, "-000", 1, false, true, -1},
        {"the sign of -6.000", 4, "#,##0", "-6.000", 0, 1, By::Delete, "6.000", 0, false, false, -1},
        {"the 4 of 1.234,56 by BackSpace", 1, "#,##0.00", "1.234,56", 4, 1, By::Backspace, "123,56", 3, false,
         false, -1},
        {"the last 0 of a full 20000,00", 3, "###0.00", "20000,00", 4, 1, By::Backspace, "2000,00", 4, false, false,
         -1},
        {"the 2 of a full 20000,00", 3, "###0.00", "20000,00", 0, 1, By::Delete, "0000,00", 0, false, false, -1},
        // A point: a key takes the digit beyond it; selected alone it holds no digit.
        {"BackSpace after the point of 5.100", 4, "#,##0", "5.100", 1, 1, By::Backspace, "100", 0, false, false, -1},
        {"Delete before the point of 5.100", 4, "#,##0", "5.100", 1, 1, By::Delete, "500", 1, false, false, -1},
        {"the point of 5.100 selected", 4, "#,##0", "5.100", 1, 1, By::Selection, "5.100", 1, false, false, -1},
        {"the point and the 1 of 5.100 selected", 4, "#,##0", "5.100", 1, 2, By::Selection, "500", 1, false, false,
         -1},
        {"the point of a kept 0.000 selected", 4, "#,##0", "0.000", 1, 1, By::Selection, "0.000", 1, false, false,
         -1},
        {"BackSpace after a point with no digit before it", 4, "#,##0", ".500", 0, 1, By::Backspace, "500", 0, false,
         false, -1},
        // The decimal comma stays, by a key or selected.
        {"Delete before the comma of 12,34", 1, "#,##0.00", "12,34", 2, 1, By::Delete, "12,34", 2, false, false, -1},
        {"the comma of 12,34 selected", 1, "#,##0.00", "12,34", 2, 1, By::Selection, "12,34", 2, false, false, -1},
        {"the comma and the 3 of 12,34 selected", 1, "#,##0.00", "12,34", 2, 2, By::Selection, "1,24", 3, false,
         false, -1},
        // Taken with every decimal, the comma leaves the digits before it as the whole part.
        {"12.345,67 from its 4 to the end selected", 1, "#,##0.00", "12.345,67", 4, 5, By::Selection, "123,00", 3,
         false, false, -1},
        {"12.345,67 from its point to the end selected", 1, "#,##0.00", "12.345,67", 2, 7, By::Selection, "12,00", 2,
         false, false, -1},
        {"12.345,67 from after its point to the end selected", 1, "#,##0.00", "12.345,67", 3, 6, By::Selection,
         "12,00", 2, false, false, -1},
        {"-12.345,67 from after its point to the end selected", 1, "#,##0.00", "-12.345,67", 4, 6, By::Selection,
         "-12,00", 3, false, true, -1},
        {"1.234.567,000 from after its second point to the end selected", 2, "#,##0.000", "1.234.567,000", 6, 7,
         By::Selection, "1.234,000", 5, false, false, -1},
        {",500 of 78,500 selected", 2, "#,##0.000", "78,500", 2, 4, By::Selection, "78,000", 2, false, false, -1},
        {",00 of 100,00 selected", 3, "###0.00", "100,00", 3, 3, By::Selection, "100,00", 3, false, false, -1},
        {",50 of 0,50 selected", 3, "###0.00", "0,50", 1, 3, By::Selection, "0,00", 1, true, false, -1},
        {",50 of -7,50 selected", 1, "#,##0.00", "-7,50", 2, 3, By::Selection, "-7,00", 2, false, true, -1},
        // Taken with every digit before it, the comma leaves the decimals in their places; with digits left
        // on both sides it comes back before the last places of the digits left, which are all decimals
        // when they are no more: the points and the sign are none of them, and the number never grows
        // longer than it was.
        {"12,3 of 12,34 selected", 1, "#,##0.00", "12,34", 0, 4, By::Selection, "0,04", 1, false, false, -1},
        {"2,3 of 12,34 selected", 1, "#,##0.00", "12,34", 1, 3, By::Selection, "0,14", 1, false, false, -1},
        {"8,5 of 78,500 selected", 2, "#,##0.000", "78,500", 1, 3, By::Selection, "0,700", 1, false, false, -1},
        {"5,6 of 12.345,67 selected", 1, "#,##0.00", "12.345,67", 5, 3, By::Selection, "123,47", 5, false, false,
         -1},
        {"the 0 and the comma of 0,05 selected", 3, "###0.00", "0,05", 0, 2, By::Selection, "0,05", 1, false, false,
         -1},
        {"the 0 and the comma of -0,800 selected", 2, "#,##0.000", "-0,800", 1, 2, By::Selection, "-0,800", 2, false,
         true, -1},
        {"the comma and the 0 of 0,05 selected", 3, "###0.00", "0,05", 1, 2, By::Selection, "0,05", 1, false, false,
         -1},
        // A whole part left with no digit shows its zero, the caret after it.
        {"the lone 0 of 0,500", 2, "#,##0.000", "0,500", 0, 1, By::Delete, "0,500", 1, false, false, -1},
        {"the 0 of -0,50 with its sign", 1, "#,##0.00", "-0,50", 0, 2, By::Selection, "0,50", 1, false, false, -1},
        // A digit of the whole part kept is the coach's.
        {"the 1 of 10", 4, "#,##0", "10", 0, 1, By::Delete, "0", 0, false, false, -1},
        // Cleared: the number whole, its whole part, the last digit other than zero below one.
        {"10 deleted whole", 4, "#,##0", "10", 0, 2, By::Selection, "0", 1, true, false, -1},
        {"the 5 of 5,00", 1, "#,##0.00", "5,00", 0, 1, By::Delete, "0,00", 1, true, false, -1},
        {"78,5 of 78,500 selected", 2, "#,##0.000", "78,500", 0, 4, By::Selection, "0,000", 1, true, false, -1},
        {"the 5 of 0,05", 1, "#,##0.00", "0,05", 3, 1, By::Backspace, "0,00", 3, true, false, 3},
        {"the 5 of 0,500", 2, "#,##0.000", "0,500", 2, 1, By::Delete, "0,000", 2, true, false, 2},
        {"the 5 of -0,50 keeps the sign", 1, "#,##0.00", "-0,50", 3, 1, By::Delete, "-0,00", 3, true, true, 3},
        {"all but the sign of -6.000", 4, "#,##0", "-6.000", 1, 5, By::Selection, "-0", 2, true, true, -1},
        {"-6.000 deleted whole", 4, "#,##0", "-6.000", 0, 6, By::Selection, "0", 1, true, false, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const kxNumberDeletion d =
            NumberDeletion(maskField(c.kind, c.mask), c.before, c.from, c.removed, c.by);
        EXPECT_EQ(d.text, c.text);
        EXPECT_EQ(d.caret, c.caret);
        EXPECT_EQ(d.cleared, c.cleared);
        EXPECT_EQ(d.isNegative, c.negative);
        EXPECT_EQ(d.decimalsAt, c.decimalsAt);
    }
}

// The usual form a text takes when its field is left, and the length the field measures.
TEST(kxNumberInput, UsualNumberText)
{
    const struct {
        int kind;
        const char *mask;
        QString text, usual;
    } cases[] = {
        {4, "#,##0", "000", "0"},          {4, "#,##0", "050", "50"},       {4, "#,##0", "0.000", "0"},
        {4, "#,##0", "-000", "0"},         {4, "#,##0", "-050", "-50"},     {4, "#,##0", "6.000", "6.000"},
        {3, "###0.00", "0000,00", "0,00"}, {1, "#,##0.00", "-0,00", "0,00"}, {2, "#,##0.000", "00,000", "0,000"},
        {2, "#,##0.000", "0,500", "0,500"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(UsualNumberText(maskField(c.kind, c.mask), c.text), c.usual) << c.text.toStdString();
}

// A field full to its length: no digit goes into its whole part, none over a selection that would
// make it longer, and no sign; at the place a deletion left, the digit deleted goes back in.
TEST(kxNumberInput, AFieldKeepsToItsLength)
{
    const struct {
        const char *name;
        QString mask;
        int maxLength;
        QString text;
        int selStart, selLength;
        char key;
        int roomAt;
        QString result; // the text unchanged: refused
    } cases[] = {
        {"a full 20000,00, a digit in front", "###0.00", 8, "20000,00", 0, 0, '9', -1, "20000,00"},
        {"the kept 0000,00 takes the deleted digit", "###0.00", 8, "0000,00", 0, 0, '9', 0, "90000,00"},
        {"the kept 0000,00 takes a digit anywhere", "###0.00", 8, "0000,00", 2, 0, '9', -1, "900,00"},
        {"2000,00 takes its deleted 0 back", "###0.00", 8, "2000,00", 4, 0, '0', 4, "20000,00"},
        {"2000,00 elsewhere is full", "###0.00", 8, "2000,00", 3, 0, '0', 4, "2000,00"},
        {"9999,00 typed full", "###0.00", 8, "9999,00", 0, 0, '1', -1, "9999,00"},
        {"a kept 0.999 is no full field", "#,##0", 6, "0.999", 0, 0, '1', -1, "10.999"},
        // Typed over, a point selected alone is deleted first: that takes nothing and frees no place.
        {"9.999, its point selected, a digit over it", "#,##0", 6, "9.999", 1, 1, '9', -1, "9.999"},
        {"9.999, a 9 and the point selected, a digit over them", "#,##0", 6, "9.999", 0, 2, '8', -1, "8.999"},
        {"99.999 over its point would be too long", "#,##0", 6, "99.999", 2, 1, '9', -1, "99.999"},
        {"a full 20000,00 takes no sign", "###0.00", 8, "20000,00", 0, 0, '-', -1, "20000,00"},
        {"9999,00 takes a sign", "###0.00", 8, "9999,00", 0, 0, '-', -1, "-9999,00"},
        {"a full 8.043,00, its comma selected, a digit over it", "#,##0.00", 9, "8.043,00", 5, 1, '1', -1, "8.043,00"},
        {"a full 8.043,00, its comma and a decimal selected, a digit over them", "#,##0.00", 9, "8.043,00", 5, 2, '1',
         -1, "804,31"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        kxNumberField f = maskField(c.mask.contains(u'.') ? 3 : 4, c.mask.toLatin1().constData());
        f.maxLength = c.maxLength;
        const kxKeyOutcome o =
            NumericKeyPress(f, {c.text, c.selStart, c.selLength}, false, qint16(c.key), false, -1, c.roomAt);
        EXPECT_EQ(o.write ? o.text : c.text, c.result);
    }
}

// Digits typed over a selection go in in the order typed, whatever the selection holds: it is
// deleted first, then each digit goes in where the one before left the caret (78 of 78,500 typed
// over with 80 is 80,500, not 8,500). The whole text selected gives way as before.
TEST(kxNumberInput, DigitsTypedOverASelectionGoInInTheOrderTyped)
{
    const struct {
        const char *mask;
        QString text;
        int selStart, selLength;
        const char *keys;
        QString result;
        int caret; // after the last key (past a point that follows it)
    } cases[] = {
        {"#,##0.000", "78,500", 0, 2, "80", "80,500", 2},   {"#,##0.000", "78,500", 3, 2, "25", "78,250", 5},
        {"#,##0", "6.000", 0, 1, "75", "75.000", 3},       {"###0.00", "5,00", 0, 1, "12", "12,00", 2},
        {"#,##0", "5.100", 0, 3, "62", "6.200", 3},        {"#,##0", "-1.050", 1, 1, "7", "-7.050", 3},
        {"###0.00", "0,00", 0, 4, "80", "80,00", 2},       {"#,##0.000", "78,500", 0, 6, "7", "7,000", 1},
        {"#,##0.000", "78,500", 2, 4, "7", "787,000", 3}, {"###0.00", "0,50", 0, 3, "7", "7,00", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("\"%1\" selected in %2, %3").arg(c.text.mid(c.selStart, c.selLength), c.text,
                                                                      QString::fromLatin1(c.keys))
                         .toStdString());
        const kxNumberField f = maskField(QString::fromLatin1(c.mask).contains(u'.') ? 1 : 4, c.mask);
        kxEdit e{c.text, c.selStart, c.selLength};
        bool negative = c.text.startsWith(u'-'), heldZero = ShowsZero(c.text);
        for (const char *k = c.keys; *k; ++k) {
            const kxKeyOutcome o = NumericKeyPress(f, e, negative, qint16(*k), heldZero);
            ASSERT_TRUE(o.write) << "key " << *k;
            e = {o.text, o.caret, 0};
            negative = o.isNegative;
            heldZero = o.heldZero;
        }
        EXPECT_EQ(e.text, c.result);
        EXPECT_EQ(e.selStart, c.caret);
    }
}
