// The linear viewer on running programmes and around the computation: the running figures, the load
// texts of time lines, the period series, a computation that fails, the confirmation after a run.
#include "Screenshot.h"
#include "Settle.h"
#include "ShowAllFixture.h"
#include "base/modStd.h"
#include "calc/StatoVisione.h"
#include "calc/VisioneLineare.h"
#include "forms/PictureBox.h"
#include "training/frmGetSeduta.h"

#include "kxTBox.h"

#include <QProcess>
#include <QProgressBar>
#include <gtest/gtest.h>

using modKorlib::AllenamentoEspanso;

TEST(ShowAllCorsa, TheSampleRunningProgrammeShowsItsRunningFigures)
{
    ShowAllFixture fx;
    // The treadmill line shows the picture of its equipment.
    ASSERT_EQ(QProcess::execute(LUMARO_PICTURES_TOOL, {modStd::sImgPath, "TAPIS.jpg"}), 0);
    auto f = fx.apri(20);
    settle();
    saveScreenshot(f.get(), "frmShowAll-corsa");
    EXPECT_FALSE(f->Image1->isHidden());
    EXPECT_TRUE(f->corsa());
    for (QLabel *l : f->lblKCal)
        EXPECT_FALSE(l->isHidden());
    EXPECT_EQ(f->lblKCal[0]->text(), "kCal");
    // Reviewed by hand: 15 minutes of treadmill at 70 % (9 km/h), four 1000 m repeats at 90 % of 4 minutes,
    // 3000 m at 60 % on the treadmill as a distance line at 5'00'' a kilometre (1800 m in 9 minutes at
    // 12 km/h), abdominals. The metres are the repeats' 4000 and the distance line's 1800.
    EXPECT_EQ(ShowAllFixture::righe(*f),
              QStringList({"99|Corsa su tapis roulant|TAPIS|V09.0||T|0:10:30:0|1|02.00|9|2|02.00|S08",
                           "110|Corsa in pista|PISTA|m1000|3'36'' km|T|0:03:36:0|1|03.00|16,7|4|02.00|S08",
                           "99|Corsa su tapis roulant|TAPIS|m1800|5.00|T|0:09:00|1|00.00|12,0|1|00.00|S08",
                           "10|Crunch addominale|CORPO|Esecuzione||UN|15,0|15|00.45|M|3|01.00|S07"}));
    EXPECT_EQ(AllenamentoEspanso.TestoCarico[3], "0:09:00");
    EXPECT_EQ(ShowAllFixture::totali(*f), QStringList({"0,0 ", "5.800,0 ", "1:00:54 "}));
    // Kilocalories are kilometres times the body weight (78.5 kg), fat a ninth of them, the oxygen
    // uptake 4 per kilometre shown over the running hours: 5.8 km in 14.4 + 9 minutes.
    EXPECT_EQ(f->lblKCal[1]->text(), "520,69");
    EXPECT_EQ(f->lblKCal[3]->text(), "57,85");
    EXPECT_EQ(f->lblKCal[5]->text(), "59,49");
}

