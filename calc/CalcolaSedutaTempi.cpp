// The second half of a line of CalcolaSeduta: its time and the totals of its kind, the printed
// load, running and walking, paced runs and the line formulas.
#include <algorithm>
#include "calc/AllenamentoEspanso.h"
#include "calc/CalcolaSedutaRiga.h"
#include "calc/TempiTesto.h"
#include "calc/TipoLinea.h"
#include "calc/modKorlib.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"

namespace modKorlib {

namespace {

tAllenamentoEspanso &ae() { return AllenamentoEspanso; }

struct tRiga
{
    int i;
    qint16 S;
    qint16 N;
    double C;
    double R;
    double P;
    bool ultima;
};

// The line's time in seconds (recoveries included, pause not) and the totals of its kind.
double tempoRiga(tCorsaSeduta &run, const tRiga &r)
{
    tAllenamentoEspanso &a = ae();
    const QString &um = a.UM[r.i];
    const bool costante = a.IncrementoPercentuale[r.i] == 0;
    // A line balanced down to no series has no recoveries, not a negative count of them.
    const double recuperi = r.R * std::max(r.S - 1, 0);
    if (isTimeUnit(um)) {
        if (a.MetriCalcolati[r.i] != 0) {
            const qint32 metri = runtime::CLng(a.MetriCalcolati[r.i]);
            // A 32-bit count of repetitions: N × S overflows 16 bits on long sets.
            a.TotaleMetri[0] += double(metri) * (qint32(r.N) * r.S);
        }
        return r.S * r.C * r.N + recuperi;
    }
    if (isMetreUnit(um)) {
        a.TotaleMetri[0] += r.S * r.C * r.N;
        if (costante)
            return recuperi;
        if (!isPacedRun(um))
            return 0; // distance lines count no recovery time
        const double t = r.S * r.C * r.N * SecondiDaTesto(a.desImp[r.i]) / 1000;
        a.TempoRiga[r.i] = FormatoOre(t / 60);
        run.tMT = runtime::CLng(t);
        return t;
    }
    if (costante)
        return recuperi;
    a.TotaleKg += r.S * r.C * r.N;
    return r.N * 1.5 * r.S + recuperi;
}

// H:MM:SS:T of a time load; its whole seconds (32-bit: ten hours overflow 16 bits) in secondi.
QString testoTempo(double c, qint32 &secondi)
{
    qint32 h = runtime::CLng(runtime::Int(c / 3600));
    qint32 mi = runtime::CLng(runtime::Int((c - 3600.0 * h) / 60));
    qint32 s = runtime::CLng(runtime::Int(c - 3600.0 * h - 60.0 * mi));
    qint32 f = runtime::CInt((c - 3600.0 * h - 60.0 * mi - s) * 10);
    secondi = runtime::CLng(3600.0 * h + 60.0 * mi + s);
    // Tenths that round up to a whole second are carried, never shown as 10 (nor seconds as 60).
    if (f >= 10) {
        f -= 10;
        ++s;
    }
    if (s >= 60) {
        s -= 60;
        ++mi;
    }
    if (mi >= 60) {
        mi -= 60;
        ++h;
    }
    return QString::number(h) + u':' + runtime::Format(mi, QStringLiteral("00")) + u':' +
           runtime::Format(s, QStringLiteral("00")) + u':' + runtime::Format(f, QStringLiteral("0"));
}

// A running line, a time line over a distance: its speed and pace, then its recoveries and pause
// walked.
void corsa(tCorsaSeduta &run, const tRiga &r, qint32 ts)
{
    tAllenamentoEspanso &a = ae();
    run.v = runtime::Round1(a.MetriCalcolati[r.i] / r.C * 3.6);
    a.TempoCorsa += double(r.S) * ts * r.N / 60;
    if (run.v != 0) { // a speed that rounds to 0 has no pace and burns nothing
        a.TotaleKcal += run.v / 3600 * ts * dPesoAtleta * r.S * r.N;
        a.VelocitaCalcolata[r.i] = runtime::Format(run.v, QStringLiteral("#0.00"));
        run.v = 60 / run.v;
        a.ImpugnaturaCalcolata[r.i] = TestoPasso(run.v);
    }
    double cammino = 0;
    if (r.S > 1) {
        cammino = r.R * (r.S - 1) * 4.5 / 3.6;
        a.TotaleKcal += r.R * (r.S - 1) * 4.5 / 3600 * dPesoAtleta;
    }
    if (!r.ultima) {
        cammino = cammino + r.P * 4.5 / 3.6;
        a.TotaleKcal += r.P * 4.5 / 3600 * dPesoAtleta;
    }
    a.TotaleMetri[0] += cammino;
    a.TotaleMetri[1] += cammino;
}

// Exercise 110 on a distance: a walk at 5 km/h, burning nothing.
void camminata(tCorsaSeduta &run, const tRiga &r)
{
    tAllenamentoEspanso &a = ae();
    a.VelocitaCalcolata[r.i] = QStringLiteral("5.00");
    const double u = r.S * r.C * r.N * 3600 / 5000;
    a.TempoCorsa += u / 60;
    a.TempoRiga[r.i] = FormatoOre(u / 60);
    run.v = 5;
    run.v = 60 / run.v;
    a.ImpugnaturaCalcolata[r.i] = TestoPasso(run.v);
}

// A paced run: its speed from the time of the last paced run worked out, which an "MT" line of
// constant load deliberately borrows from an earlier line of the same training. Without any time it
// gets no speed.
void corsaAPasso(tCorsaSeduta &run, const tRiga &r)
{
    tAllenamentoEspanso &a = ae();
    if (run.tMT == 0)
        return;
    run.v = runtime::Round1((r.C / 1000) / (run.tMT / 3600.0));
    a.TotaleKcal += run.v / 3600 * run.tMT * dPesoAtleta * r.S * r.N;
    a.TempoCorsa += run.tMT / 60.0;
    a.VelocitaCalcolata[r.i] = runtime::Format(run.v, QStringLiteral("#0.00"));
}

// The value a formula's second reading gives; one reading serves when a second gives the same.
double formula(tCorsaSeduta &run, const QString &testo)
{
    const double value = run.valutatore.Evaluate(testo, true, false);
    return run.valutatore.Pure() ? value : run.valutatore.Result();
}

} // namespace

void TempiRiga(tCorsaSeduta &run, int i, qint16 p)
{
    tAllenamentoEspanso &a = ae();
    const tRiga r{i, a.Serie[i], a.Ripetizioni[i], a.CaricoCalcolato[i], SecondiDaTesto(a.Recupero[i]),
                  SecondiDaTesto(a.Pausa[i]), i == run.last};
    const QString &um = a.UM[i];
    // The line starts from what the loader gave it, never from what an earlier training wrote.
    a.ImpugnaturaCalcolata[i] = a.desImp[i];
    a.VelocitaCalcolata[i] = a.Velocita[i];
    a.TempoRiga[i].clear();

    double t = tempoRiga(run, r);
    a.TotaleTempo += t;
    if (!r.ultima) {
        t = t + r.P;
        a.TotaleTempo += r.P;
    }

    qint32 ts = 0;
    if (isTimeUnit(um))
        a.TestoCaricoStampa[i] = testoTempo(r.C, ts);
    else
        a.TestoCaricoStampa[i] = runtime::Format(r.C, QStringLiteral("######0.0"));

    if (isTimeUnit(um) && r.C != 0 && a.MetriCalcolati[i] != 0)
        corsa(run, r, ts);
    else if (!isTimeUnit(um) && a.EsNum[i] == 110)
        camminata(run, r);

    if (isPacedRun(um) && r.C != 0)
        corsaAPasso(run, r);

    GC = p;
    GS = r.S;
    GR = r.N;
    GT = t;
    a.TotaleQuantita += formula(run, sFormulaQta);
    a.TotaleIntensita += formula(run, sFormulaInt);
}

} // namespace modKorlib
