// The number rules the pages share with the workout computation, kept here so that the pages write
// the same figures the computation and the printed sheets show.
#include "calc/ArrotondaCarico.h"
#include "calc/TempiTesto.h"
#include "output/modHTMLInterno.h"

#include "runtime/Arith.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"

namespace modHTML::interno {

QString primi(const QString &testo, int n)
{
    if (testo.size() <= n)
        return testo;
    return testo.left(n > 0 && testo[n - 1].isHighSurrogate() ? n - 1 : n);
}

QString cifre(qint32 n, int zeri)
{
    if (n == 0 && zeri == 0)
        return {};
    QString testo = QString::number(qAbs(qint64(n))).rightJustified(zeri, QLatin1Char('0'));
    return n < 0 ? QLatin1Char('-') + testo : testo;
}

// The sheets and the pages show times, loads and paces by the computation's own rules.
QString formatoOre(double minuti)
{
    return modKorlib::FormatoOre(minuti);
}

double arrotondaCarico(double valore, double segno, double &passo)
{
    return modKorlib::ArrotondaCarico(valore, segno, passo);
}

QString testoPasso(double g)
{
    QString testo = modKorlib::TestoPasso(g);
    testo.chop(3); // the page's cell has no " km"
    return testo;
}

} // namespace modHTML::interno
