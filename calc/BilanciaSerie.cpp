#include "calc/BilanciaSerie.h"

#include "calc/ArrotondaCarico.h"
#include "calc/TipoLinea.h"
#include "runtime/Arith.h"
#include "runtime/Numbers.h"

#include <cmath>

namespace modKorlib {

namespace {

tAllenamentoEspanso &ae() { return AllenamentoEspanso; }

int sedutaDi(int first) { return runtime::CInt((first - 1) / 20.0); }

int codice() { return ae().CodicePeriodizzazione; }

// Minimum and maximum loads of a time main unit are stored in minutes; "tM" is a distance and not.
bool unitaPrincipaleInMinuti()
{
    const QString &um = ae().UMPrincipale;
    return isTimeUnit(um) && um != u"tM";
}

// The percentage of a line at the top level of the code's cycle.
double livelloMassimo(int i)
{
    const double c1 = ae().PercentualeBase[i];
    const double dc = ae().IncrementoPercentuale[i];
    switch (codice()) {
    case 1:
    case 2: return c1 + 5 * dc;
    case 6:
    case 9:
    case 12:
    case 15: return c1 + dc;
    case 7:
    case 10:
    case 13: return c1;
    case 17: return c1 + 3 * dc;
    default: return c1 + 2 * dc;
    }
}

// The line's load at percentage p: time lines whose percentages fall round to the unit's step.
double caricoDiLivello(int i, double p)
{
    tAllenamentoEspanso &a = ae();
    const double dc = a.IncrementoPercentuale[i];
    const double segno = (isTimeUnit(a.UM[i]) && dc < 0) ? -dc : dc;
    return ArrotondaCarico(a.CaricoMax[i] * p / 100, segno, a.Arrotondamento[i]);
}

// The lines the series searches look at: a positive load and, unless the main unit begins with T,
// a non-negative increment. The phases change only these lines.
bool contataPerSerie(int i)
{
    const tAllenamentoEspanso &a = ae();
    return a.CaricoCalcolato[i] > 0 && (isTimeUnit(a.UMPrincipale) || a.IncrementoPercentuale[i] >= 0);
}

struct tScarto
{
    double d = 0;
    bool crescibile = false; // some line the series search can raise moves the total up
};

tScarto scarto(int first, int last, bool massimo, const tPerLinea<qint16> &serie)
{
    tAllenamentoEspanso &a = ae();
    const int w = sedutaDi(first);
    double m = massimo ? a.CaricoMassimo[w] : a.CaricoMinimo[w];
    if (unitaPrincipaleInMinuti())
        m *= 60;
    const int code = codice();
    double h = 0;
    double totale = 0;
    tScarto out;
    for (int i = first; i <= last; ++i) {
        if (a.UM[i] != a.UMPrincipale)
            continue;
        const double dc = a.IncrementoPercentuale[i];
        const double p = massimo ? livelloMassimo(i) : a.PercentualeBase[i];
        bool ripetizioniMassime = false;
        double carico = 0;
        if (dc >= 0) {
            a.CaricoCalcolato[i] = caricoDiLivello(i, p);
            carico = a.CaricoCalcolato[i];
        } else if (isTimeUnit(a.UM[i])) {
            ripetizioniMassime = a.UM[i] == u"tM";
            if (ripetizioniMassime && a.MetriModalita[i] != 0) {
                carico = a.MetriModalita[i];
            } else {
                a.CaricoCalcolato[i] = caricoDiLivello(i, p);
                carico = a.CaricoCalcolato[i];
            }
        } else {
            continue;
        }
        // A falling "tM" line takes its top repetitions at the top level under every code; at the
        // first level it counts its first repetitions like any other line.
        qint32 rip = a.RipetizioniBase[i];
        if (massimo && (ripetizioniMassime || code <= 14))
            rip = a.RipetizioniMassime[i];
        else if (!massimo && code == 13)
            rip = qint32(a.RipetizioniBase[i]) + a.IncrementoRipetizioni[i];
        const double c = rip * carico;
        if (c / 2 > h)
            h = c / 2;
        totale += c * serie[i];
        if (c > 0 && contataPerSerie(i))
            out.crescibile = true;
    }
    const double d = totale - m;
    out.d = std::fabs(d) > h ? d : 0;
    return out;
}

// Lowers by one the series of the last counted line holding the most series; a line reaching 0
// makes the range's last line leave it. False when no counted line has a series to lower.
bool abbassaSerie(qint16 first, qint16 &last, tPerLinea<qint16> &serie)
{
    const double mx = SerieMassima(first, last, serie);
    for (int i = last; i >= first; --i) {
        if (contataPerSerie(i) && serie[i] == mx) {
            if (--serie[i] == 0)
                last = TogliUltimaRiga(first, last);
            return true;
        }
    }
    return false;
}

// Raises by one the series of the first counted line holding the fewest series. The fewest start
// from 999, so a line past 999 series is never raised: false when no line is left to raise.
bool alzaSerie(qint16 first, qint16 last, tPerLinea<qint16> &serie)
{
    const double mn = SerieMinima(first, last, serie);
    for (int i = first; i <= last; ++i) {
        if (contataPerSerie(i) && serie[i] == mn) {
            ++serie[i];
            return true;
        }
    }
    return false;
}

// Moves the series towards the minimum (base series) or the maximum (top series). Each step lowers
// or raises one series; the phase ends at a deviation within tolerance, or when no line can change
// it any more: a raise that cannot reach the deviation's lines would otherwise never end. False
// when the range has emptied.
bool fase(qint16 first, qint16 &last, tPerLinea<qint16> &serie, bool massimo)
{
    for (tScarto s = scarto(first, last, massimo, serie); s.d != 0; s = scarto(first, last, massimo, serie)) {
        if (s.d > 0) {
            if (!abbassaSerie(first, last, serie))
                return true;
            if (last == 0)
                return false;
        } else if (!s.crescibile || !alzaSerie(first, last, serie)) {
            return true;
        }
    }
    return true;
}

} // namespace

void CarichiMassimi(qint16 first, qint16 last)
{
    tAllenamentoEspanso &a = ae();
    // Deliberately the level of codes 1 and 2 or two increments up, not the top level of the code:
    // the limit check of the other codes starts from these loads.
    const double livelli = (codice() == 1 || codice() == 2) ? 5 : 2;
    for (int i = first; i <= last; ++i) {
        const double p = a.PercentualeBase[i] + livelli * a.IncrementoPercentuale[i];
        a.CaricoCalcolato[i] = ArrotondaCarico(a.CaricoMax[i] * p / 100, a.IncrementoPercentuale[i], a.Arrotondamento[i]);
    }
}

bool VerificaLimite(qint16 first, qint16 last)
{
    tAllenamentoEspanso &a = ae();
    const double limite = a.CaricoLimite[sedutaDi(first)];
    double totale = 0;
    for (int i = first; i <= last; ++i) {
        const double dc = a.IncrementoPercentuale[i];
        if (dc < 0)
            continue;
        switch (codice()) {
        case 6:
        case 9:
        case 12: a.CaricoCalcolato[i] = (a.PercentualeBase[i] + dc) * a.CaricoMax[i] / 100; break;
        case 7:
        case 10:
        case 13: a.CaricoCalcolato[i] = a.CaricoMax[i] * a.PercentualeBase[i] / 100; break;
        default: break;
        }
        totale += a.RipetizioniMassime[i] * a.CaricoCalcolato[i] * a.SerieBase[i];
    }
    return !(totale - limite >= 200);
}

double ScartoMinimo(qint16 first, qint16 last)
{
    return scarto(first, last, false, ae().SerieBase).d;
}

double ScartoMassimo(qint16 first, qint16 last)
{
    return scarto(first, last, true, ae().SerieMassime).d;
}

double SerieMassima(qint16 first, qint16 last, const tPerLinea<qint16> &serie)
{
    double mx = 0;
    for (int i = first; i <= last; ++i)
        if (contataPerSerie(i) && serie[i] > mx)
            mx = serie[i];
    return mx;
}

double SerieMinima(qint16 first, qint16 last, const tPerLinea<qint16> &serie)
{
    double mn = 999;
    for (int i = first; i <= last; ++i)
        if (contataPerSerie(i) && serie[i] < mn)
            mn = serie[i];
    return mn;
}

qint16 TogliUltimaRiga(qint16 first, qint16 last)
{
    return first == last ? 0 : qint16(last - 1);
}

void BilanciaSerie(qint16 first, qint16 &last)
{
    tAllenamentoEspanso &a = ae();
    const int w = sedutaDi(first);
    const qint32 limite = a.CaricoLimite[w];
    const qint32 minimo = a.CaricoMinimo[w];
    const qint32 massimo = a.CaricoMassimo[w];
    CarichiMassimi(first, last);

    if (limite != 0) {
        while (!VerificaLimite(first, last)) {
            if (!abbassaSerie(first, last, a.SerieBase))
                break; // no line with a load left to lower
            if (last == 0)
                return;
        }
    }

    double somma = 0;
    for (int i = first; i <= last; ++i) {
        somma += a.CaricoCalcolato[i];
        a.SerieMassime[i] = a.SerieBase[i];
        a.IncrementoSerie[i] = 0;
    }
    if (minimo != 0 && somma != 0 && !fase(first, last, a.SerieBase, false))
        return;
    if (massimo != 0 && somma != 0 && !fase(first, last, a.SerieMassime, true))
        return;

    for (int i = first; i <= last; ++i) {
        if (isCountUnit(a.UM[i])) {
            if (a.CaricoMax[i] == 0)
                a.IncrementoSerie[i] = 1;
        } else {
            const qint32 salto = qint32(a.SerieMassime[i]) - a.SerieBase[i];
            a.IncrementoSerie[i] = float(runtime::Div(salto, a.NumPassi));
        }
    }
}

} // namespace modKorlib
