// Properties of kxTBox: kind set-up, limits, masks, Value by kind, colours, font, member numbers.
#include "kxTestHost.h"

#include <gtest/gtest.h>

namespace {

// The set-up setFieldType must give a kind: its mask, its alignment (0 left, 1 right), its length
// limit and the text it shows when empty.
struct KindSetUp {
    int kind;
    QString mask;
    int alignment;
    int maxLength;
    QString text;
};

TEST(kxTBoxProperties, FieldTypeSetsUpTheKind)
{
    const KindSetUp cases[] = {
        {0, "", 0, 100, ""},
        {1, "#,##0.00", 1, 23, "0,00"},
        {2, "#,##0.000", 1, 19, "0,000"},
        {3, "###0.00", 1, 8, "0,00"},
        {4, "#,##0", 1, 12, "0"},
        {5, "dd/mm/yyyy", 0, 10, ""},
        {6, "hh.mm", 0, 5, ""},
    };
    // clearLog runs before setFieldType, so the single change counted and the Dirty flag come from
    // the kind's set-up alone.
    for (const KindSetUp &c : cases) {
        kxTestHost host(0, false);
        host.clearLog();
        host.box->setFieldType(c.kind);
        EXPECT_EQ(host.box->Mask(), c.mask) << c.kind;
        EXPECT_EQ(host.box->Alignment(), c.alignment) << c.kind;
        EXPECT_EQ(host.box->MaxLength(), c.maxLength) << c.kind;
        EXPECT_EQ(host.box->Text(), c.text) << c.kind;
        EXPECT_EQ(host.changes, 1) << c.kind;
        EXPECT_TRUE(host.box->Dirty());
    }
    // Kind 7 keeps a mask set before it. Then kind 42, which has no set-up of its own, is stored
    // as given, leaves the limit of 10 as it was and gives an empty Value.
    kxTestHost masked(0, false);
    masked.box->setMask(QStringLiteral("##/##"));
    masked.box->setFieldType(7);
    EXPECT_EQ(masked.box->Mask(), QStringLiteral("##/##"));
    EXPECT_EQ(masked.box->MaxLength(), 10);
    masked.box->setFieldType(42); // held; the field behaves as free text
    EXPECT_EQ(masked.box->FieldType(), 42);
    EXPECT_EQ(masked.box->MaxLength(), 10);
    EXPECT_EQ(masked.box->Value(), QString());
}

TEST(kxTBoxProperties, MaxLengthIsClampedByKind)
{
    struct Case { int kind; int put; int expect; };
    // The limits per kind, as these rows show: kind 1 from 5 to 23, kind 2 from 6 to 19, kind 3
    // from 4 to 8, kind 4 from 2 to 12, kind 5 always 10, kind 6 at most 5. Text (kind 0) takes
    // 250 and also 0.
    const Case cases[] = {{1, 3, 5}, {1, 30, 23}, {2, 30, 19}, {2, 3, 6}, {3, 1, 4}, {3, 9, 8},
                          {4, 1, 2}, {4, 20, 12}, {5, 3, 10}, {6, 30, 5}, {0, 250, 250}, {0, 0, 0}};
    for (const Case &c : cases) {
        kxTestHost host(c.kind, false);
        host.box->setMaxLength(qint16(c.put));
        EXPECT_EQ(host.box->MaxLength(), c.expect) << c.kind << " " << c.put;
    }
    kxTestHost text(0, false);
    // A negative limit is refused with InvalidValue, and the text kind's limit of 100 stays.
    EXPECT_FALSE(text.box->setMaxLength(-1));
    EXPECT_EQ(text.box->lastError(), kxError::InvalidValue);
    EXPECT_EQ(text.box->MaxLength(), 100);
    kxTestHost masked(7, false);
    masked.box->setMask(QStringLiteral("##/##"));
    // A masked field's limit does not drop below the length of its mask: 2 becomes the 5
    // characters of "##/##".
    masked.box->setMaxLength(2);
    EXPECT_EQ(masked.box->MaxLength(), 5);
}

TEST(kxTBoxProperties, MaskIsCleanedOnlyForMaskedFields)
{
    kxTestHost masked(7, false);
    masked.box->setMask(QStringLiteral("(###) ###-####"));
    // For kind 7 the brackets become blanks, "(###) ###-####" turning into "###  ###-####", and
    // the limit follows its 13 characters; the text kind keeps the mask as written.
    EXPECT_EQ(masked.box->Mask(), QStringLiteral("###  ###-####"));
    EXPECT_EQ(masked.box->MaxLength(), 13);
    kxTestHost text(0, false);
    text.box->setMask(QStringLiteral("(###) ###-####"));
    EXPECT_EQ(text.box->Mask(), QStringLiteral("(###) ###-####"));
}

struct ValueCase {
    int kind;
    QString mask; // empty: the kind's own
    QString put;
    QString text;
    QString value;
};

TEST(kxTBoxProperties, ValueConvertsByKind)
{
    // Text shows the number grouped ("1.234,50") and Value gives it without thousands points
    // ("1234,50"). Unreadable or blank input gives zero. Kind 4 turns 2,5 into 2 and 3,5 into 4.
    // Kind 42 formats by the mask it is given but has no Value.
    const ValueCase cases[] = {
        {1, "", "1234,5", "1.234,50", "1234,50"},
        {1, "", "abc", "0,00", "0,00"},
        {1, "", "", "0,00", "0,00"},
        {1, "", " -12,5 ", "-12,50", "-12,50"},
        {2, "", "1234,5", "1.234,500", "1234,500"},
        {3, "", "12,345", "12,35", "12,35"},
        {4, "", "1234567", "1.234.567", "1234567"},
        {4, "", "2,5", "2", "2"},
        {4, "", "3,5", "4", "4"},
        {4, "", " ", "0", "0"},
        {5, "", "25/12/2003", "25/12/2003", "25/12/2003"},
        {6, "", "9.05", "09.05", "09.05"},
        {6, "", "0", "00.00", "00.00"}, // a cleared time shows midnight in its layout
        {7, "##/##", "1234", "12/34", "1234"},
        {7, "###.##", "12345", "123.45", "12345"},
        {0, "", "l'uomo", "l'uomo", "l'uomo"},
        {42, "#,##0.00", "1234,5", "1.234,50", ""},
    };
    for (const ValueCase &c : cases) {
        kxTestHost host(c.kind);
        if (!c.mask.isEmpty())
            host.box->setMask(c.mask);
        host.clearLog();
        const QString before = host.box->Text();
        // A value that is put leaves the field not Dirty and Checked, and LastValue keeps the text
        // exactly as put, blanks and letters included.
        ASSERT_TRUE(host.box->setValue(c.put)) << c.kind << " " << c.put.toStdString();
        EXPECT_EQ(host.box->Text(), c.text) << c.kind << " " << c.put.toStdString();
        EXPECT_EQ(host.box->Value(), c.value) << c.kind << " " << c.put.toStdString();
        EXPECT_FALSE(host.box->Dirty());
        EXPECT_TRUE(host.box->Checked());
        // A change is logged only when the shown text differs from what was there before.
        EXPECT_EQ(host.changes > 0, host.box->Text() != before) << c.kind << " " << c.put.toStdString();
        EXPECT_EQ(host.box->LastValue(), c.put);
    }
}

TEST(kxTBoxProperties, ValueChangeCountsByKind)
{
    struct Case { int kind; QString put; int changes; };
    // A number, date or masked field formats the written text once more; the text the field
    // already shows is no change.
    const Case cases[] = {{0, "abc", 1}, {0, "", 0}, {1, "5", 2}, {1, "0", 0}, {5, "25/12/2003", 2}, {7, "12", 2}};
    for (const Case &c : cases) {
        kxTestHost host(c.kind);
        // Only kind 7 gets "##/##"; every other kind is given back its own mask.
        host.box->setMask(c.kind == 7 ? QStringLiteral("##/##") : host.box->Mask());
        host.clearLog();
        host.box->setValue(c.put);
        EXPECT_EQ(host.changes, c.changes) << c.kind;
    }
}

// A value put is a new value, also where the field already shows the text the user's edits left:
// Ctrl+Z brings back nothing typed before it, as a field that shows another record must not.
TEST(kxTBoxProperties, UndoBringsBackNothingTypedBeforeAValuePut)
{
    struct Case { const char *name; QString typed; int erased; QString put; };
    const Case cases[] = {
        {"a code typed and erased, then the empty value put", "5", 1, ""},
        {"a name typed, then the same name put", "Rossi", 0, "Rossi"},
        {"a name typed, then another put", "Rossi", 0, "Verdi"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        kxTestHost host;
        host.box->setMaxLength(50);
        host.focusBox();
        QTest::keyClicks(host.text1(), c.typed);
        for (int i = 0; i < c.erased; ++i)
            QTest::keyClick(host.text1(), Qt::Key_Backspace);
        // The value is put after typing, and clearLog comes after it, so only what Ctrl+Z does is
        // counted.
        host.box->setValue(c.put);
        host.clearLog();
        QTest::keyClick(host.text1(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(host.box->Text(), c.put);
        EXPECT_EQ(host.changes, 0);
        EXPECT_FALSE(host.box->Dirty());
    }
}

TEST(kxTBoxProperties, ValueBeyondTheRangeFailsAndChangesNothing)
{
    struct Case { int kind; QString put; };
    // Too large for kind 1, and for kind 4 just past the 32-bit signed range on each side:
    // 3000000000 over 2147483647, and -2147483649 under -2147483648.
    const Case cases[] = {{1, "1000000000000000"}, {4, "3000000000"}, {4, "-2147483649"}};
    for (const Case &c : cases) {
        kxTestHost host(c.kind);
        // Value 7, Dirty set and Checked cleared beforehand, so the failed put can be seen to
        // leave all three as they were.
        host.box->setValue(QStringLiteral("7"));
        host.box->setDirty(true);
        host.box->setChecked(false);
        host.clearLog();
        const QString before = host.box->Text();
        EXPECT_FALSE(host.box->setValue(c.put));
        EXPECT_EQ(host.box->lastError(), kxError::Overflow);
        EXPECT_EQ(host.box->Text(), before);
        EXPECT_EQ(host.box->LastValue(), QStringLiteral("7"));
        EXPECT_TRUE(host.box->Dirty());
        EXPECT_FALSE(host.box->Checked());
        EXPECT_EQ(host.changes, 0);
    }
    kxTestHost edge(1);
    // A value this long is still accepted, and shown grouped and cut to two decimals.
    EXPECT_TRUE(edge.box->setValue(QStringLiteral("922337203685477,5807")));
    EXPECT_EQ(edge.box->Text(), QStringLiteral("922.337.203.685.477,58"));
}

TEST(kxTBoxProperties, ValueLongerThanTheLimitIsKept)
{
    kxTestHost host(0);
    // A value put longer than the limit is kept whole, but a key typed at its end adds nothing,
    // since the text is already over the limit.
    host.box->setMaxLength(5);
    host.box->setValue(QStringLiteral("abcdefgh"));
    EXPECT_EQ(host.box->Text(), QStringLiteral("abcdefgh"));
    host.box->setSelStart(8);
    QTest::keyClick(host.text1(), 'x');
    EXPECT_EQ(host.box->Text(), QStringLiteral("abcdefgh"));
}

TEST(kxTBoxProperties, EnabledPaintsWhiteOrTheDisabledColour)
{
    kxTestHost host(0);
    host.box->setBackColor(kxColor::Yellow);
    // Disabling reports LightGrey, and paints the base E0E0E0, whatever back colour was set
    // before.
    host.box->setEnabled(false);
    EXPECT_FALSE(host.text1()->isEnabled());
    EXPECT_EQ(host.box->BackColor(), kxColor::LightGrey);
    EXPECT_EQ(host.text1()->palette().color(QPalette::Disabled, QPalette::Base), QColor(0xE0, 0xE0, 0xE0));
    host.box->setEnabled(false);
    // Set while already disabled, the colour for the disabled state does not change the colour in
    // use; it applies at the next disabling, below.
    host.box->setBackColorIfDisabled(0x00FF00);
    EXPECT_EQ(host.box->BackColor(), kxColor::LightGrey);
    host.box->setEnabled(true);
    EXPECT_EQ(host.box->BackColor(), kxColor::White);
    EXPECT_EQ(host.text1()->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));
    host.box->setEnabled(false);
    EXPECT_EQ(host.box->BackColor(), 0x00FF00u);
}

TEST(kxTBoxProperties, AlignmentIsForcedRightForNumbers)
{
    kxTestHost number(1), text(0);
    // Number kinds are forced right (1), while text keeps centred (2). Alignment 3 is refused with
    // InvalidValue.
    number.box->setAlignment(2);
    text.box->setAlignment(2);
    EXPECT_EQ(number.box->Alignment(), 1);
    EXPECT_EQ(text.box->Alignment(), 2);
    EXPECT_TRUE(text.text1()->alignment() & Qt::AlignHCenter);
    EXPECT_FALSE(text.box->setAlignment(3));
    EXPECT_EQ(text.box->lastError(), kxError::InvalidValue);
    text.box->hide();
    // Showing again puts back the kind's alignment, 0 for text, replacing the 2 set above.
    text.box->show(); // the next showing takes the kind's alignment again
    EXPECT_EQ(text.box->Alignment(), 0);
}

// The alignment and colours a host sets last through showing and the focus only when it keeps them
// (a field standing in for a plain edit box); otherwise the kind's alignment and the creation colours
// come back.
TEST(kxTBoxProperties, AKeptLookSurvivesShowingAndTheFocus)
{
    constexpr kxOleColor kGreen = 0x00C000;
    struct Case { int kind; bool keep; qint16 alignment; kxOleColor back, fore; };
    const Case cases[] = {
        {7, false, 0, kxColor::SystemWindow, kxColor::SystemWindowText},
        {7, true, 1, kxColor::SystemButtonFace, kGreen},
        {0, true, 2, kxColor::SystemButtonFace, kGreen},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << (c.keep ? " kept" : " not kept"));
        kxTestHost host(c.kind);
        // A 0 is set as 1, so a row expecting 0 proves that the kind's alignment came back, not
        // that the value set stayed.
        host.box->setAlignment(c.alignment == 0 ? 1 : c.alignment);
        host.box->setBackColor(kxColor::SystemButtonFace);
        host.box->setForeColor(kGreen);
        if (c.keep)
            host.box->keepLook();
        host.focusBox();
        ASSERT_TRUE(QTest::qWaitFor([&] { return host.text1()->hasFocus(); }));
        // The focus paints yellow whether the look is kept or not.
        EXPECT_EQ(host.box->BackColor(), kxColor::Yellow) << "the focus colours all the same";
        host.other->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !host.text1()->hasFocus(); }));
        host.box->hide();
        host.box->show();
        // Without keepLook, kind 7 goes back to left alignment and the system window colours; with
        // it, the alignment and colours set above survive.
        EXPECT_EQ(host.box->Alignment(), c.alignment);
        // Indexed by alignment: 0 left, 1 right, 2 centred.
        const Qt::Alignment shown[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
        EXPECT_EQ(host.text1()->alignment() & Qt::AlignHorizontal_Mask, shown[c.alignment]);
        EXPECT_EQ(host.box->BackColor(), c.back);
        EXPECT_EQ(host.box->ForeColor(), c.fore);
        EXPECT_EQ(host.text1()->palette().color(QPalette::Active, QPalette::Base), kxTBox::toQColor(c.back));
        EXPECT_EQ(host.text1()->palette().color(QPalette::Active, QPalette::Text), kxTBox::toQColor(c.fore));
    }
}

