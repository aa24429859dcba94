#include "kxNumberInput.h"

#include "kxNumberDeletion.h"
#include "kxNumberRules.h"

#include <QStringList>
#include <algorithm>

using kxRules::Read;

QString NormalizeNumber(const QString &text, int decimalCount, bool pointLocale)
{
    // Read with the locale's separators as ',' for decimals; written back in them at the end.
    const QChar decimale = pointLocale ? u'.' : u',';
    const qsizetype size = text.size();
    // A text without a decimal separator has its last decimalCount digits as decimals.
    const qsizetype virgolaInserita =
        decimalCount > 0 && size > decimalCount && !text.contains(decimale) ? size - decimalCount : -1;
    QString out(size + 1, Qt::Uninitialized);
    QChar *o = out.data();
    qsizetype n = 0;
    int counter = 0;
    bool commaSeen = false;
    auto leggi = [&](QChar c) {
        if (commaSeen)
            ++counter;
        if (counter > decimalCount)
            return;
        if (c >= u'0' && c <= u'9') {
            o[n++] = c;
        } else if (c == decimale) {
            o[n++] = decimale;
            commaSeen = true;
        }
    };
    for (qsizetype i = 0; i < size; ++i) {
        if (i == virgolaInserita)
            leggi(decimale);
        leggi(text[i]);
    }
    out.truncate(n);
    return out;
}

int DecimalCountOf(const QString &mask)
{
    const int point = mask.indexOf(u'.');
    return point < 0 ? 0 : int(mask.size() - (point + 1));
}

