// The treadmill run played step by step without its window: which lines run, the order and length
// of accelerations, efforts, recoveries and pauses, what the labels and bars show, the buttons, the
// scrolling instruction and the end.
#include "QStringPrinter.h"
#include "training/CorsaTappeto.h"

#include <QStringList>

#include <gtest/gtest.h>
#include <functional>

namespace {

using Fase = CorsaTappeto::Fase;

// Steps of the run in one second, the unit that gioca and secondi use to turn steps into seconds.
// It is an integer division, and the tests' expected times ("fine 1.5", the 0.1 s margins, `passi
// / 10.0`) count in tenths, ten steps a second.
constexpr int kPassiAlSecondo = 1000 / CorsaTappeto::kPassoMs;

// A line of `serie` × `rip` repetitions of `carico` at `velocita`, its recovery and pause.
RigaTappeto riga(const QString &um, qint16 serie, qint16 rip, const QString &carico, const QString &recupero,
                 const QString &pausa, const QString &velocita, const QString &attrezzo = "V10.0")
{
    // The fields go in RigaTappeto's declaration order. An effort's label4 shows the equipment
    // text after its first letter: "V12.5" shows "12.5" in the effort test.
    return {um, serie, rip, carico, recupero, pausa, velocita, attrezzo};
}

// Each phase gives one letter for the stage keys, "F" being a recovery or pause the user
// suspended. Any other phase, the end among them, gives an empty key, which closes the open stage
// without opening a new one.
QString lettera(Fase f)
{
    switch (f) {
    case Fase::Accelerazione: return "A";
    case Fase::Sforzo: return "S";
    case Fase::Recupero: return "R";
    case Fase::Pausa: return "P";
    case Fase::Sospesa: return "F";
    default: return {};
    }
}

// The run's stages as "S2.1 5": phase, line (from 1) and repetition, seconds it lasted; then
// "fine" and the seconds of the whole run. `azione(passo)` runs before each step, as a user would
// press a button between two ticks.
QStringList gioca(CorsaTappeto &c, const std::function<void(CorsaTappeto &, int)> &azione = {},
                  int limite = 200000)
{
    QStringList tappe;
    QString aperta;
    int inizio = 0;
    int passo = 0;
    // osserva runs after every change and compares keys, so a stage lasts as long as its phase,
    // line and repetition stay the same. The state before the first step is never observed, so the
    // first stage opens at step 1.
    const auto osserva = [&] {
        const QString l = lettera(c.fase());
        // ripetizione is 0 in the acceleration before a line's first repetition ("A2.0"). In later
        // accelerations it is the number of the coming repetition ("A1.2" before "S1.2").
        const QString chiave = l.isEmpty() ? QString() : QString("%1%2.%3").arg(l).arg(c.riga() + 1).arg(c.ripetizione());
        if (chiave == aperta)
            return;
        if (!aperta.isEmpty())
            tappe << aperta + " " + QString::number(double(passo - inizio) / kPassiAlSecondo);
        aperta = chiave;
        inizio = passo;
    };
    // The limit keeps a run that never ends from hanging the test; the result then reports the
    // steps taken.
    while (!c.finita() && passo < limite) {
        if (azione) {
            azione(c, passo);
            // Observing right after the button makes any phase the button starts open at this
            // step, before the tick. If the button ended the run, no step follows: Esci before
            // step 15 reports "fine 1.5".
            osserva();
            if (c.finita())
                break;
        }
        c.avanza();
        ++passo;
        osserva();
    }
    // The whole run counts every step, including the one that enters the first phase and any spent
    // in a phase without a letter. It can therefore exceed the sum of the stages: 11 s of stages
    // end in "fine 11.2".
    tappe << "fine " + QString::number(double(passo) / kPassiAlSecondo);
    return tappe;
}

// Steps until the run is in phase `f` (at most a few hours of run).
void finoA(CorsaTappeto &c, Fase f)
{
    // The loop also stops when the run ends, so the assertion then fails unless `f` is the phase
    // the run reached.
    for (int i = 0; i < 200000 && c.fase() != f && !c.finita(); ++i)
        c.avanza();
    ASSERT_EQ(c.fase(), f);
}

void secondi(CorsaTappeto &c, double s)
{
    // The count of steps is rounded: at ten steps a second 0.1 s is one step, and 2.05 s is
    // qRound(20.5), 21 steps.
    for (int i = 0; i < qRound(s * kPassiAlSecondo); ++i)
        c.avanza();
}

} // namespace

