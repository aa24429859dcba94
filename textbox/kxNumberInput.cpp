#include "kxNumberInput.h"

#include "kxNumberRules.h"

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

bool refusesDigit(const kxNumberField &f, const kxEdit &e, bool isNegative)
{
    const int n = e.text.size(), p = e.selStart, sel = e.selLength, dc = f.decimalCount;
    const bool full = n == f.maxLength - 1 && sel == 0;
    return (full && dc == 0) || (full && dc > 0 && n - p > dc) || (p == n && dc > 0)
        || (p == 0 && isNegative && sel == 0);
}

void typeMinus(const kxEdit &e, kxKeyOutcome &o)
{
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

void typeDigit(const kxNumberField &f, const kxEdit &e, QChar digit, kxKeyOutcome &o)
{
    const int n = e.text.size(), sel = e.selLength, dc = f.decimalCount;
    int p = e.selStart;
    const QString typed = e.text.left(p) + digit + e.text.mid(p + sel);
    const kxRules::KindValue v = valueOf(f, typed);
    if (refusesDigit(f, e, o.isNegative) || v.status != Read::Ok)
        return; // refused (a value beyond the kind's range too): nothing changes
    if (p == 0 && o.isNegative)
        o.isNegative = false;
    o.changesBefore = 1;
    o.caretInDecimals = dc > 0 && p >= n - dc;
    if (sel == n)
        p = 1;
    o.write = true;
    o.text = (o.isNegative ? QStringLiteral("-") : QString()) + kxRules::formatNumber(v.value, f.mask);
    const int len = o.text.size();
    int caret;
    if (sel == 0) {
        caret = len - (n - e.selStart);
        if (o.caretInDecimals && caret < len)
            ++caret;
    } else {
        caret = p;
    }
    o.caret = qBound(0, caret, len);
}

} // namespace

kxKeyOutcome NumericKeyPress(const kxNumberField &f, const kxEdit &e, bool isNegative, qint16 keyAscii)
{
    kxKeyOutcome o;
    o.isNegative = isNegative;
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
            o.caretInDecimals = true;
            o.caret = qMax(0, int(e.text.size()) - f.decimalCount);
        }
    } else if (key == '-') {
        typeMinus(e, o);
    } else {
        typeDigit(f, e, QChar(key), o);
    }
    o.keyAscii = 0;
    return o;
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
