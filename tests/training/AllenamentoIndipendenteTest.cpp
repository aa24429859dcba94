// The figures of a training depend on the stored programme and on its number alone: computed after
// any sequence of other trainings, after a sheet's or the annual chart's job, they are the figures
// the same training shows when it is computed alone right after a fresh expansion. Checked over the
// programmes of the sample data and a few built here (linear and composed cycles, exercise 110 as a
// paced run and as a walk, "MT" lines of constant load, treadmill and distance units).
#include "ModalAnswerer.h"
#include "ProgramState.h"
#include "calc/AllenamentoEspanso.h"
#include "calc/BilanciaSerie.h"
#include "calc/ComputationJob.h"
#include "calc/Periodizzazione.h"
#include "calc/PreparaVisione.h"
#include "calc/VisioneLineare.h"
#include "calc/clsAllenamento.h"
#include "calc/modKorlib.h"
#include "calc/modStdSedute.h"
#include "core/frmMsgBox.h"
#include "output/PuntiAnnuali.h"
#include "output/StampaAllenamento.h"
#include "output/StampaScheda.h"
#include "output/modStampa.h"
#include "runtime/Val.h"

#include <QFile>
#include <QLabel>
#include <QRandomGenerator>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

using namespace modKorlib;

namespace {

tAllenamentoEspanso &ae() { return AllenamentoEspanso; }

// A workout as stored, its rows of twelve fields each; reading stops at the first row missing.
QString seduta(const QStringList &righe)
{
    return righe.join(u'^') + u'^';
}

const QString kCamminoMT = QStringLiteral("110#Corsa in pista#008#PISTA#000##000#5.00#MT#003000#009#FLENTO#");
const QString kTappeto = QStringLiteral("099#Corsa su tapis roulant#006#TAPIS#027#V10.0#000##T#015000#008#RAERO#");
const QString kRipetuta = QStringLiteral("110#Corsa in pista#008#PISTA#041#m1000#000##T#004000#007#PAERO#");
const QString kSingola = QStringLiteral("099#Corsa su tapis roulant#008#PISTA#041#m1000#000##T#004000#009#FLENTO#");
const QString kMTCostante = QStringLiteral("010#Allunghi#008#PISTA#000##000#4.30#MT#002000#012#ADDOM#");
const QString kMTAPasso = QStringLiteral("010#Fondo#008#PISTA#000##000#4.45#MT#008000#009#FLENTO#");
const QString kCamminata = QStringLiteral("110#Corsa in pista#008#PISTA#000##000##M#001500#012#ADDOM#");
const QString kPanca = QStringLiteral("001#Panca piana#001#BIL#020#LIBERA#050#PRONA#KG#006000#003#IPERT#");
const QString kAddominali = QStringLiteral("010#Crunch addominale#009#CORPO#020#LIBERA#000##UN#000015#012#ADDOM#");

// Programmes built for the test: number, periodisation key, and its workouts.
struct ProgrammaProva
{
    int numero;
    QString periodizzazione;
    QList<QStringList> sedute;
};

const ProgrammaProva kProgrammi[] = {
    // Linear with unloading trainings: walk and paced run on one line, a constant "MT" line
    // borrowing the time of the paced run before it, a single timed repetition that steps down.
    {901, "00005", {{kCamminoMT, kTappeto, kRipetuta, kSingola, kMTCostante, kPanca, kAddominali}}},
    // A long linear cycle whose constant "MT" line comes before any paced run.
    {902, "00001", {{kMTCostante, kCamminata, kMTAPasso, kCamminoMT, kPanca}}},
    // Micro-cycles of two workouts: the running lines of one workout change between trainings.
    {903, "00016", {{kCamminoMT, kRipetuta, kMTCostante}, {kTappeto, kMTAPasso, kCamminata, kSingola, kPanca}}},
};

// What the viewer, the sheets and the treadmill read of the training computed last.
QString figure()
{
    const tAllenamentoEspanso &a = ae();
    QString out;
    for (int L = VisioneLineare::PrimaLinea(); L <= VisioneLineare::UltimaLinea(); ++L)
        out += QStringLiteral("L%1 %2x%3 %4 [%5] %6 %7 %8 %9 %10 %11\n")
                   .arg(L).arg(a.Serie[L]).arg(a.Ripetizioni[L]).arg(a.CaricoCalcolato[L], 0, 'g', 12)
                   .arg(a.TestoCaricoStampa[L], a.AttrezzoCalcolato[L], a.TempoRiga[L], a.ImpugnaturaCalcolata[L],
                        a.VelocitaCalcolata[L])
                   .arg(a.PosizioneCalcolata[L]).arg(VisioneLineare::LineaDiDistanza(L));
    const VisioneLineare::TestiTotali t = VisioneLineare::Totali();
    const VisioneLineare::FigureCorsa f = VisioneLineare::FigureDiCorsa();
    out += QStringLiteral("totali %1|%2|%3 kcal %4 grassi %5 vo2 %6 qta %7 int %8\n")
               .arg(t.carico, t.metri, t.tempo, f.kcal, f.grassi, f.vo2)
               .arg(a.TotaleQuantita, 0, 'g', 12).arg(a.TotaleIntensita, 0, 'g', 12);
    return out;
}

class AllenamentoIndipendente : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (auto &w : modStd::objSedute)
            w = std::make_unique<clsAllenamento>();
        modStd::objRiga = std::make_unique<clsRecord>();
        InizializzaPeriodizzazioni();
        for (const ProgrammaProva &p : kProgrammi) {
            ASSERT_TRUE(state.db.exec(QStringLiteral("INSERT INTO TestataAllenamenti VALUES (%1, '00001', '01',"
                                                     " '2026-01-19', '00002', '1', '%2', 'N', 0, 'Lumaro',"
                                                     " '2026-01-19');")
                                          .arg(p.numero).arg(p.periodizzazione)))
                << state.db.lastError().toStdString();
            for (int k = 0; k < p.sedute.size(); ++k) {
                const QString sql = QStringLiteral("INSERT INTO DettaglioAllenamenti VALUES (?1, '%1', '00001', '00001',"
                                                   " 0, 0, 0, 20, '%2', 'Lumaro', '2026-01-19');")
                                        .arg(k)
                                        .arg(seduta(p.sedute[k]));
                ASSERT_TRUE(state.db.exec(QString(sql).replace("?1", QString::number(p.numero))))
                    << state.db.lastError().toStdString();
            }
        }
    }
    void TearDown() override
    {
        AllenamentoEspanso = {};
        InizializzaPeriodizzazioni();
        sFormulaQta.clear();
        sFormulaInt.clear();
        dPesoAtleta = 0;
        modStampa::sFileHTML.clear();
    }

    // Every programme of the database but the pyramidal ones, with its periodisation code.
    std::vector<std::pair<qint32, qint16>> programmi()
    {
        std::vector<std::pair<qint32, qint16>> out;
        const QStringList righe = state.db.scalar("SELECT group_concat(NumeroAllenamento || ':' || Periodizzazione, ' ')"
                                                  " FROM (SELECT * FROM TestataAllenamenti ORDER BY 1)")
                                      .split(' ');
        for (const QString &r : righe) {
            const qint16 code = qint16(runtime::Val(r.section(':', 1, 1)));
            if (code != 14)
                out.emplace_back(r.section(':', 0, 0).toInt(), code);
        }
        return out;
    }

    // The viewer's expansion of a programme, from nothing computed before.
    static void espandi(qint32 numero, qint16 code)
    {
        AllenamentoEspanso = {};
        InizializzaPeriodizzazioni();
        ae().CodicePeriodizzazione = code;
        EspandiLineare(numero, De01::instance().Cn01(), EquipmentTable::read(De01::instance()), [](int first, int last) {
            qint16 ultimo = qint16(last);
            BilanciaSerie(qint16(first), ultimo);
        });
        // The formula set "01" of the sample data and the athlete of the sample programmes.
        sFormulaQta = QStringLiteral("GR(0)*GS(0)");
        sFormulaInt = QStringLiteral("GC(0)*GR(0)*GS(0)/100");
        dPesoAtleta = 72;
    }

    // Training n of each programme computed alone, right after a fresh expansion.
    std::map<qint32, std::vector<QString>> dasoli()
    {
        std::map<qint32, std::vector<QString>> out;
        for (const auto &[numero, code] : programmi()) {
            espandi(numero, code);
            const qint16 totale = VisioneLineare::NumeroAllenamenti();
            std::vector<QString> &f = out[numero];
            f.resize(size_t(totale) + 1);
            for (qint16 n = 1; n <= totale; ++n) {
                espandi(numero, code);
                ComputationJob job(De01::instance(), ComputationJob::Sessione{});
                VisioneLineare::CalcolaAllenamento(n, job);
                f[size_t(n)] = figure();
            }
        }
        return out;
    }

    ProgramState state;
};