TEST(CorsaTappeto, RunsEachRepetitionAsAccelerationEffortAndRecoveryAndEndsThePlannedWay)
{
    struct Caso
    {
        const char *nome;
        std::vector<RigaTappeto> righe;
        QStringList tappe;
        double totale;
    };
    // Per repetition, totale adds the speed's number as seconds of acceleration, unrounded, even
    // where the run has none. The third case counts 0.4 twice and 0.5 once while its stages show
    // no acceleration. Recoveries come between repetitions and the line's pause after the last, as
    // the second case's 2 × 5 + 4 shows.
    const std::vector<Caso> casi{
        {"only the lines in a time or metre unit run, and only they count in the plan",
         {riga("KG", 3, 10, "50,0", "01.00", "02.00", "8"), riga("T", 1, 1, "0:00:05:0", "00.02", "00.03", "3,5"),
          riga("UN", 1, 15, "15,0", "00.45", "01.00", "M")},
         {"A2.0 3", "S2.1 5", "P2.1 3", "fine 11.3"},
         3 + 5 + 3},
        {"3 series of 2 repetitions: 6 accelerations and efforts, 5 recoveries, 1 pause; then the next line",
         {riga("T", 3, 2, "0:00:03:0", "00.02", "00.04", "2"), riga("mt", 1, 1, "0:00:01:0", "00.01", "00.01", "1")},
         {"A1.0 2", "S1.1 3", "R1.1 2", "A1.2 2", "S1.2 3", "R1.2 2", "A1.3 2", "S1.3 3", "R1.3 2", "A1.4 2", "S1.4 3",
          "R1.4 2", "A1.5 2", "S1.5 3", "R1.5 2", "A1.6 2", "S1.6 3", "P1.6 4", "A2.0 1", "S2.1 1", "P2.1 1",
          "fine 47.8"},
         2 * 5 + 4 + 6 * 3 + 2 * 6 + 1 + 1 + 1},
        {"phases of no time end at once; a speed rounding to 0 or no number has no acceleration",
         {riga("T", 2, 1, "0:00:00:0", "", "00.00", "0.4"), riga("T", 1, 1, "0:00:02:0", "00.00", "00.01", "L"),
          riga("T", 1, 1, "0:00:01:0", "00.00", "00.00", "0.5")},
         {"S2.1 2", "P2.1 1", "S3.1 1", "fine 4.3"},
         0.4 * 2 + 1 + 2 + 1 + 0.5},
        {"a metre line shown as a number counts its effort from 0; a line without repetitions is passed over",
         {riga("MT", 1, 1, "1000,0", "00.00", "00.02", "0"), riga("T", 0, 4, "0:00:09:0", "00.09", "00.09", "9")},
         {"P1.1 2", "fine 2.2"},
         2},
    };
    for (const Caso &c : casi) {
        CorsaTappeto corsa(c.righe);
        EXPECT_DOUBLE_EQ(corsa.totale(), c.totale) << c.nome;
        EXPECT_EQ(gioca(corsa), c.tappe) << c.nome;
    }
}

TEST(CorsaTappeto, PlannedTotalReadsEveryTimeTextAsTheRunDoes)
{
    struct Caso
    {
        RigaTappeto riga;
        double totale;
        QString testo;
    };
    // The leading fields of a time text are hours, minutes and seconds: 1:02:03:0 is 3723 s, and
    // "0:21:36" reads as 1296 s. The third total is 90 recovery + 120 pause + 2 × 1296 effort + 2
    // × 5 acceleration = 2812 s, shown as 0:46:52:0. The fourth's comma speed 16,70 adds 16 per
    // repetition.
    const Caso casi[] = {
        {riga("T", 1, 1, "1:02:03:0", "", "", "0"), 3723, "1:02:03:0"},
        {riga("T", 1, 1, "12:00:00:0", "", "", "0"), 43200, "12:00:00:0"},
        {riga("MT", 2, 1, "0:21:36", "01.30", "02.00", "5.00"), 90 + 120 + 2 * 1296 + 2 * 5, "0:46:52:0"},
        {riga("T", 4, 1, "0:03:36:0", "03.00", "02.00", "16,70"), 3 * 180 + 120 + 4 * 216 + 4 * 16, "0:26:28:0"},
    };
    for (const Caso &c : casi) {
        CorsaTappeto corsa({c.riga});
        EXPECT_DOUBLE_EQ(corsa.totale(), c.totale) << qPrintable(c.riga.TestoCarico);
        EXPECT_EQ(corsa.testoTotale(), c.testo);
        // The total bar's maximum is the planned total cut to whole seconds.
        EXPECT_EQ(corsa.barraTotaleMassimo(), int(c.totale));
    }
}