TEST(kxTBoxProperties, FontCopiesFourAttributesAndFollowsItsObject)
{
    kxTestHost host(0);
    QFont f(QStringLiteral("Liberation Serif"), 14);
    f.setUnderline(true);
    f.setItalic(true);
    // setFont copies italic and size but not underline, and bold set later on the Font() object
    // reaches the text box.
    host.box->setFont(f);
    EXPECT_FALSE(host.text1()->font().underline());
    EXPECT_TRUE(host.text1()->font().italic());
    EXPECT_EQ(host.text1()->font().pointSizeF(), 14.0);
    host.box->Font()->setBold(true);
    EXPECT_TRUE(host.text1()->font().bold());
}

TEST(kxTBoxProperties, ColoursFollowFocusAndSign)
{
    kxTestHost host(1);
    host.box->setValue(QStringLiteral("-5"));
    host.focusBox();
    EXPECT_EQ(host.box->BackColor(), kxColor::Yellow);
    // A negative currency value gets red text while the field has the focus; a positive one gets
    // blue, and leaving the field puts back the system colours.
    EXPECT_EQ(host.box->ForeColor(), kxColor::Red);
    host.other->setFocus(Qt::TabFocusReason);
    // Lets the focus change be handled before the colours are read.
    QApplication::processEvents();
    EXPECT_EQ(host.box->BackColor(), kxColor::SystemWindow);
    EXPECT_EQ(host.box->ForeColor(), kxColor::SystemWindowText);
    host.box->setValue(QStringLiteral("5"));
    host.focusBox();
    EXPECT_EQ(host.box->ForeColor(), kxColor::Blue);
}