TEST(ShowAllCorsa, ADistanceTheCoachAddsCountsItsMetresWhereverItStands)
{
    // The coach's own rows, numbered after the grips (the sample archive ends at 53) or among the
    // equipment, and the track repeats of the sample running programme run over them. A row is a
    // distance by its description, whatever its mnemonic: then the repeats count its metres and run
    // (their pace and speed shown, their running minutes in the oxygen uptake); else they count no
    // metres, keep the quality's speed code, and only the treadmill's 1800 m in 9 minutes are left.
    struct Case
    {
        const char *nome;
        const char *riga; // number, description and mnemonic of the row added, "" for none
        const char *modalita;
        QString metri, vo2;
        QString pista; // the repeats' modality, pace and speed cells
    };
    const Case cases[] = {
        {"the sample distance", "", "041#m1000", "5.800,0 ", "59,49", "m1000|3'36'' km|16,7"},
        {"after the grips", "('60', 'm1200', 'm1200')", "060#m1200", "6.600,0 ", "67,69", "m1200|3'00'' km|20,0"},
        {"among the equipment, before the sample distances", "('15', 'm450', 'm450')", "015#m450", "3.600,0 ",
         "36,92", "m450|8'00'' km|7,50"},
        {"described m1200 under a mnemonic of the coach's", "('60', 'm1200', 'PISTA12')", "060#PISTA12", "6.600,0 ",
         "67,69", "m1200|3'00'' km|20,0"},
        {"a mnemonic m1200 of a row described otherwise", "('60', 'PISTA12', 'm1200')", "060#m1200", "1.800,0 ",
         "48,00", "PISTA12||9"},
        {"negative metres", "('60', 'm-400', 'm-400')", "060#m-400", "1.800,0 ", "48,00", "m-400||9"},
        {"no metres", "('60', 'm0', 'm0')", "060#m0", "1.800,0 ", "48,00", "m0||9"},
        {"letters after the m", "('60', 'mabc', 'mabc')", "060#mabc", "1.800,0 ", "48,00", "mabc||9"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nome);
        ShowAllFixture fx;
        if (*c.riga) {
            ASSERT_TRUE(fx.exec(QStringLiteral("INSERT INTO TabAttrezzi(AtNum, AtDescrizione, AtMnemo) VALUES %1")
                                    .arg(QLatin1String(c.riga))));
        }
        ASSERT_TRUE(fx.exec(QStringLiteral("UPDATE DettaglioAllenamenti SET Esercizi = replace(Esercizi,"
                                           " '#041#m1000#', '#%1#') WHERE NumeroAllenamento = 20")
                                .arg(QLatin1String(c.modalita))))
            << fx.state.db.lastError().toStdString();
        auto f = fx.apri(20);
        const QStringList righe = ShowAllFixture::righe(*f);
        ASSERT_EQ(righe.size(), 4);
        EXPECT_EQ(righe[1].section('|', 3, 4) + '|' + righe[1].section('|', 9, 9), c.pista);
        EXPECT_EQ(ShowAllFixture::totali(*f)[1], c.metri);
        EXPECT_EQ(f->lblKCal[5]->text(), c.vo2);
    }
}

TEST(ShowAllCorsa, ARunOverADistanceShowsTheRunningFiguresWhateverTheDistancesMnemonic)
{
    // A programme of one treadmill run in metres, no time line: it is a running programme (the
    // kilocalorie figures shown, the treadmill runner at hand) when its modality's row is a distance.
    struct Case
    {
        const char *nome;
        const char *modalita;
        bool corsa;
    };
    const Case cases[] = {
        {"a sample distance", "041#m1000", true},
        {"described m1200 under a mnemonic of the coach's", "060#PISTA12", true},
        {"a mnemonic m1200 of a row described otherwise", "061#m1200", false},
        {"negative metres", "062#m-400", false},
        {"no metres", "063#m0", false},
        {"letters after the m", "064#mabc", false},
        {"no distance", "020#LIBERA", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nome);
        ShowAllFixture fx;
        ProgrammaFixture::aggiungiModalitaDelCoach(fx.state.db);
        ProgrammaFixture::salvaProgrammaDiCorsa(
            fx.state.db, 22,
            {QStringLiteral("099#Corsa su tapis roulant#006#TAPIS#%1#000#5.00#MT#003000#009#FLENTO#^")
                 .arg(QLatin1String(c.modalita))});
        auto f = fx.apri(22);
        ASSERT_EQ(ShowAllFixture::righe(*f).size(), 1);
        EXPECT_EQ(f->corsa(), c.corsa);
        for (QLabel *l : f->lblKCal)
            EXPECT_EQ(l->isVisible(), c.corsa);
        EXPECT_EQ(f->cmdCarpet->isEnabled(), c.corsa);
        EXPECT_EQ(ShowAllFixture::totali(*f)[1], "1.800,0 ");
    }
}

