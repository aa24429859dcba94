#include "kxDateInput.h"

#include "kxNumberRules.h"

#include <QRegularExpression>
#include <optional>

namespace {

QString digitsOf(const QString &text)
{
    QString d;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9')
            d.append(c);
    return d;
}

int digitAt(const QString &d, int pos1) { return d[pos1 - 1].digitValue(); }

// Month digits 3-4 brought within 01 to 12.
void correctMonth(QString &d)
{
    if (digitAt(d, 3) == 1 && digitAt(d, 4) > 2)
        d[3] = u'2';
    else if (digitAt(d, 3) != 1 && digitAt(d, 4) == 0)
        d.replace(2, 2, QStringLiteral("01"));
}

// Lowers the day until the date exists; a day that reaches 01 without one empties the date.
void correctCalendar(QString &d)
{
    const int month = d.mid(2, 2).toInt(), year = d.mid(4, 4).toInt();
    int day = d.left(2).toInt();
    while (!kxRules::isCalendarDate(day, month, year)) {
        if (day <= 1) {
            d.clear();
            return;
        }
        --day;
        d.replace(0, 2, QString::number(day).rightJustified(2, u'0'));
    }
}

// Digit index of a caret position and back, for the layouts "dd/mm/yyyy" and "hh.mm".
int digitIndex(int kind, int pos)
{
    if (pos <= 2)
        return pos;
    if (pos <= 5 || kind == 6)
        return pos - 1;
    return pos - 2;
}

int caretOf(int kind, int k)
{
    if (k <= 1)
        return k;
    if (k <= 4 || kind == 6)
        return k + 1;
    return k + 2;
}

// A digit string laid out with its separators as it stands, corrected in nothing.
QString layDateDigits(const QString &d)
{
    if (d.size() <= 2)
        return d;
    if (d.size() <= 4)
        return d.left(2) + u'/' + d.mid(2);
    return d.left(2) + u'/' + d.mid(2, 2) + u'/' + d.mid(4);
}

QString layTimeDigits(const QString &t)
{
    if (t.size() <= 2)
        return t;
    if (t.size() <= 4)
        return t.left(2) + u'.' + t.mid(2);
    return QString();
}

} // namespace

int DateDigitCount(int kind)
{
    return kind == 6 ? 4 : 8;
}

QString FormatDateDigits(const QString &digits)
{
    QString d = digits;
    switch (d.size()) {
    case 1:
        if (digitAt(d, 1) > 3)
            d.prepend(u'0');
        break;
    case 2:
        if (d.toInt() > 31)
            d = QStringLiteral("31");
        break;
    case 3:
        if (digitAt(d, 3) > 1)
            d.insert(2, u'0');
        break;
    case 4:
        correctMonth(d);
        break;
    case 8:
        if (digitAt(d, 3) > 1)
            d[2] = u'0';
        correctMonth(d);
        correctCalendar(d);
        break;
    default:
        break;
    }
    return layDateDigits(d);
}

QString FormatTimeDigits(const QString &digits)
{
    QString t = digits;
    switch (t.size()) {
    case 1:
        if (digitAt(t, 1) > 2)
            t.prepend(u'0');
        break;
    case 2:
        if (t.toInt() > 23)
            t = QStringLiteral("00");
        break;
    case 3:
        if (digitAt(t, 3) > 5)
            t.insert(2, u'0');
        break;
    case 4:
        if (t.left(2).toInt() > 23)
            t.replace(0, 2, QStringLiteral("00"));
        if (digitAt(t, 3) > 5)
            t[2] = u'0';
        break;
    default:
        break;
    }
    return layTimeDigits(t);
}

