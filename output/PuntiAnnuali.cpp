/*
 * Computes the annual chart's quantity and intensity points one programme at a time.
 * CalcolaPuntiAnnuali reads the programme's header, athlete and periodisation, then prepares the
 * expanded training. For each training it runs CalcolaSeduta and evaluates the two total formulas
 * after filling GT, GQ and GI. The two series and the translated total formulas are shared state
 * that the chart reads. Successive calls chain through the returned position, so each programme
 * starts after the previous one's last point.
 */
#include "output/PuntiAnnuali.h"

#include "base/modStd.h"
#include "calc/AllenamentoEspanso.h"
#include "calc/CalcolaSeduta.h"
#include "calc/Periodizzazione.h"
#include "calc/clsEvaluator.h"
#include "calc/modKorlib.h"
#include "data/CatalogueLookups.h"
#include "data/De01.h"
#include "data/ReadFailure.h"
#include "data/clsAnagrafica.h"
#include "data/clsTabVarie.h"
#include "data/clsTestataAllenamenti.h"
#include "output/FormuleAllenamento.h"
#include "output/modStampa.h"
#include "runtime/Numbers.h"
#include "runtime/RuntimeError.h"

#include <algorithm>

namespace modStampa {

std::array<double, kUltimoPuntoAnnuale + 1> dQuantitaAnnuale{};
std::array<double, kUltimoPuntoAnnuale + 1> dIntensitaAnnuale{};
qint16 iPuntiAnnuali = 0;
QString sFormulaTotQta;
QString sFormulaTotInt;

namespace {

// The value of a training formula; a formula the evaluator rejects counts 0.
double valore(clsEvaluator &ev, const QString &formula)
{
    // Evaluate keeps its answer inside the evaluator; the result is read there and kept only when
    // Error() reports 0.
    ev.Evaluate(formula, true, false);
    const double v = ev.Result();
    return ev.Error() == 0 ? v : 0.0;
}

void leggiFormule()
{
    // All four formulas come from one read: the line formulas drive CalcolaSeduta, and the two
    // totals are kept for valore().
    const tFormule f = LeggiFormule();
    modKorlib::sFormulaQta = f.FQta;
    modKorlib::sFormulaInt = f.FInt;
    sFormulaTotQta = f.TotQta;
    sFormulaTotInt = f.TotInt;
}

// Computes training s of the expanded training and its two points at position `posizione`.
void puntiDellAllenamento(modKorlib::ComputationJob &job, qint16 s, int posizione)
{
    using namespace modKorlib;
    tAllenamentoEspanso &ae = AllenamentoEspanso;
    PassoProgressione(s); // a number beyond the cycle keeps the step of the last valid one
    const qint16 w = ae.SedutaCorrente;
    clsEvaluator &ev = job.evaluator();
    try {
        CalcolaSeduta(s, ae.Passo, qint16(Linea(w, 1)), qint16(Linea(w, ae.NumRighe[w])), job);
    } catch (const runtime::RuntimeError &) {
        // A training whose values overflow their fields gives no point rather than ending the chart.
        dQuantitaAnnuale[posizione] = 0;
        dIntensitaAnnuale[posizione] = 0;
        return;
    }
    // The training's totals are stored before the total formulas are evaluated, so the formulas
    // see this training's totals and not the previous one's.
    GT = ae.TotaleTempo;
    GQ = ae.TotaleQuantita;
    GI = ae.TotaleIntensita;
    dQuantitaAnnuale[posizione] = valore(ev, sFormulaTotQta);
    dIntensitaAnnuale[posizione] = valore(ev, sFormulaTotInt);
}

} // namespace

qint16 CalcolaPuntiAnnuali(qint32 lNumeroAllenamento, qint16 iPunti)
{
    using namespace modKorlib;
    // Any iPunti of 0 or less starts a new chart; for example, -3 is treated as 0.
    if (iPunti <= 0) {
        // A new chart: nothing of an earlier chart shows through.
        dQuantitaAnnuale.fill(0);
        dIntensitaAnnuale.fill(0);
        iPunti = 0;
    }
    const JobReads reads;
    // A chart computing several programmes reads the equipment list once when it runs them in a job.
    std::optional<ComputationJob> own;
    ComputationJob &job = ComputationJob::inForce(own);
    // The formulas are read before any training is computed, because both the line formulas and
    // the total formulas are used inside the loop.
    leggiFormule();

    const db::ConnectionPtr cn = De01::instance().Cn01();
    clsTestataAllenamenti testata;
    testata.setActiveConnection(cn);
    testata.setNumeroAllenamento(lNumeroAllenamento);
    testata.GetData();
    checkRead(testata, QStringLiteral("l'intestazione dell'allenamento %1").arg(lNumeroAllenamento));
    // A header or periodisation that is not found returns iPunti unchanged and adds no points.
    if (!testata.pFound)
        return iPunti;

    clsAnagrafica atleta;
    atleta.setActiveConnection(cn);
    atleta.setCodiceSoggetto(testata.CodiceSoggetto());
    atleta.GetData();
    checkRead(atleta, QStringLiteral("l'atleta %1").arg(testata.CodiceSoggetto().trimmed()));
    // The athlete's name goes into sAtletaStampa and is cleared when the athlete is not found, so
    // no earlier name remains.
    modStd::sAtletaStampa = atleta.pFound ? atleta.RagioneSociale() : QString();

    clsTabVarie periodo;
    periodo.setActiveConnection(cn);
    periodo.setIDTabella("003");
    periodo.setCodice(testata.Periodizzazione());
    periodo.GetData();
    checkRead(periodo, QStringLiteral("la periodizzazione %1").arg(testata.Periodizzazione().trimmed()));
    if (!periodo.pFound)
        return iPunti;
    const std::optional<int> code = jobRead(QStringLiteral("l'elenco delle periodizzazioni"),
                                            [&] { return CatalogueLookups::PeriodizationCode(periodo.Descrizione()); });
    // A description missing from the periodisation list adds no points here, unlike the printed
    // sheet, which refuses the job.
    if (!code)
        return iPunti;
    tAllenamentoEspanso &ae = AllenamentoEspanso;
    ae.CodicePeriodizzazione = qint16(*code);
    // The chart always covers the whole cycle: trainings 1 to the periodisation's Numero.
    iDaSeduta = 1;
    const qint16 n = runtime::CInt(periodo.Numero());
    iASeduta = n;

    // Codes above 14 add nothing. Code 14 is pyramidal and reserves 9 positions without computing
    // points here; for example, iPunti 350 gives 359, which is capped to 356.
    if (*code > 14)
        return iPunti;
    if (*code == 14) {
        PreparaStampaPiramidale(lNumeroAllenamento);
        return qint16(std::min(iPunti + 9, kUltimoPuntoAnnuale));
    }
    PreparaStampa(lNumeroAllenamento, -1);
    // Training s lands at iPunti + s. With iPunti 10 and n 5, points fill 11 to 15 and the call
    // returns 16, leaving position 16 empty between programmes.
    for (qint16 s = iDaSeduta; s <= n; ++s) {
        const int posizione = iPunti + s;
        // Past 356 the loop stops and returns 356, keeping the points already written.
        if (posizione > kUltimoPuntoAnnuale)
            return qint16(kUltimoPuntoAnnuale);
        puntiDellAllenamento(job, s, posizione);
    }
    return qint16(std::min(iPunti + n + 1, kUltimoPuntoAnnuale));
}

} // namespace modStampa
