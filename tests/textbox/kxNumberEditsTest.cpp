// What a coach's corrections of a number field mean, stated from the text as plain characters (its
// grouping points being layout only) and checked on a real field of every number kind, reached as
// Tab reaches it:
// (a) a digit deleted (BackSpace, Delete, a one-digit selection deleted or cut, the caret put by keys
//     or by a click; two digits deleted by a key twice) and digits typed at the same place are those
//     digits replaced: every other digit stays in its place, zeros included, and every step between
//     shows the number the field holds;
// (b) a digit typed where the field has room, then BackSpace, leaves the text as it was;
// (c) once left, the field shows the number in its usual form, and its Value() is that number;
// (d) random sequences of every key a coach uses, leaving the field included, from starts that fill
//     their field to its length, negatives and numbers below one: after every step the text holds
//     no more than the field's length, it shows the number Value() reads, its sign state and colour
//     are those of the sign it shows, once left it shows the usual form; a deletion leaves the number
//     the plain characters hold, and one digit deleted then one typed is that digit replaced.
// Each expected text comes from the edit on the plain characters, not from the field's engine. The
// first failing sequence is the report, with the seed of the random sequences.
#include "CaretClick.h"
#include "kxTestHost.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <random>

namespace {

struct NumberKind {
    const char *name;
    int kind;
    const char *mask;
    int decimals;
    bool grouping;
    int length; // the length of a field of the kind in the random sequences: a few starts fill it
};

const NumberKind kKinds[] = {
    {"integer \"#,##0\"", 4, "#,##0", 0, true, 5},           {"integer \"###0\"", 4, "###0", 0, false, 5},
    {"two decimals \"#,##0.00\"", 1, "#,##0.00", 2, true, 9},  {"two decimals \"###0.00\"", 3, "###0.00", 2, false, 8},
    {"three decimals \"#,##0.000\"", 2, "#,##0.000", 3, true, 10}, {"three decimals \"###0.000\"", 2, "###0.000", 3, false, 9},
    // Short fields, where a number below one fills most of the length.
    {"two decimals \"###0.00\", short", 3, "###0.00", 2, false, 4}, {"three decimals \"#,##0.000\", short", 2, "#,##0.000", 3, true, 7},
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
        QTest::mouseClick(edit, Qt::LeftButton, Qt::ShiftModifier, pointAtPlace(edit, before + 1));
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

namespace {

// ---- (d) random sequences of a coach's keys ----

// The starts of the random sequences: the figures above, and ones that fill a field to its length,
// negatives, numbers below one and the zero.
const char *const kSequenceStarts[] = {"6000", "1050",  "2005", "20000", "9999", "99999", "100",    "105",
                                       "0,5",  "0,05", "10",   "3500",  "12345,67", "-1050", "-0,5", "-20000",
                                       "-999", "0"};

// What a deletion takes out of a text, as a coach reads the key: a run of characters, or nothing (the
// key only moves the caret: Backspace after the comma, at the start). A point taken by a key takes
// the digit beyond it with it; a selection takes what it covers.
struct Taken {
    int from = 0, count = 0;
};

Taken takenBy(const QString &text, int caret, int selStart, int selLength, Qt::Key key)
{
    if (selLength > 0)
        return {selStart, selLength};
    if (key == Qt::Key_Backspace && caret > 0) {
        if (text[caret - 1] == u',')
            return {};
        if (text[caret - 1] == u'.' && caret >= 2 && text[caret - 2].isDigit())
            return {caret - 2, 2};
        return {caret - 1, 1};
    }
    if (key == Qt::Key_Delete && caret < text.size()) {
        if (text[caret] == u',')
            return {};
        if (text[caret] == u'.' && caret + 1 < text.size() && text[caret + 1].isDigit())
            return {caret, 2};
        return {caret, 1};
    }
    return {};
}

// A deletion the model follows: the plain text it leaves, and the digit it took when it took one.
struct Deleted {
    QString before;   // the plain text it was made in
    QString after;    // the plain text it leaves
    int digit = -1;   // the number of the one digit it took, or -1
};

std::optional<Deleted> modelDeletion(const QString &text, const Taken &t)
{
    const QString taken = text.mid(t.from, t.count);
    if (taken.contains(u',') && taken.size() > 1)
        return std::nullopt; // the comma stays: what a deletion across it means is the field's own
    Deleted d;
    d.before = plainOf(text);
    d.after = plainOf(QString(text).remove(t.from, taken.contains(u',') ? 0 : t.count));
    if (digitCount(taken) == 1 && !taken.contains(u'-'))
        d.digit = digitCount(text.left(t.from));
    return d;
}

// Whether a widget has the focus, as the focus events it was sent say (the window of a test can
// lose its activation to another one; the field then keeps its focus look, rightly).
struct FocusEvents : QObject {
    bool focused = false;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::FocusIn)
            focused = true;
        else if (e->type() == QEvent::FocusOut)
            focused = false;
        return false;
    }
};

// A field of the kind as long as the kind says, that knows whether it has the focus.
struct SequenceField : Field {
    FocusEvents focus;
    kxOleColor normalColour;

