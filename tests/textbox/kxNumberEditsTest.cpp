// What a coach's corrections of a number field mean, stated from the text as plain characters (its
// grouping points being layout only) and checked on a real field of every number kind, reached as
// Tab reaches it:
// (a) a digit deleted (BackSpace, Delete, a one-digit selection deleted or cut, the caret put by keys
//     or by a click; two digits deleted by a key twice) and digits typed at the same place are those
//     digits replaced: every other digit stays in its place, zeros included, and every step between
//     shows the number the field holds;
// (b) a digit typed where the field has room, then BackSpace, leaves the text as it was;
// (c) once left, the field shows the number in its usual form, and its Value() is that number;
// (d) random sequences of every key a coach uses, the field's own menu and leaving the field
//     included, from starts that fill their field to its length, negatives and numbers below one:
//     after every step the text holds no more than the field's length, it shows the number Value()
//     reads, its sign state and colour are those of the sign it shows, once left it shows the usual
//     form; a deletion leaves the number the plain characters hold and the sign it did not take, also
//     one across the decimal comma; one or two digits typed, or a number pasted, over any selection
//     (the comma in it or not, the sign, the whole text) are that selection deleted, then the same
//     keys: the same text and the same caret after each; a digit goes in where the field has room and
//     nowhere else, on a field showing zero too; a paste at the caret leaves the number the model
//     reads of the pasted text; one digit deleted then one typed is that digit replaced; the menu's
//     "Elimina", "Taglia" and "Incolla" mean what Delete, Ctrl+X and Ctrl+V mean on the same selection.
// Each expected text comes from the edit on the plain characters, not from the field's engine. The
// first failing sequence is the report, with the seed and the rounds of the random sequences.
#include "CaretClick.h"
#include "FieldMenu.h"
#include "PropertyRun.h"
#include "kxTestHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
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

    explicit Field(const NumberKind &kind, bool shown = true) : host(kind.kind, shown), k(kind)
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

// The digits of a text, nothing else.
QString digitsOf(const QString &text)
{
    QString digits;
    for (QChar c : text)
        if (c.isDigit())
            digits.append(c);
    return digits;
}

// What a deletion whose run holds the decimal comma with other characters leaves, as plain
// characters. The digits before the run are the whole digits left, those after it the decimals left:
// - no decimal left: the whole digits are the number, its decimals zero (78,500 without ",500" is 78);
// - no whole digit left: each decimal left stays in its place (12,34 without "12,3" is 0,04);
// - digits left on both sides: the comma comes back before the last places of them, and they are all
//   decimals when they are no more than the places (12,34 without ",3" is 1,24, without "2,3" 0,14).
// A minus the run did not take stays. Nothing left but zeros is the zero.
QString leftByRunOverComma(const NumberKind &k, const QString &text, const Taken &t)
{
    const QString sign = text.startsWith(u'-') && t.from > 0 ? QStringLiteral("-") : QString();
    const QString whole = digitsOf(text.left(t.from)), decimals = digitsOf(text.mid(t.from + t.count));
    if (decimals.isEmpty())
        return sign + whole;
    if (whole.isEmpty()) {
        const int places = digitCount(text.mid(text.indexOf(u',') + 1));
        return sign + QStringLiteral("0,") + QString(places - decimals.size(), u'0') + decimals;
    }
    const QString digits = whole + decimals;
    if (digits.size() <= k.decimals)
        return sign + QStringLiteral("0,") + digits.rightJustified(k.decimals, u'0');
    return sign + digits.left(digits.size() - k.decimals) + u',' + digits.right(k.decimals);
}

// A deletion as the model reads it.
struct Deleted {
    QString before;          // the plain text it was made in
    QString after;           // the plain text it leaves
    bool negative = false;   // a minus is left: it stays, on a zero too
    bool freesPlace = false; // it took a digit of the whole part or the sign: a full field has room
                             // again where it leaves the caret (decimals taken come back as zeros)
    int digit = -1;          // the number of the digit it took when that was all it took (a point
                             // aside), else -1
};

