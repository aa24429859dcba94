// What a coach's edits of a date or time field mean, checked by random sequences of every key and
// menu a coach uses on a real field ("Pausa" as hh.mm in five characters, a birth date as dd/mm/yyyy
// in ten), from complete, half-typed and empty starts, leaving the field and coming back included.
// A second field takes each step by the plain keys the step stands for; after every step:
// - the text is never longer than the field, nor holds more digits than a date or time;
// - a deletion (Delete, BackSpace, a selection deleted or cut, the menu's "Elimina" and "Taglia")
//   leaves the digits it did not take, in their order, laid out as they stand, the caret where the
//   deletion began;
// - digits typed over a selection are Delete on it, then the same digits: the same text and caret;
// - digits pasted (Ctrl+V or the menu's "Incolla") are the same digits typed, the text and the caret,
//   where typing takes them all; a digit typed that would make no date is where the paste stops; a
//   paste of digits never empties the field, and one that finds no room changes nothing;
// - a digit typed into a field full by its length or its digits is refused;
// - once left, the field shows what Value() read before, holds what it shows, and a time left
//   complete reads as the minutes and seconds it shows; left before the digits deletions took from a
//   complete date or time are typed back, it shows zeros in the places they emptied, the other
//   digits where they stood (the model's own places: each deletion empties the places of the digits
//   it takes, each digit typed back fills the first empty place at the caret).
// The first failing sequence is the report, with the seed and the rounds.
#include "CaretClick.h"
#include "FieldMenu.h"
#include "PropertyRun.h"
#include "calc/TempiTesto.h"
#include "kxTestHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>
#include <optional>
#include <random>

namespace {

struct DateKind {
    const char *name;
    int kind;
    int length;
    int digits;
    QChar separator;
    std::vector<const char *> starts;
    std::vector<const char *> wholes; // written with separators: the field's whole new text, or refused
};

const DateKind kKinds[] = {
    {"a time \"hh.mm\"", 6, 5, 4, u'.', {"12.30", "02.30", "09.45", "23.59", "00.00", "", "12.3"},
     {"9:05", "23.59", "24:00", "9:5"}},
    {"a date \"dd/mm/yyyy\"", 5, 10, 8, u'/', {"18/04/1991", "29/02/2004", "31/12/2003", "01/01/2000", ""},
     {"25.12.2003", "2004-02-29", "29-02-2003", "12/25/2003"}},
};

// ---- the model ----

QString digitsOf(const QString &text)
{
    QString d;
    for (const QChar c : text)
        if (c.isDigit())
            d.append(c);
    return d;
}

// Digits laid out with the separators in front of the third and the fifth, as they stand.
QString laidOut(const DateKind &k, const QString &d)
{
    QString t;
    for (int i = 0; i < d.size(); ++i) {
        if (i == 2 || (i == 4 && k.kind == 5))
            t.append(k.separator);
        t.append(d[i]);
    }
    return t;
}

// The places the model keeps for a field whose complete text lost digits to deletions: each place
// holds a digit or nothing; empty when the field is not in that state.
struct Places {
    std::vector<std::optional<QChar>> place;

    bool tracked() const { return !place.empty(); }
    QString shown() const
    {
        QString d;
        for (const auto &p : place)
            if (p)
                d.append(*p);
        return d;
    }
    // The index of the place of shown digit `k`.
    int of(int k) const
    {
        for (int i = 0, seen = 0; i < int(place.size()); ++i)
            if (place[i] && seen++ == k)
                return i;
        return int(place.size());
    }
    void settle(const DateKind &k)
    {
        const int held = int(shown().size());
        if (held == 0 || held == int(place.size()) || held >= k.digits)
            place.clear();
    }
    // The text the field shows once left: zeros in the empty places.
    QString left(const DateKind &k) const
    {
        QString d;
        for (const auto &p : place)
            d.append(p ? *p : u'0');
        return laidOut(k, d);
    }
};

struct Failure {
    QString what;
};

// ---- the walk ----

// The second field is never shown, so that the first one's window stays the active one: keys go to
// it directly, and its entry and leaving are the focus events Tab gives it.
using Action = std::function<void(kxTestHost &)>;

void tabFocus(kxTestHost &h, QEvent::Type type)
{
    QFocusEvent event(type, Qt::TabFocusReason);
    QCoreApplication::sendEvent(h.text1(), &event);
}

class Walk
{
public:
    Walk(const DateKind &kind, std::mt19937 &random) : k(kind), rnd(random) {}

