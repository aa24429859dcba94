// Property rounds of the balancing and the computation over random programmes: every code 1 to 17,
// random units, loads, series, percentages, limits and texts. Plausible programmes compute every
// training of their cycle without a failure and with well-formed times; extreme ones end, failing
// at most with a run-time error.
#include "EspansoFixture.h"
#include "FuzzIterations.h"
#include "calc/BilanciaSerie.h"
#include "calc/CalcolaSeduta.h"
#include "calc/Periodizzazione.h"
#include "calc/TipoLinea.h"
#include "runtime/RuntimeError.h"

#include <QRegularExpression>
#include <random>

using namespace modKorlib;

namespace {

// Drives random programmes through balancing and computation to check that the code neither
// crashes nor hangs. A seeded generator draws each line's unit, load, level step, repetitions,
// rounding, series, modality and time texts. programma loads up to seven workouts line by line and
// balances each one right after setting its limits. ciclo then advances the progression and
// computes each training until PassoProgressione refuses a step or the cycle's count is reached.
// Plausible rounds must compute every training with finite totals and well-formed texts; extreme
// rounds may fail only with a run-time error numbered 6.
class Casuale
{
public:
    explicit Casuale(unsigned seed) : m_gen(seed) {}
    // Both bounds are inclusive: intero(1, 100) can return 1 or 100.
    int intero(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_gen); }
    double reale(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(m_gen); }
    template <class T>
    T scegli(std::initializer_list<T> values) { return values.begin()[intero(0, int(values.size()) - 1)]; }
    // True when the draw from 1 to 100 is at most percento, so caso(30) holds for about 30 calls
    // in 100.
    bool caso(int percento) { return intero(1, 100) <= percento; }

private:
    std::mt19937 m_gen;
};

const QStringList kUnita = {"KG", "T", "t", "M", "MT", "UN", "tM", "XX", "mt"};
// Each line draws its recovery and its pause from this list; the list includes the empty text and
// several separator styles.
const QStringList kTempi = {"", "1.30", "0.45", "2", "3`00``", "1.5", "12.34", "0`30"};

QString modalita(Casuale &r)
{
    // Cases 1 and 2 both produce a metre modality, so it comes up in two draws of six; for
    // example, a draw of 7 gives "m700".
    switch (r.intero(0, 5)) {
    case 0: return QString();
    case 1:
    case 2: return QStringLiteral("m%1").arg(100 * r.intero(1, 40));
    case 3: return QStringLiteral("V%1").arg(r.intero(6, 16));
    case 4: return QStringLiteral("A%1").arg(r.intero(1, 119));
    default: return r.scegli({QStringLiteral("DIST"), QStringLiteral("X")});
    }
}

LineaProva lineaPlausibile(Casuale &r)
{
    LineaProva l;
    l.um = kUnita[r.intero(0, int(kUnita.size()) - 1)];
    // Time units get loads from 5.0 to 3600.0 in tenths, metre units get multiples of 100 up to
    // 10000, and other units get 0 to 300.00 in hundredths.
    if (isTimeUnit(l.um))
        l.caricoMax = r.intero(50, 36000) / 10.0;
    else if (isMetreUnit(l.um))
        l.caricoMax = 100 * r.intero(1, 100);
    else
        l.caricoMax = r.intero(0, 30000) / 100.0;
    l.c1 = r.intero(0, 120);
    l.dc = r.caso(30) ? 0 : r.intero(-5, 5);
    l.r1 = qint16(r.intero(0, 20));
    l.r2 = qint16(r.intero(0, 5));
    l.arrotondamento = r.scegli({0.0, 0.5, 1.0, 2.5, 5.0});
    l.serie = qint16(r.intero(0, 10));
    l.desMod = modalita(r);
    l.recupero = kTempi[r.intero(0, int(kTempi.size()) - 1)];
    l.pausa = kTempi[r.intero(0, int(kTempi.size()) - 1)];
    l.desImp = isPacedRun(l.um) ? r.scegli({QStringLiteral("4.30"), QStringLiteral("5.00"), QString()})
                                : QStringLiteral("PRONA");
    l.esNum = r.caso(20) ? 110 : 1;
    // About 30 in 100 time lines are forced to one repetition of one series, so singola is set for
    // these lines.
    if (isTimeUnit(l.um) && r.caso(30)) {
        l.r1 = 1;
        l.r2 = 0;
        l.serie = 1;
    }
    l.singola = isTimeUnit(l.um) && l.r1 == 1 && l.r2 == 0 && l.serie == 1;
    return l;
}

