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
