// The treadmill runner on the sample running programme as a coach first tries it: the treadmill line
// accelerates to its quality's speed, runs, and walks its recovery and its pause.
#include "ShowAllFixture.h"
#include "training/CorsaTappeto.h"

#include <gtest/gtest.h>

TEST(SampleData, TheTreadmillLineAcceleratesRunsAndWalks)
{
    ShowAllFixture fx;
    auto f = fx.apri(20);
    ASSERT_TRUE(f->cmdCarpet->isEnabled());
    CorsaTappeto corsa(CorsaTappeto::RigheAllenamento());
    using Fase = CorsaTappeto::Fase;
    struct Passo { Fase fase; int secondi; QString scritta, label1, label4; };
    // Two series of one repetition: 70 % of 15 minutes at the quality's 9 km/h, the recovery and the
    // pause walked at 4.5 km/h (2 minutes, 150 m).
    const Passo attesi[] = {
        {Fase::Accelerazione, 0, "Accelera a 9 Km/h ..", "", ""},
        {Fase::Sforzo, 9, "Corri a 9 Km/h ..", "0:10:30:0", "09.0"},
        {Fase::Recupero, 639, "Cammina a 4,5 Km/h", "0:10:30:0", "150"},
        {Fase::Accelerazione, 759, "Accelera a 9 Km/h ..", "", ""},
        {Fase::Sforzo, 768, "Corri a 9 Km/h ..", "0:10:30:0", "09.0"},
        {Fase::Pausa, 1398, "Cammina a 4,5 Km/h", "0:10:30:0", "150"},
    };
    int passi = 0;
    for (const Passo &a : attesi) {
        while (passi < 20000 && corsa.fase() != a.fase) {
            corsa.avanza();
            ++passi;
        }
        SCOPED_TRACE(a.secondi);
        ASSERT_EQ(corsa.fase(), a.fase);
        EXPECT_EQ(corsa.riga(), 0) << "still the treadmill line";
        EXPECT_EQ(passi * CorsaTappeto::kPassoMs / 1000, a.secondi);
        EXPECT_EQ(corsa.scritta(), a.scritta);
        if (a.fase != Fase::Recupero && a.fase != Fase::Pausa) {
            EXPECT_EQ(corsa.label1(), a.label1) << "the effort's load, before its countdown";
        }
        EXPECT_EQ(corsa.label4(), a.label4);
        corsa.avanza(); // the phase's first step
        ++passi;
    }
}
