// The print job entry over the sample database: header, athlete and periodisation read, the
// whole-cycle options, the choice of the pyramidal or the normal pair, the line formulas, and one
// message for a refused or failed job with nothing left open.
#include "ModalAnswerer.h"
#include "ProgramState.h"
#include "SchedaFixture.h"
#include "calc/modKorlib.h"
#include "core/frmMsgBox.h"
#include "output/FormuleAllenamento.h"
#include "output/StampaAllenamento.h"

#include <QLabel>
#include <QTest>

namespace sheets {
namespace {

// EntryTest runs the whole entry over the sample database of ProgramState. The two preparation
// hooks record each call and build the workout the job then prints.
class EntryTest : public SchedaTest
{
protected:
    void SetUp() override
    {
        SchedaTest::SetUp();
        // The pictures path points to the sample's Immagini folder, which the viewer test relies
        // on being empty.
        modStd::sImgPath = state.folder("Immagini");
        auto &calc = modStampa::CalcoloScheda();
        calc.PreparaStampa = [this](qint32 numero, qint16 tutto) {
            preparati << QStringLiteral("lineare %1 %2").arg(numero).arg(tutto);
            modKorlib::AllenamentoEspanso.NumSedute = 1;
            workout(0, 3);
            // The quantity formula is captured at preparation time, which proves it was translated
            // before the computation.
            formulaAlCalcolo = modKorlib::sFormulaQta;
        };
        calc.PreparaStampaPiramidale = [this](qint32 numero) {
            preparati << QStringLiteral("piramidale %1").arg(numero);
            workout(0, 2);
        };
    }

    bool exec(const QString &sql) { return state.db.exec(sql); }
    // The name the job was given: a sheet written to a file is named after it.
    QString lavoro()
    {
        const auto begun = device().ops(Kind::Begin);
        // When the count is not exactly one job, the result names the count so the mismatch shows
        // in the failure.
        return begun.size() == 1 ? begun.front().text : QString("%1 jobs").arg(begun.size());
    }
    void header(int numero, const QString &atleta, const QString &periodo)
    {
        // The row carries the chart number, the athlete code and the periodisation code. An insert
        // failure reports the database error.
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO TestataAllenamenti VALUES (%1, '%2', '02', '2026-02-01', "
                                        "'00002', '1', '%3', 'N', 0, 'Prova', '2026-02-01')")
                             .arg(numero)
                             .arg(atleta, periodo)))
            << state.db.lastError().toStdString();
    }
    // Runs the job and answers its message, if one comes; returns the message ("" when none).
    QString stampa(qint32 numero, qint16 tutto)
    {
        QString seen;
        // The answerer reads the message label and presses Space on the focused widget. Without
        // it, the job's modal message would block the test.
        ModalAnswerer answer([&](QWidget *modal) {
            seen = static_cast<frmMsgBox *>(modal)->lblMessage->text();
            QTest::keyClick(modal->focusWidget(), Qt::Key_Space);
        }, "frmMsgBox", 3000);
        modStampa::StampaAllenamento(numero, tutto);
        return seen;
    }

    ProgramState state;
    QStringList preparati;
    QString formulaAlCalcolo;
};

