// The linear viewer as a coach uses it: opening at the right training, stepping and jumping through
// the cycle, what each training shows against the reviewed computation, the period series, the
// confirmation after a run and the exercise picture's animation; and the programmes it cannot show.
#include "Screenshot.h"
#include "ShowAllFixture.h"
#include "base/modStd.h"
#include "calc/StatoVisione.h"
#include "forms/PictureBox.h"
#include "kxTBox.h"
#include "training/frmGetSeduta.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

using modKorlib::AllenamentoEspanso;

namespace {

QString titolo(int n, int totale, const QString &coda = QString())
{
    // coda carries the micro-cycle suffix, e.g. titolo(2, 12, " - Sed. 2/3 - Mic. 1/4").
    return QString("Visione Allenamenti - Allenamento N° %1/ %2 - Sig: Rossi Marco%3").arg(n).arg(totale).arg(coda);
}

} // namespace

// ---- opening -----------------------------------------------------------------------------------

struct CasoRipresa
{
    const char *nome;
    // When it is -1, no UltimaSeduta row is written.
    int confermata;  // -1: no training confirmed
    // Written as the description of periodisation 00004; the viewer reads its leading number.
    const char *descrizione;
    // The training the viewer should open at.
    int attesa;
};

// The viewer resumes one past the confirmed training but stays within both the leading number and
// the 12-training cycle: with 5 confirmed, "36" gives 6 and "5" gives 5. With no number it stays
// at 5, and a confirmed 40 opens at 12.
TEST(ShowAll, ResumesAfterTheLastConfirmedTrainingByThePeriodisationsLeadingNumber)
{
    // The sample programme: periodisation 4, 12 trainings.
    const CasoRipresa casi[] = {
        {"mai confermato", -1, "12 sedute - Lineare intensiva", 1},
        {"descrizione con un numero maggiore", 5, "36 sedute - Lineare intensiva", 6},
        {"descrizione con un numero minore", 5, "5 sedute - Lineare intensiva", 5},
        {"descrizione senza numero", 5, "Lineare intensiva", 5},
        {"l'ultimo, oltre il ciclo", 12, "36 sedute - Lineare intensiva", 12},
        {"oltre il ciclo in archivio", 40, "12 sedute - Lineare intensiva", 12},
    };
    for (const CasoRipresa &c : casi) {
        SCOPED_TRACE(c.nome);
        // A new fixture for each case, so no case sees another's description or confirmed
        // training.
        ShowAllFixture fx;
        ASSERT_TRUE(fx.exec(QString("UPDATE TabVarie SET Descrizione = '%1' WHERE IDTabella = '003' AND Codice = '00004'")
                                .arg(c.descrizione)));
        if (c.confermata >= 0) {
            ASSERT_TRUE(fx.exec(QString("INSERT INTO UltimaSeduta VALUES (1, %1)").arg(c.confermata)));
        }
        auto f = fx.apri(1);
        EXPECT_EQ(f->allenamento(), c.attesa);
        EXPECT_EQ(f->windowTitle(), titolo(c.attesa, 12));
        EXPECT_EQ(AllenamentoEspanso.AllenamentoCorrente, c.attesa);
        EXPECT_EQ(f->DBGrid1->Rows(), 4);
        EXPECT_EQ(StatoVisione::sModoVisione, "Lineare");
    }
}

TEST(ShowAll, OpensOnTheResumedTrainingWithItsGridAndTotals)
{
    // Stepping from training 1 to 3 and opening straight at 3 show the same thing.
    ShowAllFixture fx;
    auto passo = fx.apri(1);
    ShowAllFixture::clicca(passo->Command1[2]);
    ShowAllFixture::clicca(passo->Command1[2]);
    const QStringList righe = ShowAllFixture::righe(*passo);
    const QStringList totali = ShowAllFixture::totali(*passo);
    passo->Command2->click();

    // Training 2 confirmed, so under "12 sedute" the viewer opens at 3, the same training reached
    // by stepping above.
    ASSERT_TRUE(fx.exec("INSERT INTO UltimaSeduta VALUES (1, 2)"));
    auto f = fx.apri(1);
    EXPECT_EQ(f->windowTitle(), titolo(3, 12));
    EXPECT_EQ(ShowAllFixture::righe(*f), righe);
    EXPECT_EQ(ShowAllFixture::totali(*f), totali);
}

