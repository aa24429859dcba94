#include "calc/CalcolaSeduta.h"

#include "calc/AllenamentoEspanso.h"
#include "calc/ArrotondaCarico.h"
#include "calc/CalcolaSedutaRiga.h"
#include "calc/PercentualeScarico.h"
#include "calc/TipoLinea.h"
#include "runtime/Numbers.h"
#include "runtime/RuntimeError.h"

namespace modKorlib {

namespace {

tAllenamentoEspanso &ae() { return AllenamentoEspanso; }

int sedutaDi(int first) { return runtime::CInt((first - 1) / 20.0); }

// The sign of a line's load rounding: time lines whose percentages fall round to the unit's step.
double segnoArrotondamento(int i)
{
    const double dc = ae().IncrementoPercentuale[i];
    return isTimeUnit(ae().UM[i]) ? -dc : dc;
}

// Series at the step: every g steps under the ordinary codes, by training under 7, 10 and 13, by
// micro-cycle under 15 to 17. The increment and its products are single precision.
qint16 serieDelPasso(const tCorsaSeduta &run, int i)
{
    const tAllenamentoEspanso &a = ae();
    const float base = a.SerieBase[i];
    const float incremento = a.IncrementoSerie[i];
    const int code = a.CodicePeriodizzazione;
    if (code >= 15 && code <= 17) {
        const float prodotto = float(run.passo == run.k ? run.passo - 2 : run.passo - 1) * incremento;
        const float serie = base + prodotto;
        return runtime::CInt(serie);
    }
    if (code == 7 || code == 10 || code == 13) {
        const bool ultimo = run.n == qint32(a.AllenamentiPerCodice[code]) * a.NumSedute;
        const float prodotto = float(ultimo ? run.n - 2 : run.n - 1) * incremento;
        const float serie = base + float(runtime::Int(prodotto));
        return runtime::CInt(serie);
    }
    const qint16 g = a.CicloRipetizioni;
    if (g == 0)
        throw runtime::RuntimeError::divisionByZero();
    const float prodotto = float(runtime::Int(double(run.passo - 1) / g)) * incremento;
    const float serie = base + float(runtime::Int(prodotto));
    return runtime::CInt(serie);
}

// Repetitions and load percentage at the step.
qint16 ripetizioniEPercentuale(const tCorsaSeduta &run, int i)
{
    tAllenamentoEspanso &a = ae();
    const double c1 = a.PercentualeBase[i];
    const double dc = a.IncrementoPercentuale[i];
    if (a.CodicePeriodizzazione > 14) {
        a.Ripetizioni[i] = a.RipetizioniBase[i];
        return runtime::CInt(c1 + (run.passo == run.k ? run.passo - 2 : run.passo - 1) * dc);
    }
    const qint16 g = a.CicloRipetizioni;
    if (g == 0)
        throw runtime::RuntimeError::divisionByZero();
    const double gruppi = runtime::Int(double(run.passo) / g);
    const int resto = run.passo % g;
    if (resto == 0) {
        a.Ripetizioni[i] = a.RipetizioniMassime[i];
        return runtime::CInt(c1 + (gruppi - 1) * dc);
    }
    a.Ripetizioni[i] = runtime::CInt(double(a.RipetizioniBase[i]) + double(resto - 1) * a.IncrementoRipetizioni[i]);
    return runtime::CInt(c1 + gruppi * dc);
}

// A single timed repetition of an unloading training runs a shorter distance at the speed of its
// full distance.
void scaricoRipetizioneSingola(tCorsaSeduta &run, int i)
{
    tAllenamentoEspanso &a = ae();
    // The load itself is tested, not its text read back: a load below 1 is not 0.
    if (a.CaricoCalcolato[i] != 0) {
        const double d = run.attrezzi.metres(a.PosizioneAttrezzo[i]);
        if (d != 0)
            run.v = runtime::Round1(d / a.CaricoCalcolato[i] * 3.6);
    }
    const int raggiunta = RiduciVelocita(qint16(i), run.first, run.attrezzi);
    // Without a distance of its own the line deliberately keeps the speed of an earlier line. The
    // distance reached is told as every distance is, by its row: a row named otherwise than it is
    // described runs its metres, and a row that is no distance gives no time at that speed, the load
    // staying as the step-down left it.
    const double metri = run.attrezzi.metres(raggiunta);
    if (run.v != 0 && metri != 0)
        a.CaricoCalcolato[i] = metri / run.v * 3.6;
}

void scarico(tCorsaSeduta &run, int i)
{
    tAllenamentoEspanso &a = ae();
    if (a.RipetizioneSingola[i]) {
        scaricoRipetizioneSingola(run, i);
        return;
    }
    if (a.IncrementoPercentuale[i] == 0)
        return;
    const qint16 percentuale = ScaricoApplicato(a.PercentualeScarico[run.w]);
    // A 32-bit product: 100 × a few hundred series overflows 16 bits, the series left never do.
    const qint32 prodotto = (100 - qint32(percentuale)) * qint32(a.Serie[i]);
    a.Serie[i] = runtime::CInt(ArrotondaCarico(prodotto / 100.0, 1, a.Arrotondamento[i]));
    if (a.Serie[i] == 1 && isPacedRun(a.UM[i]))
        a.CaricoCalcolato[i] = a.CaricoCalcolato[i] - a.CaricoCalcolato[i] / 100 * percentuale;
}

} // namespace

qint16 ValoriRiga(tCorsaSeduta &run, int i)
{
    tAllenamentoEspanso &a = ae();
    const int posizione = run.attrezzi.find(a.desMod[i]);
    a.PosizioneAttrezzo[i] = qint16(posizione);
    a.ValoreAttrezzo[i] = run.attrezzi.value(posizione);

    a.Serie[i] = serieDelPasso(run, i);
    const qint16 p = ripetizioniEPercentuale(run, i);
    a.CaricoCalcolato[i] = ArrotondaCarico(p * a.CaricoMax[i] / 100, segnoArrotondamento(i), a.Arrotondamento[i]);
    a.PosizioneCalcolata[i] = a.PosizioneAttrezzo[i];
    a.AttrezzoCalcolato[i] = a.desMod[i];
    if (a.Scarico)
        scarico(run, i);

    // Deliberately looked up by mnemonic also after a step-down, which leaves the description of the
    // row reached: a distance row is found only where its description and mnemonic are the same.
    const int usata = run.attrezzi.find(a.AttrezzoCalcolato[i]);
    a.PosizioneCalcolata[i] = qint16(usata);
    a.AttrezzoCalcolato[i] = run.attrezzi.description(usata);
    a.MetriCalcolati[i] = run.attrezzi.metres(usata);
    return p;
}

int RiduciVelocita(qint16 i, qint16 first, const EquipmentTable &attrezzi)
{
    tAllenamentoEspanso &a = ae();
    const qint16 percentuale = ScaricoApplicato(a.PercentualeScarico[sedutaDi(first)]);
    const double obiettivo = (100 - percentuale) * a.ValoreAttrezzo[i] / 100;
    const int propria = a.PosizioneAttrezzo[i];
    int riga = propria;
    if (riga < 1 || riga > attrezzi.count())
        return propria; // no modality row to start from
    // Each row's value is the number after its first character, whatever the length of the
    // starting row's description: m1000 steps down to m700 past m900 and m800.
    bool suZero = false;
    while (attrezzi.value(riga) > obiettivo) {
        if (--riga < 1)
            return propria; // no lower row left
        if (attrezzi.value(riga) == 0) {
            suZero = true; // the row before the distances
            break;
        }
    }
    a.PosizioneCalcolata[i] = qint16(suZero ? riga : riga - 1);
    a.AttrezzoCalcolato[i] = attrezzi.description(riga);
    const double num = attrezzi.value(riga);
    const double den = attrezzi.value(a.PosizioneCalcolata[i] + 1);
    if (den != 0) {
        a.CaricoCalcolato[i] = num * a.CaricoCalcolato[i] / den;
        a.CaricoCalcolato[i] = ArrotondaCarico(a.CaricoCalcolato[i], segnoArrotondamento(i), a.Arrotondamento[i]);
    }
    return riga;
}

bool CalcolaSeduta(qint16 n, qint16 passo, qint16 first, qint16 last, const EquipmentTable &attrezzi,
                   clsEvaluator &valutatore)
{
    tAllenamentoEspanso &a = ae();
    tCorsaSeduta run(attrezzi, valutatore);
    run.n = n;
    run.passo = passo;
    run.first = first;
    run.last = last;
    run.w = sedutaDi(first);
    run.k = a.CodicePeriodizzazione == 15 ? 3 : a.CodicePeriodizzazione == 16 ? 4 : 5;

    a.TotaleKg = 0;
    a.TotaleTempo = 0;
    a.TotaleMetri.fill(0);
    a.TotaleKcal = 0;
    a.TempoCorsa = 0;
    a.TotaleQuantita = 0;
    a.TotaleIntensita = 0;
    for (int i = first; i <= last; ++i) {
        const qint16 p = ValoriRiga(run, i);
        TempiRiga(run, i, p);
    }
    a.TotaleTempo = runtime::Int(a.TotaleTempo) / 60;
    return false;
}

bool CalcolaSeduta(qint16 n, qint16 passo, qint16 first, qint16 last, const EquipmentTable &attrezzi)
{
    clsEvaluator valutatore;
    return CalcolaSeduta(n, passo, first, last, attrezzi, valutatore);
}

bool CalcolaSeduta(qint16 n, qint16 passo, qint16 first, qint16 last, ComputationJob &job)
{
    return CalcolaSeduta(n, passo, first, last, job.equipment(), job.evaluator());
}

bool CalcolaSeduta(qint16 n, qint16 passo, qint16 first, qint16 last, De01 &catalogue)
{
    ComputationJob job(catalogue);
    return CalcolaSeduta(n, passo, first, last, job);
}

bool CalcolaSeduta(qint16 n, qint16 passo, qint16 first, qint16 last)
{
    std::optional<ComputationJob> own;
    return CalcolaSeduta(n, passo, first, last, ComputationJob::inForce(own));
}

} // namespace modKorlib