TEST(CorsaTappeto, AnEffortCountsDownFromItsLoadTextWithTheBarAndTheModality)
{
    CorsaTappeto corsa({riga("T", 1, 1, "1:02:03:0", "", "", "0", "V12.5")});
    // Speed "0" gives no acceleration, so the first phase reached is the effort itself.
    finoA(corsa, Fase::Sforzo);
    EXPECT_EQ(corsa.label1(), "1:02:03:0");
    EXPECT_EQ(corsa.label4(), "12.5");
    EXPECT_EQ(corsa.secondiFase(), 3723);
    EXPECT_EQ(corsa.barraFaseMassimo(), 3723);
    EXPECT_EQ(corsa.barraFaseValore(), 0);
    // Start / Stop is off during an effort.
    EXPECT_FALSE(corsa.startStopAbilitato());
    secondi(corsa, 1);
    EXPECT_EQ(corsa.label1(), "1:02:02:0");
    EXPECT_EQ(corsa.barraFaseValore(), 1);
    // The effort bar fills as the label counts down: after 3601 s it stands at 3601 of 3723 while
    // the label shows 0:02:02:0.
    secondi(corsa, 3600);
    EXPECT_EQ(corsa.label1(), "0:02:02:0");
    EXPECT_EQ(corsa.barraFaseValore(), 3601);
}

TEST(CorsaTappeto, TheSpeedChoosesRunningOrWalkingAndTheAcceleration)
{
    struct Caso
    {
        QString velocita;
        QString sforzo;
        QString accelerazione; // empty: none
        double secondiAccelerazione;
    };
    // A speed written with a comma accelerates for its whole part in seconds (6,6 → 6, 16,70 →
    // 16). One written with a point rounds half to even (6.60 → 7, 2.5 → 2, 3.5 → 4). 6,5 and 5.00
    // walk, while 6,6 and 6.60 run. A text with no number gets no acceleration and appears as it
    // stands in the instruction.
    const Caso casi[] = {
        {"6,6", "Corri a 6,6 Km/h ..", "Accelera a 6,6 Km/h ..", 6},
        {"6,5", "Cammina a 6,5 Km/h ..", "Accelera a 6,5 Km/h ..", 6},
        {"16,70", "Corri a 16,70 Km/h ..", "Accelera a 16,70 Km/h ..", 16},
        {"5.00", "Cammina a 5.00 Km/h ..", "Accelera a 5.00 Km/h ..", 5},   // a walk written with a point
        {"6.60", "Corri a 6.60 Km/h ..", "Accelera a 6.60 Km/h ..", 7},     // 6.6 s: the nearest whole 7
        {" 2.5 ", "Cammina a 2.5 Km/h ..", "Accelera a 2.5 Km/h ..", 2},    // halves to even
        {"3.5", "Cammina a 3.5 Km/h ..", "Accelera a 3.5 Km/h ..", 4},
        {"L", "Cammina a L Km/h ..", "", 0},
        {"", "Cammina a  Km/h ..", "", 0},
    };
    for (const Caso &c : casi) {
        CorsaTappeto corsa({riga("T", 1, 1, "0:00:01:0", "", "", c.velocita)});
        // This first step enters the first phase.
        corsa.avanza();
        if (c.accelerazione.isEmpty()) {
            EXPECT_EQ(corsa.fase(), Fase::Sforzo) << qPrintable(c.velocita);
        } else {
            EXPECT_EQ(corsa.fase(), Fase::Accelerazione) << qPrintable(c.velocita);
            EXPECT_EQ(corsa.scritta(), c.accelerazione);
            EXPECT_EQ(corsa.label1(), "");
            EXPECT_EQ(corsa.label4(), "");
            // The run must still be accelerating 0.1 s before the listed length and be in the
            // effort 0.1 s after it, which pins the length to those whole seconds.
            secondi(corsa, c.secondiAccelerazione - 0.1);
            EXPECT_EQ(corsa.fase(), Fase::Accelerazione) << qPrintable(c.velocita);
            secondi(corsa, 0.2);
        }
        EXPECT_EQ(corsa.fase(), Fase::Sforzo) << qPrintable(c.velocita);
        EXPECT_EQ(corsa.scritta(), c.sforzo);
    }
}