kxKeyOutcome DateKeyPress(int kind, const kxEdit &e, int maxLength, qint16 keyAscii)
{
    kxKeyOutcome o;
    if (keyAscii < '0' || keyAscii > '9') {
        o.keyAscii = keyAscii >= 0 && keyAscii < 32 ? keyAscii : qint16(0);
        return o;
    }
    o.usedGuard = true;
    o.keyAscii = 0;
    if (e.selLength > 0) {
        const kxKeyOutcome typed = DateKeyPress(kind, DateDeletion(kind, e.text, e.selStart, e.selLength), maxLength,
                                                keyAscii);
        return typed.write ? typed : o; // refused there: nothing changes
    }
    const int n = e.text.size();
    if (maxLength > 0 && n == maxLength)
        return o; // refused: the field is full (0 is no limit; a longer pasted text still takes keys)
    const QString d = digitsOf(e.text);
    if (d.size() >= DateDigitCount(kind))
        return o; // refused: one digit more is no date or time (a fifth one would empty a time)
    const int k = digitIndex(kind, e.selStart);
    const QString typed = d.left(k) + QChar(keyAscii) + d.mid(k);
    o.write = true;
    o.text = kind == 6 ? FormatTimeDigits(typed) : FormatDateDigits(typed);
    // The caret after the digit typed; typed at the end, at the end of what the corrections made.
    o.caret = k >= d.size() ? int(o.text.size()) : qMin(caretOf(kind, k + 1), int(o.text.size()));
    return o;
}

kxChangeOutcome DateChange(int kind, const kxEdit &e)
{
    kxChangeOutcome o;
    o.write = true;
    const QString d = digitsOf(e.text);
    o.text = kind == 6 ? FormatTimeDigits(d) : FormatDateDigits(d);
    o.caret = qMin(e.selStart, int(o.text.size()));
    return o;
}

// The digits left are laid out as they stand: the corrections a digit typed gets would read them in
// places they do not hold yet ("12.30" without "12" would be hour 30, made 00, its minutes lost),
// while the coach is about to type the deleted digits back in front of them.
kxEdit DateDeletion(int kind, const QString &before, int from, int removed)
{
    from = qBound(0, from, int(before.size()));
    removed = qBound(0, removed, int(before.size()) - from);
    const QString d = digitsOf(QString(before).remove(from, removed));
    const QString text = kind == 6 ? layTimeDigits(d) : layDateDigits(d);
    return {text, qMin(from, int(text.size())), 0};
}

namespace {

QString twoDigits(int v)
{
    return QString::number(v).rightJustified(2, u'0');
}

// Day, month and year of a date written with one separator throughout, day or year first.
std::optional<QString> pastedDate(const QString &s)
{
    static const QRegularExpression dayFirst(QStringLiteral(R"(^(\d{1,2})([/.\-])(\d{1,2})\2(\d{4}|\d{2})$)"));
    static const QRegularExpression yearFirst(QStringLiteral(R"(^(\d{4})([/.\-])(\d{1,2})\2(\d{1,2})$)"));
    int day = 0, month = 0, year = 0;
    if (const auto m = dayFirst.match(s); m.hasMatch()) {
        day = m.captured(1).toInt();
        month = m.captured(3).toInt();
        year = m.captured(4).toInt();
        if (m.captured(4).size() == 2)
            year += year < 30 ? 2000 : 1900;
    } else if (const auto y = yearFirst.match(s); y.hasMatch()) {
        year = y.captured(1).toInt();
        month = y.captured(3).toInt();
        day = y.captured(4).toInt();
    } else {
        return std::nullopt;
    }
    if (!kxRules::isCalendarDate(day, month, year))
        return std::nullopt;
    return twoDigits(day) + u'/' + twoDigits(month) + u'/' + QString::number(year).rightJustified(4, u'0');
}

std::optional<QString> pastedTime(const QString &s)
{
    static const QRegularExpression hm(QStringLiteral(R"(^(\d{1,2})[:.](\d{2})$)"));
    const auto m = hm.match(s);
    if (!m.hasMatch() || m.captured(1).toInt() > 23 || m.captured(2).toInt() > 59)
        return std::nullopt;
    return twoDigits(m.captured(1).toInt()) + u'.' + m.captured(2);
}

} // namespace

kxPasteOutcome DatePaste(int kind, const QString &pasted)
{
    kxPasteOutcome out;
    const QString s = pasted.trimmed();
    if (s.isEmpty())
        return out;
    if (digitsOf(s) == s) {
        out.kind = kxPasteOutcome::AtCaret;
        out.text = s;
        return out;
    }
    if (const std::optional<QString> whole = kind == 6 ? pastedTime(s) : pastedDate(s)) {
        out.kind = kxPasteOutcome::Whole;
        out.text = *whole;
    }
    return out;
}