    std::optional<Failure> run(int steps)
    {
        start = QString::fromLatin1(k.starts[pick(int(k.starts.size()))]);
        ref = open(false);
        f = open(true);
        log << QStringLiteral("%1 \"%2\", entered by Tab").arg(QString::fromLatin1(k.name), text());
        for (int i = 0; i < steps; ++i) {
            if (std::optional<Failure> failure = step())
                return failure;
            if (std::optional<Failure> failure = invariants())
                return failure;
        }
        return std::nullopt;
    }

private:
    const DateKind &k;
    std::mt19937 &rnd;
    QString start;
    std::unique_ptr<kxTestHost> f, ref;
    std::vector<Action> history; // what the field was given, by keys, since it was entered
    QStringList log;
    Places places;

    std::unique_ptr<kxTestHost> open(bool shown)
    {
        auto h = std::make_unique<kxTestHost>(k.kind, shown);
        h->box->setValue(start);
        if (shown) {
            h->focusBox();
        } else {
            tabFocus(*h, QEvent::FocusIn);
            h->text1()->selectAll(); // as the line edit selects its text for Tab
        }
        return h;
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rnd); }
    QString text() const { return f->box->Text(); }
    int caret() const { return f->text1()->cursorPosition(); }
    QString refText() const { return ref->box->Text(); }
    int refCaret() const { return ref->text1()->cursorPosition(); }
    QString digits(int n)
    {
        QString d;
        for (int i = 0; i < n; ++i)
            d.append(QChar(u'0' + pick(10)));
        return d;
    }
    Failure fail(const QString &what) const
    {
        return {QStringLiteral("%1\n  then: %2").arg(log.join(QStringLiteral("\n  then: ")), what)};
    }
    bool full(const QString &t) const { return t.size() >= k.length || digitsOf(t).size() >= k.digits; }

    // An action given to the field and kept for the second one's replay.
    void act(const Action &a)
    {
        a(*f);
        history.push_back(a);
    }
    // An action given to both fields.
    void both(const Action &a)
    {
        act(a);
        a(*ref);
    }
    static Action keyAction(Qt::Key key, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        return [=](kxTestHost &h) { QTest::keyClick(h.text1(), key, m); };
    }
    static Action typeAction(const QString &keys)
    {
        return [=](kxTestHost &h) { QTest::keyClicks(h.text1(), keys); };
    }
    static Action pasteAction(const QString &s)
    {
        return [=](kxTestHost &h) {
            QApplication::clipboard()->setText(s);
            QTest::keyClick(h.text1(), Qt::Key_V, Qt::ControlModifier);
        };
    }

    // The second field made anew and given what the first was given: the two alike again where the
    // step just checked left them apart (the second field typed a digit the paste did not take).
    void replay()
    {
        ref = open(false);
        for (const Action &a : history)
            a(*ref);
    }

    // ---- the model's places ----

    void deleted(const QString &before, int from, int n)
    {
        if (!places.tracked()) {
            if (digitsOf(before).size() != k.digits)
                return;
            for (const QChar c : digitsOf(before))
                places.place.emplace_back(c);
        }
        const int first = int(digitsOf(before.left(from)).size());
        const int taken = int(digitsOf(before.mid(from, n)).size());
        for (int i = 0; i < taken; ++i)
            places.place[places.of(first)].reset();
        places.settle(k);
    }