TEST(CorsaTappeto, RecoveriesAndPausesAreWalkedAtFourAndAHalf)
{
    struct Caso
    {
        QString recupero;
        double secondi;
        QString tempo;
        QString metri; // 4.5 km/h for the time, halves to even
    };
    // Metres walked are 4.5 km/h, that is 1.25 m/s, times the seconds, rounded half to even: 90 s
    // is 112.5 m, shown as 112, and 6 s is 7.5 m, shown as 8. "1.30" without its leading zero
    // reads as 01.30.
    const Caso casi[] = {{"01.30", 90, "0:01:30:0", "112"}, {"00.45", 45, "0:00:45:0", "56"},
                         {"02.00", 120, "0:02:00:0", "150"}, {"1.30", 90, "0:01:30:0", "112"},
                         {"00.06", 6, "0:00:06:0", "8"}};
    for (const Caso &c : casi) {
        // The recovery after the first of two repetitions, the pause after the second.
        CorsaTappeto corsa({riga("T", 2, 1, "0:00:01:0", c.recupero, c.recupero, "0")});
        // With speed 0 and two repetitions, the first recovery follows the first 1 s effort at
        // once.
        finoA(corsa, Fase::Recupero);
        EXPECT_EQ(corsa.secondiFase(), c.secondi) << qPrintable(c.recupero);
        EXPECT_EQ(corsa.label4(), c.metri) << qPrintable(c.recupero);
        EXPECT_EQ(corsa.scritta(), "Cammina a 4,5 Km/h");
        EXPECT_EQ(corsa.label1(), c.tempo);
        EXPECT_EQ(corsa.barraFaseValore(), 0);
        // Start / Stop is on while walking.
        EXPECT_TRUE(corsa.startStopAbilitato());
        secondi(corsa, 2);
        EXPECT_EQ(corsa.barraFaseValore(), 0) << "the effort bar stands still while walking";
        // The pause reads the same text as the recovery, so it gets the same seconds and metres.
        finoA(corsa, Fase::Pausa);
        EXPECT_EQ(corsa.secondiFase(), c.secondi);
        EXPECT_EQ(corsa.label4(), c.metri);
    }
}

