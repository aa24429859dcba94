#include "kxNumberDeletion.h"

#include "kxNumberRules.h"

#include <algorithm>

namespace {

QChar decimalSeparator(const kxNumberField &f)
{
    return f.pointLocale ? u'.' : u',';
}

QChar groupSeparator(const kxNumberField &f)
{
    return f.pointLocale ? u',' : u'.';
}

qsizetype digitsIn(const QString &text, qsizetype from, qsizetype to)
{
    return std::count_if(text.cbegin() + from, text.cbegin() + to, [](QChar c) { return c.isDigit(); });
}

QString digitsOf(QString text)
{
    text.removeIf([](QChar c) { return !c.isDigit(); });
    return text;
}

// Where the whole part of a number text ends: at its decimal separator, or at its end.
qsizetype wholePartEnd(const kxNumberField &f, const QString &text)
{
    const qsizetype separator = f.decimalCount > 0 ? text.indexOf(decimalSeparator(f)) : -1;
    return separator >= 0 ? separator : text.size();
}

// Whether a digit of the whole part the user wrote is left by taking `removed` characters out of
// `before` from `from`. The lone zero of a number below one is no such digit: it only shows that
// the number has no whole part.
bool keepsAWholeDigit(const kxNumberField &f, const QString &before, qsizetype from, qsizetype removed)
{
    const qsizetype point = wholePartEnd(f, before);
    QString whole;
    bool kept = false;
    for (qsizetype i = 0; i < point; ++i) {
        if (!before[i].isDigit())
            continue;
        whole.append(before[i]);
        kept = kept || i < from || i >= from + removed;
    }
    return kept && whole != QLatin1String("0");
}

// The place in `text` after `digits` digits of its whole part (right before the first one for none),
// or, inDecimals, after `digits` of its decimals.
int caretAt(const kxNumberField &f, const QString &text, qsizetype digits, bool inDecimals)
{
    qsizetype i = 0;
    if (inDecimals) {
        const qsizetype point = text.indexOf(decimalSeparator(f));
        if (point < 0)
            return int(text.size());
        i = point + 1;
    } else {
        while (i < text.size() && !text[i].isDigit() && text[i] != decimalSeparator(f))
            ++i; // the sign, a prefix
    }
    for (qsizetype seen = 0; i < text.size() && seen < digits; ++i)
        if (text[i].isDigit())
            ++seen;
    return int(i);
}

} // namespace

kxDigitsLeft ReadDigitsLeft(const kxNumberField &f, const QString &before, int from, int removed)
{
    const QString edited = QString(before).remove(from, removed);
    const QChar separator = decimalSeparator(f);
    kxDigitsLeft r;
    r.negative = edited.contains(u'-');
    if (f.decimalCount > 0 && !edited.contains(separator)) {
        const QString wholeLeft = digitsOf(before.left(from)), decimalsLeft = digitsOf(before.mid(from + removed));
        const qsizetype at = before.indexOf(separator);
        if (at >= 0 && decimalsLeft.isEmpty()) {
            r.whole = wholeLeft; // every decimal went with the separator: what is left before it is whole
            return r;
        }
        // The decimal places the text showed: all of the field's in a number field, as many as were
        // typed in a load cell ("080.5" without "080." is 0,5, its 5 in the first place).
        const qsizetype places = at < 0 ? f.decimalCount : qMin<qsizetype>(f.decimalCount, digitsIn(before, at + 1, before.size()));
        const QString digits = wholeLeft + decimalsLeft;
        const qsizetype wholeDigits = qMax<qsizetype>(0, digits.size() - places);
        r.whole = digits.left(wholeDigits);
        r.decimals = digits.mid(wholeDigits).rightJustified(places, u'0');
        return r;
    }
    const QString plain = NormalizeNumber(edited, f.decimalCount, f.pointLocale);
    const qsizetype point = plain.indexOf(separator);
    r.whole = point >= 0 ? plain.left(point) : plain;
    r.decimals = point >= 0 ? plain.mid(point + 1) : QString();
    return r;
}

kxNumberDeletion NumberDeletion(const kxNumberField &f, const QString &before, int from, int removed,
                                kxDeletionBy by)
{
    const qsizetype n = before.size();
    from = qBound(0, from, int(n));
    removed = qBound(0, removed, int(n - from));
    if (removed == 1 && f.decimalCount > 0 && before[from] == decimalSeparator(f))
        removed = 0; // the decimal places stay: the separator alone is never deleted
    if (removed == 1 && before[from] == groupSeparator(f)) {
        // A key deletes the digit beyond the point; a selection of the point alone holds no digit.
        const int digit = by == kxDeletionBy::Backspace ? from - 1 : from + 1;
        if (by == kxDeletionBy::Selection) {
            removed = 0;
        } else if (digit >= 0 && digit < n && before[digit].isDigit()) {
            from = qMin(from, digit);
            removed = 2;
        }
    }
    const QString edited = QString(before).remove(from, removed);

    // Where the caret stands: after so many digits of the whole part, or of the decimals. (A separator
    // deleted with digits comes back where the reading of the digits left puts it: counted in the
    // whole part, the caret lands on the same place among the decimals.)
    const qsizetype point = f.decimalCount > 0 ? edited.indexOf(decimalSeparator(f)) : -1;
    const bool inDecimals = point >= 0 && from > point;
    qsizetype digitsBefore = inDecimals ? digitsIn(edited, point + 1, from) : digitsIn(edited, 0, from);

    kxDigitsLeft left = ReadDigitsLeft(f, before, from, removed);
    kxNumberDeletion d;
    d.isNegative = left.negative;
    if (ShowsZero(left.whole + left.decimals) && !keepsAWholeDigit(f, before, from, removed)) {
        // The sign the deletion left stays on the zero, for the number typed next.
        d.cleared = true;
        d.text = (d.isNegative ? QStringLiteral("-") : QString()) + kxRules::formatNumber(kxRules::Decimal{}, f.mask);
        if (inDecimals) {
            d.caret = caretAt(f, d.text, digitsBefore, true);
            d.decimalsAt = d.caret;
        } else {
            d.caret = qMin(d.isNegative ? 2 : 1, int(d.text.size()));
        }
        return d;
    }
    if (left.whole.isEmpty()) {
        // No digit of the whole part left: it shows its zero, the caret after it, where a digit
        // typed takes the zero's place ("0,5", its 0 deleted, then 3, is 3,5).
        left.whole = QStringLiteral("0");
        if (!inDecimals)
            digitsBefore = 1;
    }
    d.text = kxRules::layDigits(left.whole, left.decimals, d.isNegative, f.mask);
    d.caret = caretAt(f, d.text, digitsBefore, inDecimals);
    // A digit of the whole part or the sign taken frees a place; decimals come back as zeros.
    const qsizetype wholeEnd = wholePartEnd(f, before);
    for (qsizetype i = from; i < from + removed && d.roomAt < 0; ++i)
        if ((before[i].isDigit() && i < wholeEnd) || before[i] == u'-')
            d.roomAt = d.caret;
    return d;
}

int CaretKeepingDigitsAfter(const kxNumberField &f, const QString &before, int caret, const QString &after)
{
    const qsizetype digitsAfter = digitsIn(before, qBound(0, caret, int(before.size())), before.size());
    return caretAt(f, after, qMax<qsizetype>(0, digitsIn(after, 0, after.size()) - digitsAfter), false);
}
