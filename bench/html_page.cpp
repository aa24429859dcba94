// A 36-training linear page written by the page writers, beside the same bytes written through
// QSaveFile alone: what the line building, escaping and number formats cost over the file itself.
#include "base/modStd.h"
#include "calc/AllenamentoEspanso.h"
#include "output/OpzioniStampa.h"
#include "output/modHTML.h"

#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using modKorlib::AllenamentoEspanso;

void mettiLinea(int i, qint16 es, const char *descr, const char *um, const char *attrezzo, double carico)
{
    // Every slot gets the same recovery, pause, speed, sets and repetitions; only the exercise,
    // description, unit, equipment and load change from one call to the next.
    auto &ae = AllenamentoEspanso;
    ae.EsNum[i] = es;
    ae.EsDescrizione[i] = QString::fromUtf8(descr);
    ae.desAtt[i] = QStringLiteral("BILANC");
    ae.desMod[i] = QString::fromLatin1(attrezzo);
    ae.AttrezzoCalcolato[i] = QString::fromLatin1(attrezzo);
    // Metres are 1000 only for the "m1000" equipment and 0 for all others.
    ae.MetriCalcolati[i] = ae.AttrezzoCalcolato[i] == QLatin1String("m1000") ? 1000 : 0;
    ae.desImp[i] = QStringLiteral("4'00'' km");
    ae.ImpugnaturaCalcolata[i] = ae.desImp[i];
    ae.UM[i] = QString::fromLatin1(um);
    ae.TestoCaricoStampa[i] = QStringLiteral("0:04:00:0");
    ae.CaricoCalcolato[i] = carico;
    ae.Ripetizioni[i] = 10;
    ae.Serie[i] = 3;
    ae.Recupero[i] = QStringLiteral("1.30");
    ae.Velocita[i] = QStringLiteral("15,00");
    ae.VelocitaCalcolata[i] = ae.Velocita[i];
    ae.Pausa[i] = QStringLiteral("2.00");
    ae.EsStretch[i] = QStringLiteral("PETT1");
    ae.TempoRiga[i] = QStringLiteral("0:22:30");
}

void preparaAllenamento()
{
    // With the Italian locale, formatted numbers use a comma as the decimal separator.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    auto &ae = AllenamentoEspanso;
    ae = {};
    ae.CodicePeriodizzazione = 1;
    ae.AllenamentiPerCodice[1] = 36;
    ae.NumSedute = 1;
    for (int r = 1; r <= 20; r += 4) {
        mettiLinea(r, 5, "Panca piana con bilanciere e più", "KG", "LIBERA", 50);
        mettiLinea(r + 1, 101, "Ripetute in pista <1000>", "T", "m1000", 240);
        mettiLinea(r + 2, 110, "Camminata veloce", "MT", "", 1000);
        mettiLinea(r + 3, 120, "Corsa continua & allunghi", "MT", "", 5000);
    }
    ae.TotaleTempo = 95.25;
    ae.TotaleMetri[0] = 12375;
    ae.TotaleMetri[1] = 375;
    ae.TotaleKg = 7500;
    ae.TotaleKcal = 812.5;
    ae.TempoCorsa = 61;
    modStd::sAtletaStampa = QStringLiteral("Bianchi Luca");
}

bool scriviPagina()
{
    // The head is written only when the file opened; the tables stop at the first that fails.
    bool fatto = modHTML::ApriFileHTML() && modHTML::ScriviTestaHTML();
    for (qint16 n = 1; fatto && n <= 36; ++n) {
        AllenamentoEspanso.AllenamentoCorrente = n;
        fatto = modHTML::ScriviTabellaHTML(1, 20);
    }
    // ChiudiFileHTML comes first in the &&, so the file is closed even when an earlier step
    // failed.
    return modHTML::ChiudiFileHTML() && fatto;
}

void linearPage36(benchmark::State &state)
{
    QTemporaryDir dir;
    preparaAllenamento();
    // Both benchmarks write to this path through the page writers.
    modStampa::sFileHTML = dir.filePath(QStringLiteral("scheda.html"));
    for (auto _ : state) {
        if (!scriviPagina())
            state.SkipWithError("the page was not written");
    }
    // Bytes processed are the size of the last page written, times the number of iterations.
    state.SetBytesProcessed(state.iterations() * QFile(modStampa::sFileHTML).size());
}

void sameBytesThroughQSaveFile(benchmark::State &state)
{
    QTemporaryDir dir;
    preparaAllenamento();
    modStampa::sFileHTML = dir.filePath(QStringLiteral("scheda.html"));
    // The page is written once, outside the timed loop; only copies of its bytes are timed.
    scriviPagina();
    QFile page(modStampa::sFileHTML);
    page.open(QIODevice::ReadOnly);
    const QByteArray bytes = page.readAll();
    const QString copy = dir.filePath(QStringLiteral("copia.html"));
    for (auto _ : state) {
        // A new QSaveFile in each iteration, because commit finishes the one before it.
        QSaveFile f(copy);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
            state.SkipWithError("the copy was not written");
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

} // namespace

BENCHMARK(linearPage36)->Unit(benchmark::kMicrosecond);
BENCHMARK(sameBytesThroughQSaveFile)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
