// The date, time and mask input engines as pure functions, and through real keys on the control.
#include "kxDateInput.h"
#include "kxMaskInput.h"
#include "kxTestHost.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Types keys without selection into a pure engine and returns the texts after each key.
template <typename Filter>
QStringList typeAll(Filter filter, kxEdit &e, const QString &keys, QList<int> *carets = nullptr)
{
    QStringList texts;
    for (QChar k : keys) {
        const kxKeyOutcome o = filter(e, qint16(k.unicode()));
        if (o.write) {
            e.text = o.text;
            e.selStart = o.caret >= 0 ? o.caret : int(o.text.size());
            e.selLength = 0;
        }
        texts << e.text;
        if (carets)
            *carets << e.selStart;
    }
    return texts;
}

QStringList typeDate(const QString &keys, QList<int> *carets = nullptr)
{
    kxEdit e;
    return typeAll([](const kxEdit &ed, qint16 k) { return DateKeyPress(5, ed, 10, k); }, e, keys, carets);
}

QStringList typeTime(const QString &keys)
{
    kxEdit e;
    return typeAll([](const kxEdit &ed, qint16 k) { return DateKeyPress(6, ed, 5, k); }, e, keys);
}

QStringList typeMask(const QString &mask, const QString &keys, QList<int> *carets = nullptr)
{
    kxEdit e;
    const int limit = int(mask.size());
    return typeAll([&](const kxEdit &ed, qint16 k) { return MaskKeyPress(mask, ed, limit, k); }, e, keys, carets);
}

TEST(kxDateInput, TypingADate)
{
    QList<int> carets;
    EXPECT_EQ(typeDate("150520031", &carets),
              QStringList({"1", "15", "15/0", "15/05", "15/05/2", "15/05/20", "15/05/200", "15/05/2003",
                           "15/05/2003"}));
    EXPECT_EQ(carets, QList<int>({1, 2, 4, 5, 7, 8, 9, 10, 10}));
}