    // Digits typed at shown digit `at` took the field's digits from `before` to `after`.
    void typedBack(const QString &before, int at, const QString &after)
    {
        if (!places.tracked())
            return;
        const int added = int(after.size() - before.size());
        if (added <= 0 || after.left(at) != before.left(at) || after.mid(at + added) != before.mid(at)) {
            places.place.clear(); // a correction rewrote the digits: the field holds what it shows
            return;
        }
        auto &p = places.place;
        int i = at == 0 ? 0 : places.of(at - 1) + 1;
        for (const QChar c : after.mid(at, added)) {
            if (i < int(p.size()) && !p[i]) {
                p[i] = c; // an empty place at the caret takes it
            } else {
                // In between: the digits after it move on into the next empty place, or, with none
                // after it, those before it move back into the last one before.
                p.insert(p.begin() + i, c);
                int hole = i + 1;
                while (hole < int(p.size()) && p[hole])
                    ++hole;
                if (hole == int(p.size())) {
                    hole = i - 1;
                    while (hole >= 0 && p[hole])
                        --hole;
                    --i;
                }
                p.erase(p.begin() + hole);
            }
            ++i;
        }
        places.settle(k);
    }

    // ---- the steps ----

    std::optional<Failure> step()
    {
        switch (pick(10)) {
        case 0: case 1:
            return typeDigits(digits(1 + pick(2)));
        case 2:
            return deletion(pick(2) == 0 ? "Delete" : "BackSpace");
        case 3: {
            const int from = pick(int(text().size()) + 1), n = pick(int(text().size()) - from + 1);
            log << QStringLiteral("\"%1\" selected in \"%2\" by Shift+Right").arg(text().mid(from, n), text());
            both([=](kxTestHost &h) {
                QTest::keyClick(h.text1(), Qt::Key_Home);
                for (int i = 0; i < from; ++i)
                    QTest::keyClick(h.text1(), Qt::Key_Right);
                for (int i = 0; i < n; ++i)
                    QTest::keyClick(h.text1(), Qt::Key_Right, Qt::ShiftModifier);
            });
            return std::nullopt;
        }
        case 4: {
            const Qt::Key keys[] = {Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right};
            const Qt::Key chosen = keys[pick(4)];
            both(keyAction(chosen));
            log << QStringLiteral("key %1, caret at %2").arg(int(chosen), 0, 16).arg(caret());
            return std::nullopt;
        }
        case 5: {
            const int at = pick(int(text().size()) + 1);
            log << QStringLiteral("a click at %1 of \"%2\"").arg(at).arg(text());
            clickAtPlace(f->text1(), at); // the field has the focus: a click keeps it there
            history.push_back([=](kxTestHost &h) { h.text1()->setCursorPosition(at); });
            ref->text1()->setCursorPosition(at);
            return std::nullopt;
        }
        case 6: case 7:
            return pasteDigits(digits(1 + pick(9)), pick(3) == 0);
        case 8:
            if (pick(2) == 0)
                return pasteWhole(QString::fromLatin1(k.wholes[pick(int(k.wholes.size()))]));
            return deletion(pick(2) == 0 ? "Elimina" : "Taglia");
        default:
            return leaveAndComeBack();
        }
    }

    // Digits typed: over a selection, the second field is given Delete on it, then the same digits.
    std::optional<Failure> typeDigits(const QString &keys)
    {
        const QString before = text();
        const int selStart = f->box->SelStart(), selLength = f->box->SelLength();
        log << QStringLiteral("%1 typed in \"%2\" (caret %3, \"%4\" selected)")
                   .arg(keys, before)
                   .arg(selStart)
                   .arg(before.mid(selStart, selLength));
        if (selLength > 0)
            QTest::keyClick(ref->text1(), Qt::Key_Delete);
        for (const QChar c : keys) {
            const QString was = text(), from = refText();
            const int s = f->box->SelStart(), n = f->box->SelLength();
            const int at = int(digitsOf(from.left(refCaret())).size());
            act(typeAction(QString(c)));
            QTest::keyClicks(ref->text1(), QString(c));
            if (n > 0 && text() == was && f->box->SelLength() == n) {
                // Refused over the selection: no room once it is deleted, and the field keeps it.
                if (refText() != from)
                    return fail(QStringLiteral("%1 over the selection changes nothing; Delete, then %1, gives \"%2\"")
                                    .arg(c)
                                    .arg(refText()));
                replay();
                return std::nullopt;
            }
            if (text() != refText() || caret() != refCaret())
                return fail(QStringLiteral("%1 typed gives \"%2\" caret %3; Delete, then %1, gives \"%4\" caret %5")
                                .arg(c)
                                .arg(text())
                                .arg(caret())
                                .arg(refText())
                                .arg(refCaret()));
            if (n == 0 && full(was) && text() != was)
                return fail(QStringLiteral("%1 went into \"%2\", a full field").arg(c).arg(was));
            if (n > 0)
                deleted(was, s, n);
            if (text() != from)
                typedBack(digitsOf(from), at, digitsOf(text()));
        }
        return std::nullopt;
    }

