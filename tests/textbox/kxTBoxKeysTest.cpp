// Keystrokes on a kxTBox as a user types them: text, caret, Change count and the events raised.
#include "kxTestHost.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
    const char *name;
    int kind;
    int maxLength;  // -1: as the kind sets it
    QString text;   // written through Value
    int selStart, selLength;
    int key;        // Qt key
    Qt::KeyboardModifiers modifiers;
    QString typed;  // the character the key types, if any
    QString expectText;
    int expectCaret;
    int expectChanges;
    QString expectEvents;
    const char *clipboard = nullptr;          // put on the clipboard before the key (a paste)
    const char *thenTyped = nullptr;          // typed after the key
    void (*arrange)(kxTBox *) = nullptr;      // what a host did to the field before the key
    int expectSelLength = 0;
};

// Host actions the rows need besides the text and the selection.
void cancelKeyDown(kxTBox *box)
{
    QObject::connect(box, &kxTBox::KeyDown, [](qint16 &k, qint16 &) { k = 0; });
}

// ".4" with the mask "#": a text longer than the mask, left by a host that changed the mask.
void longerThanItsMask(kxTBox *box)
{
    box->setMask(QStringLiteral(".#"));
    box->setValue(QStringLiteral("4"));
    box->setMask(QStringLiteral("#"));
    box->setSelStart(0);
}

void threeDecimalMask(kxTBox *box)
{
    box->setMask(QStringLiteral("#,##0.000"));
    box->setValue(QStringLiteral("12"));
    box->setSelStart(0);
}

void textBecomesInteger(kxTBox *box)
{
    box->setFieldType(4);
    box->setValue(QStringLiteral("12"));
    box->setSelStart(2);
}

// A date field loaded from a definition that stores no length limit.
void dateWithoutLimit(kxTBox *box)
{
    box->ReadProperties(kxPropertyBag{{QStringLiteral("FieldType"), 5}, {QStringLiteral("Enabled"), true}});
    box->setValue(QString());
}

void maskWithoutLimit(kxTBox *box)
{
    box->setMask(QString());
    box->setValue(QString());
}

