// A job of the training computation: the equipment list read once for the job and again after a
// switch of database, the line formulas of the job taken apart once yet read as they stand, and a
// formula drawing random numbers drawing as many as ever.
#include "DbFixture.h"
#include "EspansoFixture.h"
#include "calc/CalcolaSeduta.h"
#include "calc/ComputationJob.h"
#include "data/De01.h"

using namespace modKorlib;

namespace {

class ComputationJobTest : public EspansoTest
{
protected:
    void SetUp() override
    {
        EspansoTest::SetUp();
        ASSERT_TRUE(first.exec("INSERT INTO TabAttrezzi(AtNum, AtDescrizione, AtMnemo) VALUES ('1', 'Panca', 'BIL')"));
        ASSERT_TRUE(second.exec("INSERT INTO TabAttrezzi(AtNum, AtDescrizione, AtMnemo) VALUES "
                                "('1', 'Manubri', 'MAN'), ('2', 'Bilanciere olimpico', 'BIL')"));
        catalogue.Cn01()->Open(first.path());
        seduta({{.caricoMax = 50, .dc = 2, .r1 = 10, .serie = 3, .desMod = "BIL", .recupero = "1.30"}});
    }
    void TearDown() override
    {
        catalogue.Cn01()->Close();
        EspansoTest::TearDown();
    }

    // Training 1 computed as the sheets ask it, without a list.
    QString modality()
    {
        CalcolaSeduta(1, 1, 1, 1);
        return AllenamentoEspanso.AttrezzoCalcolato[1];
    }

    TempDatabase first;
    TempDatabase second;
    De01 catalogue;
};

TEST_F(ComputationJobTest, TheListIsReadOnceForTheJobAndAfreshAfterASwitchOfDatabase)
{
    {
        ComputationJob job(catalogue);
        EXPECT_EQ(ComputationJob::current(), &job);
        EXPECT_EQ(modality(), "Panca");
        ASSERT_TRUE(first.exec("UPDATE TabAttrezzi SET AtDescrizione = 'Panca piana'"));
        EXPECT_EQ(modality(), "Panca") << "the list the job read";

        catalogue.Cn01()->Close();
        catalogue.Cn01()->Open(second.path());
        EXPECT_EQ(modality(), "Bilanciere olimpico") << "the new database's list, not the job's stale one";
        EXPECT_EQ(AllenamentoEspanso.PosizioneCalcolata[1], 2);

        catalogue.Cn01()->Close();
        catalogue.Cn01()->Open(first.path());
        EXPECT_EQ(modality(), "Panca piana") << "back on the first file, read again";
    }
    EXPECT_EQ(ComputationJob::current(), nullptr);
    ComputationJob next(catalogue);
    EXPECT_EQ(modality(), "Panca piana");
}

TEST_F(ComputationJobTest, AJobUsesTheFormulasAsTheyStandAtEachTraining)
{
    ComputationJob job(catalogue);
    const struct
    {
        QString quantita, intensita;
        double totaleQuantita, totaleIntensita;
    } cases[] = {
        {"GC(0)*GR(0)*GS(0)/100", "GT(0)/60", 30, 3.75},
        {"GS(0)", "GR(0)", 3, 10},
        {"GC(0)*GR(0)*GS(0)/100", "GT(0)/60", 30, 3.75},
        {"GS(0)+", "1/0", 3, 0},
        {"", "(2", 0, 0},
    };
    // 3 series of 10 at 100%: 45 s of lifting and two recoveries of 90 s.
    for (const auto &c : cases) {
        sFormulaQta = c.quantita;
        sFormulaInt = c.intensita;
        CalcolaSeduta(1, 1, 1, 1);
        EXPECT_DOUBLE_EQ(AllenamentoEspanso.TotaleQuantita, c.totaleQuantita) << c.quantita.toStdString();
        EXPECT_DOUBLE_EQ(AllenamentoEspanso.TotaleIntensita, c.totaleIntensita) << c.intensita.toStdString();
    }
}

TEST_F(ComputationJobTest, AFormulaDrawingRandomNumbersIsReadTwiceAsEver)
{
    ComputationJob job(catalogue);
    int draws = 0;
    job.evaluator().setRandomSource([&draws](double) { return ++draws; });
    sFormulaQta = "RND(1)";
    sFormulaInt = "GS(0)";
    CalcolaSeduta(1, 1, 1, 1);
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(AllenamentoEspanso.TotaleQuantita, 2) << "the second reading's number";
    CalcolaSeduta(1, 1, 1, 1);
    EXPECT_EQ(draws, 4);
}

} // namespace