// The caption reads whole, the missing birth date note too: within the window, clear of the
// picture and the grid, on a further line where the room to the right runs out.
TEST(ShowAll, HeartRateLabelTakesTheEditorsTextAfterItsColon)
{
    struct Case { QString editor, shown; };
    const Case cases[] = {
        {" Frequenza cardiaca massima teorica: 190", "F.C. Max T. :  190"},
        {" Frequenza cardiaca massima teorica: (data di nascita mancante)", "F.C. Max T. :  (data di nascita mancante)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        ShowAllFixture fx;
        ProgrammaCorrente p = ProgrammaFixture::daArchivio(fx.state.db, 1);
        p.lblFC = c.editor;
        auto f = fx.apri(p);
        QLabel *l = f->lblFC;
        EXPECT_EQ(l->text(), c.shown);
        const QRect spazio = l->contentsRect();
        // The text's bounding rectangle is measured with the label's own alignment and wrapping,
        // so a caption that wraps onto a further line still fits.
        const QRect serve = l->fontMetrics().boundingRect(spazio, int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0),
                                                          c.shown);
        EXPECT_TRUE(spazio.contains(serve)) << serve.width() << "x" << serve.height() << " in " << spazio.width() << "x"
                                            << spazio.height();
        // The label has to lie inside the window and overlap neither the picture nor the grid.
        EXPECT_TRUE(f->rect().contains(l->geometry()));
        for (QWidget *accanto : {static_cast<QWidget *>(f->Image1), static_cast<QWidget *>(f->DBGrid1)})
            EXPECT_FALSE(accanto->geometry().intersects(l->geometry())) << accanto->objectName().toStdString();
    }
}

TEST(ShowAll, ProgrammesItCannotShowGiveAMessageAndTheViewerCloses)
{
    {
        SCOPED_TRACE("periodizzazione sconosciuta");
        ShowAllFixture fx;
        ProgrammaCorrente p = ProgrammaFixture::daArchivio(fx.state.db, 1);
        // A name with no matching periodisation; the refusal message has to quote it.
        p.Periodizzazione = "Periodizzazione inesistente";
        EXPECT_TRUE(fx.apriERifiuta(p).contains("Periodizzazione inesistente"));
    }
    {
        SCOPED_TRACE("microcicli senza sedute");
        ShowAllFixture fx(true);
        // Deleting the programme's detail rows leaves its micro-cycles with no workouts to show.
        ASSERT_TRUE(fx.exec("DELETE FROM DettaglioAllenamenti WHERE NumeroAllenamento = 116"));
        EXPECT_EQ(fx.apriERifiuta(ProgrammaFixture::daArchivio(fx.state.db, 116)), "Nessun allenamento da visualizzare");
    }
}

// ---- stepping ----------------------------------------------------------------------------------

struct CasoPasso
{
    const char *nome;
    int da;
    // Buttons 0 and 2 step; button 1 asks for a training number.
    int pulsante;        // 0 previous, 2 next, 1 the prompt
    const char *digitato; // for the prompt; nullptr: Esc
    // True when the prompt is still open after Return, i.e. it refused the number.
    bool restaAperto;     // the prompt refuses the number
    int atteso;
};

// Numbers 0 and 6 and an empty entry are refused: the prompt stays open and Esc leaves the
// training as it was. Stepping past either end also keeps the training.
TEST(ShowAll, SteppingAndThePromptStayInsideTheCycle)
{
    // Programme 107: periodisation 7, 5 trainings.
    const CasoPasso casi[] = {
        {"successivo", 2, 2, nullptr, false, 3},
        {"successivo all'ultimo", 5, 2, nullptr, false, 5},
        {"precedente", 3, 0, nullptr, false, 2},
        {"precedente al primo", 1, 0, nullptr, false, 1},
        {"numero 0", 3, 1, "0", true, 3},
        {"l'ultimo", 1, 1, "5", false, 5},
        {"oltre l'ultimo", 2, 1, "6", true, 2},
        {"vuoto", 2, 1, "", true, 2},
        {"Esc", 2, 1, nullptr, false, 2},
        {"lo stesso", 4, 1, "4", false, 4},
    };
    for (const CasoPasso &c : casi) {
        SCOPED_TRACE(c.nome);
        ShowAllFixture fx(true);
        // The description begins with 5: a confirmed training resumes at the next one.
        if (c.da > 1) {
            // With a leading 5, a confirmed da-1 resumes at da, e.g. 2 opens at 3; for 5, a
            // confirmed 5 gives min(6, 5) = 5.
            ASSERT_TRUE(fx.exec(QString("INSERT INTO UltimaSeduta VALUES (107, %1)").arg(c.da == 5 ? 5 : c.da - 1)));
        }
        auto f = fx.apri(107);
        ASSERT_EQ(f->allenamento(), c.da);
        // Caption and first total are cleared first, so the checks below prove they were written
        // again.
        f->setWindowTitle("?");
        f->Label1[0]->clear();
        bool rimasto = false;
        // For the step buttons the answerer waits for a class that never shows, so no prompt is
        // answered.
        ModalAnswerer risposta([&](QWidget *modal) {
            auto *prompt = static_cast<frmGetSeduta *>(modal);
            // The prompt has to open empty, not holding the current number.
            EXPECT_TRUE(prompt->kxTBox1->Text().trimmed().isEmpty());
            if (c.digitato) {
                QTest::keyClicks(prompt->kxTBox1->focusWidget(), c.digitato);
                QTest::keyClick(prompt->kxTBox1->focusWidget(), Qt::Key_Return);
                rimasto = prompt->isVisible();
            }
            // Esc closes a prompt that refused the number or that was never typed into.
            if (prompt->isVisible())
                QTest::keyClick(prompt->kxTBox1->focusWidget(), Qt::Key_Escape);
        }, c.pulsante == 1 ? "frmGetSeduta" : "none", 3000);
        f->Command1[c.pulsante]->click();
        EXPECT_EQ(rimasto, c.restaAperto);
        EXPECT_EQ(f->allenamento(), c.atteso);
        EXPECT_EQ(AllenamentoEspanso.AllenamentoCorrente, c.atteso);
        // Caption and totals are written again even when the training stays.
        EXPECT_EQ(f->windowTitle(), titolo(c.atteso, 5));
        EXPECT_FALSE(f->Label1[0]->text().isEmpty());
    }
}

