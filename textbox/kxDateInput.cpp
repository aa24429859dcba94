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

kxPasteOutcome DatePaste(int kind, const kxEdit &edit, const QString &pasted)
{
    kxPasteOutcome out;
    const QString s = pasted.trimmed();
    if (s.isEmpty())
        return out;
    if (digitsOf(s) == s) {
        out.kind = kxPasteOutcome::AtCaret;
        out.text = s;
        if (edit.selLength > 0) {
            out.deletedFirst = true;
            out.deleted = DateDeletion(kind, edit.text, edit.selStart, edit.selLength);
        }
        return out;
    }
    if (const std::optional<QString> whole = kind == 6 ? pastedTime(s) : pastedDate(s)) {
        out.kind = kxPasteOutcome::Whole;
        out.text = *whole;
    }
    return out;
}