TEST(CorsaTappeto, SkipAbandonsTheLineAndStartStopPausesOnlyARecoveryWhichThenStartsAgainInFull)
{
    // Line 1: two efforts of 1 s, a recovery of 3 s, a pause of 2 s, no acceleration; line 2: an
    // acceleration of 2 s, an effort of 1 s and a pause of 1 s.
    const std::vector<RigaTappeto> righe{riga("T", 2, 1, "0:00:01:0", "00.03", "00.02", "0"),
                                         riga("T", 1, 1, "0:00:01:0", "", "00.01", "2")};
    struct Caso
    {
        const char *nome;
        std::vector<std::pair<int, const char *>> pulsanti; // before which step (from 0), which button
        QStringList tappe;
    };
    // Untouched, S1.1 opens at step 1, R1.1 at 11 and P1.2 at 51. A button before step 20
    // therefore finds 0.9 s of recovery, F1.1 from step 20 to 50 lasts 3 s, and step 55 leaves the
    // pause at 0.4 s.
    const std::vector<Caso> casi{
        {"untouched", {}, {"S1.1 1", "R1.1 3", "S1.2 1", "P1.2 2", "A2.0 2", "S2.1 1", "P2.1 1", "fine 11.2"}},
        {"Skip during a recovery: the next line with its acceleration and first repetition",
         {{20, "Skip"}},
         {"S1.1 1", "R1.1 0.9", "A2.0 2", "S2.1 1", "P2.1 1", "fine 6.2"}},
        {"Start / Stop pauses the recovery, and again restarts it from its full time",
         {{20, "StartStop"}, {50, "StartStop"}},
         {"S1.1 1", "R1.1 0.9", "F1.1 3", "R1.1 3", "S1.2 1", "P1.2 2", "A2.0 2", "S2.1 1", "P2.1 1", "fine 15.1"}},
        {"the line's pause can be paused too and restarts from the pause's time",
         {{55, "StartStop"}, {60, "StartStop"}},
         {"S1.1 1", "R1.1 3", "S1.2 1", "P1.2 0.4", "F1.2 0.5", "P1.2 2", "A2.0 2", "S2.1 1", "P2.1 1", "fine 12.1"}},
        {"Start / Stop does nothing during an effort or an acceleration",
         {{5, "StartStop"}, {80, "StartStop"}},
         {"S1.1 1", "R1.1 3", "S1.2 1", "P1.2 2", "A2.0 2", "S2.1 1", "P2.1 1", "fine 11.2"}},
        {"Skip during the last line's acceleration ends the run",
         {{80, "Skip"}},
         {"S1.1 1", "R1.1 3", "S1.2 1", "P1.2 2", "A2.0 0.9", "fine 8.1"}},
        {"Skip while paused leaves the pause behind",
         {{20, "StartStop"}, {30, "Skip"}},
         {"S1.1 1", "R1.1 0.9", "F1.1 1", "A2.0 2", "S2.1 1", "P2.1 1", "fine 7.2"}},
        {"Esci ends the run at once", {{15, "Esci"}}, {"S1.1 1", "R1.1 0.4", "fine 1.5"}},
    };
    for (const Caso &c : casi) {
        CorsaTappeto corsa(righe);
        const QStringList tappe = gioca(corsa, [&](CorsaTappeto &cc, int passo) {
            for (const auto &[quando, pulsante] : c.pulsanti) {
                if (quando != passo)
                    continue;
                // Any button not named Skip or StartStop is Esci.
                if (QString(pulsante) == "Skip")
                    cc.Skip();
                else if (QString(pulsante) == "StartStop")
                    cc.StartStop();
                else
                    cc.Esci();
            }
            // Checked before each step, after the button: Start / Stop is on exactly while
            // walking, that is in a recovery, a pause or a suspension.
            const bool camminando = cc.fase() == Fase::Recupero || cc.fase() == Fase::Pausa ||
                                    cc.fase() == Fase::Sospesa;
            EXPECT_EQ(cc.startStopAbilitato(), camminando) << c.nome << " step " << passo;
        });
        EXPECT_EQ(tappe, c.tappe) << c.nome;
    }
}

TEST(CorsaTappeto, APausedRecoveryStandsStillWithItsOwnInstruction)
{
    // The recovery lasts 10 s after a 2 s effort, so 3 s into it 7 s remain.
    CorsaTappeto corsa({riga("T", 2, 1, "0:00:02:0", "00.10", "00.10", "0")});
    finoA(corsa, Fase::Recupero);
    secondi(corsa, 3);
    EXPECT_EQ(corsa.label1(), "0:00:07:0");
    corsa.StartStop();
    EXPECT_EQ(corsa.fase(), Fase::Sospesa);
    EXPECT_EQ(corsa.scritta(), ".. Pausa ..");
    // Suspended time does not count: 30 s later the label and secondiFase still hold 7.
    secondi(corsa, 30);
    EXPECT_EQ(corsa.label1(), "0:00:07:0");
    EXPECT_EQ(corsa.secondiFase(), 7);
    corsa.StartStop();
    // Resuming restarts the recovery at its full 10 s, not at the 7 s left, and the walk's metres
    // with it: 12.5 m, shown as 12.
    EXPECT_EQ(corsa.fase(), Fase::Recupero);
    EXPECT_EQ(corsa.label1(), "0:00:10:0");
    EXPECT_EQ(corsa.scritta(), "Cammina a 4,5 Km/h");
    EXPECT_EQ(corsa.label4(), "12"); // 12.5 m, halves to even
}

