/*
 * Converts load digit strings between storage, cell and display. lastDigits pads or cuts to a
 * width, and mask layout places digits into a pattern. For masks with one point, loads are carried
 * between the cell digits and five stored digits read as "###.##". Only FormatByUM reads the
 * database, taking a unit's mask through clsUM.
 */
#include "data/modStdLoad.h"

#include "data/De01.h"
#include "data/clsUM.h"

#include "runtime/Val.h"

namespace modStd {

namespace {

// The last `width` characters of the text with zeros in front, never fewer than `width`.
QString lastDigits(const QString &text, qsizetype width)
{
    // With width 3, "5" gives "005" and "12345" gives "345".
    return text.size() >= width ? text.right(width) : QString(width - text.size(), u'0') + text;
}

} // namespace

QString StripSeparators(const QString &text)
{
    QString out = text;
    out.remove(u'.').remove(u',').remove(u':');
    return out;
}

QString RemoveDots(const QString &text)
{
    QString out = text;
    return out.remove(u'.');
}

double ValNoDots(const QString &text) { return runtime::Val(RemoveDots(text)); }

QString FormatByMask(QString &digits, const QString &mask)
{
    // The mask's digit places: "###.##" gives 5.
    const qsizetype count = StripSeparators(mask).size();
    digits = lastDigits(digits, count);
    QString out;
    qsizetype next = 0;
    // With digits "12345" and mask "###.##", the output is "123.45".
    for (QChar c : mask) {
        if (c == u'.')
            out += c;
        else if (next < digits.size())
            out += digits[next++];
    }
    return out;
}

QString FormatByUMMask(const QString &load, const QString &unit, const QString &mask)
{
    // Short loads are read as six digits, as the loader writes them, so no digit is shown twice.
    const QString digits = load.size() >= 6 ? load : lastDigits(load, 6);
    if (unit.left(1).toUpper() == "T")
        return digits.left(1) + "." + digits.mid(1, 2) + "." + digits.mid(3, 2) + "." + digits.right(1);
    if (!mask.contains(u'.'))
        return lastDigits(digits, mask.size());
    // "001234" under "###.##" gives "012.34".
    const QString five = digits.right(5);
    return five.left(3) + "." + five.right(2);
}

int CifreTenute(const QString &unit, const QString &mask)
{
    if (unit.left(1).toUpper() == "T")
        return 6;
    return mask.contains(u'.') ? 5 : int(mask.size());
}

bool MascheraDecimale(const QString &mask)
{
    // "###.#" has one point and four "#" in five characters, so it is decimal. "####" has no
    // point, so it is not.
    return mask.count(u'.') == 1 && StripSeparators(mask).count(u'#') == mask.size() - 1;
}

namespace {

// The whole and decimal places of a mask with one point.
std::pair<int, int> posti(const QString &mask)
{
    // "##.###" gives {2, 3}.
    const int point = int(mask.indexOf(u'.'));
    return {point, int(mask.size()) - point - 1};
}

} // namespace

bool MascheraCanonica(const QString &mask)
{
    return MascheraDecimale(mask) && posti(mask) == std::pair{3, 2};
}

std::optional<QString> CaricoDaCella(const QString &digits, const QString &mask)
{
    // Digits pass through unchanged under a time mask, a mask with no point, "###.##", or when
    // empty.
    if (!MascheraDecimale(mask) || MascheraCanonica(mask) || digits.isEmpty())
        return digits;
    const auto [interi, decimali] = posti(mask);
    // For "0805" under "###.#" (places {3, 1}): the whole part is "080" and the fraction is "5",
    // stored as "080" + "5" + "0" = "08050".
    const QString cifre = lastDigits(StripSeparators(digits), interi + decimali);
    QString intero = cifre.left(cifre.size() - decimali), frazione = cifre.right(decimali);
    while (intero.size() > 3 && intero.startsWith(u'0'))
        intero.remove(0, 1);
    // Extra decimal zeros can still be stored: "1250" under "#.###" gives the fraction "250", then
    // "25". "12345" under "####.#" keeps a whole part of "1234", so it returns nothing.
    while (frazione.size() > 2 && frazione.endsWith(u'0'))
        frazione.chop(1);
    if (intero.size() > 3 || frazione.size() > 2)
        return std::nullopt;
    return lastDigits(intero, 3) + frazione + QString(2 - frazione.size(), u'0');
}

QString CaricoNellaCella(const QString &stored, const QString &mask)
{
    // "08050" is padded to "008050" and its last five, "08050", are kept. Under "###.#" it shows
    // "080" + "5" = "0805".
    const QString cinque = lastDigits(StripSeparators(stored), 6).right(5);
    if (!MascheraDecimale(mask) || MascheraCanonica(mask))
        return cinque;
    const auto [interi, decimali] = posti(mask);
    const QString frazione = cinque.right(2);
    return lastDigits(cinque.left(3), interi)
           + (decimali <= 2 ? frazione.left(decimali) : frazione + QString(decimali - 2, u'0'));
}

QString FormatByUM(const QString &load, const QString &unit)
{
    // Reads the unit's row on De01's Cn01 connection. An unknown unit is shown through "###.##".
    clsUM um;
    um.setActiveConnection(De01::instance().Cn01());
    um.setCODUM(unit);
    um.GetData();
    return FormatByUMMask(load, unit, um.pFound ? um.MASKUM() : QStringLiteral("###.##"));
}

} // namespace modStd
