#include "data/modStdLoad.h"

#include "data/De01.h"
#include "data/clsUM.h"

#include "runtime/Val.h"

namespace modStd {

namespace {

// The last `width` characters of the text with zeros in front, never fewer than `width`.
QString lastDigits(const QString &text, qsizetype width)
{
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
    const qsizetype count = StripSeparators(mask).size();
    digits = lastDigits(digits, count);
    QString out;
    qsizetype next = 0;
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
    const QString five = digits.right(5);
    return five.left(3) + "." + five.right(2);
}

int CifreTenute(const QString &unit, const QString &mask)
{
    if (unit.left(1).toUpper() == "T")
        return 6;
    return mask.contains(u'.') ? 5 : int(mask.size());
}

QString FormatByUM(const QString &load, const QString &unit)
{
    clsUM um;
    um.setActiveConnection(De01::instance().Cn01());
    um.setCODUM(unit);
    um.GetData();
    return FormatByUMMask(load, unit, um.pFound ? um.MASKUM() : QStringLiteral("###.##"));
}

} // namespace modStd