TEST(kxTBoxProperties, FocusSelectsUpToTheLimit)
{
    kxTestHost number(1);
    number.focusBox();
    EXPECT_EQ(number.box->SelStart(), 0);
    // A number field's focus selects all of "0,00"; with a limit of 0, focus selects nothing and
    // the caret stays at 0.
    EXPECT_EQ(number.box->SelLength(), 4); // 0,00
    kxTestHost unlimited(0);
    unlimited.box->setMaxLength(0);
    unlimited.box->setValue(QStringLiteral("abc"));
    unlimited.focusBox();
    EXPECT_EQ(unlimited.box->SelLength(), 0);
    EXPECT_EQ(unlimited.box->SelStart(), 0);
}

TEST(kxTBoxProperties, SelectionProperties)
{
    kxTestHost host(0);
    host.box->setValue(QStringLiteral("abcdef"));
    host.box->setSelStart(2);
    host.box->setSelLength(3);
    EXPECT_EQ(host.box->SelText(), QStringLiteral("cde"));
    host.clearLog();
    // "cde" at start 2, length 3, is replaced by "X", counted as one change.
    host.box->setSelText(QStringLiteral("X"));
    EXPECT_EQ(host.box->Text(), QStringLiteral("abXf"));
    EXPECT_EQ(host.changes, 1);
}

