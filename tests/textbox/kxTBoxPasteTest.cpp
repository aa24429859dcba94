// Numbers, dates and times pasted in the forms a coach copies them from elsewhere: read as the value
// they write, or refused with the field keeping its text; by the pure rules and through Ctrl+V.
#include "kxDateInput.h"
#include "kxNumberInput.h"
#include "kxTestHost.h"

#include <gtest/gtest.h>

namespace {

using Kind = kxPasteOutcome::Kind;

kxNumberField numberField(int kind)
{
    kxNumberField f;
    f.kind = kind;
    static const char *masks[] = {"", "#,##0.00", "#,##0.000", "###0.00", "#,##0"};
    static const int limits[] = {0, 23, 19, 8, 12};
    f.mask = QString::fromLatin1(masks[kind]);
    f.maxLength = limits[kind];
    f.decimalCount = DecimalCountOf(f.mask);
    f.allowedChars = kind == 4 ? QStringLiteral("0123456789-") : QStringLiteral("0123456789,-");
    return f;
}

TEST(kxNumberPaste, ReadAsTheNumberItWritesOrRefused)
{
    struct Case {
        int kind;
        kxEdit field; // as the paste finds it
        bool heldZero;
        QString pasted;
        Kind expect;
        QString text;
    };
    const kxEdit weightZero{"0,000", 0, 0}, loadZero{"0", 1, 0};
    const Case cases[] = {
        // Over the zero of a cleared weight: the forms a number is written in.
        {2, weightZero, true, "72.5", Kind::Whole, "72,500"},
        {2, weightZero, true, "72,5", Kind::Whole, "72,500"},
        {2, weightZero, true, " 80 ", Kind::Whole, "80,000"},
        {2, weightZero, true, "\t80\n", Kind::Whole, "80,000"},
        {2, weightZero, true, "5800", Kind::Whole, "5.800,000"},
        {2, weightZero, true, "58.500", Kind::Whole, "58.500,000"},
        {2, weightZero, true, "1.234,5", Kind::Whole, "1.234,500"},
        {2, weightZero, true, "1.234.567", Kind::Whole, "1.234.567,000"},
        {2, weightZero, true, "1.5000", Kind::Whole, "1,500"},
        {2, weightZero, true, ",5", Kind::Whole, "0,500"},
        {2, weightZero, true, "7.", Kind::Whole, "7,000"},
        {2, weightZero, true, "-3,25", Kind::Whole, "-3,250"},
        {2, weightZero, true, "+7", Kind::Whole, "7,000"},
        {2, weightZero, true, "12,3400", Kind::Whole, "12,340"},
        {2, weightZero, true, "0", Kind::Whole, "0,000"},
        {2, {"-0,000", 1, 0}, true, "5", Kind::Whole, "-5,000"},
        // A first group of zeros groups no thousands: the point is the decimal one.
        {2, weightZero, true, "0.500", Kind::Whole, "0,500"},
        {2, weightZero, true, "0.050", Kind::Whole, "0,050"},
        {2, weightZero, true, "0,500", Kind::Whole, "0,500"},
        {2, weightZero, true, "00.500", Kind::Whole, "0,500"},
        {2, weightZero, true, "-0.500", Kind::Whole, "-0,500"},
        {2, weightZero, true, "1.500", Kind::Whole, "1.500,000"},
        {2, weightZero, true, "0.500.000", Kind::Refused, ""},
        {1, {"0,00", 0, 0}, true, "0.500", Kind::Whole, "0,50"},
        {1, {"0,00", 0, 0}, true, "0.050", Kind::Whole, "0,05"},
        {4, loadZero, true, "0.500", Kind::Refused, ""},
        {4, loadZero, true, "0.000", Kind::Whole, "0"},
        {4, loadZero, true, "1.500", Kind::Whole, "1.500"},
        // What a weight field cannot read is refused.
        {2, weightZero, true, "65.4 kg", Kind::Refused, ""},
        {2, weightZero, true, "65,4kg", Kind::Refused, ""},
        {2, weightZero, true, "12,3456", Kind::Refused, ""},
        {2, weightZero, true, "1.2.3", Kind::Refused, ""},
        {2, weightZero, true, "1,2,3", Kind::Refused, ""},
        {2, weightZero, true, "12.345,6.7", Kind::Refused, ""},
        {2, weightZero, true, "5 8", Kind::Refused, ""},
        {2, weightZero, true, "--5", Kind::Refused, ""},
        {2, weightZero, true, "abc", Kind::Refused, ""},
        {2, weightZero, true, " ", Kind::Refused, ""},
        {2, weightZero, true, ".", Kind::Refused, ""},
        {2, weightZero, true, "99999999999999999", Kind::Refused, ""},
        // A whole-number load: thousands groups, no decimals but zeros.
        {4, loadZero, true, "3000", Kind::Whole, "3.000"},
        {4, loadZero, true, "3.000", Kind::Whole, "3.000"},
        {4, loadZero, true, "72,0", Kind::Whole, "72"},
        {4, loadZero, true, "3.5", Kind::Refused, ""},
        {4, loadZero, true, "72,5", Kind::Refused, ""},
        {4, loadZero, true, "3000000000", Kind::Refused, ""},
        // Beside a value: plain digits go in at the caret; a number written otherwise, or digits
        // over every digit shown, replace the number, the sign shown kept unless replaced.
        {2, {"12,000", 2, 0}, false, "5", Kind::AtCaret, "5"},
        {2, {"12,000", 2, 0}, false, " 5 ", Kind::AtCaret, "5"},
        {2, {"12,000", 0, 6}, false, "5800", Kind::Whole, "5.800,000"},
        {2, {"12,000", 6, 0}, false, "72.5", Kind::Whole, "72,500"},
        {2, {"-12,000", 1, 6}, false, "5", Kind::Whole, "-5,000"},
        {2, {"-12,000", 0, 7}, false, "5", Kind::Whole, "5,000"},
        {2, {"-12,000", 7, 0}, false, "+5", Kind::Whole, "5,000"},
        {2, {"12,000", 2, 0}, false, "72.5 kg", Kind::Refused, ""},
        {2, {"12,000", 12, 0}, false, "0.500", Kind::Whole, "0,500"},
        // Blanks alone delete the selection, as an empty paste does; with nothing selected, nothing.
        {2, {"12,000", 0, 6}, false, "  ", Kind::AtCaret, ""},
        {2, {"12,000", 2, 0}, false, "  ", Kind::Refused, ""},
        // Digits pasted with the caret in a held zero's decimals go there, as typed ones do.
        {2, {"0,000", 2, 0}, true, "5", Kind::AtCaret, "5"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("kind %1, \"%2\" into \"%3\"").arg(c.kind).arg(c.pasted, c.field.text).toStdString());
        const kxPasteOutcome o = NumericPaste(numberField(c.kind), c.field, c.pasted, c.heldZero);
        EXPECT_EQ(o.kind, c.expect);
        if (c.expect != Kind::Refused) {
            EXPECT_EQ(o.text, c.text);
        }
        EXPECT_EQ(o.isNegative, c.expect == Kind::Whole && c.text.startsWith(u'-'));
    }
}

// The reader the number fields and the load cells share: sign, whole part and decimals of what a
// coach copies, under either setting of the separators.
TEST(kxPastedNumber, SignWholePartAndDecimals)
{
    struct Case { QString pasted; bool pointLocale; bool ok; QString read; }; // read: sign|whole|decimals
    const Case cases[] = {
        {"0.500", false, true, "|0|500"},
        {"0.050", false, true, "|0|050"},
        {"00.500", false, true, "|00|500"},
        {"0,500", false, true, "|0|500"},
        {"1.500", false, true, "|1500|"},
        {"58.500", false, true, "|58500|"},
        {"1.234.567,5", false, true, "|1234567|5"},
        {"72.5", false, true, "|72|5"},
        {" -3,25 ", false, true, "-|3|25"},
        {"+7", false, true, "+|7|"},
        {",5", false, true, "||5"},
        {"0,500", true, true, "|0|500"},
        {"1,500", true, true, "|1500|"},
        {"0.500", true, true, "|0|500"},
        {"0.500.000", false, false, ""},
        {"0.500,5", false, false, ""},
        {"1.50.0", false, false, ""},
        {"65.4 kg", false, false, ""},
        {"  ", false, false, ""},
        {".", false, false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("\"%1\"%2").arg(c.pasted, c.pointLocale ? " (point)" : "").toStdString());
        const kxPastedNumber n = ReadPastedNumber(c.pasted, c.pointLocale);
        EXPECT_EQ(n.ok, c.ok);
        if (c.ok) {
            const QString sign = n.hasSign ? (n.negative ? "-" : "+") : "";
            EXPECT_EQ(sign + u'|' + n.whole + u'|' + n.decimals, c.read);
        }
    }
}

TEST(kxDatePaste, ReadAsTheDateItWritesOrRefused)
{
    struct Case { int kind; QString pasted; Kind expect; QString text; };
    const Case cases[] = {
        {5, "2003-12-25", Kind::Whole, "25/12/2003"},
        {5, "2003/12/25", Kind::Whole, "25/12/2003"},
        {5, "25.12.2003", Kind::Whole, "25/12/2003"},
        {5, "25-12-2003", Kind::Whole, "25/12/2003"},
        {5, "25/12/2003", Kind::Whole, "25/12/2003"},
        {5, " 5/1/2003 ", Kind::Whole, "05/01/2003"},
        {5, "25.12.03", Kind::Whole, "25/12/2003"},
        {5, "25.12.45", Kind::Whole, "25/12/1945"},
        {5, "29-02-2004", Kind::Whole, "29/02/2004"},
        // Digits only are typed in at the caret, as the field reads typing.
        {5, "25122003", Kind::AtCaret, "25122003"},
        {5, " 2512 ", Kind::AtCaret, "2512"},
        // Dates that are not there, and other texts.
        {5, "29-02-2003", Kind::Refused, ""},
        {5, "12/25/2003", Kind::Refused, ""},
        {5, "2003-25-12", Kind::Refused, ""},
        {5, "25.12-2003", Kind::Refused, ""},
        {5, "25/12/203", Kind::Refused, ""},
        {5, "25/12/2003 10:30", Kind::Refused, ""},
        {5, "Natale 2003", Kind::Refused, ""},
        {5, "  ", Kind::Refused, ""},
        // Times.
        {6, "9:05", Kind::Whole, "09.05"},
        {6, "09.05", Kind::Whole, "09.05"},
        {6, "23:59", Kind::Whole, "23.59"},
        {6, "930", Kind::AtCaret, "930"},
        {6, "24:00", Kind::Refused, ""},
        {6, "9:60", Kind::Refused, ""},
        {6, "9:5", Kind::Refused, ""},
        {6, "9:05:30", Kind::Refused, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("kind %1, \"%2\"").arg(c.kind).arg(c.pasted).toStdString());
        const kxPasteOutcome o = DatePaste(c.kind, c.pasted);
        EXPECT_EQ(o.kind, c.expect);
        if (c.expect != Kind::Refused) {
            EXPECT_EQ(o.text, c.text);
        }
    }
}

// Through Ctrl+V in the field that has the focus (its text selected, or the caret put by a key):
// what the field shows and whether it counts as changed.
TEST(kxTBoxPaste, WhatTheFieldShowsAfterCtrlV)
{
    struct Case {
        const char *name;
        int kind;
        QString shown; // written through Value
        Qt::Key key;   // after the focus; Qt::Key_unknown for none
        QString pasted;
        QString expectText;
        bool changed;
    };
    const Case cases[] = {
        {"a weight with a unit, over the zero", 2, "0", Qt::Key_unknown, "65.4 kg", "0,000", false},
        {"a weight with a point", 2, "0", Qt::Key_unknown, "72.5", "72,500", true},
        {"a weight between blanks", 2, "0", Qt::Key_unknown, " 80 ", "80,000", true},
        {"a weight with a point at the zero's start", 2, "0", Qt::Key_Home, "72.5", "72,500", true},
        {"a weight with a unit, over a value", 2, "58,5", Qt::Key_unknown, "65.4 kg", "58,500", false},
        {"digits into a value at its start", 2, "58,5", Qt::Key_Home, "1", "158,500", true},
        {"a whole-number load in thousands", 4, "0", Qt::Key_End, "3.000", "3.000", true},
        {"half a kilo written with a point", 2, "0", Qt::Key_unknown, "0.500", "0,500", true},
        {"fifty grams written with a point", 2, "0", Qt::Key_unknown, "0.050", "0,050", true},
        {"half a kilo written with a comma", 2, "0", Qt::Key_unknown, "0,500", "0,500", true},
        {"fifteen hundred in thousands", 2, "0", Qt::Key_unknown, "1.500", "1.500,000", true},
        {"half a kilo with two zeros in front", 2, "0", Qt::Key_unknown, "00.500", "0,500", true},
        {"half a kilo over a value", 2, "78,5", Qt::Key_unknown, "0.500", "0,500", true},
        {"a currency's half", 1, "0", Qt::Key_End, "0.500", "0,50", true},
        {"blanks over a value", 2, "78,5", Qt::Key_unknown, "   ", "0,000", true},
        {"a date year first", 5, "", Qt::Key_unknown, "2003-12-25", "25/12/2003", true},
        {"a date with points", 5, "", Qt::Key_unknown, "25.12.2003", "25/12/2003", true},
        {"a date with dashes over a date", 5, "01/02/2000", Qt::Key_unknown, "25-12-2003", "25/12/2003", true},
        {"a date that is not there", 5, "01/02/2000", Qt::Key_unknown, "31-02-2003", "01/02/2000", false},
        {"a date's digits, as typed", 5, "", Qt::Key_unknown, "25122003", "25/12/2003", true},
        {"a time with a colon", 6, "", Qt::Key_unknown, "9:05", "09.05", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        kxTestHost host(c.kind);
        host.prepare(c.shown, -1, 0);
        host.focusBox();
        if (c.key != Qt::Key_unknown)
            QTest::keyClick(host.text1(), c.key);
        const QString before = host.box->Text();
        QApplication::clipboard()->setText(c.pasted);
        QTest::keyClick(host.text1(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(host.box->Text(), c.expectText);
        EXPECT_EQ(host.box->Dirty(), c.changed);
        EXPECT_EQ(host.changes > 0, c.changed);
        if (!c.changed) {
            EXPECT_EQ(host.box->Text(), before);
            // The selection the paste found stays, so typing still replaces it.
            EXPECT_EQ(host.box->SelLength(), c.key == Qt::Key_unknown ? int(before.size()) : 0);
        }
    }
}

} // namespace

namespace {

// Digits pasted into a number whose deletion kept zeros in front (60.000, its 6 deleted, shows 0.000)
// go in as the same digits typed there do: those zeros give way to them, the field's length is
// measured on the number in its usual form, not on the zeros it will drop, and the caret follows them.
TEST(kxTBoxPaste, DigitsPastedBesideKeptPlacesGoInAsTyped)
{
    const struct {
        const char *name;
        int kind;
        const char *mask;
        int maxLength;
        QString value;
        int rights; // Right presses from the deletion's caret to the paste's
        QString digits, expectText;
    } cases[] = {
        {"a load at the end of 0.000", 4, "#,##0", 6, "60000", 5, "123", "123"},
        {"a percentage before the comma of 0000,00", 3, "###0.00", 8, "20000", 4, "12", "12,00"},
        {"a weight before the comma of 000.000,000", 2, "#,##0.000", 19, "1000000", 7, "123456789",
         "123.456.789,000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        kxTestHost host(c.kind);
        host.box->setMask(QString::fromLatin1(c.mask));
        host.box->setMaxLength(qint16(c.maxLength));
        int typedCaret = -1;
        for (const bool paste : {false, true}) {
            host.other->setFocus(Qt::OtherFocusReason);
            host.box->setValue(c.value);
            host.focusBox();
            QTest::keyClick(host.text1(), Qt::Key_Home);
            QTest::keyClick(host.text1(), Qt::Key_Delete); // the first digit
            for (int i = 0; i < c.rights; ++i)
                QTest::keyClick(host.text1(), Qt::Key_Right);
            host.enter(c.digits, paste);
            EXPECT_EQ(host.box->Text(), c.expectText) << (paste ? "pasted" : "typed");
            EXPECT_EQ(host.box->Value(), QString(c.expectText).remove(u'.'));
            // The caret stands after the digits put in, where the next one typed follows them.
            if (paste)
                EXPECT_EQ(host.box->SelStart(), typedCaret) << "pasted";
            else
                typedCaret = host.box->SelStart();
        }
    }
}

} // namespace