// A falling "tM" line over a distance is balanced by the metres of its own modality row, never by
// what the viewer computed before: the programme opened again, or after another whose line 1 runs
// over no distance, shows the same series. Two repetitions over 1000 m reach the workout's minimum
// of 8000 with 4 base series; five over 1000 m come within the maximum of 12000 with 2.
TEST(ShowAllCorsa, AFallingDistanceTimeLineIsBalancedAlikeWhateverWasOpenedBefore)
{
    ShowAllFixture fx;
    ASSERT_TRUE(fx.exec("INSERT INTO TabUnitaMisura VALUES ('tM', 'Tempo su distanza', 5.0, '#.##.##.#');"
                        "INSERT INTO TabQualita (Q_NUMB, Q_NAME, Q_MNEM, Q_UM, Q_PAUS, Q_CORC1, Q_CORC2, Q_CORR1,"
                        " Q_CORR2, Q_CORSE, Q_CORVE, Q_CORRE) VALUES ('13', 'Ripetute a scalare', 'RSCAL', 'tM',"
                        " '02.00', 100, 90, 2, 1, 3, '9', '02.00')"))
        << fx.state.db.lastError().toStdString();
    ProgrammaFixture::salvaProgrammaDiCorsa(fx.state.db, 30,
                                            {"110#Corsa in pista#008#PISTA#041#m1000#000##tM#004000#013#RSCAL#^"});
    ASSERT_TRUE(fx.exec("UPDATE DettaglioAllenamenti SET CaricoMinimo = 8000, CaricoMassimo = 12000 "
                        "WHERE NumeroAllenamento = 30"));
    struct Serie
    {
        qint16 base, massime;
        float incremento;
        QStringList righe;
        bool operator==(const Serie &) const = default;
    };
    const auto apri = [&fx](qint32 numero) {
        auto f = fx.apri(numero);
        settle();
        const auto &a = AllenamentoEspanso;
        return Serie{a.SerieBase[1], a.SerieMassime[1], a.IncrementoSerie[1], ShowAllFixture::righe(*f)};
    };
    const Serie prima = apri(30);
    EXPECT_EQ(prima.base, 4);
    EXPECT_EQ(prima.massime, 2);
    ASSERT_EQ(prima.righe.size(), 1);
    EXPECT_EQ(prima.righe[0].section('|', 10, 10), "4") << prima.righe[0].toStdString();
    EXPECT_TRUE(apri(30) == prima) << "opened again";
    apri(20);
    EXPECT_TRUE(apri(30) == prima) << "after the sample running programme";
}

TEST(ShowAllCorsa, TimeLoadsKeepOneTenthDigitWithinTheColumn)
{
    // Time lines rounded to 0.05 s: 1.02.05.4 at 100 %, and 0.01.59.9 at 50 % (59.95 s, whose tenths
    // round to a whole second that is carried into the seconds).
    ShowAllFixture fx;
    ASSERT_TRUE(fx.exec("UPDATE TabUnitaMisura SET ARROTONDAMENTO = 0.05 WHERE CODUM = 'T';"
                        "UPDATE TabQualita SET Q_CORC1 = 0, Q_CORC2 = 0, Q_CORR1 = 1, Q_CORR2 = 0, Q_CORSE = 1"
                        " WHERE Q_NUMB = '8';"
                        "UPDATE TabQualita SET Q_CORC1 = 50, Q_CORC2 = 50, Q_CORR1 = 1, Q_CORR2 = 0, Q_CORSE = 1"
                        " WHERE Q_NUMB = '7';"
                        "INSERT INTO TestataAllenamenti SELECT 30, CodiceSoggetto, '03', DataAllenamento, Qualifica,"
                        " Ciclicita, Periodizzazione, Stampato, 0, UserName, DataMod FROM TestataAllenamenti"
                        " WHERE NumeroAllenamento = 20;"
                        "INSERT INTO DettaglioAllenamenti VALUES (30, '0', '00003', '00001', 0, 0, 0, 10,"
                        " '012#Piegamenti sulle braccia#009#CORPO#020#LIBERA#000##T#102054#008#RAERO#^'"
                        " || '012#Piegamenti sulle braccia#009#CORPO#020#LIBERA#000##T#001599#007#PAERO#^'"
                        " || replace(hex(zeroblob(18)), '00', '############^'), 'Prova', '2026-01-19')"))
        << fx.state.db.lastError().toStdString();
    auto f = fx.apri(30);
    const QStringList righe = ShowAllFixture::righe(*f);
    ASSERT_EQ(righe.size(), 2);
    EXPECT_EQ(righe[0].section('|', 6, 6), "1:02:05:4");
    EXPECT_EQ(righe[1].section('|', 6, 6), "0:01:00:0");
    EXPECT_EQ(AllenamentoEspanso.TestoCarico[1], "1:02:05:4");
    EXPECT_EQ(AllenamentoEspanso.TestoCarico[2], "0:01:00:0");
}