TEST_F(AllenamentoIndipendente, ATrainingShowsTheSameFiguresWhateverWasComputedBeforeIt)
{
    const auto soli = dasoli();
    ASSERT_GE(soli.size(), 5u) << "the sample programmes and the three built here";
    QRandomGenerator caso(45);
    for (const auto &[numero, attesi] : soli) {
        const qint16 code = qint16(runtime::Val(state.db.scalar(
            QStringLiteral("SELECT Periodizzazione FROM TestataAllenamenti WHERE NumeroAllenamento = %1").arg(numero))));
        espandi(numero, code);
        const int totale = int(attesi.size()) - 1;
        // Forward, backward and at random, several times over, in one viewer session.
        std::vector<qint16> ordine(size_t(totale), 0);
        std::iota(ordine.begin(), ordine.end(), qint16(1));
        std::vector<qint16> giro = ordine;
        giro.insert(giro.end(), ordine.rbegin(), ordine.rend());
        for (int volta = 0; volta < 3; ++volta) {
            std::shuffle(ordine.begin(), ordine.end(), caso);
            giro.insert(giro.end(), ordine.begin(), ordine.end());
        }
        ComputationJob sessione(De01::instance(), ComputationJob::Sessione{});
        for (const qint16 n : giro) {
            VisioneLineare::CalcolaAllenamento(n, sessione);
            ASSERT_EQ(figure(), attesi[size_t(n)]) << "programme " << numero << " training " << n;
        }
    }
}