    std::optional<Failure> deletion(const char *how)
    {
        const QString before = text(), name = QString::fromLatin1(how);
        int from = f->box->SelStart(), n = f->box->SelLength();
        if (n == 0 && name == QLatin1String("BackSpace") && from > 0)
            --from, n = 1;
        else if (n == 0 && name == QLatin1String("Delete") && from < before.size())
            n = 1;
        log << QStringLiteral("%1 on \"%2\" (\"%3\" taken)").arg(name, before, before.mid(from, n));
        if (name == QLatin1String("Elimina") || name == QLatin1String("Taglia")) {
            if (f->box->SelLength() == 0)
                return std::nullopt; // greyed without a selection
            const bool cut = name == QLatin1String("Taglia");
            chooseFromFieldMenu(f->text1(), cut ? kMenuCut : kMenuDelete);
            const Action keys = cut ? keyAction(Qt::Key_X, Qt::ControlModifier) : keyAction(Qt::Key_Delete);
            history.push_back(keys);
            keys(*ref);
        } else {
            both(keyAction(name == QLatin1String("Delete") ? Qt::Key_Delete : Qt::Key_Backspace));
        }
        if (n == 0) {
            if (text() != before)
                return fail(QStringLiteral("nothing to take, \"%1\" shown").arg(text()));
            return std::nullopt;
        }
        const QString expected = laidOut(k, digitsOf(QString(before).remove(from, n)));
        const int expectedCaret = qMin(from, int(expected.size()));
        if (text() != expected || caret() != expectedCaret)
            return fail(QStringLiteral("shows \"%1\" caret %2, not \"%3\" caret %4")
                            .arg(text())
                            .arg(caret())
                            .arg(expected)
                            .arg(expectedCaret));
        if (refText() != text())
            return fail(QStringLiteral("the keys give \"%1\", the menu \"%2\"").arg(refText(), text()));
        deleted(before, from, n);
        return std::nullopt;
    }

    // Digits pasted: the second field is given Delete on the selection, then the same digits typed.
    std::optional<Failure> pasteDigits(const QString &pasted, bool byMenu)
    {
        const QString before = text();
        const int selStart = f->box->SelStart(), selLength = f->box->SelLength();
        log << QStringLiteral("%1 pasted (%2) in \"%3\" (caret %4, \"%5\" selected)")
                   .arg(pasted, byMenu ? QStringLiteral("Incolla") : QStringLiteral("Ctrl+V"), before)
                   .arg(selStart)
                   .arg(before.mid(selStart, selLength));
        if (byMenu) {
            QApplication::clipboard()->setText(pasted);
            chooseFromFieldMenu(f->text1(), kMenuPaste);
            history.push_back(pasteAction(pasted));
        } else {
            act(pasteAction(pasted));
        }
        if (text().size() > k.length || digitsOf(text()).size() > k.digits)
            return fail(QStringLiteral("shows \"%1\"").arg(text()));
        if (!before.trimmed().isEmpty() && text().trimmed().isEmpty())
            return fail(QStringLiteral("the paste emptied the field"));
        const bool refused = text() == before && f->box->SelStart() == selStart && f->box->SelLength() == selLength;
        if (selLength > 0)
            QTest::keyClick(ref->text1(), Qt::Key_Delete);
        const Places kept = places;
        if (selLength > 0)
            deleted(before, selStart, selLength);
        bool stopped = false;
        for (const QChar c : pasted) {
            const QString was = refText();
            const int at = int(digitsOf(was.left(refCaret())).size());
            QTest::keyClicks(ref->text1(), QString(c));
            if (refText().isEmpty() && !was.trimmed().isEmpty()) {
                stopped = true; // typed, this digit makes no date: the paste stops before it
                break;
            }
            if (refText() != was)
                typedBack(digitsOf(was), at, digitsOf(refText()));
        }
        if (refused) {
            places = kept;
            if (refText() != before && !stopped)
                return fail(QStringLiteral("the paste changes nothing; Delete, then the digits typed, give \"%1\"")
                                .arg(refText()));
            replay();
            return std::nullopt;
        }
        if (!stopped && (text() != refText() || caret() != refCaret()))
            return fail(QStringLiteral("shows \"%1\" caret %2; Delete, then the digits typed, give \"%3\" caret %4")
                            .arg(text())
                            .arg(caret())
                            .arg(refText())
                            .arg(refCaret()));
        if (stopped)
            replay();
        return std::nullopt;
    }