    explicit SequenceField(const NumberKind &kind) : Field(kind)
    {
        host.box->setMaxLength(qint16(kind.length));
        normalColour = host.box->ForeColor();
        host.text1()->installEventFilter(&focus);
    }
    ~SequenceField() { host.text1()->removeEventFilter(&focus); }
};

struct Sequence {
    const NumberKind &k;
    std::mt19937 &random;
    SequenceField &f;
    QStringList steps;
    std::optional<Deleted> deleted; // the step before was a deletion the model follows

    Sequence(const NumberKind &kind, std::mt19937 &r, SequenceField &field) : k(kind), random(r), f(field) {}

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    QLineEdit *edit() const { return f.host.text1(); }
    QString text() const { return f.text(); }

    std::optional<Failure> fail(const QString &what) const
    {
        return Failure{QStringLiteral("%1, length %2: %3: %4")
                           .arg(QString::fromLatin1(k.name))
                           .arg(k.length)
                           .arg(steps.join(QStringLiteral(", ")), what)};
    }

    QPoint pointAt(int place) const { return pointAtPlace(edit(), place); }

    // Whether a digit typed must go in: the field is not full (the number it holds, in its usual
    // form, shorter than its length but one) or a selection makes room, the number the digit makes
    // fits the field, and the caret is neither at the end of the decimals nor before the sign.
    bool takesDigit(const QString &before, int selStart, int selLength, QChar digit) const
    {
        const QString selected = before.mid(selStart, selLength);
        if (selected.contains(u',') || selected.contains(u'-') || (selStart == 0 && before.startsWith(u'-'))
            || (k.decimals > 0 && selStart == before.size()))
            return false;
        if (selLength == 0 && usualForm(k, plainOf(before)).size() >= k.length - 1)
            return false; // full
        const auto plainPlace = [&](int place) { return place - int(before.left(place).count(u'.')); };
        QString typed = plainOf(before);
        typed.replace(plainPlace(selStart), plainPlace(selStart + selLength) - plainPlace(selStart), digit);
        const int comma = int(typed.indexOf(u','));
        if (comma >= 0 && typed.size() - comma - 1 > k.decimals)
            typed.truncate(comma + 1 + k.decimals);
        return usualForm(k, typed).size() <= k.length;
    }

    // The checks every step ends with.
    std::optional<Failure> invariants() const
    {
        const QString t = text();
        kxTBox *box = f.host.box;
        if (t.size() > k.length)
            return fail(QStringLiteral("\"%1\" is longer than the field").arg(t));
        if (box->Value() != plainOf(usualForm(k, plainOf(t))))
            return fail(QStringLiteral("\"%1\" shows a number, Value() reads %2").arg(t, box->Value()));
        const bool negative = t.startsWith(u'-');
        if (box->IsNegative() != negative)
            return fail(QStringLiteral("\"%1\" with its sign state %2").arg(t).arg(box->IsNegative()));
        const kxOleColor colour = !f.focus.focused ? f.normalColour
                                  : negative          ? box->ForeColorIfNegative()
                                                      : box->ForeColorOnFocus();
        if (box->ForeColor() != colour)
            return fail(QStringLiteral("\"%1\" in the colour %2, not %3").arg(t).arg(box->ForeColor()).arg(colour));
        return std::nullopt;
    }