namespace {

// The value of a number text as the kind's type; NotNumber reads as zero.
kxRules::KindValue valueOf(const kxNumberField &f, const QString &text)
{
    kxRules::KindValue v = kxRules::readAsKind(f.kind, NormalizeNumber(text, f.decimalCount, f.pointLocale),
                                               f.pointLocale);
    if (v.status == Read::NotNumber) {
        v.status = Read::Ok;
        v.value = kxRules::Decimal{};
    }
    return v;
}

// Every typed character is consumed: a number field takes digits only, through the filter.
qint16 consumed(qint16 key)
{
    return key >= 0 && key < 32 ? key : qint16(0);
}

// A field is full when the number it holds, in its usual form, takes its length but one (the one a
// sign needs): no digit goes into its whole part then (one typed among the decimals takes another's
// place). The zeros a deletion kept in front are no part of that number: they give way to the digits
// typed. At roomAt, where a deletion left the caret, the deleted digit goes back in whenever the
// number then fits the field's length: a field given a number as long as itself takes a digit of it
// deleted and typed again.
bool refusesDigit(const kxNumberField &f, const kxEdit &e, bool isNegative, int roomAt)
{
    const int n = e.text.size(), p = e.selStart, sel = e.selLength, dc = f.decimalCount;
    const bool full = f.maxLength > 0 && sel == 0 && !(roomAt >= 0 && p == roomAt)
        && UsualNumberText(f, e.text).size() >= f.maxLength - 1;
    return (full && dc == 0) || (full && dc > 0 && n - p > dc) || (p == n && dc > 0)
        || (p == 0 && isNegative && sel == 0);
}

// Whether a text is longer than the field can hold.
bool overLength(const kxNumberField &f, const QString &text)
{
    return f.maxLength > 0 && text.size() > f.maxLength;
}

void typeMinus(const kxNumberField &f, const kxEdit &e, kxKeyOutcome &o)
{
    if (!o.isNegative && overLength(f, u'-' + e.text))
        return; // no room for the sign
    o.changesBefore = 1;
    o.isNegative = !o.isNegative;
    int p = e.selStart;
    o.write = true;
    if (o.isNegative) {
        o.text = u'-' + e.text;
        o.colour = kxKeyOutcome::NegativeColour;
        ++p;
    } else {
        o.text = e.text;
        o.text.remove(u'-');
        o.colour = kxKeyOutcome::FocusColour;
        --p;
    }
    o.caret = qBound(0, p, int(o.text.size()));
}

// A digit put in place of the run `e` selects (none: at the caret), the caret after it: as many
// characters after it as after the run (among the decimals the digit takes the place of the last
// one, which goes). A selection the user made never comes here: it is deleted first
// (typeOverSelection); only the zero the field was given is typed over as a run.
void typeDigit(const kxNumberField &f, const kxEdit &e, QChar digit, kxKeyOutcome &o, int roomAt = -1)
{
    const int n = e.text.size(), p = e.selStart, sel = e.selLength, dc = f.decimalCount;
    const QString typed = e.text.left(p) + digit + e.text.mid(p + sel);
    const kxRules::KindValue v = valueOf(f, typed);
    if (refusesDigit(f, e, o.isNegative, roomAt) || v.status != Read::Ok)
        return; // refused (a value beyond the kind's range too): nothing changes
    const QString text = (o.isNegative ? QStringLiteral("-") : QString()) + kxRules::formatNumber(v.value, f.mask);
    if (overLength(f, text))
        return; // typed over the zero, the number would not fit
    o.changesBefore = 1;
    o.caretInDecimals = dc > 0 && p >= n - dc;
    o.write = true;
    o.text = text;
    const int len = o.text.size();
    int caret = len - (n - (p + sel));
    if (o.caretInDecimals && sel == 0 && caret < len)
        ++caret;
    o.caret = qBound(0, caret, len);
}

// The zero the field was given gives way: the digit takes the place of the whole number after the
// sign, and the caret goes after it, where the next digit of the whole part belongs.
void typeOverZero(const kxNumberField &f, const kxEdit &e, QChar digit, kxKeyOutcome &o)
{
    const int sign = e.text.startsWith(u'-') ? 1 : 0;
    o.isNegative = sign == 1;
    typeDigit(f, kxEdit{e.text, sign, int(e.text.size()) - sign}, digit, o);
    if (!o.write)
        return;
    o.heldZero = false;
    o.caretInDecimals = false;
    const int separator = f.decimalCount > 0 ? int(o.text.lastIndexOf(u',')) : -1;
    o.caret = separator >= 0 ? separator : int(o.text.size());
}

// The caret, or the start of the selection, stands right after the decimal separator, where a
// separator typed puts it. Further on among a zero's decimals is where a click meant for the end of
// the number lands as often: only this place says the decimals are meant.
// A deletion among the decimals that cleared the field left its caret at decimalsAt, where the
// deleted digit stood: a digit typed there goes back into its place.
bool caretAfterSeparator(const kxNumberField &f, const kxEdit &e, int decimalsAt = -1)
{
    return (f.decimalCount > 0 && e.selStart == int(e.text.size()) - f.decimalCount)
        || (decimalsAt >= 0 && e.selStart == decimalsAt && e.selLength == 0);
}

bool isNonZeroDigit(QChar c)
{
    return c >= u'1' && c <= u'9';
}

// A digit typed over a selection, whatever it holds: the selection deleted as a deletion reads it
// (NumberDeletion), then the digit typed at the caret that left, so that the next digit follows it
// ("78" of 78,500, then 8 and 0, is 80,500). Refused, nothing changes.
void typeOverSelection(const kxNumberField &f, const kxEdit &e, qint16 key, kxKeyOutcome &o)
{
    const kxNumberDeletion d = NumberDeletion(f, e.text, e.selStart, e.selLength, kxDeletionBy::Selection);
    const kxKeyOutcome typed =
        NumericKeyPress(f, {d.text, d.caret, 0}, d.isNegative, key, d.cleared, d.decimalsAt, d.roomAt);
    if (typed.write)
        o = typed;
}

} // namespace

bool ShowsZero(const QString &text)
{
    return std::none_of(text.cbegin(), text.cend(), isNonZeroDigit);
}

