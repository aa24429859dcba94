// Random key sequences on every field kind: nothing crashes and the text always keeps to the kind.
// A short round runs in the normal suite; LUMARO_FUZZ_KEYS sets the keys per kind for a long round.
#include "kxMaskInput.h"
#include "kxTestHost.h"

#include <QClipboard>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

int keysPerKind()
{
    const int n = qEnvironmentVariableIntValue("LUMARO_FUZZ_KEYS");
    return n > 0 ? n : 3000;
}

bool keepsToKind(int kind, const QString &text, const QString &mask)
{
    static const QRegularExpression number(QStringLiteral(R"(^-?[0-9.]*(,[0-9]*)?$)"));
    static const QRegularExpression date(QStringLiteral(R"(^\d{0,2}(/\d{0,2}(/\d*)?)?$)"));
    static const QRegularExpression time(QStringLiteral(R"(^\d{0,2}(\.\d{0,2})?$)"));
    switch (kind) {
    case 1: case 2: case 3: case 4: return number.match(text).hasMatch();
    case 5: return date.match(text).hasMatch();
    case 6: return time.match(text).hasMatch();
    case 7: return text.size() <= mask.size() && ApplyMask(StripMask(text, mask), mask) == text;
    default: return true;
    }
}

void randomKey(QLineEdit *target, QRandomGenerator &rng)
{
    static const QString chars = QStringLiteral("0123456789012345678901234567890123456789,.-/ a#'");
    const int pick = int(rng.bounded(100));
    if (pick < 70) {
        const QChar c = chars[int(rng.bounded(int(chars.size())))];
        QTest::keyClick(target, c.toLatin1());
        return;
    }
    static const Qt::Key editing[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Right,
                                      Qt::Key_Home, Qt::Key_End};
    if (pick < 92) {
        QTest::keyClick(target, editing[rng.bounded(6)]);
    } else if (pick < 96) {
        QTest::keyClick(target, pick % 2 ? Qt::Key_Left : Qt::Key_Home, Qt::ShiftModifier);
    } else if (pick < 98) {
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    } else {
        static const QString pastes[] = {"12", "99999999999999999999", "1,2,3", "abc", "-5", "31/12/2003", "7.5"};
        QApplication::clipboard()->setText(pastes[rng.bounded(7)]);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    }
}

class kxTBoxFuzz : public ::testing::TestWithParam<int> {};

TEST_P(kxTBoxFuzz, RandomKeysKeepTheTextToTheKind)
{
    const int kind = GetParam();
    kxTestHost host(kind);
    if (kind == 7)
        host.box->setMask(QStringLiteral("###.##"));
    host.focusBox();
    host.box->setValue(QString()); // sets the reformat guard, as a window's first write does
    QRandomGenerator rng(quint32(1000 + kind));
    const int keys = keysPerKind();
    for (int i = 0; i < keys; ++i) {
        randomKey(host.text1(), rng);
        if (i % 16 == 0)
            QApplication::processEvents(); // the zeros "/" queues
        const QString text = host.box->Text();
        ASSERT_TRUE(keepsToKind(kind, text, host.box->Mask())) << "kind " << kind << " after key " << i << ": "
                                                               << text.toStdString();
        ASSERT_LE(host.box->SelStart(), text.size());
        (void)host.box->Value();
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, kxTBoxFuzz, ::testing::Range(1, 8));

// A masked field that holds a number, decimal or time: whatever is typed or pasted, its places hold
// digits only.
TEST(kxTBoxFuzzNumberMask, RandomKeysLeaveOnlyDigits)
{
    for (const QString mask : {QStringLiteral("###.##"), QStringLiteral("#.##.##.#"), QStringLiteral("###")}) {
        kxTestHost host(7);
        host.box->setMask(mask);
        host.box->setNumberMask(true);
        host.focusBox();
        host.box->setValue(QString());
        QRandomGenerator rng(quint32(2000 + mask.size()));
        const int keys = keysPerKind();
        for (int i = 0; i < keys; ++i) {
            randomKey(host.text1(), rng);
            const QString text = host.box->Text();
            // Each character stands in its place of the mask: a digit in a place, the mask's own
            // character elsewhere (a point the text shows may end it, "080.").
            bool laid = text.size() <= mask.size();
            for (int c = 0; laid && c < text.size(); ++c)
                laid = mask[c] == u'#' ? text[c] >= u'0' && text[c] <= u'9' : text[c] == mask[c];
            ASSERT_TRUE(laid) << mask.toStdString() << " after key " << i << ": " << text.toStdString();
            const QString value = host.box->Value();
            ASSERT_TRUE(std::all_of(value.cbegin(), value.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
                << mask.toStdString() << " after key " << i << ": " << text.toStdString();
        }
    }
}

} // namespace