// The comma alone is never deleted, and a point alone holds no digit: such a deletion takes nothing.
Deleted modelDeletion(const NumberKind &k, const QString &text, const Taken &t)
{
    const QString taken = text.mid(t.from, t.count);
    Deleted d;
    d.before = plainOf(text);
    if (taken == QLatin1String(","))
        d.after = d.before;
    else if (taken.contains(u','))
        d.after = leftByRunOverComma(k, text, t);
    else
        d.after = plainOf(QString(text).remove(t.from, t.count));
    d.negative = d.after.startsWith(u'-');
    const int comma = int(text.indexOf(u','));
    const QString wholeTaken = comma < 0 ? taken : text.mid(t.from, qMax(0, qMin(t.from + t.count, comma) - t.from));
    d.freesPlace = digitCount(wholeTaken) > 0 || taken.contains(u'-');
    if (digitCount(taken) == 1 && !taken.contains(u'-') && !taken.contains(u','))
        d.digit = digitCount(text.left(t.from));
    return d;
}

// How a field's text differs from what a deletion leaves, if it does: another number, or another sign.
std::optional<QString> deletionMismatch(const QString &shown, const Deleted &d)
{
    if (numberOf(plainOf(shown)) != numberOf(d.after))
        return QStringLiteral("shows \"%1\", not the number %2").arg(shown, numberOf(d.after));
    if (shown.startsWith(u'-') != d.negative)
        return QStringLiteral("shows \"%1\", %2 a minus").arg(shown, d.negative ? "without" : "with");
    return std::nullopt;
}

