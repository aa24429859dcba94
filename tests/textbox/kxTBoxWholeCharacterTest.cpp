// The length limit of a field never cuts a character in two: a character of two UTF-16 units (an
// emoji) that does not fit is left out whole, typed as one key, typed as its two halves (as some
// input methods send it) or pasted; one that fits goes in whole.
#include "kxTestHost.h"

#include <gtest/gtest.h>

namespace {

// Checks that a length limit keeps or drops a two-unit character whole, however it arrives. Each
// WholeCase sets the limit, the text already in the field, the caret, the way of entry and what is
// entered. The test writes the text, focuses the field, puts the caret in place, enters the input,
// and then compares the value. It also checks that no lone surrogate is left.
const QString kArm = QStringLiteral("\U0001F4AA"); // two UTF-16 units

enum class Entry { OneKey, TwoHalves, Pasted };

struct WholeCase {
    const char *name;
    int maxLength;
    QString shown;
    int caret; // -1: at the end
    Entry entry;
    QString entered;
    QString expectText;
};

// Lets gtest print a case by its name alone.
void PrintTo(const WholeCase &c, std::ostream *os)
{
    *os << c.name;
}

// Sends a press and a release carrying only text, with an unknown key code, so the field can act
// on nothing but the text, whether that is a whole pair or one half.
void sendKey(QWidget *target, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

void enter(kxTestHost &host, Entry entry, const QString &text)
{
    switch (entry) {
    case Entry::OneKey: // one key for each character, whole
        // Steps two units past a high surrogate so the pair goes out as one key; any other unit
        // goes out alone.
        for (qsizetype i = 0; i < text.size(); i += text[i].isHighSurrogate() ? 2 : 1)
            sendKey(host.text1(), text.mid(i, text[i].isHighSurrogate() ? 2 : 1));
        break;
    case Entry::TwoHalves:
        for (QChar c : text)
            sendKey(host.text1(), QString(c));
        break;
    case Entry::Pasted:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(host.text1(), Qt::Key_V, Qt::ControlModifier);
        break;
    }
}

// Skips each high surrogate followed by a low one as a pair; any other surrogate counts as lone,
// such as a leading low half or a trailing high half.
bool hasLoneSurrogate(const QString &s)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate())
            ++i;
        else if (s[i].isSurrogate())
            return true;
    }
    return false;
}

class WholeCharacters : public ::testing::TestWithParam<WholeCase> {};

TEST_P(WholeCharacters, TheLimitLeavesOutWholeCharacters)
{
    const WholeCase &c = GetParam();
    kxTestHost host(0);
    host.box->setMaxLength(qint16(c.maxLength));
    host.prepare(c.shown, -1, 0);
    host.focusBox();
    host.box->setSelStart(c.caret < 0 ? qint32(c.shown.size()) : c.caret);
    host.box->setSelLength(0);
    enter(host, c.entry, c.entered);
    EXPECT_EQ(host.box->Value(), c.expectText);
    EXPECT_FALSE(hasLoneSurrogate(host.box->Value()));
}

// With a limit of 50, k49 plus the two units of kArm makes 51 and kArm is dropped, while k48 plus
// two makes exactly 50 and kArm fits.
const QString k49 = QString(49, u'a');
const QString k48 = QString(48, u'a');

const WholeCase kWholeCases[] = {
    {"TypedAtTheLimit", 50, k49, -1, Entry::OneKey, kArm, k49},
    {"TypedInHalvesAtTheLimit", 50, k49, -1, Entry::TwoHalves, kArm, k49},
    {"PastedAtTheLimit", 50, k49, -1, Entry::Pasted, kArm, k49},
    {"TypedOneBelowTheLimit", 50, k48, -1, Entry::OneKey, kArm, k48 + kArm},
    {"TypedInHalvesOneBelowTheLimit", 50, k48, -1, Entry::TwoHalves, kArm, k48 + kArm},
    {"PastedOneBelowTheLimit", 50, k48, -1, Entry::Pasted, kArm + QStringLiteral("b"), k48 + kArm},
    {"PastedAfterALetterThatFits", 50, k48, -1, Entry::Pasted, QStringLiteral("b") + kArm, k48 + QStringLiteral("b")},
    {"TypedInsideTheText", 6, "Rossi", 2, Entry::OneKey, kArm, "Rossi"},
    {"TypedInHalvesInsideTheText", 6, "Rossi", 2, Entry::TwoHalves, kArm, "Rossi"},
    {"PastedInsideTheText", 6, "Rossi", 2, Entry::Pasted, kArm, "Rossi"},
    {"PastedInsideTheTextWithRoom", 7, "Rossi", 2, Entry::Pasted, kArm + kArm, "Ro" + kArm + "ssi"},
    {"TypedInsideTheTextWithRoom", 7, "Rossi", 2, Entry::OneKey, kArm, "Ro" + kArm + "ssi"},
    {"PastedIntoACodeField", 5, "", 0, Entry::Pasted, "0000" + kArm, "0000"},
};

// Names each instance after its case, so every case shows up as its own test.
INSTANTIATE_TEST_SUITE_P(TextBox, WholeCharacters, ::testing::ValuesIn(kWholeCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