TEST(kxDateInput, CorrectionsAsTyped)
{
    struct Case { QString keys; QString last; };
    const Case cases[] = {
        {"4", "04"}, {"41", "04/1"}, {"413", "04/12"}, {"35", "31"}, {"153", "15/03"}, {"1500", "15/01"},
        {"31022003", "28/02/2003"}, {"31022004", "29/02/2004"}, {"00052003", ""}, {"29021900", "28/02/1900"},
        {"31042000", "30/04/2000"}, {"15030000", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(typeDate(c.keys).last(), c.last) << c.keys.toStdString() << " " << typeDate(c.keys).join(u'|').toStdString();
}

TEST(kxDateInput, TypingOverASelectionAndOtherEdits)
{
    // The month's 0 selected, 3 typed over it: the 0 deleted, then the 3 typed in its place, which
    // the month reads as 0 again; the caret after it, where the month's second digit goes.
    const kxKeyOutcome o = DateKeyPress(5, {"15/05/2003", 3, 1}, 10, '3');
    EXPECT_EQ(o.text, QStringLiteral("15/05/2003"));
    EXPECT_EQ(o.caret, 4);
    const kxKeyOutcome all = DateKeyPress(5, {"15/05/2003", 0, 10}, 10, '2');
    EXPECT_EQ(all.text, QStringLiteral("2"));
    EXPECT_EQ(all.caret, 1);
    const kxChangeOutcome separator = DateChange(5, {"1505/2003", 2, 0});
    EXPECT_EQ(separator.text, QStringLiteral("15/05/2003"));
    EXPECT_EQ(separator.caret, 2);
    const kxChangeOutcome digit = DateChange(5, {"1/05/2003", 1, 0});
    EXPECT_EQ(digit.text, QStringLiteral("10/52/003"));
    EXPECT_EQ(digit.caret, 1);
    EXPECT_EQ(DateKeyPress(5, {"15", 2, 0}, 10, 'a').keyAscii, 0);
    EXPECT_EQ(DateKeyPress(5, {"15", 2, 0}, 10, 8).keyAscii, 8);
}

// Digits typed over a selection, whatever it holds, go in in the order typed: the selection deleted
// (the digits left laid out as they stand, so that none is read in a place it does not hold yet),
// then each digit where the one before left the caret, as Delete and then the same keys leave the
// field, and as the same digits pasted over the selection. A deletion that takes nothing (a
// separator alone) leaves a full field full.
TEST(kxDateInput, DigitsTypedOverASelectionAreItDeletedThenTheDigits)
{
    const struct {
        int kind;
        QString text;
        int selStart, selLength;
        QString keys, expected;
    } cases[] = {
        {5, "18/04/1991", 3, 2, "05", "18/05/1991"},    // the month
        {5, "18/04/1991", 0, 2, "25", "25/04/1991"},    // the day
        {5, "18/04/1991", 6, 4, "2003", "18/04/2003"},  // the year
        {5, "18/04/1991", 1, 3, "50", "15/04/1991"},    // "8/0" over the separator
        {5, "18/04/1991", 0, 10, "15052003", "15/05/2003"}, // the whole date
        {5, "18/04/1991", 2, 1, "5", "18/04/1991"},     // the separator alone: no room
        {6, "12.30", 0, 2, "09", "09.30"},              // the hours: the minutes stay
        {6, "09.45", 0, 2, "10", "10.45"},
        {6, "12.30", 3, 2, "45", "12.45"},              // the minutes
        {6, "12.30", 1, 3, "15", "11.50"},              // "2.3"
        {6, "12.30", 0, 5, "0915", "09.15"},            // the whole time
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 \"%2\" selected, %3").arg(c.text, c.text.mid(c.selStart, c.selLength), c.keys)
                         .toStdString());
        const int limit = c.kind == 5 ? 10 : 5;
        const auto filter = [&](const kxEdit &ed, qint16 k) { return DateKeyPress(c.kind, ed, limit, k); };
        kxEdit over{c.text, c.selStart, c.selLength};
        QList<int> overCarets;
        const QStringList typedOver = typeAll(filter, over, c.keys, &overCarets);
        EXPECT_EQ(typedOver.last(), c.expected);
        // The first key finds the selection; a refused one leaves it.
        kxEdit deleted = DateDeletion(c.kind, c.text, c.selStart, c.selLength);
        QList<int> deletedCarets;
        const QStringList typedAfter = typeAll(filter, deleted, c.keys, &deletedCarets);
        if (typedOver.first() == c.text && c.expected == c.text)
            continue; // refused: nothing changes, the selection stays
        EXPECT_EQ(typedOver, typedAfter);
        EXPECT_EQ(overCarets, deletedCarets);
        ASSERT_EQ(DatePaste(c.kind, c.keys).kind, kxPasteOutcome::AtCaret);
        const kxDateTyping pasted = DateDigitsTyped(c.kind, {c.text, c.selStart, c.selLength}, limit, {}, c.keys);
        EXPECT_EQ(pasted.edit.text, c.expected);
        EXPECT_EQ(pasted.edit.selStart, overCarets.last());
    }
    // Refused over a selection, the field keeps it for the next key.
    const kxKeyOutcome refused = DateKeyPress(5, {"18/04/1991", 2, 1}, 10, '5');
    EXPECT_FALSE(refused.write);
    EXPECT_EQ(refused.caret, -1);
}

// Digits pasted into a date or time go in as the same digits typed there: the selection deleted by
// the first, the first ones that fit kept, the caret after the last; none fitting, nothing changes.
// A paste never leaves more digits than a date or time holds, however long the field, and never
// empties it.
TEST(kxDateInput, DigitsPastedKeepTheFirstThatFitAsTyped)
{
    const struct {
        int kind;
        int maxLength;
        QString text;
        int selStart, selLength;
        QString pasted, expected;
        int caret;
    } cases[] = {
        {6, 5, "03.00", 0, 2, "0945", "09.00", 3},           // the hours
        {6, 5, "03.45", 3, 2, "130", "03.13", 5},            // the minutes
        {6, 5, "12.30", 0, 5, "093015", "09.30", 5},         // the whole time, the rest left out
        {6, 5, "12.30", 5, 0, "9", "12.30", 5},              // full: refused
        {6, 0, "12.30", 0, 0, "45", "12.30", 0},             // no length limit: full by its digits
        {6, 0, "1", 1, 0, "2345", "12.34", 5},
        {5, 10, "18/04/1991", 6, 4, "200455", "18/04/2004", 10}, // the year
        {5, 10, "18/04/1991", 2, 1, "5", "18/04/1991", 2},       // a separator alone: no room
        {5, 0, "", 0, 0, "180419912", "18/04/1991", 10},         // no length limit: eight digits
        {5, 10, "18/04/1991", 0, 2, "00", "00/41/991", 1},       // the second 0 would make no date
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("\"%1\" of %2, %3 pasted").arg(c.text.mid(c.selStart, c.selLength), c.text, c.pasted)
                         .toStdString());
        const kxDateTyping t = DateDigitsTyped(c.kind, {c.text, c.selStart, c.selLength}, c.maxLength, {}, c.pasted);
        EXPECT_EQ(t.edit.text, c.expected);
        EXPECT_EQ(t.edit.selStart, c.caret);
        EXPECT_EQ(t.taken > 0, c.expected != c.text || c.caret != c.selStart);
    }
}