    std::optional<Failure> step()
    {
        const QString before = text();
        const int caret = edit()->cursorPosition();
        const int selStart = edit()->hasSelectedText() ? edit()->selectionStart() : caret;
        const int selLength = int(edit()->selectedText().size());
        std::optional<Deleted> lastDeletion = std::exchange(deleted, std::nullopt);
        const auto deletion = [&](Qt::Key key, Qt::KeyboardModifiers m, const QString &name) {
            steps << name;
            const Taken t = takenBy(before, caret, selStart, selLength, key);
            QTest::keyClick(edit(), key, m);
            if (t.count > 0 || key != Qt::Key_X)
                deleted = modelDeletion(before, t);
        };
        switch (pick(20)) {
        case 0: case 1: case 2: case 3: case 4: { // a digit
            const QChar digit(u'0' + pick(10));
            steps << QString(digit);
            const bool takes = takesDigit(before, selStart, selLength, digit);
            const int changes = f.host.changes;
            f.type(QString(digit));
            if (takes && f.host.changes == changes)
                return fail(QStringLiteral("\"%1\" refused %2, with room for it").arg(before).arg(digit));
            if (lastDeletion && lastDeletion->digit >= 0) {
                QString replaced = lastDeletion->before;
                replaced[placeOfDigit(replaced, lastDeletion->digit)] = digit;
                // While the field has the focus a sign stays on a zero, where the coach may go on.
                const bool signedZero = replaced.startsWith(u'-') && numberOf(replaced) == QLatin1String("0");
                const QString expected = (signedZero ? QStringLiteral("-") : QString()) + usualForm(k, replaced);
                if (text() != expected)
                    return fail(QStringLiteral("the digit deleted and %1 typed shows \"%2\", not \"%3\"")
                                    .arg(digit)
                                    .arg(text(), expected));
            }
            break;
        }
        case 5: steps << "-"; f.type(QStringLiteral("-")); break;
        case 6: steps << (pick(2) ? "," : "."); f.type(steps.back()); break;
        case 7: case 8: deletion(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("BackSpace")); break;
        case 9: case 10: deletion(Qt::Key_Delete, Qt::NoModifier, QStringLiteral("Delete")); break;
        case 11: deletion(Qt::Key_X, Qt::ControlModifier, QStringLiteral("Ctrl+X")); break;
        case 12: {
            static const Qt::Key moves[] = {Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right};
            static const char *names[] = {"Home", "End", "Left", "Right"};
            const int m = pick(4);
            const bool shift = pick(3) == 0;
            steps << QStringLiteral("%1%2").arg(shift ? "Shift+" : "", names[m]);
            f.key(moves[m], shift ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        }
        case 13: case 14: { // a click, a Shift+click or a double-click at a place
            const int place = pick(int(before.size()) + 1), how = pick(4);
            if (how == 3) {
                steps << QStringLiteral("double-click at %1").arg(place);
                QTest::mouseDClick(edit(), Qt::LeftButton, Qt::NoModifier, pointAt(place));
            } else {
                steps << QStringLiteral("%1click at %2").arg(how == 2 ? "Shift+" : "").arg(place);
                QTest::mouseClick(edit(), Qt::LeftButton, how == 2 ? Qt::ShiftModifier : Qt::NoModifier,
                                  pointAt(place));
            }
            break;
        }
        case 15: case 16: {
            static const char *pastes[] = {"7", "25", "1.500", "-3", "0,5", "", "  ", "abc", "99999", "0"};
            const QString pasted = QString::fromLatin1(pastes[pick(10)]);
            steps << QStringLiteral("paste \"%1\"").arg(pasted);
            if (pasted.trimmed().isEmpty() && selLength > 0)
                deleted = modelDeletion(before, {selStart, selLength});
            f.host.enter(pasted, true);
            break;
        }
        default: { // the field left, then reached again by Tab or a click
            steps << "leave";
            const QString shown = text();
            f.leave();
            if (text() != usualForm(k, plainOf(shown)))
                return fail(QStringLiteral("left, shows \"%1\", not \"%2\"").arg(text(), usualForm(k, plainOf(shown))));
            if (std::optional<Failure> failure = invariants())
                return failure;
            if (pick(2)) {
                steps << "back by Tab";
                f.host.focusBox();
            } else {
                const int place = pick(int(text().size()) + 1);
                steps << QStringLiteral("back by a click at %1").arg(place);
                QTest::mouseClick(edit(), Qt::LeftButton, Qt::NoModifier, pointAt(place));
            }
            break;
        }
        }
        if (deleted && numberOf(plainOf(text())) != numberOf(deleted->after))
            return fail(QStringLiteral("the deletion shows \"%1\", not the number %2")
                            .arg(text(), numberOf(deleted->after)));
        return invariants();
    }
};

std::optional<Failure> walkSequences(const NumberKind &k, std::mt19937 &random, int sequences, int length)
{
    SequenceField field(k);
    for (const char *v : kSequenceStarts) {
        const QString value = QString::fromLatin1(v);
        for (int s = 0; s < sequences; ++s) {
            Sequence seq(k, random, field);
            field.leave();
            field.host.box->setValue(value);
            if (seq.text().size() > k.length)
                break; // too long for the field
            if (s % 2 == 0) {
                seq.f.host.focusBox(); // reached by Tab: its text selected
                seq.steps << QStringLiteral("\"%1\" reached by Tab").arg(seq.text());
            } else {
                const int place = seq.pick(int(seq.text().size()) + 1);
                QTest::mouseClick(seq.edit(), Qt::LeftButton, Qt::NoModifier, seq.pointAt(place));
                seq.steps << QStringLiteral("\"%1\" reached by a click at %2").arg(seq.text()).arg(place);
            }
            for (int i = 0; i < length; ++i)
                if (std::optional<Failure> failure = seq.step())
                    return failure;
        }
    }
    return std::nullopt;
}

TEST(NumberFieldProperty, EveryKeyKeepsTheFieldsLengthSignAndNumber)
{
    // LUMARO_PROPERTY_SEED repeats a run; otherwise each run tries new sequences. LUMARO_PROPERTY_ROUNDS
    // multiplies the twelve sequences each start takes (a long round by hand).
    const int rounds = qMax(1, qEnvironmentVariableIntValue("LUMARO_PROPERTY_ROUNDS"));
    const char *given = std::getenv("LUMARO_PROPERTY_SEED");
    const unsigned seed = given ? unsigned(std::strtoul(given, nullptr, 10)) : std::random_device{}();
    std::cout << "[ seed     ] LUMARO_PROPERTY_SEED=" << seed << std::endl;
    RecordProperty("seed", std::to_string(seed));
    std::mt19937 random(seed);
    for (const NumberKind &k : kKinds)
        if (const std::optional<Failure> failure = walkSequences(k, random, 12 * rounds, 24))
            FAIL() << "LUMARO_PROPERTY_SEED=" << seed << ": " << failure->report.toStdString();
}

} // namespace
