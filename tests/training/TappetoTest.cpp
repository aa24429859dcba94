// The treadmill runner as a coach meets it: "Tappeto" in the linear viewer of a running programme
// opens it on the shown training, it shows the countdown, the instruction and the bars, its buttons
// act, and its closing leads to "Confermi l'allenamento ?". On its own it closes at the run's end
// and leaves no clock running whichever way it closes.
#include "Screenshot.h"
#include "ShowAllFixture.h"
#include "training/frmTappeto.h"

#include <QProgressBar>
#include <gtest/gtest.h>

namespace {

using Fase = CorsaTappeto::Fase;

void finoA(frmTappeto &t, Fase f)
{
    for (int i = 0; i < 100000 && t.corsa().fase() != f && t.isVisible(); ++i)
        t.Timer_Timer();
    ASSERT_EQ(t.corsa().fase(), f);
}

void secondi(frmTappeto &t, int s)
{
    for (int i = 0; i < s * 10; ++i)
        t.Timer_Timer();
}

} // namespace

TEST(Tappeto, TheViewersButtonRunsTheShownTrainingAndThenAsksToConfirmIt)
{
    ShowAllFixture fx;
    auto f = fx.apri(20);
    ASSERT_TRUE(f->cmdCarpet->isEnabled());
    bool aperto = false;
    ModalAnswerer tappeto([&](QWidget *modal) {
        auto &t = *static_cast<frmTappeto *>(modal);
        aperto = true;
        EXPECT_EQ(t.windowTitle(), "Korvex - Allenamento al Tappeto Rotolatore");
        EXPECT_EQ(t.parentWidget(), f.get());
        // Treadmill 2 × 10:30 at 9 km/h, then 4 × 3:36 at 16.7 km/h, then 1800 m in 9:00 at 12 km/h; the
        // crunches are not run. Recoveries and pauses as the grid shows them; the accelerations' seconds.
        EXPECT_EQ(t.Label6->text(), "1:00:58:0");
        EXPECT_EQ(t.pBarTot->maximum(), 3658);
        finoA(t, Fase::Sforzo);
        EXPECT_EQ(t.Label1->text(), "0:10:30:0");
        EXPECT_EQ(t.Label4->text(), "09.0");
        EXPECT_EQ(t.corsa().scritta(), "Corri a 9 Km/h ..");
        secondi(t, 65);
        EXPECT_EQ(t.Label1->text(), "0:09:25:0");
        EXPECT_EQ(t.pBar->maximum(), 630);
        EXPECT_EQ(t.pBar->value(), 65);
        EXPECT_EQ(t.pBarTot->value(), 9 + 65) << "the acceleration's seconds count in the whole run";
        EXPECT_FALSE(t.Command1[0]->isEnabled());
        EXPECT_EQ(t.Label2->text().size(), 12);
        saveScreenshot(&t, "frmTappeto-sforzo");
        finoA(t, Fase::Recupero);
        secondi(t, 5);
        EXPECT_EQ(t.Label1->text(), "0:01:55:0");
        EXPECT_EQ(t.Label4->text(), "150");
        EXPECT_EQ(t.pBar->value(), 0);
        EXPECT_TRUE(t.Command1[0]->isEnabled());
        saveScreenshot(&t, "frmTappeto-recupero");
        t.Command1[0]->click();
        secondi(t, 3);
        EXPECT_EQ(t.corsa().scritta(), ".. Pausa ..");
        EXPECT_EQ(t.Label1->text(), "0:01:55:0");
        t.Command1[1]->click();
        EXPECT_FALSE(t.Command1[0]->isEnabled());
        t.Timer_Timer();
        EXPECT_EQ(t.corsa().fase(), Fase::Accelerazione);
        EXPECT_EQ(t.corsa().scritta(), "Accelera a 16,70 Km/h ..");
        EXPECT_EQ(t.Label1->text(), "");
        secondi(t, 17);
        EXPECT_EQ(t.Label1->text(), "0:03:36:0");
        EXPECT_EQ(t.Label4->text(), "1000");
        EXPECT_EQ(t.corsa().scritta(), "Corri a 16,70 Km/h ..");
        t.Command1[2]->click();
        EXPECT_FALSE(t.isVisible());
        EXPECT_FALSE(t.Timer->isActive());
    }, "frmTappeto");
    QString domanda;
    ModalAnswerer conferma([&](QWidget *modal) {
        domanda = static_cast<frmMsgBox *>(modal)->lblMessage->text();
        QTest::keyClick(modal->focusWidget(), Qt::Key_Space); // "Sì"
    }, "frmMsgBox");
    f->cmdCarpet->click();
    EXPECT_TRUE(aperto);
    EXPECT_EQ(domanda, "Confermi l'allenamento ?");
    EXPECT_EQ(fx.state.db.scalar("SELECT UltimaSeduta FROM UltimaSeduta WHERE NumeroAllenamento = 20"),
              QString::number(f->allenamento()));
    EXPECT_TRUE(f->isVisible());
}