// ---- what a training shows -------------------------------------------------------------------

TEST(ShowAll, MicroCycleTrainingsShowTheReviewedComputation)
{
    // Programme 116, periodisation 16: 4 micro-cycles of three workouts (tests/calc/golden/programmi.txt).
    ShowAllFixture fx(true);
    auto f = fx.apri(116);
    ShowAllFixture::clicca(f->Command1[2]);
    // Training 2 is workout 2 of 3 in micro-cycle 1.
    EXPECT_EQ(f->windowTitle(), titolo(2, 12, " - Sed. 2/3 - Mic. 1/4"));
    EXPECT_EQ(ShowAllFixture::righe(*f),
              QStringList({"99|Corsa su tapis roulant|TAPIS|V10.0||T|0:10:30:0|1|02.00|L|2|02.00|S08",
                           "110|Corsa in pista|PISTA|m1000|4'00'' km|T|0:04:00:0|1|03.00|15,0|1|02.00|S08"}));
    // In order: total load, total metres and total time.
    EXPECT_EQ(ShowAllFixture::totali(*f), QStringList({"0,0 ", "1.000,0 ", "0:29:00 "}));
    EXPECT_EQ(AllenamentoEspanso.TestoCarico[22], "0:04:00:0");

    ModalAnswerer prompt([](QWidget *modal) {
        QWidget *campo = static_cast<frmGetSeduta *>(modal)->kxTBox1->focusWidget();
        QTest::keyClicks(campo, "11");
        QTest::keyClick(campo, Qt::Key_Return);
    }, "frmGetSeduta");
    f->Command1[1]->click();
    // Training 11 = 3 × 3 + 2, so it is workout 2 of micro-cycle 4.
    EXPECT_EQ(f->windowTitle(), titolo(11, 12, " - Sed. 2/3 - Mic. 4/4"));
    EXPECT_EQ(ShowAllFixture::righe(*f),
              QStringList({"99|Corsa su tapis roulant|TAPIS|V10.0||T|0:12:54:0|1|02.00|L|2|02.00|S08",
                           "110|Corsa in pista|PISTA|m900|3'31'' km|T|0:03:09:5|1|03.00|17,1|1|02.00|S08"}));
    EXPECT_EQ(ShowAllFixture::totali(*f), QStringList({"0,0 ", "900,0 ", "0:32:57 "}));
    saveScreenshot(f.get(), "frmShowAll-microcicli");
    // The last workout read has no running line: no treadmill run, no kilocalories.
    EXPECT_FALSE(f->cmdCarpet->isEnabled());
    for (QLabel *l : f->lblKCal)
        EXPECT_TRUE(l->isHidden());
}

TEST(ShowAll, AWeightsProgrammeHidesTheRunningFigures)
{
    ShowAllFixture fx(true);
    auto f = fx.apri(101);
    EXPECT_EQ(f->windowTitle(), titolo(1, 36));
    EXPECT_EQ(ShowAllFixture::righe(*f).value(1).toStdString(), "2|Squat|BIL|Esecuzione||KG|72,5|3|03.00|L|4|03.00|S02");
    EXPECT_EQ(ShowAllFixture::totali(*f), QStringList({"3.050,0 ", "0,0 ", "0:24:30 "}));
    // A weights-only programme: no running line, so the treadmill button and the kilocalorie
    // labels are off.
    EXPECT_FALSE(f->corsa());
    EXPECT_FALSE(f->cmdCarpet->isEnabled());
    for (QLabel *l : f->lblKCal)
        EXPECT_TRUE(l->isHidden());
    // Printing and the charts are offered.
    for (int i = 3; i <= 6; ++i)
        EXPECT_TRUE(f->Command1[i]->isEnabled()) << i;
}
