#include "calc/TempiTesto.h"

#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/RuntimeError.h"
#include "runtime/Val.h"

#include <QStringList>
#include <cmath>

namespace modKorlib {

namespace {

// The digits, points and apostrophes of a time text, backquotes read as points.
QString caratteriDiTempo(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u'`')
        --end;
    QString kept;
    kept.reserve(end);
    for (qsizetype i = 0; i < end; ++i) {
        const QChar c = text[i] == u'`' ? QChar(u'.') : text[i];
        if ((c >= u'0' && c <= u'9') || c == u'.' || c == u'\'')
            kept += c;
    }
    return kept;
}

// A text without a point before its end, such as the one or two digits of a short field: every
// character's code minus that of "0", weighted by powers of ten counted from the point (position 0
// when there is none), summed as minutes. Kept as it always read: a single digit d is 6 d seconds.
double minutiSenzaPunto(const QString &kept)
{
    const qsizetype point = kept.indexOf(u'.') + 1;
    double minuti = 0;
    for (qsizetype j = 1; j <= kept.size(); ++j)
        minuti += (kept[j - 1].unicode() - 48) * std::pow(10.0, double(point - j));
    return minuti;
}

QString dueCifre(double x) { return runtime::Format(x, QStringLiteral("00")); }

// Whole hours, minutes and seconds as "h:mm:ss". Seconds rounded up to 60 are carried into the
// minute, and on into the hour, never shown as 60.
QString testoOre(double ore, double mm, double ss)
{
    if (ss >= 60) {
        ss -= 60;
        ++mm;
    }
    if (mm >= 60) {
        mm -= 60;
        ++ore;
    }
    return runtime::Format(ore, QStringLiteral("0")) + u':' + dueCifre(mm) + u':' + dueCifre(ss);
}

} // namespace

double SecondiDaTesto(const QString &text)
{
    const QString kept = caratteriDiTempo(text);
    const qsizetype point = kept.indexOf(u'.');
    if (point < 0 || point == kept.size() - 1)
        return minutiSenzaPunto(kept) * 60;
    const double minuti = runtime::Val(kept.left(point));
    // Seconds past 32767 do not fit a 16-bit count: a 32-bit count holds them.
    const qint32 secondi = runtime::CLng(runtime::Val(kept.mid(point + 1)));
    return minuti * 60 + secondi;
}

double TempoInSecondi(const QString &text)
{
    const QStringList parti = text.split(u':');
    if (parti.size() != 3)
        return 0;
    try {
        return runtime::Val(parti[0]) * 3600 + runtime::Val(parti[1]) * 60 + runtime::Val(parti[2]);
    } catch (const runtime::RuntimeError &) {
        return 0; // a part too large for a number is no time either
    }
}

QString SecondiInTempo(double secondi)
{
    const double ore = runtime::Int(secondi / 3600);
    const double resto = secondi - ore * 3600;
    const double mm = runtime::Int(resto / 60);
    return testoOre(ore, mm, runtime::RoundHalfEven(resto - mm * 60)) + QStringLiteral(":0");
}

QString FormatoOre(double minuti)
{
    // 32-bit hours: a long session of more than 546 hours would overflow 60 × a 16-bit hour count.
    const qint32 ore = runtime::CLng(runtime::Int(minuti / 60));
    const double resto = minuti - 60.0 * ore;
    const double mm = runtime::Int(resto);
    return testoOre(ore, mm, runtime::RoundHalfEven((resto - mm) * 60));
}

QString TestoPasso(double minutiAlKm)
{
    double minuti = runtime::Int(minutiAlKm);
    QString secondi = dueCifre((minutiAlKm - minuti) * 60);
    if (secondi == u"60") { // 59.5 seconds or more: the next whole minute
        ++minuti;
        secondi = QStringLiteral("00");
    }
    return runtime::Format(minuti, QStringLiteral("#0")) + u'\'' + secondi + QStringLiteral("'' km");
}

} // namespace modKorlib