TEST(Tappeto, TheWindowClosesByItselfAtTheEndAndEveryClosingStopsItsClock)
{
    const std::vector<RigaTappeto> breve{{"T", 1, 1, "0:00:01:0", "", "", "0", "V8"}};
    {
        // Its own timer plays the run: a second of effort, then the window closes.
        frmTappeto t(breve);
        QElapsedTimer orologio;
        orologio.start();
        EXPECT_EQ(t.exec(), QDialog::Accepted);
        EXPECT_GE(orologio.elapsed(), 1000);
        EXPECT_TRUE(t.corsa().finita());
        EXPECT_FALSE(t.Timer->isActive());
    }
    {
        frmTappeto t(std::vector<RigaTappeto>{});
        t.show();
        t.Timer_Timer();
        EXPECT_FALSE(t.isVisible()) << "nothing to run";
    }
    const std::vector<RigaTappeto> lunga{{"T", 3, 1, "0:30:00:0", "02.00", "05.00", "12", "V12"}};
    for (int modo = 0; modo < 2; ++modo) {
        frmTappeto t(lunga);
        t.show();
        secondi(t, 30);
        ASSERT_EQ(t.corsa().fase(), Fase::Sforzo);
        if (modo == 0)
            t.Command1[2]->click();
        else
            QTest::keyClick(&t, Qt::Key_Escape);
        EXPECT_FALSE(t.isVisible()) << modo;
        EXPECT_FALSE(t.Timer->isActive()) << modo;
        EXPECT_TRUE(t.corsa().finita()) << modo;
    }
}

// The coach pauses and resumes the recoveries with Space on "Start / Stop" (or clicks it, then
// Space). While the button is grey (from the opening to the first recovery, and from each recovery's
// end to the next) Space and Enter do nothing to the run: the line being run is not abandoned. With
// each recovery the button takes the focus back, so Space pauses it; a coach who goes to "Skip" with
// Tab still abandons the line with Space.
TEST(Tappeto, SpaceAndEnterNeverAbandonTheLineWhileStartStopIsGrey)
{
    // Two repetitions with a 3-second recovery and a 4-second pause, then two more lines; each effort
    // after a second of acceleration.
    const std::vector<RigaTappeto> righe{{"M", 1, 2, "0:00:05:0", "00.03", "00.04", "1", "V1000"},
                                         {"M", 1, 1, "0:00:05:0", "00.03", "00.03", "1", "V500"},
                                         {"T", 1, 1, "0:00:05:0", "00.03", "00.03", "1", "V300"}};
    // As the window system delivers a key: to the control holding the focus, or to the window.
    const auto premi = [](frmTappeto &t, Qt::Key tasto) { QTest::keyClick(t.windowHandle(), tasto); };
    const Qt::Key grigio[] = {Qt::Key_Space, Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space};
    for (const bool mouse : {false, true}) {
        SCOPED_TRACE(mouse ? "a click on Start / Stop, then Space" : "Space twice");
        frmTappeto t(righe);
        t.show();
        t.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
        t.Timer->stop(); // the test plays the run's clock
        const auto sullaRiga = [&](int riga, int ripetizione, Fase fase, const char *quando) {
            EXPECT_EQ(t.corsa().riga(), riga) << quando;
            EXPECT_EQ(t.corsa().ripetizione(), ripetizione) << quando;
            EXPECT_EQ(t.corsa().fase(), fase) << quando;
        };

        ASSERT_FALSE(t.Command1[0]->isEnabled());
        t.Timer_Timer();
        for (Qt::Key k : grigio)
            premi(t, k);
        sullaRiga(0, 0, Fase::Accelerazione, "keys at the opening");

        finoA(t, Fase::Recupero);
        EXPECT_EQ(t.focusWidget(), t.Command1[0]) << "the first recovery gives the button the focus";
        if (mouse)
            QTest::mouseClick(t.Command1[0], Qt::LeftButton);
        else
            premi(t, Qt::Key_Space);
        sullaRiga(0, 1, Fase::Sospesa, "paused");
        premi(t, Qt::Key_Space);
        sullaRiga(0, 1, Fase::Recupero, "resumed");

        finoA(t, Fase::Accelerazione);
        ASSERT_FALSE(t.Command1[0]->isEnabled()) << "the recovery is over";
        for (Qt::Key k : grigio)
            premi(t, k);
        sullaRiga(0, 2, Fase::Accelerazione, "keys as the button greys");
        finoA(t, Fase::Sforzo);
        secondi(t, 2);
        for (Qt::Key k : grigio)
            premi(t, k);
        sullaRiga(0, 2, Fase::Sforzo, "keys during the effort");
        EXPECT_EQ(t.Label1->text(), "0:00:03:0") << "the effort counts down on";

        finoA(t, Fase::Pausa);
        EXPECT_EQ(t.focusWidget(), t.Command1[0]) << "the button takes the focus back";
        premi(t, Qt::Key_Space);
        sullaRiga(0, 2, Fase::Sospesa, "the pause paused");
        premi(t, Qt::Key_Space);
        sullaRiga(0, 2, Fase::Pausa, "the pause resumed");
        EXPECT_EQ(t.Label1->text(), "0:00:04:0");

        finoA(t, Fase::Sforzo);
        sullaRiga(1, 1, Fase::Sforzo, "the next line, whole");
        premi(t, Qt::Key_Space);
        premi(t, Qt::Key_Tab);
        ASSERT_EQ(t.focusWidget(), t.Command1[1]);
        premi(t, Qt::Key_Space);
        t.Timer_Timer();
        sullaRiga(2, 0, Fase::Accelerazione, "Skip reached by Tab");
    }
}
