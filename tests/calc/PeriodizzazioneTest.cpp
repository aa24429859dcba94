// The table of trainings per code, the progression step of every training of every cycle against
// the rules written out per code, and the caption of a training.
#include "QStringPrinter.h"
#include "calc/Periodizzazione.h"

#include <gtest/gtest.h>

#include <map>

using modKorlib::AllenamentoEspanso;

namespace {

// Each test starts from an empty expanded training with the per-code table freshly filled.
class PassoProgressione : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AllenamentoEspanso = {};
        modKorlib::InizializzaPeriodizzazioni();
    }
    void TearDown() override { AllenamentoEspanso = {}; }

    // Sets the code and the number of workouts W in each micro-cycle.
    static void setCycle(int code, int workouts)
    {
        AllenamentoEspanso.CodicePeriodizzazione = qint16(code);
        AllenamentoEspanso.NumSedute = qint16(workouts);
    }
};

// Expected results for training n: the progression step, the workout's index inside its
// micro-cycle, and whether it unloads.
struct Expected
{
    int passo;
    int seduta;
    bool scarico;
};

// The rules per code, written out case by case; micro-cycle codes by their block length.
Expected expectedFor(int code, int n, int W)
{
    // m is the micro-cycle of training n. For code 16, W 3, n 10: m = 9/3+1 = 4, workout 9%3 = 0,
    // and 4%4 == 0, so it unloads.
    if (code >= 15) {
        const int m = (n - 1) / W + 1;
        const int block = code == 15 ? 3 : code == 16 ? 4 : 5;
        return {m, (n - 1) % W, m % block == 0};
    }
    // Every third training repeats the previous step: n 6 gives 6-2 = 4, the same step as n 5.
    if (code == 1 || code == 3)
        return {n - n / 3, 0, false};
    if (code == 2 || code == 4)
        return {n, 0, false};
    // Every fifth training unloads at 4n/5 (n 5 gives 4, n 10 gives 8); the others get n - n/5, so
    // n 7 gives 6.
    if (code >= 5 && code <= 7)
        return {n % 5 == 0 ? 4 * n / 5 : n - n / 5, 0, n % 5 == 0};
    // Trainings with n%4 at 0 or 1 keep n, the others take n+1: n 2 gives 3, n 3 gives 4, and n 4
    // gives 4 and unloads.
    if (code >= 8 && code <= 10)
        return {(n % 4 == 0 || n % 4 == 1) ? n : n + 1, 0, n % 4 == 0};
    // Codes 11 to 13 share one step table up to training 9 (code 11's length), and every third
    // training unloads. at throws for any n outside the table.
    static const std::map<int, int> steps11 = {{1, 2}, {2, 4}, {3, 4}, {4, 6}, {5, 8},
                                               {6, 8}, {7, 10}, {8, 12}, {9, 12}};
    return {steps11.at(n), 0, n % 3 == 0};
}

} // namespace

TEST(InizializzaPeriodizzazioni, FillsTrainingsPerCode)
{
    AllenamentoEspanso = {};
    // Index 14 is set beforehand so the check shows that the call overwrites it with 0; the call's
    // result is expected to be false.
    AllenamentoEspanso.AllenamentiPerCodice[14] = 9;
    EXPECT_FALSE(modKorlib::InizializzaPeriodizzazioni());
    const int expected[21] = {0, 36, 24, 18, 12, 15, 10, 5, 12, 8, 4, 9, 6, 3, 0, 3, 4, 5, 0, 0, 0};
    for (int c = 0; c <= 20; ++c)
        EXPECT_EQ(AllenamentoEspanso.AllenamentiPerCodice[c], expected[c]) << "code " << c;
}