kxKeyOutcome NumericKeyPress(const kxNumberField &f, const kxEdit &e, bool isNegative, qint16 keyAscii,
                             bool heldZero, int decimalsAt, int roomAt)
{
    kxKeyOutcome o;
    o.isNegative = isNegative;
    o.heldZero = heldZero;
    qint16 key = keyAscii == '.' ? qint16(',') : keyAscii;
    if (key == '/') {
        key = 0;
        o.queuedKeys = QStringLiteral("000");
    }
    if (key <= 0 || !f.allowedChars.contains(QChar(key))) {
        o.keyAscii = consumed(key);
        return o;
    }
    o.usedGuard = true;
    if (key == ',') {
        if (f.decimalCount > 0) {
            o.heldZero = false; // what follows is the zero's decimals
            o.caretInDecimals = true;
            o.caret = qMax(0, int(e.text.size()) - f.decimalCount);
        }
    } else if (key == '-') {
        typeMinus(f, e, o);
    } else if (e.selLength > 0) {
        typeOverSelection(f, e, key, o);
    } else if (heldZero && !caretAfterSeparator(f, e, decimalsAt)) {
        typeOverZero(f, e, QChar(key), o);
    } else {
        typeDigit(f, e, QChar(key), o, roomAt);
        if (o.write)
            o.heldZero = false; // the digit went into the zero's decimals: a number from here on
    }
    o.keyAscii = 0;
    return o;
}

