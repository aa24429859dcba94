#include "kxMaskInput.h"

#include "kxNumberDeletion.h"

#include <algorithm>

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

// ---- masks that lay out a number ----

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int places(const QString &mask)
{
    return int(mask.count(u'#'));
}

// A whole part in the mask's whole places: zeros in front added or given up as its length asks;
// longer than the places when its own digits do not fit.
QString fitWhole(QString whole, int wholePlaces)
{
    while (whole.size() > wholePlaces && whole.startsWith(u'0'))
        whole.remove(0, 1);
    return QString(qMax(0, wholePlaces - int(whole.size())), u'0') + whole;
}

// Where a text shows a decimal mask's point outside the selection; -1 when it does not. A text that
// shows its point reads by it, however it was made (typed, pasted, shortened by a deletion), so that
// point stays its only one: a second separator would send decimals into the whole part.
int keptPoint(const QString &mask, const kxEdit &edit)
{
    const int point = NumberMaskPoint(mask);
    if (point < 0 || edit.text.size() <= point || edit.text[point] != mask[point])
        return -1;
    return point < edit.selStart || point >= edit.selStart + edit.selLength ? point : -1;
}

// The whole part, zeros in front to the mask's whole places, the point and the decimals as they
// stand; nothing when either part has more digits than the mask has places for.
std::optional<QString> layByPoint(const QString &mask, const QString &whole, const QString &decimals)
{
    const int point = NumberMaskPoint(mask);
    const int wholePlaces = places(mask.left(point)), decimalPlaces = places(mask.mid(point + 1));
    const QString fitted = fitWhole(whole, wholePlaces);
    if (fitted.size() > wholePlaces || decimals.size() > decimalPlaces)
        return std::nullopt;
    return fitted + mask[point] + decimals;
}

// `digits` put in place of the selection of a text that shows its point outside it: into the part
// the caret is in, the point standing where it is; in the whole part leading zeros give way to them.
// Nothing when that part has no room.
std::optional<kxEdit> insertByPoint(const QString &mask, const kxEdit &edit, const QString &digits)
{
    const int point = keptPoint(mask, edit);
    const QString &text = edit.text;
    const int start = qBound(0, edit.selStart, int(text.size()));
    const int end = qBound(start, start + edit.selLength, int(text.size()));
    QString whole = text.left(point), decimals = text.mid(point + 1);
    if (start <= point) {
        // The zeros in front are only the layout of a short whole part: as many as the digits need
        // go, wherever the caret stands.
        QString kept = whole.left(start) + whole.mid(end);
        int at = start;
        for (int excess = int(kept.size() + digits.size()) - point; excess > 0; --excess) {
            if (!kept.startsWith(u'0'))
                return std::nullopt;
            kept.remove(0, 1);
            at = qMax(0, at - 1);
        }
        whole = kept.left(at) + digits + kept.mid(at);
        const int trailing = int(whole.size()) - at - int(digits.size()); // kept after the insertion
        const std::optional<QString> laid = layByPoint(mask, whole, decimals);
        if (!laid)
            return std::nullopt;
        return kxEdit{*laid, point - trailing, 0};
    }
    decimals = decimals.left(start - point - 1) + digits + decimals.mid(end - point - 1);
    const std::optional<QString> laid = layByPoint(mask, whole, decimals);
    if (!laid)
        return std::nullopt;
    return kxEdit{*laid, start + int(digits.size()), 0};
}

} // namespace

int NumberMaskPoint(const QString &mask)
{
    int point = -1;
    for (int i = 0; i < mask.size(); ++i) {
        if (mask[i] == u'#')
            continue;
        if (point >= 0 || (mask[i] != u'.' && mask[i] != u','))
            return -1;
        point = i;
    }
    return point;
}

QString NumberMaskDigits(const QString &text, const QString &mask)
{
    const int point = NumberMaskPoint(mask);
    const int shownAt = point < 0 ? -1 : int(text.indexOf(mask[point]));
    if (shownAt < 0)
        return StripMask(text, mask);
    const int wholePlaces = places(mask.left(point)), decimalPlaces = places(mask.mid(point + 1));
    const QString decimals = StripMask(text.mid(shownAt + 1), mask);
    return fitWhole(StripMask(text.left(shownAt), mask), wholePlaces) + decimals
           + QString(qMax(0, decimalPlaces - int(decimals.size())), u'0');
}

kxChangeOutcome NumberMaskChange(const QString &mask, const kxEdit &edit)
{
    const int point = NumberMaskPoint(mask);
    const int shownAt = point < 0 ? -1 : int(edit.text.indexOf(mask[point]));
    if (shownAt < 0)
        return MaskChange(mask, edit);
    const std::optional<QString> laid = layByPoint(mask, StripMask(edit.text.left(shownAt), mask),
                                                   StripMask(edit.text.mid(shownAt + 1), mask));
    if (!laid)
        return MaskChange(mask, edit);
    kxChangeOutcome o;
    o.write = true;
    o.text = *laid;
    // The caret keeps its place among the digits: zeros put in front of the whole part go before it.
    o.caret = qBound(0, edit.selStart + point - shownAt, int(laid->size()));
    return o;
}