// A date or time left before the digits a deletion took are typed back shows zeros in their places,
// the digits it kept where they stood; the field read meanwhile reads the same. A text never complete
// (a date being typed) or emptied has no places to keep.
TEST(kxDateInput, AFieldLeftBeforeTheDeletedDigitsAreBackHoldsZerosInTheirPlaces)
{
    struct Deleted { int from, length; };
    const struct {
        int kind;
        QString text;
        std::vector<Deleted> deletions; // in order, each by Delete on the text the one before left
        QString typed;                  // then typed at the caret
        QString shown, left;
    } cases[] = {
        {6, "02.30", {{0, 2}}, "", "30", "00.30"},
        {6, "12.30", {{3, 2}}, "", "12", "12.00"},
        {6, "12.30", {{0, 1}}, "", "23.0", "02.30"},
        {6, "12.30", {{1, 1}}, "", "13.0", "10.30"},
        {6, "12.30", {{0, 2}}, "0", "03.0", "00.30"},      // one of the two hours typed back
        {6, "12.30", {{0, 2}}, "09", "09.30", "09.30"},    // both: the time complete again
        {6, "12.30", {{0, 1}, {3, 1}}, "", "23", "02.30"}, // two places, apart
        {6, "12.30", {{0, 1}, {0, 1}}, "", "30", "00.30"}, // the second next to the first
        {6, "12.30", {{0, 5}}, "", "", ""},                 // every digit: the field emptied
        {6, "12.3", {{0, 2}}, "", "3", "3"},                // never complete
        {5, "18/04/1991", {{3, 2}}, "", "18/19/91", "18/00/1991"},
        {5, "18/04/1991", {{6, 4}}, "20", "18/04/20", "18/04/2000"},
        {5, "18/04/1991", {{0, 2}}, "2", "20/41/991", "20/04/1991"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1, then %2").arg(c.text, c.typed).toStdString());
        const int limit = c.kind == 5 ? 10 : 5;
        kxEdit e{c.text, 0, 0};
        QString places;
        for (const Deleted &d : c.deletions) {
            places = DatePlacesDeleted(c.kind, places, e.text, d.from, d.length);
            e = DateDeletion(c.kind, e.text, d.from, d.length);
        }
        for (const QChar k : c.typed) {
            const kxKeyOutcome o = DateKeyPress(c.kind, e, limit, qint16(k.unicode()));
            ASSERT_TRUE(o.write);
            places = DatePlacesTyped(c.kind, places, e, o.text);
            e = {o.text, o.caret, 0};
        }
        EXPECT_EQ(e.text, c.shown);
        const QString left = DateTextLeft(c.kind, places, e.text);
        EXPECT_EQ(left.isNull() ? e.text : left, c.left);
    }
}

TEST(kxTimeInput, TypingATime)
{
    EXPECT_EQ(typeTime("12345"), QStringList({"1", "12", "12.3", "12.34", "12.34"}));
    struct Case { QString keys; QString last; };
    const Case cases[] = {{"9", "09"}, {"25", "00"}, {"236", "23.06"}, {"2359", "23.59"}, {"3", "03"}};
    for (const Case &c : cases)
        EXPECT_EQ(typeTime(c.keys).last(), c.last) << c.keys.toStdString();
    EXPECT_EQ(DateChange(6, {"12345", 5, 0}).text, QString());
    EXPECT_EQ(FormatTimeDigits(QStringLiteral("2960")), QStringLiteral("00.00"));
}

TEST(kxMaskInput, TypingIntoAMask)
{
    QList<int> carets;
    EXPECT_EQ(typeMask("###.##", "123456", &carets), QStringList({"1", "12", "123", "123.4", "123.45", "123.45"}));
    EXPECT_EQ(carets, QList<int>({1, 2, 3, 5, 6, 6}));
    EXPECT_EQ(MaskKeyPress("###.##", {"123.45", 6, 0}, 6, '6').keyAscii, '6'); // the full box refuses it
    EXPECT_EQ(MaskKeyPress("###.##", {"12", 2, 0}, 6, '.').keyAscii, 0);
    EXPECT_EQ(MaskKeyPress("###.##", {"12", 2, 0}, 6, '#').keyAscii, 0);
    EXPECT_EQ(typeMask("###.##", "ab").last(), QStringLiteral("ab"));
    EXPECT_EQ(typeMask("##", "123"), QStringList({"1", "12", "12"}));
}

TEST(kxMaskInput, EditingInsideTheMask)
{
    const kxKeyOutcome mid = MaskKeyPress("###.##", {"123.4", 3, 0}, 6, '9');
    EXPECT_EQ(mid.text, QStringLiteral("123.94"));
    EXPECT_EQ(mid.caret, 5);
    const kxKeyOutcome all = MaskKeyPress("###.##", {"123.45", 0, 6}, 6, '7');
    EXPECT_EQ(all.text, QStringLiteral("7"));
    EXPECT_EQ(all.caret, 1);
    const kxKeyOutcome part = MaskKeyPress("###.##", {"123.45", 2, 3}, 6, '9');
    EXPECT_EQ(part.text, QStringLiteral("129.5"));
    EXPECT_EQ(part.caret, 3);
    const kxChangeOutcome literal = MaskChange("###.##", {"12345", 3, 0});
    EXPECT_EQ(literal.text, QStringLiteral("123.45"));
    EXPECT_EQ(literal.caret, 3);
    const kxChangeOutcome raw = MaskChange("###.##", {"12.45", 2, 0});
    EXPECT_EQ(raw.text, QStringLiteral("124.5"));
    EXPECT_EQ(raw.caret, 2);
}

TEST(kxMaskInput, AFullFieldTakesDigitsOverTheCaret)
{
    struct Case { QString mask, text; int caret; char key; QString shown; int after; };
    const Case cases[] = {
        {"#.##.##.#", "1.05.30.0", 0, '2', "2.05.30.0", 1},  // after Home
        {"#.##.##.#", "1.05.30.0", 1, '4', "1.45.30.0", 3},  // before a literal: the next digit
        {"#.##.##.#", "1.05.30.0", 6, '9', "1.05.39.0", 7},
        {"###.##", "123.45", 4, '7', "123.75", 5},
        {"###.##", "123.45", 6, '7', "123.45", 6},           // at the end: still refused
    };
    for (const Case &c : cases) {
        const kxKeyOutcome o = MaskKeyPress(c.mask, {c.text, c.caret, 0}, int(c.mask.size()), c.key);
        const QString shown = o.write ? o.text : c.text;
        EXPECT_EQ(shown, c.shown) << c.mask.toStdString() << " caret " << c.caret;
        if (o.write)
            EXPECT_EQ(o.caret, c.after) << c.mask.toStdString() << " caret " << c.caret;
    }
    // Home then a whole time typed over the shown one.
    kxEdit e{"1.05.30.0", 0, 0};
    for (char k : QByteArray("010203")) {
        const kxKeyOutcome o = MaskKeyPress("#.##.##.#", e, 9, k);
        ASSERT_TRUE(o.write);
        e = {o.text, o.caret, 0};
    }
    EXPECT_EQ(e.text, QStringLiteral("0.10.20.3"));
}

TEST(kxMaskInput, StripApplyAndClean)
{
    EXPECT_EQ(StripMask("123.45", "###.##"), QStringLiteral("12345"));
    EXPECT_EQ(StripMask("1#2", "###.##"), QStringLiteral("12"));
    EXPECT_EQ(ApplyMask("", "###.##"), QString());
    EXPECT_EQ(ApplyMask("12345", "###.##"), QStringLiteral("123.45"));
    EXPECT_EQ(ApplyMask("1234", "###.##"), QStringLiteral("123.4"));
    EXPECT_EQ(ApplyMask("123", "###.##"), QStringLiteral("123"));
    EXPECT_EQ(ApplyMask("1", "(##)"), QStringLiteral("(1"));
    EXPECT_EQ(ApplyMask("1234567", "###.##"), QStringLiteral("123.45"));
    EXPECT_EQ(ApplyMask("abc", ""), QStringLiteral("abc"));
    EXPECT_EQ(CleanMask("(###) ###-####"), QStringLiteral("###  ###-####"));
}

// ---- through real keys ----

TEST(kxDateMaskWidget, DateTimeAndMaskFieldsTypedByKeys)
{
    kxTestHost date(5);
    date.focusBox();
    date.clearLog();
    QTest::keyClicks(date.text1(), "31022003");
    EXPECT_EQ(date.box->Text(), QStringLiteral("28/02/2003"));
    EXPECT_EQ(date.box->SelStart(), 10);
    EXPECT_EQ(date.changes, 8);
    QTest::keyClick(date.text1(), '1');
    EXPECT_EQ(date.changes, 8);

    kxTestHost time(6);
    time.focusBox();
    time.clearLog();
    QTest::keyClicks(time.text1(), "236x");
    EXPECT_EQ(time.box->Text(), QStringLiteral("23.06"));
    EXPECT_EQ(time.changes, 3);

    kxTestHost mask(7);
    mask.box->setMask(QStringLiteral("###.##"));
    mask.focusBox();
    mask.clearLog();
    QTest::keyClicks(mask.text1(), "12.345");
    EXPECT_EQ(mask.box->Text(), QStringLiteral("123.45"));
    EXPECT_EQ(mask.box->Value(), QStringLiteral("12345"));
    EXPECT_EQ(mask.changes, 5);
}

// Every selection of a few dates and times in a real field, two digits typed over it: the same text
// and caret, after each digit, as a second field given Delete on the same selection, then the same
// digits; and the text a third field shows with the two digits pasted over the selection, as after
// Delete, then the same paste. Where the first digit, or the paste, finds no room once the selection
// is deleted, over it it changes nothing.
TEST(kxDateMaskWidget, DigitsOverAnySelectionAreItDeletedThenTheDigits)
{
    const struct {
        int kind;
        const char *start;
    } starts[] = {{5, "18/04/1991"}, {5, "31/12/2003"}, {5, "29/02/2004"}, {6, "12.30"}, {6, "09.45"}, {6, "23.5"}};
    const char *const pairs[] = {"05", "19", "31", "72"};
    for (const auto &st : starts) {
        kxTestHost over(st.kind), deleted(st.kind), pasted(st.kind);
        over.box->setValue(QString::fromLatin1(st.start));
        const QString start = over.box->Text(); // as the field shows the value
        const auto place = [&](kxTestHost &h, int from, int n) {
            h.other->setFocus(Qt::OtherFocusReason);
            h.box->setValue(QString::fromLatin1(st.start));
            h.focusBox();
            h.text1()->setSelection(from, n);
        };
        for (int from = 0; from < start.size(); ++from)
            for (int n = 1; from + n <= start.size(); ++n)
                for (const char *pair : pairs) {
                    const QString keys = QString::fromLatin1(pair);
                    SCOPED_TRACE(QStringLiteral("\"%1\" selected in %2, %3").arg(start.mid(from, n), start, keys)
                                     .toStdString());
                    place(over, from, n);
                    place(deleted, from, n);
                    QTest::keyClick(deleted.text1(), Qt::Key_Delete);
                    const QString afterDeletion = deleted.box->Text();
                    for (int k = 0; k < 2; ++k) {
                        QTest::keyClicks(over.text1(), keys.mid(k, 1));
                        QTest::keyClicks(deleted.text1(), keys.mid(k, 1));
                        if (k == 0 && deleted.box->Text() == afterDeletion) {
                            EXPECT_EQ(over.box->Text(), start);
                            EXPECT_EQ(over.text1()->selectedText(), start.mid(from, n));
                            break;
                        }
                        ASSERT_EQ(over.box->Text(), deleted.box->Text()) << "after " << k + 1 << " digits";
                        ASSERT_EQ(over.box->SelStart(), deleted.box->SelStart()) << "after " << k + 1 << " digits";
                    }
                    place(pasted, from, n);
                    pasted.enter(keys, true);
                    place(deleted, from, n);
                    QTest::keyClick(deleted.text1(), Qt::Key_Delete);
                    const int changes = deleted.changes;
                    deleted.enter(keys, true);
                    if (deleted.changes == changes) { // no room once the selection is deleted
                        EXPECT_EQ(pasted.box->Text(), start) << "pasted";
                        EXPECT_EQ(pasted.text1()->selectedText(), start.mid(from, n)) << "pasted";
                    } else {
                        EXPECT_EQ(pasted.box->Text(), deleted.box->Text()) << "pasted";
                    }
                }
    }
}

TEST(kxDateMaskWidget, BackspaceIsLaidOutAgain)
{
    kxTestHost date(5);
    date.focusBox();
    date.prepare(QStringLiteral("15/05/2003"), 3, 0);
    QTest::keyClick(date.text1(), Qt::Key_Backspace);
    EXPECT_EQ(date.box->Text(), QStringLiteral("15/05/2003"));
    EXPECT_EQ(date.box->SelStart(), 2);
    EXPECT_EQ(date.changes, 2);

    kxTestHost mask(7);
    mask.box->setMask(QStringLiteral("###.##"));
    mask.focusBox();
    mask.prepare(QStringLiteral("12345"), 3, 0);
    QTest::keyClick(mask.text1(), Qt::Key_Backspace);
    EXPECT_EQ(mask.box->Text(), QStringLiteral("124.5"));
    EXPECT_EQ(mask.box->SelStart(), 2);
}

} // namespace