TEST_F(EntryTest, WholeCycleOfALinearProgrammePrintsEveryTrainingWithoutLegend)
{
    modStampa::bStampaLegenda = true;
    modStampa::bStampaFincature = true;
    ASSERT_TRUE(exec("UPDATE Formule SET FQta = 'C*R*S', FInt = 'C+I' WHERE Id = '01'"));
    // The whole cycle (-1) resets the range to 1 to 12 and turns the legend off. Twelve trainings
    // two to a page give six pages, hence five breaks.
    EXPECT_EQ(stampa(1, -1), "");

    EXPECT_EQ(modStd::sAtletaStampa, "Rossi Marco");
    EXPECT_EQ(modKorlib::AllenamentoEspanso.CodicePeriodizzazione, 4);
    EXPECT_EQ(modStampa::iDaSeduta, 1);
    EXPECT_EQ(modStampa::iASeduta, 12);
    EXPECT_FALSE(modStampa::bStampaLegenda);
    EXPECT_TRUE(modStampa::bStampaFincature); // the ruling stays as the last dialog left it
    EXPECT_EQ(preparati, QStringList{"lineare 1 -1"});
    // The line formulas come from set "01", translated, before the computation.
    EXPECT_EQ(formulaAlCalcolo, "gC(0)*gR(0)*gS(0)");
    EXPECT_EQ(modKorlib::sFormulaInt, "gC(0)+gI(0)");
    ASSERT_EQ(calcoli.size(), 12u);
    EXPECT_EQ(calcoli.back().n, 12);
    EXPECT_NE(trova("Allenamento N° 12 - Sig: Rossi Marco"), nullptr);
    EXPECT_EQ(lavoro(), "Scheda allenamento Rossi Marco 01");
    EXPECT_EQ(conta(Kind::NewPage), 5);
    EXPECT_EQ(conta(Kind::End), 1);
    EXPECT_EQ(conta(Kind::Image), 0);
}

TEST_F(EntryTest, WithoutFormulaSetTheDefaultLineFormulasAreUsed)
{
    // A stale formula must be replaced by the defaults when set "01" is missing.
    modKorlib::sFormulaQta = QStringLiteral("left by an earlier chart");
    ASSERT_TRUE(exec("DELETE FROM Formule"));
    EXPECT_EQ(stampa(1, -1), "");
    EXPECT_EQ(formulaAlCalcolo, "gC(0)*gR(0)*gS(0)");
    EXPECT_EQ(modKorlib::sFormulaInt, "(gC(0) ^ 2) * (( gR(0) / 2) ^ 0.5) + gS(0) * 2");
}

TEST_F(EntryTest, ViewerJobKeepsTheCallersRangeAndOptionsAndPrintsEmptyFramesForMissingPictures)
{
    modStampa::iDaSeduta = 2;
    modStampa::iASeduta = 3;
    modStampa::bStampaLegenda = true;
    // The viewer value 0 keeps the caller's range and legend. The pages are the legend, the plate
    // and one page for trainings 2 and 3, hence two breaks.
    EXPECT_EQ(stampa(1, 0), "");
    EXPECT_EQ(modStampa::iDaSeduta, 2);
    EXPECT_EQ(modStampa::iASeduta, 3);
    EXPECT_TRUE(modStampa::bStampaLegenda);
    EXPECT_EQ(preparati, QStringList{"lineare 1 0"});
    ASSERT_EQ(calcoli.size(), 2u);
    EXPECT_EQ(calcoli[0].n, 2);
    // The pictures folder is empty: three frames on the legend page and one for the plate.
    EXPECT_EQ(conta(Kind::Image), 0);
    EXPECT_EQ(conta(Kind::Box), 4);
    EXPECT_EQ(conta(Kind::NewPage), 2);
    EXPECT_EQ(conta(Kind::End), 1);
}

TEST_F(EntryTest, MissingHeaderOrPeriodisationPrintsNothingSilently)
{
    modStd::sAtletaStampa = QStringLiteral("prima");
    // An absent chart leaves the previous athlete name untouched.
    EXPECT_EQ(stampa(999, -1), "");
    EXPECT_EQ(modStd::sAtletaStampa, "prima");
    header(2, "00001", "00077");
    // The athlete is read before the periodisation. An unknown periodisation then stops the job
    // without a message, preparation or drawing.
    EXPECT_EQ(stampa(2, -1), "");
    EXPECT_EQ(modStd::sAtletaStampa, "Rossi Marco");
    EXPECT_TRUE(preparati.isEmpty());
    EXPECT_TRUE(device().ops().empty());
}

TEST_F(EntryTest, AMissingAthletePrintsSigAlone)
{
    // An unknown athlete leaves the name empty, so both the title and the job name drop it.
    header(3, "00099", "00004");
    modStampa::iDaSeduta = 1;
    modStampa::iASeduta = 1;
    EXPECT_EQ(stampa(3, 0), "");
    EXPECT_EQ(modStd::sAtletaStampa, "");
    EXPECT_NE(trova("Allenamento N° 1 - Sig: "), nullptr);
    EXPECT_EQ(lavoro(), "Scheda allenamento 02");
}