TEST(CorsaTappeto, TheInstructionEntersFromTheRightCrossesLeavesAndStartsAgain)
{
    struct Caso
    {
        const char *nome;
        std::vector<std::pair<int, QString>> quadri; // after which shift, what the label shows
    };
    // Each shift is one tick of 200 ms of the scrolling.
    const std::vector<std::pair<QString, Caso>> casi{
        {".. Pausa ..",
         {"a text shorter than the label",
          {{1, "           ."}, {2, "          .."}, {10, "  .. Pausa ."}, {11, " .. Pausa .."}, {12, ".. Pausa .. "},
           {13, ". Pausa ..  "}, {21, "..          "}, {22, ".           "}, {23, "           ."},
           {24, "          .."}}}},
        {"Cammina a 4,5 Km/h",
         {"a text longer than the label",
          {{1, "           C"}, {12, "Cammina a 4,"}, {13, "ammina a 4,5"}, {20, "a 4,5 Km/h  "}, {29, "h           "},
           {30, "           C"}}}},
    };
    // The label shows 12 characters, and the text enters from the right one character per shift.
    // The cycle repeats after the text's length plus 11 shifts: 22 for the 11-character ".. Pausa
    // ..", so shift 23 shows what shift 1 did, and 29 for the 18-character walk, so shift 30
    // equals shift 1.
    for (const auto &[testo, c] : casi) {
        // A recovery shows the walk; pausing it shows ".. Pausa ..". Both start scrolling afresh.
        CorsaTappeto corsa({riga("T", 2, 1, "0:00:01:0", "10.00", "10.00", "0")});
        finoA(corsa, Fase::Recupero);
        // Pausing changes the instruction, which restarts the scroll from the right.
        if (testo == ".. Pausa ..")
            corsa.StartStop();
        ASSERT_EQ(corsa.scritta(), testo);
        int fatti = 0;
        for (const auto &[dopo, atteso] : c.quadri) {
            // fatti keeps the shifts already made, so each checkpoint adds only the shifts since
            // the previous one.
            for (; fatti < dopo; ++fatti)
                secondi(corsa, 0.2);
            EXPECT_EQ(corsa.label2(), atteso) << c.nome << " after " << dopo;
        }
    }
}

TEST(CorsaTappeto, TheWholeRunBarAdvancesEachSecondUpToThePlannedTotal)
{
    // 5 s of effort and 3 s of pause planned; a user pause of 6 s makes the run longer than planned.
    CorsaTappeto corsa({riga("T", 2, 1, "0:00:02:0", "00.03", "00.01", "0")});
    // 2 × 2 s of effort, one 3 s recovery and a 1 s pause, with no acceleration, make 8 s.
    EXPECT_EQ(corsa.testoTotale(), "0:00:08:0");
    EXPECT_EQ(corsa.barraTotaleMassimo(), 8);
    // The bar moves by whole seconds: at 2.05 s it shows 2.
    secondi(corsa, 2.05);
    EXPECT_EQ(corsa.barraTotaleValore(), 2);
    finoA(corsa, Fase::Recupero);
    corsa.StartStop();
    secondi(corsa, 6);
    EXPECT_EQ(corsa.fase(), Fase::Sospesa);
    // The 6 s suspended, on top of 2 s of effort and part of the recovery, pass 8 s, yet the bar
    // stops at its maximum.
    EXPECT_EQ(corsa.barraTotaleValore(), 8) << "the bar runs during a pause and stops at its end";
    corsa.StartStop();
    gioca(corsa);
    // Once the longer run ends, the bar still shows the planned maximum.
    EXPECT_EQ(corsa.barraTotaleValore(), 8);
}

TEST(CorsaTappeto, ARunWithNothingToRunEndsAtOnceAndAnEndedRunStaysEnded)
{
    struct Caso
    {
        const char *nome;
        std::vector<RigaTappeto> righe;
        int passi;
    };
    const std::vector<Caso> casi{
        {"no line", {}, 1},
        {"no running line", {riga("KG", 3, 10, "50,0", "01.00", "02.00", "8"), riga("UN", 1, 1, "1,0", "", "", "")}, 2},
    };
    for (const Caso &c : casi) {
        CorsaTappeto corsa(c.righe);
        EXPECT_EQ(corsa.totale(), 0) << c.nome;
        // At ten steps a second, as elsewhere, the run with no lines ends on its first step and
        // the one with two lines of other units ends on its second.
        EXPECT_EQ(gioca(corsa), QStringList{"fine " + QString::number(c.passi / 10.0)}) << c.nome;
        EXPECT_EQ(corsa.fase(), Fase::Finita);
    }
    CorsaTappeto corsa({riga("T", 2, 1, "0:00:05:0", "00.05", "00.05", "0")});
    finoA(corsa, Fase::Recupero);
    // After Esci, buttons and steps change nothing: the label keeps what it showed, Start / Stop
    // stays off and the line stays the first.
    corsa.Esci();
    const QString visto = corsa.label1();
    corsa.StartStop();
    corsa.Skip();
    secondi(corsa, 10);
    EXPECT_EQ(corsa.fase(), Fase::Finita);
    EXPECT_EQ(corsa.label1(), visto);
    EXPECT_FALSE(corsa.startStopAbilitato());
    EXPECT_EQ(corsa.riga(), 0);
}
