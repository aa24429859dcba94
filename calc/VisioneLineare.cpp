/*
 * Computes trainings of the cycle on the shared expanded training and turns its lines and totals
 * into the texts and series the linear viewer shows. CalcolaAllenamento fills the shared state for
 * one training; PrimaLinea, UltimaLinea, ComponiRiga, Totali and FigureDiCorsa then read that
 * state, so they must follow it. SeriePeriodo repeats the computation for each training through
 * its callback and keeps each result before the next one overwrites it.
 */
#include "calc/VisioneLineare.h"

#include "calc/AllenamentoEspanso.h"
#include "calc/CalcolaSeduta.h"
#include "calc/ComputationJob.h"
#include "calc/Periodizzazione.h"
#include "calc/StatoVisione.h"
#include "calc/TempiTesto.h"
#include "data/clsVSKORM01.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/RuntimeError.h"
#include "runtime/Trim.h"
#include "runtime/Val.h"

#include <algorithm>
#include <array>

namespace VisioneLineare {

namespace {

modKorlib::tAllenamentoEspanso &ae()
{
    return modKorlib::AllenamentoEspanso;
}

// Totali, FigureDiCorsa and SeriePeriodo all use this difference, so they show the same distance.
double metriMostrati()
{
    return ae().TotaleMetri[0] - ae().TotaleMetri[1];
}

// A description that holds no readable number counts as 0.
double numeroIniziale(const QString &text)
{
    try {
        return runtime::Val(text);
    } catch (const runtime::RuntimeError &) {
        return 0;
    }
}

} // namespace

qint16 NumeroAllenamenti()
{
    const auto &a = ae();
    const int code = a.CodicePeriodizzazione;
    // A code outside the table gives 0 trainings rather than an out-of-range read; the product is
    // clamped so it fits 16 bits.
    if (code < 0 || code > modKorlib::kUltimoCodice)
        return 0;
    return qint16(std::clamp(a.AllenamentiPerCodice[code] * a.NumSedute, 0, 32767));
}

qint16 SedutaDiRipresa(std::optional<qint32> ultimaConfermata, const QString &periodizzazione, qint16 totale)
{
    if (!ultimaConfermata)
        return 1;
    // Last confirmed 5: a description starting with "10" gives 6, one starting with "6" (not
    // larger) or with no number gives 5.
    double n = double(*ultimaConfermata) + 1;
    if (!(numeroIniziale(periodizzazione) > n))
        n -= 1;
    // A description promising more trainings than the cycle holds must not step past its end.
    return qint16(std::clamp(n, 1.0, double(std::max<qint16>(totale, 1))));
}

void CalcolaAllenamento(qint16 n, modKorlib::ComputationJob &job)
{
    auto &a = ae();
    // The order matters: a.Passo is read only after PassoProgressione(n) has run, and the line
    // range is taken from the current workout at that point.
    a.AllenamentoCorrente = n;
    modKorlib::PassoProgressione(n);
    modKorlib::CalcolaSeduta(n, a.Passo, qint16(PrimaLinea()), qint16(UltimaLinea()), job);
}

int PrimaLinea()
{
    return modKorlib::Linea(ae().SedutaCorrente, 1);
}

int UltimaLinea()
{
    return modKorlib::Linea(ae().SedutaCorrente, ae().NumRighe[ae().SedutaCorrente]);
}

bool LineaDiDistanza(int L)
{
    const auto &a = ae();
    return runtime::Trim(a.AttrezzoCalcolato[L]).isEmpty() && (a.EsNum[L] == 110 || a.UM[L].toUpper() == "MT");
}

void ComponiRiga(int L, clsVSKORM01 &riga)
{
    auto &a = ae();
    riga.setId(a.EsNum[L]);
    riga.setEsercizio(a.EsDescrizione[L]);
    riga.setAttrezzo(a.desAtt[L]);
    riga.setImpugnatura(a.ImpugnaturaCalcolata[L]);
    riga.setRipetizioni(a.Ripetizioni[L]);
    riga.setRecupero(a.Recupero[L]);
    riga.setVelocita(a.VelocitaCalcolata[L]);
    riga.setSerie(a.Serie[L]);
    riga.setPausa(a.Pausa[L]);
    riga.setStretch(a.EsStretch[L]);
    riga.setimg(a.EsImg[L]);
    // The computation's own load text: tenths that round up to a whole second are carried, so the
    // text always fits the nine characters of the column.
    QString carico = a.TestoCaricoStampa[L];
    if (LineaDiDistanza(L)) {
        // CaricoCalcolato 1500 gives the modality "m1500".
        riga.setModalita("m" + runtime::Format(a.CaricoCalcolato[L], QStringLiteral("#####0")));
        riga.setUM(QStringLiteral("T"));
        carico = a.TempoRiga[L];
    } else {
        riga.setModalita(a.AttrezzoCalcolato[L]);
        riga.setUM(a.UM[L]);
    }
    riga.setKg(carico);
    // Keeps the load actually shown, so it is the time for a distance line.
    a.TestoCarico[L] = carico;
}

TestiTotali Totali()
{
    const QString mask = QStringLiteral("###,##0.0");
    return {runtime::Format(ae().TotaleKg, mask) + ' ', runtime::Format(metriMostrati(), mask) + ' ',
            modKorlib::FormatoOre(ae().TotaleTempo) + ' '};
}

FigureCorsa FigureDiCorsa()
{
    const auto &a = ae();
    const QString mask = QStringLiteral("#0.00");
    // Fat grams are kilocalories over 9: 450 kcal gives "50.00".
    FigureCorsa f{runtime::Format(a.TotaleKcal, mask), runtime::Format(a.TotaleKcal / 9, mask), QString()};
    if (a.TempoCorsa != 0)
        f.vo2 = runtime::Format((metriMostrati() / 1000 * 4) / (a.TempoCorsa / 60), mask);
    return f;
}

void SeriePeriodo(qint16 count, const std::function<void(qint16)> &calcola)
{
    // The arrays hold 36 trainings from index 1 (index 0 unused), so longer cycles are cut to 36;
    // a count of 0 or less writes nothing.
    const qint16 ultimo = std::min<qint16>(count, 36);
    std::array<double, 37> carico{}, metri{}, tempo{};
    double maxCarico = 0, maxMetri = 0, maxTempo = 0;
    for (qint16 i = 1; i <= ultimo; ++i) {
        calcola(i);
        // Truncated to tenths: 123.47 becomes 123.4.
        carico[i] = runtime::Int(ae().TotaleKg * 10) / 10;
        metri[i] = runtime::Int(metriMostrati() * 10) / 10;
        tempo[i] = runtime::Int(ae().TotaleTempo * 10) / 10;
        maxCarico = std::max(maxCarico, carico[i]);
        maxMetri = std::max(maxMetri, metri[i]);
        maxTempo = std::max(maxTempo, tempo[i]);
    }
    // Whole percent, truncated: 50 of a maximum of 120 gives 41.
    const auto percento = [](double v, double max) { return max != 0 ? runtime::Int(v * 100 / max) : 0.0; };
    for (qint16 j = 1; j <= ultimo; ++j) {
        StatoVisione::dGraficoCarico[j] = percento(carico[j], maxCarico);
        StatoVisione::dGraficoMetri[j] = percento(metri[j], maxMetri);
        StatoVisione::dGraficoTempo[j] = percento(tempo[j], maxTempo);
    }
}

} // namespace VisioneLineare
