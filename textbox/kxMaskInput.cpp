#include "kxMaskInput.h"

QString StripMask(const QString &text, const QString &mask)
{
    QString raw;
    for (QChar c : text)
        if (!mask.contains(c))
            raw.append(c);
    return raw;
}

QString ApplyMask(const QString &raw, const QString &mask)
{
    if (mask.isEmpty())
        return raw;
    const QString fitting = raw.left(mask.count(u'#'));
    QString out;
    int index = 0;
    for (int i = 0; i < mask.size() && index < fitting.size(); ++i) {
        if (mask[i] == u'#')
            out.append(fitting[index++]);
        else
            out.append(mask[i]);
    }
    return out;
}

QString CleanMask(const QString &mask)
{
    static const QString kept = QStringLiteral("# .-/,:");
    QString m = mask;
    for (QChar &c : m)
        if (!kept.contains(c))
            c = u' ';
    return m.trimmed();
}

namespace {

int maskCharsIn(const QString &text, const QString &mask)
{
    int c = 0;
    for (QChar ch : text)
        if (mask.contains(ch))
            ++c;
    return c;
}

// Caret position in a shown text right after its raw character number `rawCount`.
int caretAfterRaw(const QString &shown, const QString &mask, int rawCount)
{
    int seen = 0;
    for (int i = 0; i < shown.size(); ++i) {
        if (seen == rawCount)
            return i;
        if (!mask.contains(shown[i]))
            ++seen;
    }
    return shown.size();
}

} // namespace

kxKeyOutcome MaskKeyPress(const QString &mask, const kxEdit &e, int maxLength, qint16 keyAscii)
{
    kxKeyOutcome o;
    o.keyAscii = keyAscii;
    if (keyAscii >= 0 && keyAscii < 32)
        return o;
    const QChar ch{quint16(keyAscii)};
    if (mask.contains(ch)) {
        o.keyAscii = 0;
        return o;
    }
    const int n = e.text.size(), sel = e.selLength, p = e.selStart;
    if (maxLength > 0 && n == maxLength && sel == 0) {
        // A full field takes a character typed before its end over the raw character at the caret
        // (past a literal standing there); at the end it is left to the inner text box, full at its
        // limit (0 is no limit), which refuses it.
        const QString raw = StripMask(e.text, mask);
        const int rawPos = p - maskCharsIn(e.text.left(p), mask);
        if (p >= n || rawPos >= raw.size())
            return o;
        o.usedGuard = true;
        o.write = true;
        o.text = ApplyMask(raw.left(rawPos) + ch + raw.mid(rawPos + 1), mask);
        o.caret = caretAfterRaw(o.text, mask, rawPos + 1);
        o.keyAscii = 0;
        return o;
    }
    const int step = (p < mask.size() && mask[p] == u'#') ? 1 : 2;
    o.usedGuard = true;
    const QString raw = StripMask(e.text, mask);
    const int rawPos = p - maskCharsIn(e.text.left(p), mask);
    const int covered = e.text.mid(p, sel).size() - maskCharsIn(e.text.mid(p, sel), mask);
    const QString typed = raw.left(rawPos) + ch + raw.mid(rawPos + covered);
    o.write = true;
    o.text = ApplyMask(typed, mask);
    if (p == n)
        o.caret = o.text.size();
    else if (sel == 0)
        o.caret = p + step;
    else if (sel == n)
        o.caret = 1;
    else
        o.caret = caretAfterRaw(o.text, mask, rawPos + 1);
    o.caret = qBound(0, o.caret, int(o.text.size()));
    o.keyAscii = 0; // laid into the mask above: the inner text box must not insert it again
    return o;
}

kxChangeOutcome MaskChange(const QString &mask, const kxEdit &e)
{
    kxChangeOutcome o;
    o.write = true;
    o.text = ApplyMask(StripMask(e.text, mask), mask);
    o.caret = qMin(e.selStart, int(o.text.size()));
    return o;
}
