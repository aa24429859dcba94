// What a coach's corrections of a number field mean, stated from the text as plain characters (its
// grouping points being layout only) and checked on a real field of every number kind, reached as
// Tab reaches it:
// (a) a digit deleted (BackSpace, Delete, a one-digit selection deleted or cut, the caret put by keys
//     or by a click; two digits deleted by a key twice) and digits typed at the same place are those
//     digits replaced: every other digit stays in its place, zeros included, and every step between
//     shows the number the field holds;
// (b) a digit typed where the field has room, then BackSpace, leaves the text as it was;
// (c) once left, the field shows the number in its usual form, and its Value() is that number.
// Each expected text comes from the edit on the plain characters, not from the field's engine. The
// first failing sequence is the report.
#include "CaretClick.h"
#include "kxTestHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

struct NumberKind {
    const char *name;
    int kind;
    const char *mask;
    int decimals;
    bool grouping;
};

const NumberKind kKinds[] = {
    {"integer \"#,##0\"", 4, "#,##0", 0, true},           {"integer \"###0\"", 4, "###0", 0, false},
    {"two decimals \"#,##0.00\"", 1, "#,##0.00", 2, true},  {"two decimals \"###0.00\"", 3, "###0.00", 2, false},
    {"three decimals \"#,##0.000\"", 2, "#,##0.000", 3, true}, {"three decimals \"###0.000\"", 2, "###0.000", 3, false},
};

// The figures coaches correct most (round loads, weights, percentages) and a few with zeros inside.
const char *const kValues[] = {"6000", "3000", "1050", "2005", "20000", "100", "105",
                               "0,5",  "10",   "3500", "12345,67", "-1050", "0,05"};

// ---- the model: a number text as plain characters ----

// The text without its grouping points.
QString plainOf(const QString &shown)
{
    return QString(shown).remove(u'.');
}

// The number a plain text holds, written without zeros that say nothing ("0070,50" is "70,5").
QString numberOf(const QString &plain)
{
    const bool negative = plain.startsWith(u'-');
    QString s = negative ? plain.mid(1) : plain;
    QString whole = s.section(u',', 0, 0), decimals = s.contains(u',') ? s.section(u',', 1) : QString();
    while (whole.startsWith(u'0'))
        whole.remove(0, 1);
    while (decimals.endsWith(u'0'))
        decimals.chop(1);
    const bool zero = whole.isEmpty() && decimals.isEmpty();
    return (negative && !zero ? QStringLiteral("-") : QString()) + (whole.isEmpty() ? QStringLiteral("0") : whole)
        + (decimals.isEmpty() ? QString() : u',' + decimals);
}

// The usual form of the number a plain text holds under the kind: no zeros in front but the one of a
// number below one, points between groups of three, every decimal place shown.
QString usualForm(const NumberKind &k, const QString &plain)
{
    const QString n = numberOf(plain);
    const bool negative = n.startsWith(u'-');
    const QString s = negative ? n.mid(1) : n;
    const QString whole = s.section(u',', 0, 0);
    QString grouped;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (k.grouping && i > 0 && (whole.size() - i) % 3 == 0)
            grouped.append(u'.');
        grouped.append(whole[i]);
    }
    const QString decimals = (s.contains(u',') ? s.section(u',', 1) : QString()).leftJustified(k.decimals, u'0');
    return (negative ? QStringLiteral("-") : QString()) + grouped + (k.decimals > 0 ? u',' + decimals : QString());
}

// Where the digit number `digit` of a text stands (the count of characters before it).
int placeOfDigit(const QString &text, int digit)
{
    for (int i = 0, seen = 0; i < text.size(); ++i)
        if (text[i].isDigit() && seen++ == digit)
            return i;
    return -1;
}

int digitCount(const QString &text)
{
    return int(std::count_if(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); }));
}

// Whether the digits number a and b of a text stand in the same part (the whole part or the decimals).
bool samePart(const QString &text, int a, int b)
{
    const int comma = int(text.indexOf(u','));
    return comma < 0 || ((placeOfDigit(text, a) < comma) == (placeOfDigit(text, b) < comma));
}

// ---- the field ----

struct Field {
    kxTestHost host;
    const NumberKind &k;

    explicit Field(const NumberKind &kind) : host(kind.kind), k(kind)
    {
        host.box->setMask(QString::fromLatin1(k.mask));
    }

    QString text() const { return host.box->Text(); }

    // The value given, the field then reached by Tab, the caret at `at` by Home and Right.
    void open(const QString &value, int at)
    {
        host.other->setFocus(Qt::OtherFocusReason);
        host.box->setValue(value);
        host.focusBox();
        QTest::keyClick(host.text1(), Qt::Key_Home);
        for (int i = 0; i < at; ++i)
            QTest::keyClick(host.text1(), Qt::Key_Right);
    }