namespace {

bool isDigits(const QString &s)
{
    return std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// One to three digits, not all zeros (a thousand is never written 0.500), then groups of three, each
// after the thousands separator.
bool isGrouped(const QString &s, QChar group)
{
    const QStringList parts = s.split(group);
    if (parts.size() < 2 || parts[0].isEmpty() || parts[0].size() > 3 || ShowsZero(parts[0]))
        return false;
    return std::all_of(parts.cbegin() + 1, parts.cend(), [](const QString &p) { return p.size() == 3; });
}

bool hasDigit(const QString &s)
{
    return std::any_of(s.cbegin(), s.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A number pasted over a selection, whatever it holds: the selection deleted as a deletion reads it,
// then the paste into what that left, as into the field left so.
kxPasteOutcome pasteOverSelection(const kxNumberField &f, const kxEdit &e, const QString &pasted)
{
    const kxNumberDeletion d = NumberDeletion(f, e.text, e.selStart, e.selLength, kxDeletionBy::Selection);
    kxPasteOutcome p = NumericPaste(f, {d.text, d.caret, 0}, pasted, d.cleared, d.decimalsAt);
    if (p.kind == kxPasteOutcome::AtCaret) {
        p.deletedFirst = true;
        p.deleted = {d.text, d.caret, 0};
    }
    return p;
}

} // namespace

kxPastedNumber ReadPastedNumber(const QString &pasted, bool pointLocale)
{
    const QChar decimal = pointLocale ? u'.' : u',';
    const QChar group = pointLocale ? u',' : u'.';
    kxPastedNumber r;
    QString s = pasted.trimmed();
    if (s.startsWith(u'-') || s.startsWith(u'+')) {
        r.hasSign = true;
        r.negative = s[0] == u'-';
        s.remove(0, 1);
    }
    QString whole = s, decimals;
    if (const int at = int(s.indexOf(decimal)); at >= 0) {
        whole = s.left(at);
        decimals = s.mid(at + 1);
    } else if (s.count(group) == 1 && !isGrouped(s, group)) {
        // A separator that cannot be a thousands group is the decimal one, as a typed point is.
        const int at = int(s.indexOf(group));
        whole = s.left(at);
        decimals = s.mid(at + 1);
    }
    if (whole.contains(group)) {
        if (!isGrouped(whole, group))
            return r;
        whole.remove(group);
    }
    if (!isDigits(whole) || !isDigits(decimals) || (whole.isEmpty() && decimals.isEmpty()))
        return r;
    r.ok = true;
    r.plainDigits = !r.hasSign && whole == s;
    r.whole = whole;
    r.decimals = decimals;
    return r;
}

kxPasteOutcome NumericPaste(const kxNumberField &f, const kxEdit &e, const QString &pasted, bool heldZero,
                            int decimalsAt)
{
    kxPasteOutcome out;
    const kxPastedNumber n = ReadPastedNumber(pasted, f.pointLocale);
    if (!n.ok) {
        if (pasted.trimmed().isEmpty() && e.selLength > 0)
            out.kind = kxPasteOutcome::AtCaret; // nothing in place of the selection, as an empty paste
        return out;
    }
    if (e.selLength > 0)
        return pasteOverSelection(f, e, pasted);
    // From here on nothing is selected: the paste goes in at the caret.
    const bool overZero = heldZero && !caretAfterSeparator(f, e, decimalsAt);
    const QString kept = overZero ? e.text.left(e.text.startsWith(u'-') ? 1 : 0) : e.text;
    if (n.plainDigits && hasDigit(kept)) {
        // As many of the digits as the number then fits the field's length: the first ones.
        QString digits = n.whole;
        const QString left = e.text.left(e.selStart), right = e.text.mid(e.selStart);
        while (!digits.isEmpty() && overLength(f, UsualNumberText(f, left + digits + right)))
            digits.chop(1);
        if (digits.isEmpty())
            return out;
        out.kind = kxPasteOutcome::AtCaret;
        out.text = digits;
        return out;
    }
    // Decimals beyond the field's places are taken only as the zeros the field shows anyway.
    QString decimals = n.decimals;
    if (decimals.size() > f.decimalCount) {
        if (hasDigit(decimals.mid(f.decimalCount).remove(u'0')))
            return out;
        decimals.truncate(f.decimalCount);
    }
    const bool negative = n.hasSign ? n.negative : kept.contains(u'-');
    const QChar separator = f.pointLocale ? u'.' : u',';
    const QString number = (negative ? QStringLiteral("-") : QString()) + (n.whole.isEmpty() ? QStringLiteral("0") : n.whole)
        + (decimals.isEmpty() ? QString() : separator + decimals);
    const kxRules::KindValue v = kxRules::readAsKind(f.kind, number, f.pointLocale);
    if (v.status != Read::Ok)
        return out;
    const QString text = kxRules::formatNumber(v.value, f.mask);
    if (f.maxLength > 0 && text.size() > f.maxLength)
        return out;
    out.kind = kxPasteOutcome::Whole;
    out.text = text;
    out.isNegative = text.startsWith(u'-');
    return out;
}

std::optional<kxEdit> NumberDigitsTyped(const kxNumberField &f, const kxEdit &edit, bool isNegative, bool heldZero,
                                        int decimalsAt, int roomAt, const QString &digits)
{
    kxEdit e = edit;
    for (const QChar c : digits) {
        const kxKeyOutcome o = NumericKeyPress(f, e, isNegative, qint16(c.unicode()), heldZero, decimalsAt, roomAt);
        if (!o.write || !o.queuedKeys.isEmpty())
            return std::nullopt;
        e = {o.text, o.caret >= 0 ? o.caret : int(o.text.size()), 0};
        isNegative = o.isNegative;
        heldZero = o.heldZero;
        decimalsAt = roomAt = -1; // what a deletion left belongs to the text it was made in
    }
    return e;
}

QString UsualNumberText(const kxNumberField &f, const QString &text)
{
    return ReformatNumber(f, {text, 0, 0}, text).text;
}

kxChangeOutcome ReformatNumber(const kxNumberField &f, const kxEdit &e, const QString &previousText)
{
    QString s = e.text.trimmed();
    if (s.isEmpty())
        s = QStringLiteral("0");
    if (!s[0].isDigit()) {
        s = NormalizeNumber(s, f.decimalCount, f.pointLocale);
        if (s.isEmpty())
            s = QStringLiteral("0");
    }
    kxRules::KindValue zero = kxRules::readAsKind(f.kind, s, f.pointLocale);
    if (zero.status == Read::NotNumber)
        zero = valueOf(f, s);
    if (zero.status == Read::Ok && zero.value.isZero())
        s = QStringLiteral("0");

    kxChangeOutcome o;
    o.write = true;
    int p = 1;
    kxRules::Decimal value;
    if (s != QLatin1String("0")) {
        p = s.size() == 1 ? 2 : e.selStart;
        const kxRules::KindValue v = valueOf(f, e.text);
        if (v.status == Read::Overflow) { // keep the last good text
            o.text = previousText;
            o.isNegative = previousText.contains(u'-');
            o.caret = qBound(0, e.selStart, int(o.text.size()));
            return o;
        }
        value = v.value;
        o.isNegative = e.text.contains(u'-');
    }
    const QString formatted = kxRules::formatNumber(value, f.mask);
    if (o.isNegative) {
        o.text = u'-' + formatted;
    } else {
        o.text = formatted;
        if (o.text.size() < e.text.size())
            --p;
    }
    o.caret = qBound(0, p, int(o.text.size()));
    return o;
}