TEST_F(PassoProgressione, EveryTrainingOfEveryCycleFollowsItsCode)
{
    // Code 14 is skipped because it is refused. The micro-cycle codes run T*W trainings for every
    // W from 1 to 7, the others a single cycle of T.
    for (int code = 1; code <= 17; ++code) {
        if (code == 14)
            continue;
        const int T = AllenamentoEspanso.AllenamentiPerCodice[code];
        for (int W : code >= 15 ? std::vector<int>{1, 2, 3, 4, 5, 6, 7} : std::vector<int>{1}) {
            setCycle(code, W);
            for (int n = 1; n <= T * W; ++n) {
                // Flipped before each call, so a result that matches the expectation shows the
                // call wrote Scarico itself.
                AllenamentoEspanso.Scarico = !AllenamentoEspanso.Scarico; // stale values must not survive
                ASSERT_TRUE(modKorlib::PassoProgressione(qint16(n))) << code << " " << W << " " << n;
                const Expected e = expectedFor(code, n, W);
                EXPECT_EQ(AllenamentoEspanso.Passo, e.passo) << "code " << code << " W " << W << " n " << n;
                EXPECT_EQ(AllenamentoEspanso.SedutaCorrente, e.seduta) << "code " << code << " W " << W << " n " << n;
                EXPECT_EQ(AllenamentoEspanso.Scarico, e.scarico) << "code " << code << " W " << W << " n " << n;
            }
        }
    }
}

TEST_F(PassoProgressione, StepsOfTheCyclesByCode)
{
    const struct
    {
        int code, W;
        std::vector<int> passi, sedute;
        std::vector<int> scarichi; // trainings that unload
    } cases[] = {
        {1, 1, {1, 2, 2, 3, 4, 4, 5, 6, 6}, {}, {}},
        {7, 1, {1, 2, 3, 4, 4}, {}, {5}},
        {10, 1, {1, 3, 4, 4}, {}, {4}},
        {13, 1, {2, 4, 4}, {}, {3}},
        {16, 3, {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}, {0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2}, {10, 11, 12}},
    };
    for (const auto &c : cases) {
        setCycle(c.code, c.W);
        for (int n = 1; n <= int(c.passi.size()); ++n) {
            ASSERT_TRUE(modKorlib::PassoProgressione(qint16(n)));
            EXPECT_EQ(AllenamentoEspanso.Passo, c.passi[n - 1]) << c.code << " n " << n;
            if (!c.sedute.empty()) {
                EXPECT_EQ(AllenamentoEspanso.SedutaCorrente, c.sedute[n - 1]) << c.code << " n " << n;
            }
            const bool unloads = std::find(c.scarichi.begin(), c.scarichi.end(), n) != c.scarichi.end();
            EXPECT_EQ(AllenamentoEspanso.Scarico, unloads) << c.code << " n " << n;
        }
    }
    // The last training of code 1: 36 - 36/3 = 24.
    setCycle(1, 1);
    ASSERT_TRUE(modKorlib::PassoProgressione(36));
    EXPECT_EQ(AllenamentoEspanso.Passo, 24);
}

TEST_F(PassoProgressione, RefusesTrainingsOutsideTheCycleAndChangesNothing)
{
    const struct
    {
        const char *what;
        int code, W, n;
    } cases[] = {
        {"past the end of code 1", 1, 1, 37},
        {"training 0", 1, 1, 0},
        {"training 0 across micro-cycles", 16, 3, 0},
        {"negative training", 5, 1, -1},
        {"past the end of code 17", 17, 2, 11},
        {"pyramidal code", 14, 1, 1},
        {"pyramidal code, far", 14, 1, 500},
        {"code not set", 0, 1, 1},
        {"code without a table entry", 21, 1, 1},
        {"negative code", -1, 1, 1},
        {"micro-cycles of no workout", 15, 0, 1},
        {"negative workout count", 15, -2, 1},
    };
    // Known values are set first so that each refused call can be seen to leave step, workout and
    // unload untouched.
    for (const auto &c : cases) {
        setCycle(c.code, c.W);
        AllenamentoEspanso.Passo = 7;
        AllenamentoEspanso.SedutaCorrente = 2;
        AllenamentoEspanso.Scarico = true;
        EXPECT_FALSE(modKorlib::PassoProgressione(qint16(c.n))) << c.what;
        EXPECT_EQ(AllenamentoEspanso.Passo, 7) << c.what;
        EXPECT_EQ(AllenamentoEspanso.SedutaCorrente, 2) << c.what;
        EXPECT_TRUE(AllenamentoEspanso.Scarico) << c.what;
    }
}

