// The linear viewer's chart and print buttons: each opens its window modally over the viewer, the
// load chart draws the workout of the training shown, the period chart the whole cycle, and a
// confirmed print dialog prints the chosen trainings, after which the viewer shows its own again.
#include "PdfText.h"
#include "RecordingPrinter.h"
#include "Screenshot.h"
#include "ShowAllFixture.h"
#include "calc/StatoVisione.h"
#include "kxTBox.h"
#include "output/frmGrpCarico.h"
#include "output/frmGrpPeriod.h"
#include "output/frmPrintAll.h"
#include "output/modStampa.h"
#include "print/Printers.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QDir>
#include <QLineEdit>
#include <QLineSeries>
#include <QRegularExpression>
#include <QTemporaryDir>

using modKorlib::AllenamentoEspanso;

namespace {

// Clicks a viewer button and runs `answer` on the window of that class once it shows modally.
template <class W>
bool apriCon(QPushButton *b, const char *classe, const std::function<void(W &)> &answer)
{
    // Set inside the callback while the window is still shown, so the test can require that the
    // window both appeared and was modal.
    bool modale = false;
    ModalAnswerer risposta([&](QWidget *shown) {
        modale = shown->isModal();
        answer(*static_cast<W *>(shown));
    }, classe, 5000);
    // The click is what raises the window, so the answerer has to be set up before it.
    b->click();
    // True only if a window of that class was answered and was modal when it was.
    return risposta.answered() && modale;
}

// Replaces a field's value the way a user would: focus the box, select all, delete, then type, so
// "12" becomes "4" and not "124".
void scrivi(kxTBox *campo, const QString &testo)
{
    campo->setFocus();
    // The cast relies on the box passing its focus to an inner QLineEdit.
    auto *e = static_cast<QLineEdit *>(campo->focusWidget());
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, testo);
}

} // namespace

// Buttons 3, 4 and 5 each open their own chart class; each caption names the programme ID and the
// athlete.
TEST(ShowAllGrafici, EachChartButtonOpensItsWindowModally)
{
    ShowAllFixture fx;
    auto f = fx.apri(1);
    // Grid text taken before any chart opens, so the last check can show that the charts leave the
    // viewer's training alone.
    const QStringList righe = ShowAllFixture::righe(*f);
    for (const auto &[pulsante, classe] : {std::pair<int, const char *>{3, "frmGrpPeriod"}, {4, "frmGrpCarico"},
                                           {5, "frmGrpQualita"}}) {
        QString titolo;
        EXPECT_TRUE(apriCon<frmGrafico>(f->Command1[std::size_t(pulsante)], classe, [&](frmGrafico &g) {
            titolo = g.chart()->title();
            saveScreenshot(&g, QString("34-%1-lineare").arg(classe));
            // Esc closes the chart, which lets the click return.
            QTest::keyClick(&g, Qt::Key_Escape);
        })) << classe;
        EXPECT_TRUE(titolo.startsWith(QString::fromUtf8("Allenamento N°") + f->programma().IDAllenamento + " del "))
            << classe;
        EXPECT_TRUE(titolo.endsWith(" - Sig: Rossi Marco")) << classe;
    }
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(ShowAllFixture::righe(*f), righe) << "the viewer keeps its training";
}