const KeyCase keyCases[] = {
    {"letter", 0, -1, "", 0, 0, Qt::Key_A, Qt::NoModifier, "a", "a", 1, 1, "KeyDown:65:0,KeyPress:97,Change"},
    {"letterOverSelection", 0, -1, "abc", 1, 1, Qt::Key_X, Qt::NoModifier, "x", "axc", 2, 1,
     "KeyDown:88:0,KeyPress:120,Change"},
    {"apostropheTypesBackquote", 0, -1, "l", 1, 0, Qt::Key_Apostrophe, Qt::NoModifier, "'", "l`", 2, 1,
     "KeyDown:222:0,KeyPress:96,Change"},
    {"enterInsertsNothing", 0, -1, "ab", 2, 0, Qt::Key_Return, Qt::NoModifier, "\r", "ab", 2, 0,
     "KeyDown:13:0,KeyPress:13"},
    {"escInsertsNothing", 0, -1, "ab", 1, 0, Qt::Key_Escape, Qt::NoModifier, "\x1b", "ab", 1, 0,
     "KeyDown:27:0,KeyPress:27"},
    {"f4IsFunctionKey", 0, -1, "ab", 1, 0, Qt::Key_F4, Qt::NoModifier, "", "ab", 1, 0, "KeyFunctionPress:4"},
    {"f10IsFunctionKey", 0, -1, "ab", 1, 0, Qt::Key_F10, Qt::NoModifier, "", "ab", 1, 0, "KeyFunctionPress:10"},
    {"shiftF4IsKeyDown", 0, -1, "ab", 1, 0, Qt::Key_F4, Qt::ShiftModifier, "", "ab", 1, 0, "KeyDown:16:1,KeyDown:115:1"},
    {"ctrlF1IsKeyDown", 0, -1, "ab", 1, 0, Qt::Key_F1, Qt::ControlModifier, "", "ab", 1, 0, "KeyDown:17:2,KeyDown:112:2"},
    {"f11IsKeyDown", 0, -1, "ab", 1, 0, Qt::Key_F11, Qt::NoModifier, "", "ab", 1, 0, "KeyDown:122:0"},
    // Up and Down move the caret as Left and Right; a plain Left or Right collapses a selection.
    {"downArrow", 0, -1, "ab", 1, 0, Qt::Key_Down, Qt::NoModifier, "", "ab", 2, 0, "KeyDown:40:0"},
    {"upArrow", 0, -1, "e", 1, 0, Qt::Key_Up, Qt::NoModifier, "", "e", 0, 0, "KeyDown:38:0"},
    {"downArrowInANumber", 1, -1, "", 0, 0, Qt::Key_Down, Qt::NoModifier, "", "0,00", 1, 0, "KeyDown:40:0"},
    {"downArrowCancelledByTheHost", 0, -1, "ab", 1, 0, Qt::Key_Down, Qt::NoModifier, "", "ab", 1, 0,
     "KeyDown:40:0", nullptr, nullptr, cancelKeyDown},
    {"shiftDownSelects", 0, -1, "ab", 0, 0, Qt::Key_Down, Qt::ShiftModifier, "", "ab", 0, 0,
     "KeyDown:16:1,KeyDown:40:1", nullptr, nullptr, nullptr, 1},
    {"leftGoesToSelectionStart", 0, -1, "Rossi Mario", 2, 3, Qt::Key_Left, Qt::NoModifier, "", "Rossi Mario", 2, 0,
     "KeyDown:37:0"},
    {"rightGoesToSelectionEnd", 0, -1, "Rossi Mario", 2, 3, Qt::Key_Right, Qt::NoModifier, "", "Rossi Mario", 5,
     0, "KeyDown:39:0"},
    {"backspace", 0, -1, "abc", 3, 0, Qt::Key_Backspace, Qt::NoModifier, "\b", "ab", 2, 1,
     "KeyDown:8:0,KeyPress:8,Change"},
    {"deleteHasNoKeyPress", 0, -1, "abc", 0, 0, Qt::Key_Delete, Qt::NoModifier, "", "bc", 0, 1,
     "KeyDown:46:0,Change"},
    {"fullFieldRefuses", 0, 3, "abc", 3, 0, Qt::Key_D, Qt::NoModifier, "d", "abc", 3, 0,
     "KeyDown:68:0,KeyPress:100"},
    {"fullFieldReplacesSelection", 0, 3, "abc", 0, 1, Qt::Key_D, Qt::NoModifier, "d", "dbc", 1, 1,
     "KeyDown:68:0,KeyPress:100,Change"},
    {"quantityDigitTwoChanges", 2, -1, "0", 0, 5, Qt::Key_5, Qt::NoModifier, "5", "5,000", 1, 2,
     "KeyDown:53:0,KeyPress:53,Change,Change"},
    {"currencyLetterSwallowed", 1, -1, "12", 2, 0, Qt::Key_A, Qt::NoModifier, "a", "12,00", 2, 0,
     "KeyDown:65:0,KeyPress:97"},
    {"currencyEnterReachesHost", 1, -1, "12", 2, 0, Qt::Key_Return, Qt::NoModifier, "\r", "12,00", 2, 0,
     "KeyDown:13:0,KeyPress:13"},
    {"dateDigitOneChange", 5, -1, "", 0, 0, Qt::Key_4, Qt::NoModifier, "4", "04", 2, 1,
     "KeyDown:52:0,KeyPress:52,Change"},
    {"maskDigitOneChange", 7, -1, "", 0, 0, Qt::Key_1, Qt::NoModifier, "1", "1", 1, 1,
     "KeyDown:49:0,KeyPress:49,Change"},
    // A write by code leaves the caret at 0, so the next digit goes in front.
    {"digitAfterAValueWrite", 1, -1, "5", -1, 0, Qt::Key_7, Qt::NoModifier, "7", "75,00", 1, 2,
     "KeyDown:55:0,KeyPress:55,Change,Change"},
    // A paste beyond the limit keeps, at the caret, the first characters that fit.
    {"pasteRepeatingTheDigitsAtTheCaret", 3, -1, "1234", 0, 0, Qt::Key_V, Qt::ControlModifier, "", "11234,00", 1,
     2, "KeyDown:17:2,KeyDown:86:2,KeyPress:22,Change,Change", "12"},
    // A number pasted over the zero of a cleared field takes its place.
    {"pasteIntoAShortQuantity", 2, 5, "", 0, 0, Qt::Key_V, Qt::ControlModifier, "", "5,000", 5, 2,
     "KeyDown:17:2,KeyDown:86:2,KeyPress:22,Change,Change", "05"},
    {"pasteIntoAFullTime", 6, -1, "1230", 0, 0, Qt::Key_V, Qt::ControlModifier, "", "12.30", 0, 0,
     "KeyDown:17:2,KeyDown:86:2,KeyPress:22", "1"},
    // A whole date pasted is the date, wherever it goes in.
    {"pasteOverADateSelection", 5, -1, "01/01/2020", 2, 8, Qt::Key_V, Qt::ControlModifier, "", "01/01/2020", 10, 2,
     "KeyDown:17:2,KeyDown:86:2,KeyPress:22,Change,Change", "01/01/2020"},
    // Digits pasted past a date's room: the first ones that fit go in as typed, the field full after
    // them refuses the next key (the rest once made "12/51/220003", longer than the field).
    {"digitAfterADatePastedPastItsRoom", 5, -1, "1", 1, 0, Qt::Key_V, Qt::ControlModifier, "", "12/05/1220", 10, 2,
     "KeyDown:17:2,KeyDown:86:2,KeyPress:22,Change,Change,KeyDown:48:0,KeyPress:48", "25122003", "0"},
    {"keyOnATextLongerThanItsMask", 7, -1, "", 0, 0, Qt::Key_1, Qt::NoModifier, "1", "1", 1, 1,
     "KeyDown:49:0,KeyPress:49,Change", nullptr, nullptr, longerThanItsMask},
    {"dateWithoutALimitTakesDigits", 5, -1, "", 0, 0, Qt::Key_1, Qt::NoModifier, "1", "1", 1, 1,
     "KeyDown:49:0,KeyPress:49,Change", nullptr, nullptr, dateWithoutLimit},
    {"maskWithoutALimitTakesKeys", 7, -1, "", 0, 0, Qt::Key_D, Qt::NoModifier, "d", "d", 1, 1,
     "KeyDown:68:0,KeyPress:100,Change", nullptr, nullptr, maskWithoutLimit},
    // A new kind or format takes effect at once: its characters and decimal places.
    {"commaWithANewFormat", 1, -1, "", 0, 0, Qt::Key_Comma, Qt::NoModifier, ",", "12,000", 3, 0,
     "KeyDown:188:0,KeyPress:44", nullptr, nullptr, threeDecimalMask},
    {"digitAfterANewKind", 0, -1, "", 0, 0, Qt::Key_5, Qt::NoModifier, "5", "125", 3, 2,
     "KeyDown:53:0,KeyPress:53,Change,Change", nullptr, nullptr, textBecomesInteger},
    // Characters beyond the single-byte codes never reach the inner text box of a filtered field.
    {"euroInANumber", 1, -1, "12", 2, 0, Qt::Key_E, Qt::NoModifier, "\u20ac", "12,00", 2, 0,
     "KeyDown:69:0,KeyPress:8364"},
    {"euroInADate", 5, -1, "1", 1, 0, Qt::Key_E, Qt::NoModifier, "\u20ac", "1", 1, 0, "KeyDown:69:0,KeyPress:8364"},
    {"euroInAMaskOnce", 7, -1, "1", 1, 0, Qt::Key_E, Qt::NoModifier, "\u20ac", "1\u20ac", 2, 1,
     "KeyDown:69:0,KeyPress:8364,Change"},
};

class kxTBoxKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(kxTBoxKeys, KeystrokeGivesTextCaretAndEvents)
{
    const KeyCase &c = GetParam();
    kxTestHost host(c.kind);
    if (c.kind == 7)
        host.box->setMask(QStringLiteral("###.##"));
    if (c.maxLength >= 0)
        host.box->setMaxLength(qint16(c.maxLength));
    host.focusBox();
    host.prepare(c.text, c.selStart, c.selLength);
    if (c.arrange) {
        c.arrange(host.box);
        host.clearLog();
    }
    if (c.clipboard)
        QApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
    QTest::sendKeyEvent(QTest::Press, host.text1(), Qt::Key(c.key), c.typed, c.modifiers);
    if (c.thenTyped)
        QTest::keyClicks(host.text1(), c.thenTyped);
    EXPECT_EQ(host.box->Text(), c.expectText);
    EXPECT_EQ(host.box->SelStart(), c.expectCaret);
    EXPECT_EQ(host.box->SelLength(), c.expectSelLength);
    EXPECT_EQ(host.changes, c.expectChanges);
    EXPECT_EQ(host.events.join(u','), c.expectEvents);
}

INSTANTIATE_TEST_SUITE_P(Table, kxTBoxKeys, ::testing::ValuesIn(keyCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(kxTBoxKeysHost, TypingSetsDirtyAndClearsChecked)
{
    kxTestHost host(0);
    host.prepare(QString(), 0, 0);
    EXPECT_FALSE(host.box->Dirty());
    EXPECT_TRUE(host.box->Checked());
    QTest::keyClick(host.text1(), 'x');
    EXPECT_TRUE(host.box->Dirty());
    EXPECT_FALSE(host.box->Checked());
    EXPECT_EQ(host.changes, 1);
}

TEST(kxTBoxKeysHost, KeyCodeZeroCancelsTheKeyForTheTextBox)
{
    kxTestHost host(0);
    host.prepare(QStringLiteral("abc"), 1, 0);
    QObject::connect(host.box, &kxTBox::KeyDown, [](qint16 &k, qint16 &) { k = 0; });
    QTest::keyClick(host.text1(), Qt::Key_Right);
    QTest::keyClick(host.text1(), Qt::Key_Delete);
    EXPECT_EQ(host.box->SelStart(), 1);
    EXPECT_EQ(host.box->Text(), QStringLiteral("abc"));
}

TEST(kxTBoxKeysHost, KeyAsciiZeroStopsTheCharacter)
{
    for (int kind : {0, 2}) {
        kxTestHost host(kind);
        host.prepare(QStringLiteral("1"), 0, 0);
        const QString before = host.box->Text();
        QObject::connect(host.box, &kxTBox::KeyPress, [](qint16 &k) { k = 0; });
        host.clearLog();
        QTest::keyClick(host.text1(), '7');
        EXPECT_EQ(host.box->Text(), before) << kind;
        EXPECT_EQ(host.changes, 0) << kind;
    }
}

TEST(kxTBoxKeysHost, HostMayChangeTheTypedCharacter)
{
    kxTestHost host(0);
    host.prepare(QString(), 0, 0);
    QObject::connect(host.box, &kxTBox::KeyPress, [](qint16 &k) { k = 'Z'; });
    QTest::keyClick(host.text1(), 'a');
    EXPECT_EQ(host.box->Text(), QStringLiteral("Z"));
}

TEST(kxTBoxKeysHost, KeyPressedFollowsKeysFocusAndClicks)
{
    kxTestHost host(0);
    host.focusBox();
    QTest::keyClick(host.text1(), Qt::Key_F4);
    EXPECT_EQ(host.box->KeyPressed(), 115);
    EXPECT_FALSE(host.box->setKeyPressed(5));
    EXPECT_EQ(host.box->lastError(), kxError::NotAtRunTime);
    EXPECT_EQ(host.box->KeyPressed(), 115);
    QTest::mouseClick(host.text1(), Qt::LeftButton);
    EXPECT_EQ(host.box->KeyPressed(), 0);
    EXPECT_TRUE(host.events.contains(QStringLiteral("Click")));
    QTest::keyClick(host.text1(), Qt::Key_Down);
    EXPECT_EQ(host.box->KeyPressed(), 40);
    host.other->setFocus(Qt::TabFocusReason);
    host.focusBox();
    EXPECT_EQ(host.box->KeyPressed(), 0);
}

TEST(kxTBoxKeysHost, DoubleClickRaisesDblClick)
{
    kxTestHost host(0);
    QTest::mouseDClick(host.text1(), Qt::LeftButton);
    EXPECT_TRUE(host.events.contains(QStringLiteral("DblClick")));
}

// What a mouse delivers for a double click: press, release, press, double click, release.
TEST(kxTBoxKeysHost, DoubleClickRaisesClickThenDblClickOnly)
{
    kxTestHost host(0);
    host.prepare(QStringLiteral("Rossi Mario"), 0, 0);
    QLineEdit *edit = host.text1();
    const QPointF at(8, edit->height() / 2.0); // within "Rossi"
    int mouseUps = 0;
    QObject::connect(host.box, &kxTBox::MouseUp, [&](qint16 &, qint16 &, float &, float &) { ++mouseUps; });
    auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        QMouseEvent e(type, at, edit->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(edit, &e);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    EXPECT_EQ(host.events.join(u','), QStringLiteral("Click,DblClick"));
    EXPECT_EQ(mouseUps, 2);
    EXPECT_EQ(host.box->SelText(), QStringLiteral("Rossi")); // a double click selects the word
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    EXPECT_EQ(host.events.join(u','), QStringLiteral("Click,DblClick,Click"));
}

// Leaving the field changes its colours only: the caret and the selection stay, not shown.
TEST(kxTBoxKeysHost, LeavingTheFieldKeepsTheSelection)
{
    kxTestHost host(0);
    host.focusBox();
    host.prepare(QStringLiteral("Rossi Mario"), 2, 3);
    QTest::keyClick(host.text1(), Qt::Key_Tab);
    ASSERT_TRUE(host.other->hasFocus());
    EXPECT_EQ(host.box->SelStart(), 2);
    EXPECT_EQ(host.box->SelLength(), 3);
    EXPECT_EQ(host.box->SelText(), QStringLiteral("ssi"));
    const QPalette shown = host.text1()->palette();
    EXPECT_EQ(shown.color(QPalette::Highlight), shown.color(QPalette::Base));
    host.focusBox();
    EXPECT_NE(host.text1()->palette().color(QPalette::Highlight), host.text1()->palette().color(QPalette::Base));
}

TEST(kxTBoxKeysHost, MouseEventsCarryButtonShiftAndPosition)
{
    kxTestHost host(0);
    qint16 button = 0, shift = 0;
    float x = 0;
    QObject::connect(host.box, &kxTBox::MouseDown, [&](qint16 &b, qint16 &s, float &px, float &) {
        button = b;
        shift = s;
        x = px;
    });
    QTest::mousePress(host.text1(), Qt::RightButton, Qt::ShiftModifier, QPoint(4, 5));
    QTest::mouseRelease(host.text1(), Qt::RightButton, Qt::ShiftModifier, QPoint(4, 5));
    EXPECT_EQ(button, 2);
    EXPECT_EQ(shift, 1);
    EXPECT_FLOAT_EQ(x, 60.0f);
}

TEST(kxTBoxKeysHost, PasteBeyondTheLimitIsCut)
{
    kxTestHost host(0);
    host.box->setMaxLength(5);
    host.prepare(QStringLiteral("ab"), 2, 0);
    QApplication::clipboard()->setText(QStringLiteral("123456"));
    QTest::keyClick(host.text1(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(host.box->Text(), QStringLiteral("ab123"));
    EXPECT_EQ(host.box->SelStart(), 5);
    EXPECT_EQ(host.changes, 1);
}

} // namespace

// A text written by the program beyond the limit stays whole, and what is pasted or typed into it
// keeps to the limit: in place of the selection only what fits, nothing when nothing fits.
TEST(kxTBoxKeysHost, AnEditOfATextBeyondTheLimitKeepsToIt)
{
    struct Case {
        int selStart, selLength;
        QString pasted; // empty: Backspace
        QString expectText;
        int expectCaret;
        int expectChanges;
    };
    const Case cases[] = {
        {1, 1, "x", "acde", 1, 1},
        {1, 2, "x", "ade", 1, 1},
        {0, 3, "xy", "xde", 1, 1},
        {2, 0, "x", "abcde", 2, 0},
        {3, 0, {}, "abde", 2, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.selStart * 10 + c.selLength);
        kxTestHost host(0);
        host.box->setMaxLength(3);
        host.prepare(QStringLiteral("abcde"), c.selStart, c.selLength);
        if (c.pasted.isEmpty()) {
            QTest::keyClick(host.text1(), Qt::Key_Backspace);
        } else {
            QApplication::clipboard()->setText(c.pasted);
            QTest::keyClick(host.text1(), Qt::Key_V, Qt::ControlModifier);
        }
        EXPECT_EQ(host.box->Text(), c.expectText);
        EXPECT_EQ(host.box->SelStart(), c.expectCaret);
        EXPECT_EQ(host.changes, c.expectChanges);
    }
}