namespace {

constexpr QChar kEmptyPlace = u'_';

// The places, when they are those of the digits `shown`.
bool placesOf(const QString &places, const QString &shown)
{
    return !places.isNull() && QString(places).remove(kEmptyPlace) == shown;
}

// Places with an empty one and a digit are kept; any others are none.
QString kept(const QString &places)
{
    return places.contains(kEmptyPlace) && places.size() > places.count(kEmptyPlace) ? places : QString();
}

// The index in `places` of the shown digit `k`; past the last place for the digit after the last.
int placeOfDigit(const QString &places, int k)
{
    for (int i = 0, shown = 0; i < places.size(); ++i) {
        if (places[i] == kEmptyPlace)
            continue;
        if (shown++ == k)
            return i;
    }
    return int(places.size());
}

} // namespace

QString DatePlacesDeleted(int kind, const QString &places, const QString &before, int from, int removed)
{
    from = qBound(0, from, int(before.size()));
    removed = qBound(0, removed, int(before.size()) - from);
    const QString d = digitsOf(before);
    QString p = placesOf(places, d) ? places : d.size() == DateDigitCount(kind) ? d : QString();
    if (p.isNull())
        return {};
    const int first = int(digitsOf(before.left(from)).size());
    const int taken = int(digitsOf(before.mid(from, removed)).size());
    for (int k = first; k < first + taken; ++k)
        p[placeOfDigit(p, first)] = kEmptyPlace; // the next shown digit is always the next one taken
    return kept(p);
}

QString DatePlacesTyped(int kind, const QString &places, const kxEdit &before, const QString &after)
{
    QString p = places;
    kxEdit e = before;
    if (e.selLength > 0) {
        p = DatePlacesDeleted(kind, p, e.text, e.selStart, e.selLength);
        e = DateDeletion(kind, e.text, e.selStart, e.selLength);
    }
    const QString d = digitsOf(e.text), typed = digitsOf(after);
    if (!placesOf(p, d) || typed.size() >= DateDigitCount(kind))
        return {};
    if (typed == d)
        return p;
    const int k = int(digitsOf(e.text.left(e.selStart)).size());
    const int added = int(typed.size() - d.size());
    if (added <= 0 || !typed.startsWith(d.left(k)) || !typed.endsWith(d.mid(k)))
        return {}; // a correction rewrote digits already there: the places are those it shows
    // The empty places between the shown digits around the caret take the digits typed in; past
    // them, a digit goes in between and the digits after it move on into the next empty place.
    int at = k == 0 ? 0 : placeOfDigit(p, k - 1) + 1;
    for (const QChar c : typed.mid(k, added)) {
        if (at < p.size() && p[at] == kEmptyPlace) {
            p[at] = c;
        } else {
            p.insert(at, c);
            if (const qsizetype next = p.indexOf(kEmptyPlace, at + 1); next >= 0) {
                p.remove(next, 1);
            } else {
                const qsizetype last = at > 0 ? p.lastIndexOf(kEmptyPlace, at - 1) : -1;
                if (last < 0)
                    return {};
                p.remove(last, 1); // the digits before it move back into it
                --at;
            }
        }
        ++at;
    }
    return kept(p);
}

QString DateTextLeft(int kind, const QString &places, const QString &shown)
{
    if (!placesOf(places, digitsOf(shown)))
        return {};
    const QString d = QString(places).replace(kEmptyPlace, u'0');
    return kind == 6 ? layTimeDigits(d) : layDateDigits(d);
}

kxDateTyping DateDigitsTyped(int kind, const kxEdit &edit, int maxLength, const QString &places, const QString &digits)
{
    kxDateTyping t{edit, places, 0};
    for (const QChar c : digits) {
        const kxKeyOutcome o = DateKeyPress(kind, t.edit, maxLength, qint16(c.unicode()));
        // The field full: the digits after this one have no room either. A digit that makes an
        // impossible date empties the field when typed; pasted, it is the first that does not fit.
        if (!o.write || o.text.isEmpty())
            break;
        t.places = DatePlacesTyped(kind, t.places, t.edit, o.text);
        t.edit = {o.text, o.caret >= 0 ? o.caret : int(o.text.size()), 0};
        ++t.taken;
    }
    return t;
}