// Two clicks on "next" go from training 1 to 3; SedutaCorrente counts from zero, so 2 is the third
// workout.
TEST(ShowAllGrafici, LoadChartOfTheThirdWorkoutAndPeriodChartOfTheCycle)
{
    // Programme 116: 4 micro-cycles of three workouts; training 3 shows the third workout.
    ShowAllFixture fx(true);
    auto f = fx.apri(116);
    ShowAllFixture::clicca(f->Command1[2]);
    ShowAllFixture::clicca(f->Command1[2]);
    ASSERT_EQ(f->allenamento(), 3);
    ASSERT_EQ(AllenamentoEspanso.SedutaCorrente, 2);
    QStringList attese;
    // One label per grid row, numbered from 1 and padded to width 2, with the name from column 1,
    // e.g. "Es.  1 - Squat".
    for (int r = 0; r < f->DBGrid1->Rows(); ++r)
        attese << QString("Es. %1 - %2").arg(r + 1, 2).arg(f->DBGrid1->cellText(r, 1));
    QStringList barre;
    EXPECT_TRUE(apriCon<frmGrafico>(f->Command1[4], "frmGrpCarico", [&](frmGrafico &g) {
        // The load chart's first series is read as bars, one bar set per exercise, using each
        // set's first value.
        for (QBarSet *set : static_cast<QBarSeries *>(g.chart()->series().value(0))->barSets())
            barre << QString("%1=%2").arg(set->label()).arg(set->at(0));
        QTest::keyClick(&g, Qt::Key_Escape);
    }));
    ASSERT_EQ(barre.size(), attese.size());
    for (int i = 0; i < barre.size(); ++i) {
        // Bar i is compared with entry 41 + i of the expanded arrays: repetitions × computed load
        // × sets, e.g. 10 × 50 × 3 gives 1500.
        const int L = 41 + i;
        EXPECT_EQ(barre[i], QString("%1=%2").arg(attese[i]).arg(double(AllenamentoEspanso.Ripetizioni[L]) *
                                                                AllenamentoEspanso.CaricoCalcolato[L] *
                                                                AllenamentoEspanso.Serie[L]));
    }

    // The period chart: the series of trainings 1 to 12 (see the period series test).
    QStringList linee;
    EXPECT_TRUE(apriCon<frmGrafico>(f->Command1[3], "frmGrpPeriod", [&](frmGrafico &g) {
        // Each line series becomes "name: y values", one value per training of the 12-training
        // cycle.
        for (QAbstractSeries *s : g.chart()->series()) {
            auto *l = static_cast<QLineSeries *>(s);
            QStringList v;
            for (const QPointF &p : l->points())
                v << QString::number(p.y());
            linee << l->name() + ": " + v.join(' ');
        }
        QTest::keyClick(&g, Qt::Key_Escape);
    }));
    EXPECT_EQ(linee, QStringList({"Carico: 80 0 0 89 0 0 100 0 0 75 0 0", "Tempo: 48 87 69 48 93 76 48 100 84 33 98 69",
                                  "Metri: 0 17 85 0 17 92 0 17 100 0 16 80"}));
    // Opening either chart must not move the viewer off training 3 or its third workout.
    EXPECT_EQ(f->allenamento(), 3);
    EXPECT_EQ(AllenamentoEspanso.SedutaCorrente, 2);
}

TEST(ShowAllStampa, AnnullaPrintsNothingAndARangeIsPrintedToThePdfPrinter)
{
    ShowAllFixture fx;
    auto f = fx.apri(1);
    const QStringList righe = ShowAllFixture::righe(*f);
    QTemporaryDir cartella;
    Printers &printers = Printers::instance();
    // Current printer and PDF folder saved, so output lands in the temporary folder and the
    // settings can be put back afterwards.
    const QString nome = printers.currentName(), salvata = printers.pdfFolder();
    printers.setPdfFolder(cartella.path());
    ASSERT_TRUE(printers.setCurrent(Printers::pdfName()));

    QString da, a;
    EXPECT_TRUE(apriCon<frmPrintAll>(f->Command1[6], "frmPrintAll", [&](frmPrintAll &d) {
        da = d.MskBoxSed[0]->Text();
        a = d.MskBoxSed[1]->Text();
        // Annulla must close the dialog without writing any PDF.
        QTest::mouseClick(d.cmdPrintAll[DialogoStampa::kAnnulla], Qt::LeftButton);
    }));
    EXPECT_EQ(da, "1");
    // The dialog's range starts out covering the whole cycle.
    EXPECT_EQ(a, "12") << "the sample programme's cycle";
    EXPECT_TRUE(QDir(cartella.path()).entryList({"*.pdf"}, QDir::Files).isEmpty());

    EXPECT_TRUE(apriCon<frmPrintAll>(f->Command1[6], "frmPrintAll", [&](frmPrintAll &d) {
        // Only the upper bound is changed, so trainings 1 to 4 are printed.
        scrivi(d.MskBoxSed[1], "4");
        QTest::mouseClick(d.cmdPrintAll[DialogoStampa::kStampa], Qt::LeftButton);
    }));
    const QStringList pdf = QDir(cartella.path()).entryList({"*.pdf"}, QDir::Files);
    // The settings are restored before the ASSERT below, which would otherwise return early and
    // leave the PDF printer current for later tests.
    printers.setCurrent(nome);
    printers.setPdfFolder(salvata);
    ASSERT_EQ(pdf.size(), 1);
    const QString testo = pdfPageTexts(QDir(cartella.path()).filePath(pdf[0])).join('\n');
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(testo.contains(QRegularExpression(QString::fromUtf8("Allenamento N°\\s*%1 - Sig: Rossi Marco").arg(n))),
                  n <= 4)
            << n;
    // After printing the viewer shows training 1 again, not the last one printed.
    EXPECT_EQ(ShowAllFixture::righe(*f), righe) << "the viewer shows its own training again";
}