TEST(kxTBoxProperties, MemberNumbersReachTheProperties)
{
    kxTestHost host(0);
    // putProperty and getProperty return 0 on success or an error code. Text is read-only,
    // KeyPressed cannot be set at run time, "1e30" is taken as 0, and a value past the range gives
    // Overflow.
    EXPECT_EQ(host.box->putProperty(kxMember::FieldType, 1), 0);
    EXPECT_EQ(host.box->putProperty(kxMember::Value, QStringLiteral("12,5")), 0);
    QVariant v;
    EXPECT_EQ(host.box->getProperty(kxMember::Text, v), 0);
    EXPECT_EQ(v.toString(), QStringLiteral("12,50"));
    EXPECT_EQ(host.box->getProperty(kxMember::Value, v), 0);
    EXPECT_EQ(v.toString(), QStringLiteral("12,50"));
    EXPECT_EQ(host.box->putProperty(kxMember::Text, QStringLiteral("x")), kxError::ReadOnly);
    EXPECT_EQ(host.box->putProperty(kxMember::KeyPressed, 5), kxError::NotAtRunTime);
    EXPECT_EQ(host.box->putProperty(kxMember::Value, QStringLiteral("1e30")), 0); // not a number: 0
    EXPECT_EQ(host.box->putProperty(kxMember::Value, QStringLiteral("99999999999999999")), kxError::Overflow);
    EXPECT_EQ(host.box->putProperty(kxMember::Base + 21, 1), kxError::NoSuchMember);
    EXPECT_EQ(host.box->putProperty(kxMember::Enabled, false), 0);
    EXPECT_FALSE(host.box->Enabled());
    EXPECT_EQ(host.box->putProperty(kxMember::BackColor, 0x7F000000u), kxError::InvalidValue);
    EXPECT_EQ(host.box->getProperty(kxMember::Font, v), 0);
    EXPECT_EQ(v.value<kxFont *>(), host.box->Font());
    // Members Base+0 to Base+20 can all be read; Base+21 is no member.
    for (qint32 n = 0; n <= 20; ++n)
        EXPECT_EQ(host.box->getProperty(kxMember::Base + n, v), 0) << n;
    // After FieldType 1 through the member number, the limit is that kind's 23.
    EXPECT_EQ(host.box->property("MaxLength").toInt(), 23);
}

TEST(kxTBoxProperties, ResizeKeepsTheTextBoxOverTheWholeArea)
{
    kxTestHost host(0);
    host.box->resize(233, 41);
    // After a resize the text box fills the whole area from its origin, 233 by 41.
    EXPECT_EQ(host.text1()->geometry(), QRect(0, 0, 233, 41));
}

} // namespace