    std::optional<Failure> pasteWhole(const QString &pasted)
    {
        const QString before = text();
        log << QStringLiteral("\"%1\" pasted in \"%2\"").arg(pasted, before);
        both(pasteAction(pasted));
        if (text() != before)
            places = {};
        if (text() != refText())
            return fail(QStringLiteral("shows \"%1\", the second field \"%2\"").arg(text(), refText()));
        return std::nullopt;
    }

    // Tab out of the field and Tab back into it, in each window.
    std::optional<Failure> leaveAndComeBack()
    {
        const QString shown = text(), read = f->box->Value();
        log << QStringLiteral("the field left by Tab showing \"%1\", and entered again").arg(shown);
        f->other->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const Action out = [](kxTestHost &h) { tabFocus(h, QEvent::FocusOut); };
        out(*ref);
        history.push_back(out);
        const QString expected = places.tracked() ? places.left(k) : shown;
        places = {};
        if (text() != expected)
            return fail(QStringLiteral("left, shows \"%1\", not \"%2\"").arg(text(), expected));
        if (f->box->Value() != text() || read != text())
            return fail(QStringLiteral("left showing \"%1\", Value() reads \"%2\" (\"%3\" before)")
                            .arg(text(), f->box->Value(), read));
        const QString d = digitsOf(text());
        if (k.kind == 6 && d.size() == 4 && text() == laidOut(k, d)) {
            const double seconds = modKorlib::SecondiDaTesto(text());
            if (seconds != d.left(2).toInt() * 60 + d.mid(2).toInt())
                return fail(QStringLiteral("left showing \"%1\", read as %2 s").arg(text()).arg(seconds));
        }
        f->focusBox();
        const Action in = [](kxTestHost &h) {
            tabFocus(h, QEvent::FocusIn);
            h.text1()->selectAll();
        };
        in(*ref);
        history.push_back(in);
        return std::nullopt;
    }

    std::optional<Failure> invariants() const
    {
        if (text().size() > k.length || digitsOf(text()).size() > k.digits)
            return fail(QStringLiteral("\"%1\" is longer than the field").arg(text()));
        if (refText() != text() || refCaret() != caret() || ref->box->SelLength() != f->box->SelLength())
            return fail(QStringLiteral("(the test) the second field shows \"%1\" caret %2 (%3 selected), the first \"%4\" "
                                       "caret %5 (%6 selected)")
                            .arg(refText())
                            .arg(refCaret())
                            .arg(ref->box->SelLength())
                            .arg(text())
                            .arg(caret())
                            .arg(f->box->SelLength()));
        if (places.tracked() && places.shown() != digitsOf(text()))
            return fail(QStringLiteral("(the test) the model's places hold %1, the field shows \"%2\"")
                            .arg(places.shown(), text()));
        return std::nullopt;
    }
};

TEST(DateFieldProperty, EveryKeyAndPasteKeepsTheFieldAndLeavesWhatItShows)
{
    const PropertyRun run;
    const OffscreenMenuNotesMuted muted; // the sequences open the field's menu many times
    std::mt19937 random(run.seed);
    for (const DateKind &k : kKinds)
        for (int i = 0; i < 12 * run.rounds; ++i) {
            Walk walk(k, random);
            if (const std::optional<Failure> failure = walk.run(24)) {
                ADD_FAILURE() << run.replay << "\n" << failure->what.toStdString();
                return;
            }
        }
}

} // namespace