TEST(TitoloVisione, CaptionOfATraining)
{
    const struct
    {
        int T, W, s, n;
        const char16_t *expected;
    } cases[] = {
        {36, 1, 0, 3, u"Visione Allenamenti - Allenamento N° 3/ 36 - Sig: Rossi Mario"},
        {4, 3, 2, 12, u"Visione Allenamenti - Allenamento N° 12/ 12 - Sig: Rossi Mario - Sed. 3/3 - Mic. 4/4"},
        {5, 2, 0, 9, u"Visione Allenamenti - Allenamento N° 9/ 10 - Sig: Rossi Mario - Sed. 1/2 - Mic. 5/5"},
        {5, 2, 0, 5, u"Visione Allenamenti - Allenamento N° 5/ 10 - Sig: Rossi Mario - Sed. 1/2 - Mic. 3/5"},
        {0, 1, 0, -1, u"Visione Allenamenti - Allenamento N°-1/ 0 - Sig: Rossi Mario"},
        {3, 0, 0, 1, u"Visione Allenamenti - Allenamento N° 1/ 0 - Sig: Rossi Mario"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(modKorlib::TitoloVisione(qint16(c.T), qint16(c.W), qint16(c.s), qint16(c.n), "Rossi Mario"),
                  QString::fromUtf16(c.expected));
}

// Linea(6, 20) = 140 and IndicePiramide(20, 6) = 146 sit just below the highest indexes written.
// Any index past the declared bounds, or below them as -1, raises RuntimeError number 9.
TEST(AllenamentoEspanso, ArraysKeepTheirDeclaredBounds)
{
    modKorlib::tAllenamentoEspanso ae;
    EXPECT_EQ(modKorlib::Linea(0, 1), 1);
    EXPECT_EQ(modKorlib::Linea(6, 20), 140);
    EXPECT_EQ(modKorlib::IndicePiramide(20, 6), 146);
    ae.EsNum[140] = 5;
    ae.NumRighe[7] = 1;
    ae.AllenamentiPerCodice[20] = 1;
    ae.TotaleMetri[1] = 2;
    ae.PercentualiPiramide[147] = 3;
    const auto failure = [](const std::function<void()> &f) {
        try {
            f();
        } catch (const runtime::RuntimeError &e) {
            return e.number();
        }
        return 0;
    };
    EXPECT_EQ(failure([&] { ae.EsNum[141] = 1; }), 9);
    EXPECT_EQ(failure([&] { ae.UM[-1] = "KG"; }), 9);
    EXPECT_EQ(failure([&] { ae.CaricoLimite[8] = 1; }), 9);
    EXPECT_EQ(failure([&] { ae.AllenamentiPerCodice[21] = 1; }), 9);
    EXPECT_EQ(failure([&] { ae.TotaleMetri[2] = 1; }), 9);
    EXPECT_EQ(failure([&] { ae.RipetizioniPiramide[148] = 1; }), 9);
    // Start values: zeros, empty texts, false.
    const modKorlib::tAllenamentoEspanso fresh;
    EXPECT_EQ(fresh.Passo, 0);
    EXPECT_FALSE(fresh.Scarico);
    EXPECT_TRUE(fresh.UMPrincipale.isEmpty());
    EXPECT_EQ(fresh.IncrementoSerie[70], 0.0f);
    EXPECT_FALSE(fresh.RipetizioneSingola[1]);
}