LineaProva lineaEstrema(Casuale &r)
{
    LineaProva l = lineaPlausibile(r);
    // Starts from a plausible line and then widens the numbers to negative, zero, tiny and very
    // large values, with malformed time texts among the choices.
    l.caricoMax = r.reale(-1000, 1e6);
    l.c1 = r.intero(-50, 300);
    l.dc = r.intero(-50, 50);
    l.r1 = qint16(r.intero(-5, 300));
    l.r2 = qint16(r.intero(-5, 50));
    l.arrotondamento = r.scegli({0.0, 0.001, -1.0, 100.0, 2.5});
    l.serie = qint16(r.intero(-5, 400));
    l.recupero = r.scegli({QStringLiteral("9.99999999"), QStringLiteral("."), QStringLiteral("''"), l.recupero});
    l.desImp = r.scegli({QStringLiteral("0.00"), QStringLiteral("99.99"), l.desImp});
    return l;
}

// A round expands, balances and computes a whole programme (up to 36 trainings of up to 20 lines):
// one round for every 50 of the long count.
int rounds() { return fuzzIterations(300 * 50) / 50; }

class CalcolaSedutaFuzz : public EspansoTest
{
protected:
    tAllenamentoEspanso &a = AllenamentoEspanso;

    // Loads a random programme the way the linear loaders do, balancing each workout.
    void programma(Casuale &r, bool estremo)
    {
        // Resets the expanded workout so that nothing from the previous round carries into this
        // one.
        SetUp();
        a.CodicePeriodizzazione = qint16(r.intero(1, 17));
        // Only codes above 14 are given more than one workout.
        a.NumSedute = qint16(a.CodicePeriodizzazione > 14 ? r.intero(1, 7) : 1);
        a.NumPassi = qint16(r.scegli({1, 2, 3, 5}));
        dPesoAtleta = r.intero(0, 120);
        sFormulaQta = r.scegli({QString(), QStringLiteral("GC(0)*GS(0)"), QStringLiteral("GT(0)/60")});
        sFormulaInt = r.scegli({QString(), QStringLiteral("GR(0)*GC(0)/100"), QStringLiteral("1/0")});
        for (int k = 0; k < a.NumSedute; ++k) {
            const int righe = r.intero(1, 20);
            for (int riga = 1; riga <= righe; ++riga) {
                const int L = Linea(k, riga);
                linea(L, estremo ? lineaEstrema(r) : lineaPlausibile(r));
                // Stores the modality's metres the way the expansion does, because the balancing
                // of distance-time lines reads this value.
                a.MetriModalita[L] = elenco.metres(elenco.find(a.desMod[L]));
            }
            // The main unit comes from the first line of workout 0 and is set before any
            // balancing, because every later workout's deviations depend on it.
            if (k == 0)
                a.UMPrincipale = a.UM[1];
            const bool minuti = isTimeUnit(a.UMPrincipale) && a.UMPrincipale != "tM";
            // A time main unit other than tM counts minutes, so its limits stay under 300; extreme
            // rounds draw up to 2000000000 either way.
            const int scala = estremo ? 2000000000 : (minuti ? 300 : 20000);
            a.CaricoLimite[k] = r.caso(40) ? 0 : r.intero(estremo ? -scala : 0, scala);
            a.CaricoMinimo[k] = r.caso(40) ? 0 : r.intero(estremo ? -scala : 0, scala);
            a.CaricoMassimo[k] = r.caso(40) ? 0 : r.intero(estremo ? -scala : 0, scala);
            a.PercentualeScarico[k] = qint16(estremo ? r.intero(-50, 150) : r.intero(0, 50));
            qint16 last = qint16(Linea(k, righe));
            // NumRighe is set to the drawn line count, whatever BilanciaSerie leaves in last.
            BilanciaSerie(qint16(Linea(k, 1)), last);
            a.NumRighe[k] = qint16(righe);
        }
    }