bool isPlainDigits(const QString &s)
{
    return !s.isEmpty() && digitCount(s) == s.size();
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

// A second field of the kind, never shown nor focused, brought to the text and selection a step
// found the sequence's field in and driven by keys there: what the keys do in it is what the step
// means. Only the text and the selection are carried over, so it stands in only for steps that they
// decide (a deletion of a selection; a paste where the field holds no zero).
struct Reference {
    Field f;

    explicit Reference(const NumberKind &kind) : f(kind, false) { f.host.box->setMaxLength(qint16(kind.length)); }

    QLineEdit *edit() const { return f.host.text1(); }

    // False when the field cannot be brought to `text`.
    bool show(const QString &text, int selStart, int selLength)
    {
        f.host.box->setValue(plainOf(text));
        if (f.text() != text) {
            // Zeros a deletion kept in front, or a sign on a zero: a 1 put in front of them, deleted.
            const bool negative = text.startsWith(u'-');
            const QString digits = plainOf(text).mid(negative ? 1 : 0);
            f.host.box->setValue((negative ? QStringLiteral("-1") : QStringLiteral("1")) + digits);
            edit()->setCursorPosition(negative ? 1 : 0);
            f.key(Qt::Key_Delete);
        }
        if (selLength > 0)
            edit()->setSelection(selStart, selLength);
        else
            edit()->setCursorPosition(selStart);
        return f.text() == text;
    }
};

// What the field was showing when a step began.
struct Place {
    QString text;
    int caret = 0, selStart = 0, selLength = 0;

    QString selected() const { return text.mid(selStart, selLength); }
};

enum class Claim { Takes, Refuses, None };

// Where a digit typed finds room in a full field: the place a deletion that took a digit of the whole
// part or the sign left the caret, no place, or a place not known (a deletion that took nothing else
// came after such a one: it frees no place of its own, and whether the one before is still free is
// not said).
constexpr int kNoRoom = -1, kRoomNotKnown = -2;

const char *const kPastes[] = {"7", "25", "1.500", "-3", "0,5", "", "  ", "abc", "99999", "0"};

struct Sequence {
    const NumberKind &k;
    std::mt19937 &random;
    SequenceField &f;
    Reference &ref;
    QStringList steps;
    std::optional<Deleted> deleted; // this step was a deletion
    int roomAt = kNoRoom;

    Sequence(const NumberKind &kind, std::mt19937 &r, SequenceField &field, Reference &reference)
        : k(kind), random(r), f(field), ref(reference)
    {
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    QLineEdit *edit() const { return f.host.text1(); }
    QString text() const { return f.text(); }

    Place place() const
    {
        const int caret = edit()->cursorPosition();
        return {text(), caret, edit()->hasSelectedText() ? edit()->selectionStart() : caret,
                int(edit()->selectedText().size())};
    }

    std::optional<Failure> fail(const QString &what) const
    {
        return Failure{QStringLiteral("%1, length %2: %3: %4")
                           .arg(QString::fromLatin1(k.name))
                           .arg(k.length)
                           .arg(steps.join(QStringLiteral(", ")), what)};
    }

    QPoint pointAt(int place) const { return pointAtPlace(edit(), place); }

    // What a digit typed must do where nothing holding the comma is selected. A field is full when
    // the number it holds, in its usual form, is as long as the field but one (the place a sign
    // needs): it takes no digit before its decimals then, unless a deletion left room at that very
    // place. Otherwise the digit goes in when the number it makes fits the field; never before the
    // sign nor after the last decimal. A zero the field holds may give way to the digit wherever the
    // caret stands, so on a zero the model only says where a digit goes in; on the sign selected,
    // the field's own, it says nothing.
    Claim claimFor(const Place &p, QChar digit) const
    {
        const QString before = p.text;
        const Claim refused = numberOf(plainOf(before)) == QLatin1String("0") ? Claim::None : Claim::Refuses;
        if (p.selected().contains(u'-'))
            return Claim::None;
        if (p.selLength == 0
            && ((p.selStart == 0 && before.startsWith(u'-')) || (k.decimals > 0 && p.selStart == before.size())))
            return refused;
        const bool full = usualForm(k, plainOf(before)).size() >= k.length - 1;
        const bool wholePart = k.decimals == 0 || p.selStart <= before.indexOf(u',');
        if (p.selLength == 0 && full && wholePart && p.selStart != roomAt)
            return roomAt == kRoomNotKnown ? Claim::None : refused;
        const auto plainPlace = [&](int place) { return place - int(before.left(place).count(u'.')); };
        QString typed = plainOf(before);
        typed.replace(plainPlace(p.selStart), plainPlace(p.selStart + p.selLength) - plainPlace(p.selStart), digit);
        const int comma = int(typed.indexOf(u','));
        if (comma >= 0 && typed.size() - comma - 1 > k.decimals)
            typed.truncate(comma + 1 + k.decimals); // one typed among the decimals takes another's place
        return usualForm(k, typed).size() <= k.length ? Claim::Takes : refused;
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

    // ---- the reference field ----

    std::optional<Failure> placeReference(const Place &p)
    {
        if (ref.show(p.text, p.selStart, p.selLength))
            return std::nullopt;
        return fail(QStringLiteral("(the test) the reference field shows \"%1\", not \"%2\"")
                        .arg(ref.f.text(), p.text));
    }

    // The first half of digits typed or pasted over a selection holding the comma: the selection
    // deleted in the reference field, which must leave what the model says.
    std::optional<Failure> deleteInReference(const Place &p)
    {
        if (std::optional<Failure> failure = placeReference(p))
            return failure;
        const Deleted d = modelDeletion(k, p.text, {p.selStart, p.selLength});
        ref.f.key(Qt::Key_Delete);
        if (const std::optional<QString> what = deletionMismatch(ref.f.text(), d))
            return fail(QStringLiteral("with \"%1\" selected, Delete %2").arg(p.selected(), *what));
        return std::nullopt;
    }

    // The field, after the step, as the reference field after `keys`: the same text and, where the
    // step is those keys by another way, the caret at the same place.
    std::optional<Failure> sameAsReference(const QString &keys, bool caretToo) const
    {
        const int caret = edit()->cursorPosition(), expected = ref.edit()->cursorPosition();
        if (text() == ref.f.text() && (!caretToo || caret == expected))
            return std::nullopt;
        if (!caretToo)
            return fail(QStringLiteral("shows \"%1\", not \"%2\" as %3 leave it").arg(text(), ref.f.text(), keys));
        return fail(QStringLiteral("shows \"%1\" with the caret at %2, not \"%3\" with the caret at %4 as %5 leaves it")
                        .arg(text())
                        .arg(caret)
                        .arg(ref.f.text())
                        .arg(expected)
                        .arg(keys));
    }

    // ---- the steps ----

    // Digits typed over a selection, whatever it holds (the comma or not, the sign, the whole text):
    // the selection deleted, then each digit typed where the one before left the caret. The reference
    // field is given Delete on the same selection, then the same digits: the field shows the same text
    // with the caret at the same place after each one, so that a second digit follows the first.
    // Where the first digit finds no room once the selection is deleted, nothing changes: the text
    // and the selection stay as they were.
    std::optional<Failure> typeOverSelection(const Place &p, QChar digit)
    {
        if (std::optional<Failure> failure = deleteInReference(p))
            return failure;
        QString keys(digit);
        for (int typed = 0; typed < 2; ++typed) {
            const int changes = ref.f.host.changes;
            ref.f.type(keys.back());
            f.type(keys.back());
            if (typed == 0 && ref.f.host.changes == changes) {
                const Place now = place();
                if (now.text != p.text || now.selStart != p.selStart || now.selLength != p.selLength)
                    return fail(QStringLiteral("%1 typed over \"%2\" shows \"%3\" (\"%4\" selected), not the "
                                               "field as it was: the digit finds no room once the selection is deleted")
                                    .arg(digit)
                                    .arg(p.selected(), now.text, now.selected()));
                return std::nullopt;
            }
            if (std::optional<Failure> failure = sameAsReference(QStringLiteral("Delete, then %1,").arg(keys), true))
                return failure;
            if (typed == 0 && pick(2) == 0)
                return std::nullopt; // one digit only
            if (typed == 0) {
                keys.append(QChar(u'0' + pick(10)));
                steps << QString(keys.back());
            }
        }
        return std::nullopt;
    }

    // A digit typed on a field that shows zero, nothing selected. The zero may be one the field was
    // given or cleared to, which gives way to the digit wherever the caret stands, or one the coach
    // left (10 with its 1 deleted), into which the digit goes at the caret: the field shows the digit
    // as its number (its sign kept) or the digit put into the plain characters at the caret. It
    // takes the digit anywhere but where a number refuses it (before the sign, after the last
    // decimal, in the whole part of a field whose zero takes its length but one, or where the digit
    // put in at the caret makes a number longer than the field: a zero of the coach's there has no
    // room for it), and where it refuses it nothing changes.
    std::optional<Failure> typedOnZero(const Place &p, QChar digit, bool taken) const
    {
        const bool full = usualForm(k, plainOf(p.text)).size() >= k.length - 1;
        const bool wholePart = k.decimals == 0 || p.selStart <= p.text.indexOf(u',');
        const bool tooLong = usualForm(k, insertedAt(p, QString(digit))).size() > k.length;
        const bool refusingPlace = (p.selStart == 0 && p.text.startsWith(u'-'))
                                   || (k.decimals > 0 && p.selStart == p.text.size()) || (full && wholePart) || tooLong;
        if (!taken && !refusingPlace)
            return fail(QStringLiteral("\"%1\" refused %2 at %3").arg(p.text).arg(digit).arg(p.selStart));
        if (!taken)
            return text() == p.text ? std::nullopt
                                    : fail(QStringLiteral("\"%1\" refused %2 at %3 and shows \"%4\"")
                                               .arg(p.text)
                                               .arg(digit)
                                               .arg(p.selStart)
                                               .arg(text()));
        const QString sign = p.text.startsWith(u'-') ? QStringLiteral("-") : QString();
        const QString now = numberOf(plainOf(text()));
        const QString gaveWay = numberOf(sign + digit), inserted = numberOf(insertedAt(p, QString(digit)));
        if (now == gaveWay || now == inserted)
            return std::nullopt;
        return fail(QStringLiteral("%1 typed on \"%2\" at %3 shows \"%4\", neither %5 nor %6")
                        .arg(digit)
                        .arg(p.text)
                        .arg(p.selStart)
                        .arg(text(), gaveWay, inserted));
    }

    // The plain characters of the field with `digits` put in at the caret (after the sign, where the
    // caret stands before it), the decimals beyond the field's places dropped.
    QString insertedAt(const Place &p, const QString &digits) const
    {
        const auto plainPlace = [&](int place) { return place - int(p.text.left(place).count(u'.')); };
        QString plain = plainOf(p.text);
        const int at = qMax(plainPlace(p.selStart), plain.startsWith(u'-') ? 1 : 0);
        plain.insert(at, digits);
        const int comma = int(plain.indexOf(u','));
        if (comma >= 0 && plain.size() - comma - 1 > k.decimals)
            plain.truncate(comma + 1 + k.decimals);
        return plain;
    }

    std::optional<Failure> typeDigit(const Place &p, const std::optional<Deleted> &lastDeletion)
    {
        const QChar digit(u'0' + pick(10));
        steps << QString(digit);
        if (p.selLength > 0)
            return typeOverSelection(p, digit);
        const Claim claim = claimFor(p, digit);
        const int changes = f.host.changes;
        f.type(QString(digit));
        if (numberOf(plainOf(p.text)) == QLatin1String("0"))
            return typedOnZero(p, digit, f.host.changes != changes);
        if (claim == Claim::Takes && f.host.changes == changes)
            return fail(QStringLiteral("\"%1\" refused %2, with room for it").arg(p.text).arg(digit));
        if (claim == Claim::Refuses && f.host.changes != changes && text() != p.text)
            return fail(QStringLiteral("\"%1\" took %2 (it shows \"%3\"), with no room for it")
                            .arg(p.text)
                            .arg(digit)
                            .arg(text()));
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
        return std::nullopt;
    }

    void deleteByKey(const Place &p, Qt::Key key, Qt::KeyboardModifiers m, const QString &name)
    {
        steps << name;
        const Taken t = takenBy(p.text, p.caret, p.selStart, p.selLength, key);
        f.key(key, m);
        if (t.count > 0 || key != Qt::Key_X)
            deleted = modelDeletion(k, p.text, t);
    }

    // What a paste at the caret, nothing selected, leaves, as the model reads the pasted text: blanks
    // and a text that is no number ("abc") change nothing. Plain digits go in at the caret as typed
    // ones do, as many of the first ones as leave the number within the field's length (none: nothing
    // changes); on a zero the field was given they may instead be its new number. Any other number
    // ("1.500", "-3", "0,5") is the field's new number, with the sign it writes or else the one the
    // field shows, and changes nothing where the field cannot hold it (longer than the field,
    // decimals other than zeros beyond its places).
    std::optional<Failure> pastedAtCaret(const Place &p, const QString &pasted) const
    {
        const QString now = numberOf(plainOf(text()));
        const QString before = numberOf(plainOf(p.text));
        const QString trimmed = pasted.trimmed();
        QStringList allowed;
        if (trimmed.isEmpty() || trimmed == QLatin1String("abc")) {
            allowed << before;
        } else if (isPlainDigits(trimmed)) {
            QString fitting = before;
            for (int n = int(trimmed.size()); n > 0; --n) {
                const QString candidate = insertedAt(p, trimmed.left(n));
                if (usualForm(k, candidate).size() <= k.length) {
                    fitting = numberOf(candidate);
                    break;
                }
            }
            allowed << fitting;
            const QString whole = (p.text.startsWith(u'-') ? QStringLiteral("-") : QString()) + trimmed;
            if (before == QLatin1String("0")) // the zero gives way to the number, where the field holds it
                allowed << (usualForm(k, whole).size() <= k.length ? numberOf(whole) : before);
        } else {
            const bool signWritten = trimmed.startsWith(u'-');
            const QString number = (signWritten || !p.text.startsWith(u'-') ? QString() : QStringLiteral("-"))
                                   + QString(trimmed).remove(u'.');
            const QString decimals = number.contains(u',') ? number.section(u',', 1) : QString();
            const bool fits = usualForm(k, number).size() <= k.length
                              && QString(decimals.mid(k.decimals)).remove(u'0').isEmpty();
            allowed << (fits ? numberOf(number) : before);
        }
        if (allowed.contains(now))
            return std::nullopt;
        return fail(QStringLiteral("\"%1\" pasted at %2 of \"%3\" shows \"%4\", not %5")
                        .arg(pasted)
                        .arg(p.selStart)
                        .arg(p.text, text(), allowed.join(QStringLiteral(" or "))));
    }

    // Ctrl+V, or the menu's "Incolla", with `pasted` on the clipboard. Over a selection, whatever it
    // holds: blanks delete it; a text that is no number changes nothing; a number is the selection
    // deleted, then the same paste at the caret that left: the reference field given Delete on the
    // same selection, then Ctrl+V, shows the same text with the caret at the same place (where the
    // paste finds no room once the selection is deleted, nothing changes). At the caret the model
    // reads the paste itself (pastedAtCaret), and the menu's entry, where the field holds no zero the
    // reference field cannot show, means what Ctrl+V means there.
    std::optional<Failure> pasteText(const Place &p, const QString &pasted, bool byMenu)
    {
        const bool blank = pasted.trimmed().isEmpty(), number = !blank && pasted.trimmed() != QLatin1String("abc");
        if (blank && p.selLength > 0)
            deleted = modelDeletion(k, p.text, {p.selStart, p.selLength}); // nothing in place of the selection
        QApplication::clipboard()->setText(pasted);
        const bool overSelection = p.selLength > 0 && number;
        const bool sameAsCtrlV = !overSelection && byMenu && numberOf(plainOf(p.text)) != QLatin1String("0");
        if (overSelection) {
            if (std::optional<Failure> failure = deleteInReference(p))
                return failure;
        } else if (sameAsCtrlV) {
            if (std::optional<Failure> failure = placeReference(p))
                return failure;
        }
        const int changes = ref.f.host.changes;
        if (overSelection || sameAsCtrlV)
            QTest::keyClick(ref.edit(), Qt::Key_V, Qt::ControlModifier);
        const bool refusedAfterDeletion = overSelection && ref.f.host.changes == changes;
        if (!byMenu)
            QTest::keyClick(edit(), Qt::Key_V, Qt::ControlModifier);
        else if (!chooseFromFieldMenu(edit(), kMenuPaste))
            return fail(QStringLiteral("the field's menu gave no \"Incolla\""));
        const Place now = place();
        if (refusedAfterDeletion || (p.selLength > 0 && !blank && !number)) {
            if (now.text != p.text || now.selStart != p.selStart || now.selLength != p.selLength)
                return fail(QStringLiteral("\"%1\" pasted over \"%2\" shows \"%3\" (\"%4\" selected), not the field "
                                           "as it was: %5")
                                .arg(pasted, p.selected(), now.text, now.selected(),
                                     number ? QStringLiteral("no room once the selection is deleted")
                                            : QStringLiteral("no number")));
            return std::nullopt;
        }
        if (overSelection)
            return sameAsReference(QStringLiteral("Delete, then Ctrl+V,"), true);
        if (p.selLength > 0)
            return std::nullopt; // blanks: the deletion, checked as every deletion is
        if (std::optional<Failure> failure = pastedAtCaret(p, pasted))
            return failure;
        return sameAsCtrlV ? sameAsReference(QStringLiteral("Ctrl+V"), true) : std::nullopt;
    }

    std::optional<Failure> paste(const Place &p)
    {
        const QString pasted = QString::fromLatin1(kPastes[pick(int(std::size(kPastes)))]);
        steps << QStringLiteral("paste \"%1\"").arg(pasted);
        return pasteText(p, pasted, false);
    }

    // The field's own menu, opened by a right click: its entries act on the selection and caret the
    // field had, as Delete, Ctrl+X and Ctrl+V do ("Elimina" and "Taglia" are greyed with nothing
    // selected; so is "Incolla" with nothing on the clipboard).
    std::optional<Failure> fromMenu(const Place &p)
    {
        const int entry = p.selLength > 0 ? pick(3) : 2;
        if (entry == 2) {
            QString pasted;
            while (pasted.isEmpty())
                pasted = QString::fromLatin1(kPastes[pick(int(std::size(kPastes)))]);
            steps << QStringLiteral("\"Incolla\" from the menu, \"%1\" on the clipboard").arg(pasted);
            return pasteText(p, pasted, true);
        }
        const bool cut = entry == 1;
        steps << (cut ? QStringLiteral("\"Taglia\" from the menu") : QStringLiteral("\"Elimina\" from the menu"));
        if (std::optional<Failure> failure = placeReference(p))
            return failure;
        QTest::keyClick(ref.edit(), cut ? Qt::Key_X : Qt::Key_Delete, cut ? Qt::ControlModifier : Qt::NoModifier);
        deleted = modelDeletion(k, p.text, {p.selStart, p.selLength});
        QApplication::clipboard()->setText(QStringLiteral("(clipboard before)"));
        if (!chooseFromFieldMenu(edit(), cut ? kMenuCut : kMenuDelete))
            return fail(QStringLiteral("the field's menu did not act"));
        if (cut && QApplication::clipboard()->text() != p.selected())
            return fail(QStringLiteral("\"Taglia\" put \"%1\" on the clipboard, not \"%2\"")
                            .arg(QApplication::clipboard()->text(), p.selected()));
        return sameAsReference(cut ? QStringLiteral("Ctrl+X") : QStringLiteral("Delete"), true);
    }

    void move()
    {
        static const Qt::Key moves[] = {Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right};
        static const char *names[] = {"Home", "End", "Left", "Right"};
        const int m = pick(4);
        const bool shift = pick(3) == 0;
        steps << QStringLiteral("%1%2").arg(shift ? "Shift+" : "", names[m]);
        f.key(moves[m], shift ? Qt::ShiftModifier : Qt::NoModifier);
    }

    // A click, a Shift+click or a double-click at a place.
    void click(const Place &p)
    {
        const int place = pick(int(p.text.size()) + 1), how = pick(4);
        if (how == 3) {
            steps << QStringLiteral("double-click at %1").arg(place);
            QTest::mouseDClick(edit(), Qt::LeftButton, Qt::NoModifier, pointAt(place));
        } else {
            steps << QStringLiteral("%1click at %2").arg(how == 2 ? "Shift+" : "").arg(place);
            QTest::mouseClick(edit(), Qt::LeftButton, how == 2 ? Qt::ShiftModifier : Qt::NoModifier, pointAt(place));
        }
    }

    // The field left, then reached again by Tab or a click.
    std::optional<Failure> leaveAndComeBack()
    {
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
        return std::nullopt;
    }

    // Where a full field has room for a digit after the step: a deletion that took a digit of the
    // whole part or the sign leaves it at its caret, one that took nothing else frees none, any other change of the text fills it. A
    // deletion that leaves the zero clears the field, whose zero then gives way to the digit: whether
    // a place stays free once it no longer does is not said.
    void noteRoom(int changesBefore)
    {
        if (deleted && numberOf(deleted->after) == QLatin1String("0"))
            roomAt = kRoomNotKnown;
        else if (deleted && deleted->freesPlace)
            roomAt = edit()->cursorPosition();
        else if (deleted)
            roomAt = roomAt == kNoRoom ? kNoRoom : kRoomNotKnown;
        else if (f.host.changes != changesBefore)
            roomAt = kNoRoom;
    }

    std::optional<Failure> step()
    {
        const Place p = place();
        const int changes = f.host.changes;
        const std::optional<Deleted> lastDeletion = std::exchange(deleted, std::nullopt);
        std::optional<Failure> failure;
        switch (pick(21)) {
        case 0: case 1: case 2: case 3: case 4: failure = typeDigit(p, lastDeletion); break;
        case 5: steps << "-"; f.type(QStringLiteral("-")); break;
        case 6: steps << (pick(2) ? "," : "."); f.type(steps.back()); break;
        case 7: case 8: deleteByKey(p, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("BackSpace")); break;
        case 9: case 10: deleteByKey(p, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("Delete")); break;
        case 11: deleteByKey(p, Qt::Key_X, Qt::ControlModifier, QStringLiteral("Ctrl+X")); break;
        case 12: move(); break;
        case 13: case 14: click(p); break;
        case 15: case 16: failure = paste(p); break;
        case 17: // the menu is slower to open than a key: it takes half of its turns
            failure = pick(2) ? fromMenu(p) : paste(p);
            break;
        default: failure = leaveAndComeBack(); break;
        }
        if (failure)
            return failure;
        noteRoom(changes);
        if (deleted)
            if (const std::optional<QString> what = deletionMismatch(text(), *deleted))
                return fail(QStringLiteral("the deletion %1").arg(*what));
        return invariants();
    }
};

std::optional<Failure> walkSequences(const NumberKind &k, std::mt19937 &random, int sequences, int length)
{
    SequenceField field(k);
    Reference ref(k);
    for (const char *v : kSequenceStarts) {
        const QString value = QString::fromLatin1(v);
        for (int s = 0; s < sequences; ++s) {
            Sequence seq(k, random, field, ref);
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
    // Twelve sequences a start, times the rounds.
    const PropertyRun run;
    const OffscreenMenuNotesMuted muted; // the sequences open the field's menu many times
    std::mt19937 random(run.seed);
    for (const NumberKind &k : kKinds)
        if (const std::optional<Failure> failure = walkSequences(k, random, 12 * run.rounds, 24))
            FAIL() << run.replay << ": " << failure->report.toStdString();
}

} // namespace