TEST(ShowAllCorsa, PeriodSeriesAreWholePercentagesOfEachMaximumAndTheViewerStaysOnItsTraining)
{
    ShowAllFixture fx(true);
    ASSERT_TRUE(fx.exec("INSERT INTO UltimaSeduta VALUES (116, 5)")); // "4 microcicli": resumes at 5
    auto f = fx.apri(116);
    ASSERT_EQ(f->allenamento(), 5);
    const QStringList righe = ShowAllFixture::righe(*f);
    StatoVisione::dGraficoCarico.fill(-1);
    StatoVisione::dGraficoMetri.fill(-1);
    StatoVisione::dGraficoTempo.fill(-1);
    EXPECT_TRUE(f->SeriePeriodo());
    // Totals of trainings 1 to 12 in tests/calc/golden/programmi.txt: load peaks at 3100 (7), metres at
    // 5600 (9), time at 33.3 minutes (8); times are cut to tenths before the percentage.
    const std::vector<double> carico{80, 0, 0, 89, 0, 0, 100, 0, 0, 75, 0, 0};
    const std::vector<double> metri{0, 17, 85, 0, 17, 92, 0, 17, 100, 0, 16, 80};
    const std::vector<double> tempo{48, 87, 69, 48, 93, 76, 48, 100, 84, 33, 98, 69};
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(StatoVisione::dGraficoCarico[i], carico[i - 1]) << i;
        EXPECT_EQ(StatoVisione::dGraficoMetri[i], metri[i - 1]) << i;
        EXPECT_EQ(StatoVisione::dGraficoTempo[i], tempo[i - 1]) << i;
    }
    EXPECT_EQ(StatoVisione::dGraficoCarico[13], -1) << "beyond the cycle nothing is written";
    EXPECT_EQ(f->allenamento(), 5);
    EXPECT_EQ(AllenamentoEspanso.AllenamentoCorrente, 5);
    EXPECT_EQ(ShowAllFixture::righe(*f), righe);
    EXPECT_TRUE(f->pbPeriod->isHidden());
}

TEST(ShowAllCorsa, ASeriesWithoutValuesHoldsZeros)
{
    ShowAllFixture fx(true);
    auto f = fx.apri(101);
    StatoVisione::dGraficoMetri.fill(-1);
    EXPECT_TRUE(f->SeriePeriodo());
    for (int i = 1; i <= 36; ++i)
        EXPECT_EQ(StatoVisione::dGraficoMetri[i], 0) << i;
    EXPECT_EQ(StatoVisione::dGraficoCarico[36], 100);
}

TEST(ShowAllCorsa, AFailingComputationKeepsTheViewerOnTheLastGoodTraining)
{
    ShowAllFixture fx(true);
    auto f = fx.apri(116);
    const QStringList righe = ShowAllFixture::righe(*f);
    // Line 1's series at the second micro-cycle pass the 16-bit range.
    AllenamentoEspanso.SerieBase[1] = 32767;
    AllenamentoEspanso.IncrementoSerie[1] = 10;
    QString visto;
    ModalAnswerer messaggio([&](QWidget *modal) {
        visto = static_cast<frmMsgBox *>(modal)->lblMessage->text();
        QTest::keyClick(modal->focusWidget(), Qt::Key_Space);
    }, "frmMsgBox");
    ModalAnswerer prompt([](QWidget *modal) {
        QWidget *campo = static_cast<frmGetSeduta *>(modal)->kxTBox1->focusWidget();
        QTest::keyClicks(campo, "4");
        QTest::keyClick(campo, Qt::Key_Return);
    }, "frmGetSeduta");
    f->Command1[1]->click();
    EXPECT_EQ(visto, "Impossibile calcolare l'allenamento 4: Overflow");
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->allenamento(), 1);
    EXPECT_EQ(AllenamentoEspanso.AllenamentoCorrente, 1);
    EXPECT_EQ(ShowAllFixture::righe(*f), righe);
    EXPECT_TRUE(f->windowTitle().contains("N° 1/ 12"));
    // The period series stops at the same training and the viewer comes back on its own.
    visto.clear();
    ModalAnswerer ancora([&](QWidget *modal) {
        visto = static_cast<frmMsgBox *>(modal)->lblMessage->text();
        QTest::keyClick(modal->focusWidget(), Qt::Key_Space);
    }, "frmMsgBox");
    EXPECT_FALSE(f->SeriePeriodo());
    EXPECT_EQ(visto, "Impossibile calcolare l'allenamento 4: Overflow");
    EXPECT_EQ(f->allenamento(), 1);
    // Training 1 shown again, computed from the (altered) expanded training.
    const QStringList dopo = ShowAllFixture::righe(*f);
    ASSERT_EQ(dopo.size(), 2);
    EXPECT_EQ(dopo[0].section('|', 10, 10), "32767");
    EXPECT_EQ(dopo[1], righe[1]);
}

