// F5 on a heart-rate row of the workout grid proposes the athlete's theoretical maximum heart rate,
// and nothing for an athlete without a birth date, as the header's caption shows none.
#include "GridFixture.h"

#include <QDate>

TEST(GrigliaAllenamento, F5ProposesNoHeartRateWithoutABirthDate)
{
    GridFixture e;
    const int anno = QDate::currentDate().year();
    ASSERT_TRUE(e.state.db.exec("UPDATE Anagrafica SET DataNascita = NULL WHERE CodiceSoggetto = '00002';"));
    struct Case { const char *athlete; const char *typed; QString shown; };
    const Case cases[] = {
        {"00002", "", ""},        // the birth date is missing: nothing is proposed
        {"00002", "150", "150"},  // and a load already typed stays
        {"00001", "", QString::number(220 - (anno - 1991))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.athlete) + " " + c.typed);
        e.w->ssCmb[0]->setValue(c.athlete);
        e.setRow(0, 1, 1, "FC", c.typed);
        e.focusCell(1, 10);
        MessageAnswers none; // a box fails the test with its text
        e.key(Qt::Key_F5);
        e.activate();
        EXPECT_EQ(e.cell(1, 10)->Text(), c.shown) << c.athlete << " " << c.typed;
    }
}
