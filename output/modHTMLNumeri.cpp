// The number rules the pages share with the workout computation, kept here so that the pages write
// the same figures the computation and the printed sheets show.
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

QString formatoOre(double minuti)
{
    const qint16 h = runtime::CInt(runtime::Int(runtime::Div(minuti, 60)));
    const double r = minuti - 60.0 * h;
    const double mm = runtime::Int(r);
    const double s = runtime::RoundHalfEven((r - mm) * 60);
    return QString::number(h) + QLatin1Char(':') + cifre(qint32(mm), 2) + QLatin1Char(':') + cifre(qint32(s), 2);
}

double arrotondaCarico(double valore, double segno, double &passo)
{
    if (passo == 0)
        passo = 2.5;
    if (segno >= 0) {
        const double s = (passo > 1 && valore < 10) ? 1 : passo;
        return runtime::Mul(s, runtime::Int(runtime::Div(valore, s) + 0.5));
    }
    return runtime::Int(runtime::Mul(valore, 10) + 0.5) * 0.1;
}

QString testoPasso(double g)
{
    const double intero = runtime::Int(g);
    return cifre(qint32(intero), 1) + QLatin1Char('\'') +
           runtime::Format((g - intero) * 60, QStringLiteral("00")) + QStringLiteral("''");
}

} // namespace modHTML::interno