// ---- confirmation ------------------------------------------------------------------------------

namespace {

// Answers "Confermi l'allenamento ?" with "Sì" (Space on the focused button) or "No".
void conferma(frmShowAll &f, bool si)
{
    QString visto;
    ModalAnswerer risposta([&](QWidget *modal) {
        auto *box = static_cast<frmMsgBox *>(modal);
        visto = box->lblMessage->text();
        if (si)
            QTest::keyClick(modal->focusWidget(), Qt::Key_Space);
        else
            box->cmbButt[1]->click();
    }, "frmMsgBox");
    f.ConfermaAllenamento();
    EXPECT_EQ(visto, "Confermi l'allenamento ?");
}

} // namespace

TEST(ShowAllCorsa, ConfirmingRecordsTheShownTrainingAndTheNextOpeningResumesAfterIt)
{
    ShowAllFixture fx;
    const QString ultima = "SELECT group_concat(UltimaSeduta) FROM UltimaSeduta WHERE NumeroAllenamento = 1";
    {
        auto f = fx.apri(1);
        conferma(*f, false);
        EXPECT_EQ(fx.state.db.scalar(ultima), "");
        conferma(*f, true);
        EXPECT_EQ(fx.state.db.scalar(ultima), "1");
        ShowAllFixture::clicca(f->Command1[2]);
        ShowAllFixture::clicca(f->Command1[2]);
        conferma(*f, true);
        EXPECT_EQ(fx.state.db.scalar(ultima), "3");
        ShowAllFixture::clicca(f->Command1[2]);
        conferma(*f, false);
        EXPECT_EQ(fx.state.db.scalar(ultima), "3");
        f->Command2->click();
    }
    auto f = fx.apri(1);
    EXPECT_EQ(f->allenamento(), 4);
}

TEST(ShowAllCorsa, AReadOnlyDatabaseShowsTheFailureAndRecordsNothing)
{
    ShowAllFixture fx;
    auto f = fx.apri(20);
    De01::instance().Cn01()->execute("PRAGMA query_only = ON");
    QStringList visti;
    std::unique_ptr<ModalAnswerer> errore;
    // "Sì" to the question; the answerer of the failure is armed only then.
    ModalAnswerer si([&](QWidget *modal) {
        errore = std::make_unique<ModalAnswerer>([&](QWidget *m) {
            visti << static_cast<frmMsgBox *>(m)->lblMessage->text();
            QTest::keyClick(m->focusWidget(), Qt::Key_Space);
        }, "frmMsgBox");
        QTest::keyClick(modal->focusWidget(), Qt::Key_Space);
    }, "frmMsgBox");
    f->ConfermaAllenamento();
    De01::instance().Cn01()->execute("PRAGMA query_only = OFF");
    ASSERT_EQ(visti.size(), 1);
    EXPECT_TRUE(visti[0].startsWith("L'allenamento non è stato registrato: ")) << visti[0].toStdString();
    EXPECT_EQ(fx.state.db.scalar("SELECT count(*) FROM UltimaSeduta"), "0");
}