TEST_F(EntryTest, PeriodisationCodeFourteenTakesThePyramidalPair)
{
    // Code 14 selects the pyramidal preparation and sheet, turns the legend off, and runs no
    // training computation.
    header(4, "00002", "00014");
    modStampa::bStampaLegenda = true;
    EXPECT_EQ(stampa(4, -1), "");
    EXPECT_EQ(preparati, QStringList{"piramidale 4"});
    EXPECT_FALSE(modStampa::bStampaLegenda);
    EXPECT_NE(trova("Allenamento Piramidale - Bianchi Giulia"), nullptr);
    EXPECT_NE(trova("Pg. 2"), nullptr);
    EXPECT_EQ(lavoro(), "Scheda allenamento Bianchi Giulia 02");
    EXPECT_TRUE(calcoli.empty());
}

TEST_F(EntryTest, APeriodisationTheListCannotFindEndsTheJobWithAMessage)
{
    // A description that reads back as a blank finds no row of the list by description.
    ASSERT_TRUE(exec("INSERT INTO TabVarie VALUES ('003', '00050', NULL, 5.0)"));
    header(5, "00001", "00050");
    const QString message = stampa(5, -1);
    EXPECT_TRUE(message.contains("periodizzazione")) << message.toStdString();
    EXPECT_TRUE(preparati.isEmpty());
    EXPECT_TRUE(device().ops().empty());
}

TEST_F(EntryTest, RefusedRangeAndFailedJobsShowOneMessageAndLeaveNothingOpen)
{
    // Each of the three failures must end with one message and no open document. The first is a
    // range refused before printing, quoted in the message.
    modStampa::iDaSeduta = 0;
    modStampa::iASeduta = 3;
    QString message = stampa(1, 0);
    EXPECT_TRUE(message.contains("da 0 a 3")) << message.toStdString();
    EXPECT_TRUE(device().ops().empty());

    modKorlib::AllenamentoEspanso.AllenamentoCorrente = 6;
    // The second is a printer failure midway, which aborts the document and restores the current
    // training.
    device().failAt(Kind::Text, 30);
    message = stampa(1, -1);
    EXPECT_TRUE(message.contains("La stampa dell'allenamento non è riuscita.")) << message.toStdString();
    EXPECT_TRUE(message.contains("Errore della stampante di prova")) << message.toStdString();
    EXPECT_EQ(device().ops().back().kind, Kind::Abort);
    EXPECT_FALSE(printer().DocumentOpen());
    EXPECT_EQ(modKorlib::AllenamentoEspanso.AllenamentoCorrente, 6);

    // Without the computation the job is refused before it begins.
    device().clear();
    modStampa::CalcoloScheda().CalcolaSeduta = nullptr;
    message = stampa(1, -1);
    EXPECT_TRUE(message.contains("CalcolaSeduta")) << message.toStdString();
    EXPECT_TRUE(device().ops().empty());
}

TEST(TraduciFormulaTest, CapitalLettersBecomeEvaluatorVariables)
{
    // A capital letter becomes gX(0) only when neither neighbour is a letter. Lowercase letters,
    // words such as SQR and letters already inside gR(0) stay as they are, and an empty formula
    // stays empty.
    const struct { const char *in, *out; } cases[] = {
        {"C*R*S", "gC(0)*gR(0)*gS(0)"}, {"T+T", "gT(0)+gT(0)"}, {"Q/I", "gQ(0)/gI(0)"},
        {"c*r + 2", "c*r + 2"}, {"GC(0)", "GC(0)"}, {"gR(0)*S", "gR(0)*gS(0)"},
        {"SQR(C)+INT(Q)", "SQR(gC(0))+INT(gQ(0))"}, {"2C-(T)", "2gC(0)-(gT(0))"}, {"", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(modStampa::TraduciFormula(c.in), c.out) << c.in;
}

} // namespace
} // namespace sheets