    void key(Qt::Key key, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(host.text1(), key, m); }
    void type(const QString &digits) { QTest::keyClicks(host.text1(), digits); }
    void leave()
    {
        host.other->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
};

enum class Deletion {
    Backspace, Delete, ShiftRightDelete, ShiftLeftBackspace, ShiftRightCut, ClickDelete, ShiftClickDelete,
    DeleteTwice, BackspaceTwice
};

const struct {
    Deletion how;
    const char *name;
    bool paste; // the digits typed in its place are pasted with Ctrl+V instead
} kDeletions[] = {
    {Deletion::Backspace, "BackSpace after it", false},
    {Deletion::Delete, "Delete before it", false},
    {Deletion::Delete, "Delete before it, the digit pasted", true},
    {Deletion::ShiftRightDelete, "Shift+Right, Delete", false},
    {Deletion::ShiftLeftBackspace, "Shift+Left, BackSpace", false},
    {Deletion::ShiftRightCut, "Shift+Right, Ctrl+X", false},
    {Deletion::ClickDelete, "a click before it, Delete", false},
    {Deletion::ShiftClickDelete, "a click before it, Shift+click after it, Delete", false},
    {Deletion::DeleteTwice, "Delete twice (it and the next)", false},
    {Deletion::BackspaceTwice, "BackSpace twice after the next (it and the next)", false},
};

// Deletes the digit number `digit` of `shown`, the text the value shows, as `how` says (and the next
// one with a key twice), the field having been reached by Tab.
void deleteDigit(Field &f, const QString &value, const QString &shown, int digit, Deletion how)
{
    const int before = placeOfDigit(shown, digit);
    switch (how) {
    case Deletion::Backspace:
        f.open(value, before + 1);
        f.key(Qt::Key_Backspace);
        break;
    case Deletion::Delete:
        f.open(value, before);
        f.key(Qt::Key_Delete);
        break;
    case Deletion::ShiftRightDelete:
        f.open(value, before);
        f.key(Qt::Key_Right, Qt::ShiftModifier);
        f.key(Qt::Key_Delete);
        break;
    case Deletion::ShiftLeftBackspace:
        f.open(value, before + 1);
        f.key(Qt::Key_Left, Qt::ShiftModifier);
        f.key(Qt::Key_Backspace);
        break;
    case Deletion::ShiftRightCut:
        f.open(value, before);
        f.key(Qt::Key_Right, Qt::ShiftModifier);
        f.key(Qt::Key_X, Qt::ControlModifier);
        break;
    case Deletion::ClickDelete:
        f.open(value, 0);
        clickAtPlace(f.host.text1(), before);
        f.key(Qt::Key_Delete);
        break;
    case Deletion::ShiftClickDelete: {
        f.open(value, 0);
        clickAtPlace(f.host.text1(), before);
        QLineEdit *edit = f.host.text1();
        const int y = edit->height() / 2;
        int x = 0;
        while (x < edit->width() && edit->cursorPositionAt(QPoint(x, y)) != before + 1)
            ++x;
        QTest::mouseClick(edit, Qt::LeftButton, Qt::ShiftModifier, QPoint(x, y));
        EXPECT_EQ(edit->selectedText(), QString(shown[before]));
        f.key(Qt::Key_Delete);
        break;
    }
    case Deletion::DeleteTwice:
        f.open(value, before);
        f.key(Qt::Key_Delete);
        f.key(Qt::Key_Delete);
        break;
    case Deletion::BackspaceTwice:
        f.open(value, placeOfDigit(shown, digit + 1) + 1);
        f.key(Qt::Key_Backspace);
        f.key(Qt::Key_Backspace);
        break;
    }
}

// The digits typed in place of the deleted ones: a zero, a seven, and the digit after the first one
// deleted.
QList<QChar> digitsFor(QChar deleted)
{
    return {u'0', u'7', QChar(u'0' + (deleted.digitValue() + 1) % 10)};
}

struct Failure {
    QString report;
};

// Walks `check` over the text each value shows in the field (`start`, and `plain` without its points):
// a zero is a cleared field, and a text as long as the field takes no digit typed, so neither is
// walked. The first failure ends the walk.
using StartCheck =
    std::function<std::optional<Failure>(const QString &value, const QString &start, const QString &plain)>;

std::optional<Failure> walkStarts(Field &f, const StartCheck &check)
{
    for (const char *v : kValues) {
        const QString value = QString::fromLatin1(v);
        f.open(value, 0);
        const QString start = f.text(), plain = plainOf(start);
        if (numberOf(plain) == QLatin1String("0") || start.size() >= f.host.box->MaxLength())
            continue;
        if (std::optional<Failure> failure = check(value, start, plain))
            return failure;
    }
    return std::nullopt;
}

std::optional<Failure> walkReplacements(const NumberKind &k)
{
    Field f(k);
    return walkStarts(f, [&](const QString &value, const QString &start,
                             const QString &plain) -> std::optional<Failure> {
        for (int digit = 0; digit < digitCount(plain); ++digit) {
            const int at = placeOfDigit(plain, digit);
            for (const auto &d : kDeletions) {
                const bool twice = d.how == Deletion::DeleteTwice || d.how == Deletion::BackspaceTwice;
                if (twice && (digit + 1 >= digitCount(plain) || !samePart(plain, digit, digit + 1)))
                    continue;
                for (QChar typed : digitsFor(plain[at])) {
                    const QString keys = twice ? QString(2, typed) : QString(typed);
                    QString deleted = plain, replaced = plain;
                    deleted.remove(at, twice ? 2 : 1);
                    replaced.replace(at, twice ? 2 : 1, keys);
                    const QString seq = QStringLiteral("%1: \"%2\", digit %3 by %4, then \"%5\"")
                                            .arg(QString::fromLatin1(k.name), start)
                                            .arg(digit)
                                            .arg(QString::fromLatin1(d.name), keys);
                    deleteDigit(f, value, start, digit, d.how);
                    if (numberOf(plainOf(f.text())) != numberOf(deleted))
                        return Failure{seq + QStringLiteral(": after the deletion the field shows \"%1\", not the "
                                                            "number %2").arg(f.text(), numberOf(deleted))};
                    f.host.enter(keys, d.paste);
                    const QString expected = usualForm(k, replaced);
                    if (f.text() != expected)
                        return Failure{seq + QStringLiteral(" shows \"%1\", not \"%2\"").arg(f.text(), expected)};
                    f.leave();
                    if (f.text() != expected || f.host.box->Value() != plainOf(expected))
                        return Failure{seq + QStringLiteral(", left, shows \"%1\" and reads %2, not \"%3\"")
                                                 .arg(f.text(), f.host.box->Value(), expected)};
                }
            }
        }
        return std::nullopt;
    });
}

// A digit typed at every place of the text, then BackSpace. Where the field has no room for it (its
// range, its length, a decimal beyond its places that is not a zero) there is nothing to take back.
std::optional<Failure> walkTypedAndTakenBack(const NumberKind &k)
{
    Field f(k);
    return walkStarts(f, [&](const QString &value, const QString &start,
                             const QString &plain) -> std::optional<Failure> {
        for (int at = 0; at <= start.size(); ++at) {
            for (QChar typed : {u'0', u'5', u'9'}) {
                const QString seq = QStringLiteral("%1: \"%2\", caret at %3, \"%4\", BackSpace")
                                        .arg(QString::fromLatin1(k.name), start)
                                        .arg(at)
                                        .arg(typed);
                f.open(value, at);
                f.type(QString(typed));
                if (f.text() == start)
                    continue; // refused: the field has no room there
                QString inserted = plain;
                inserted.insert(at - int(start.left(at).count(u'.')), typed); // the points are layout
                const int comma = int(inserted.indexOf(u','));
                const bool dropped = comma >= 0 && inserted.size() - comma - 1 > k.decimals;
                if (dropped && inserted.back() != u'0')
                    continue; // the decimals were full
                if (dropped)
                    inserted.chop(1);
                if (f.text() != usualForm(k, inserted))
                    return Failure{seq + QStringLiteral(": the digit shows \"%1\", not \"%2\"")
                                             .arg(f.text(), usualForm(k, inserted))};
                f.key(Qt::Key_Backspace);
                if (f.text() != start)
                    return Failure{seq + QStringLiteral(" shows \"%1\"").arg(f.text())};
            }
        }
        return std::nullopt;
    });
}

TEST(NumberFieldProperty, ADigitDeletedAndTypedAgainTakesItsPlace)
{
    for (const NumberKind &k : kKinds)
        if (const std::optional<Failure> failure = walkReplacements(k))
            FAIL() << failure->report.toStdString();
}

TEST(NumberFieldProperty, ADigitTypedThenBackSpaceLeavesTheTextAsItWas)
{
    for (const NumberKind &k : kKinds)
        if (const std::optional<Failure> failure = walkTypedAndTakenBack(k))
            FAIL() << failure->report.toStdString();
}

} // namespace