TEST_F(AllenamentoIndipendente, SheetsAndAnnualPointsLeaveTheViewerItsOwnFigures)
{
    const auto soli = dasoli();
    for (const auto &[numero, attesi] : soli) {
        const qint16 code = qint16(runtime::Val(state.db.scalar(
            QStringLiteral("SELECT Periodizzazione FROM TestataAllenamenti WHERE NumeroAllenamento = %1").arg(numero))));
        const int totale = int(attesi.size()) - 1;
        espandi(numero, code);
        ComputationJob sessione(De01::instance(), ComputationJob::Sessione{});
        VisioneLineare::CalcolaAllenamento(qint16(totale), sessione);
        {
            // Every training of the cycle as a sheet computes it, on the same expanded training.
            ComputationJob scheda;
            for (qint16 n = 1; n <= totale; ++n) {
                qint16 primo = 0, ultimo = 0;
                modStampa::CalcolaSedutaScheda(n, primo, ultimo);
            }
        }
        for (qint16 n = 1; n <= totale; ++n) {
            VisioneLineare::CalcolaAllenamento(n, sessione);
            ASSERT_EQ(figure(), attesi[size_t(n)]) << "after a sheet: programme " << numero << " training " << n;
        }
        // The annual chart expands and computes the programme again in its own job.
        modStampa::CalcolaPuntiAnnuali(numero, 0);
        sFormulaQta = QStringLiteral("GR(0)*GS(0)");
        sFormulaInt = QStringLiteral("GC(0)*GR(0)*GS(0)/100");
        dPesoAtleta = 72;
        for (qint16 n = qint16(totale); n >= 1; --n) {
            VisioneLineare::CalcolaAllenamento(n, sessione);
            ASSERT_EQ(figure(), attesi[size_t(n)]) << "after annual points: programme " << numero << " training " << n;
        }
    }
}

// The printed page of trainings 1 to 4 of the sample running programme is made of the four pages
// of one training each.
TEST_F(AllenamentoIndipendente, ASheetOfSeveralTrainingsIsTheSheetsOfEachOne)
{
    const auto pagina = [&](qint16 da, qint16 a) {
        const QString file = state.folder("HTML") + QStringLiteral("scheda-%1-%2.htm").arg(da).arg(a);
        modStampa::sFileHTML = file;
        modStampa::bStampaLegenda = false;
        modStampa::iDaSeduta = da;
        modStampa::iASeduta = a;
        QString messaggio;
        ModalAnswerer risposta([&](QWidget *modal) {
            messaggio = static_cast<frmMsgBox *>(modal)->lblMessage->text();
            QTest::keyClick(modal->focusWidget(), Qt::Key_Space);
        }, "frmMsgBox", 3000);
        EXPECT_TRUE(modStampa::StampaAllenamento(20, 0)) << messaggio.toStdString();
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        return QString::fromUtf8(f.readAll());
    };
    // Each training of a page: its caption, its table and its totals.
    const auto allenamenti = [](const QString &pagina) {
        const QString marca = QStringLiteral("Allenamento N°");
        QStringList out;
        for (qsizetype da = pagina.indexOf(marca); da >= 0; da = pagina.indexOf(marca, da + 1)) {
            const qsizetype totali = pagina.indexOf(QStringLiteral("Totale tempo:"), da);
            out << pagina.mid(da, pagina.indexOf(QStringLiteral("\r\n"), totali) - da);
        }
        return out;
    };
    const QStringList insieme = allenamenti(pagina(1, 4));
    ASSERT_EQ(insieme.size(), 4);
    for (qint16 n = 1; n <= 4; ++n) {
        const QStringList sola = allenamenti(pagina(n, n));
        ASSERT_EQ(sola.size(), 1);
        EXPECT_EQ(insieme[n - 1].toStdString(), sola[0].toStdString()) << "training " << n;
    }
}

} // namespace

// The viewer shows a line as a distance (its metres as the modality, its time as the load) when its
// modality is blank: spaces only, a tab is a modality.
TEST(VisioneLineare, ADistanceLineHasAModalityOfSpacesOnly)
{
    const struct
    {
        qint16 esNum;
        const char *um, *attrezzo;
        bool distanza;
    } cases[] = {
        {120, "MT", "", true},   {120, "mt", "   ", true}, {120, "MT", "\t", false}, {110, "M", " ", true},
        {110, "M", " \t", false}, {120, "M", "", false},    {120, "MT", "m400", false},
    };
    auto &a = AllenamentoEspanso;
    for (const auto &c : cases) {
        a.EsNum[1] = c.esNum;
        a.UM[1] = QString::fromLatin1(c.um);
        a.AttrezzoCalcolato[1] = QString::fromLatin1(c.attrezzo);
        EXPECT_EQ(VisioneLineare::LineaDiDistanza(1), c.distanza) << c.esNum << " " << c.um << " [" << c.attrezzo << "]";
    }
    AllenamentoEspanso = {};
}