    // Computes every training of the cycle; returns how many were computed.
    int ciclo()
    {
        const int trainings = a.AllenamentiPerCodice[a.CodicePeriodizzazione] * a.NumSedute;
        int computed = 0;
        for (qint16 n = 1; n <= trainings; ++n) {
            // Stops at the first refused step, so computed then falls short of the count.
            if (!PassoProgressione(n))
                break;
            const qint16 k = a.SedutaCorrente;
            CalcolaSeduta(n, a.Passo, qint16(Linea(k, 1)), qint16(Linea(k, a.NumRighe[k])), elenco);
            ++computed;
        }
        return computed;
    }

    void controllaTesti(int k)
    {
        // Computed time-load texts look like 1:05:30:0, a line time is either empty or h:mm:ss,
        // and a pace reads as 4'30'' km.
        static const QRegularExpression carico(QStringLiteral("^\\d+:[0-5]\\d:[0-5]\\d:\\d$"));
        static const QRegularExpression ore(QStringLiteral("^(\\d+:[0-5]\\d:[0-5]\\d)?$"));
        static const QRegularExpression passo(QStringLiteral("^\\d+'[0-5]\\d'' km$"));
        for (int riga = 1; riga <= a.NumRighe[k]; ++riga) {
            const int i = Linea(k, riga);
            // Only non-negative computed loads are checked.
            if (isTimeUnit(a.UM[i]) && a.CaricoCalcolato[i] >= 0) {
                EXPECT_TRUE(carico.match(a.TestoCaricoStampa[i]).hasMatch()) << qPrintable(a.TestoCaricoStampa[i]);
            }
            if (a.CaricoCalcolato[i] >= 0 && a.Serie[i] >= 0 && a.Ripetizioni[i] >= 0) {
                EXPECT_TRUE(ore.match(a.TempoRiga[i]).hasMatch()) << qPrintable(a.TempoRiga[i]);
            }
            if (a.CaricoCalcolato[i] > 0 && a.ImpugnaturaCalcolata[i].endsWith(u" km")) {
                EXPECT_TRUE(passo.match(a.ImpugnaturaCalcolata[i]).hasMatch()) << qPrintable(a.ImpugnaturaCalcolata[i]);
            }
        }
    }
};

TEST_F(CalcolaSedutaFuzz, PlausibleProgrammesComputeEveryTraining)
{
    const int count = rounds();
    for (int round = 0; round < count; ++round) {
        // The seed depends only on the round index: round 0 uses 1 and round 1 uses 7920, so any
        // failing round can be reproduced.
        Casuale r(unsigned(round) * 7919u + 1u);
        programma(r, false);
        const int trainings = a.AllenamentiPerCodice[a.CodicePeriodizzazione] * a.NumSedute;
        int computed = -1;
        ASSERT_NO_THROW(computed = ciclo()) << "round " << round;
        ASSERT_EQ(computed, trainings) << "round " << round;
        for (double total : {a.TotaleKg, a.TotaleTempo, a.TotaleMetri[0], a.TotaleMetri[1], a.TotaleKcal, a.TempoCorsa})
            ASSERT_TRUE(std::isfinite(total)) << "round " << round;
        // Only the workout left current by the last step is checked.
        if (trainings > 0)
            controllaTesti(a.SedutaCorrente);
        // Failed EXPECTs do not stop the loop, so this line ends the test at the first bad round
        // and names it.
        if (HasFailure())
            FAIL() << "round " << round;
    }
}

TEST_F(CalcolaSedutaFuzz, ExtremeProgrammesEndFailingAtMostWithARuntimeError)
{
    const int count = rounds();
    int failed = 0;
    for (int round = 0; round < count; ++round) {
        Casuale r(unsigned(round) * 104729u + 3u);
        try {
            programma(r, true);
            ciclo();
        } catch (const runtime::RuntimeError &e) {
            // Any run-time error is counted, but it must have number 6.
            EXPECT_EQ(e.number(), 6) << "round " << round << ": only a value beyond its field";
            ++failed;
        } catch (const std::exception &e) {
            FAIL() << "round " << round << ": " << e.what();
        }
    }
    // Puts the count of run-time errors into the test report as a property.
    RecordProperty("runtime_errors", failed);
}

} // namespace