std::optional<kxEdit> NumberMaskDeletion(const QString &mask, const QString &before, int from, int removed)
{
    const int point = NumberMaskPoint(mask);
    from = qBound(0, from, int(before.size()));
    removed = qBound(0, removed, int(before.size()) - from);
    const int shownAt = point < 0 ? -1 : int(before.indexOf(mask[point]));
    if (shownAt < 0 || removed < 2 || shownAt < from || shownAt >= from + removed)
        return std::nullopt;
    const QString edited = QString(before).remove(from, removed);
    if (std::none_of(edited.cbegin(), edited.cend(), isDigit))
        return std::nullopt; // nothing left to read: the mask's own change handling lays what is left
    kxNumberField f;
    f.decimalCount = places(mask.mid(point + 1));
    f.pointLocale = mask[point] == u'.';
    const kxDigitsLeft left = ReadDigitsLeft(f, before, from, removed);
    const std::optional<QString> laid = layByPoint(mask, left.whole, left.decimals);
    if (!laid)
        return std::nullopt;
    return kxEdit{*laid, point, 0};
}

kxEdit NumberMaskDeleted(const QString &mask, const QString &before, int from, int removed)
{
    from = qBound(0, from, int(before.size()));
    removed = qBound(0, removed, int(before.size()) - from);
    if (const std::optional<kxEdit> laid = NumberMaskDeletion(mask, before, from, removed))
        return *laid;
    const kxChangeOutcome o = NumberMaskChange(mask, {QString(before).remove(from, removed), from, 0});
    return {o.text, o.caret >= 0 ? o.caret : from, 0};
}

std::optional<kxEdit> NumberMaskInsert(const QString &mask, const kxEdit &edit, const QString &inserted)
{
    const int point = NumberMaskPoint(mask);
    QString before, after; // the digits inserted before and after a separator
    int separators = 0;
    for (const QChar c : inserted.trimmed()) {
        if (isDigit(c))
            (separators == 0 ? before : after).append(c);
        else if (point >= 0 && (c == u'.' || c == u','))
            ++separators;
        else if (c == u'#' || !mask.contains(c))
            return std::nullopt;
    }
    if (separators > 1 || (separators == 0 && before.isEmpty()) || (separators == 1 && keptPoint(mask, edit) >= 0))
        return std::nullopt;
    // Digits over a selection: the selection deleted, then the digits at its caret.
    if (separators == 0 && edit.selLength > 0)
        return NumberMaskInsert(mask, NumberMaskDeleted(mask, edit.text, edit.selStart, edit.selLength), inserted);
    const QString &text = edit.text;
    const int start = qBound(0, edit.selStart, int(text.size()));
    const int end = qBound(start, start + edit.selLength, int(text.size()));
    const QString rawBefore = StripMask(text.left(start), mask), rawAfter = StripMask(text.mid(end), mask);
    if (separators == 0 && keptPoint(mask, edit) >= 0)
        return insertByPoint(mask, edit, before);
    if (separators == 0) {
        const QString raw = rawBefore + before + rawAfter;
        if (!mask.isEmpty() && raw.size() > places(mask))
            return std::nullopt;
        const QString shown = ApplyMask(raw, mask);
        return kxEdit{shown, caretAfterRaw(shown, mask, int(rawBefore.size() + before.size())), 0};
    }
    const int wholePlaces = places(mask.left(point)), decimalPlaces = places(mask.mid(point + 1));
    const QString whole = fitWhole(rawBefore + before, wholePlaces);
    const QString decimals = after + rawAfter;
    if (whole.size() > wholePlaces || decimals.size() > decimalPlaces)
        return std::nullopt;
    const QString raw = whole + decimals + QString(decimalPlaces - decimals.size(), u'0');
    return kxEdit{ApplyMask(raw, mask), point + 1 + int(after.size()), 0};
}

kxKeyOutcome NumberMaskKeyPress(const QString &mask, const kxEdit &edit, int maxLength, qint16 keyAscii)
{
    const QChar ch{quint16(keyAscii)};
    kxKeyOutcome o; // refused: consumed, nothing written
    // A digit typed into a text that shows its point goes into the part the caret is in, the point
    // staying where the coach sees it; a text that fills the mask takes it over the digit at the
    // caret, as any full mask does.
    const auto write = [&o](const std::optional<kxEdit> &laid) {
        if (laid) {
            o.usedGuard = true;
            o.write = true;
            o.text = laid->text;
            o.caret = laid->selStart;
        }
        return o;
    };
    // A digit goes in at the caret wherever the part it lands in has room, a full text included: the
    // zeros in front of the whole part are only its layout, so a digit deleted and typed again at
    // the same place takes the deleted one's place ("090.00", the 9 deleted, is 000.00 with the
    // caret after its second zero; "8" there is 080.00). Where the part has no room, a text that
    // fills the mask takes the digit over the one at the caret, as any full mask does.
    const bool full = edit.text.size() == mask.size() && edit.selLength == 0;
    // A digit typed over a selection: the selection deleted, then the digit typed at its caret.
    if (isDigit(ch) && edit.selLength > 0) {
        const kxKeyOutcome typed =
            NumberMaskKeyPress(mask, NumberMaskDeleted(mask, edit.text, edit.selStart, edit.selLength), maxLength, keyAscii);
        return typed.write ? typed : o;
    }
    if (isDigit(ch) && keptPoint(mask, edit) >= 0) {
        if (const std::optional<kxEdit> laid = insertByPoint(mask, edit, QString(ch)); laid || !full)
            return write(laid);
    }
    if ((keyAscii >= 0 && keyAscii < 32) || isDigit(ch))
        return MaskKeyPress(mask, edit, maxLength, keyAscii);
    if (keyAscii < 0 || NumberMaskPoint(mask) < 0 || (ch != u'.' && ch != u','))
        return o;
    // Beside a point already shown the separator is only a way into the decimals: typed before the
    // point it takes the caret past it, typed after it it is refused.
    if (const int point = keptPoint(mask, edit); point >= 0) {
        if (edit.selStart <= point)
            o.caret = point + 1;
        return o;
    }
    return write(NumberMaskInsert(mask, edit, QString(ch)));
}
