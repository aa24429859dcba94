// The print queue and the chart queue: moving programmes between the two lists (one table of cases
// run on both windows), the list filters, the batch print with its printed flags, and the annual
// chart drawn from the chart queue.
#include "DialogAnswers.h"
#include "ModalAnswerer.h"
#include "PdfText.h"
#include "ProgramState.h"
#include "ProgrammaFixture.h"
#include "QStringPrinter.h"
#include "RecordingPrinter.h"
#include "Screenshot.h"
#include "Settle.h"
#include "TextFit.h"
#include "calc/AllenamentoEspanso.h"
#include "calc/clsAllenamento.h"
#include "calc/modKorlib.h"
#include "calc/modStdSedute.h"
#include "core/frmMsgBox.h"
#include "db/RecordsetModel.h"
#include "forms/DataGrid.h"
#include "output/PuntiAnnuali.h"
#include "output/frmDblLst.h"
#include "output/frmDblLstG.h"
#include "output/frmGrafico.h"
#include "output/modStampa.h"
#include "print/Printers.h"

#include <QChart>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineSeries>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolTip>
#include <QHelpEvent>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The fixture holds either the sample data or the schema alone. Like the other output tests, it
// replaces the shared workouts and row record and resets the expanded programme, so that no
// earlier test's values carry over.
struct Code
{
    ProgramState state;
    explicit Code(TempDatabase::Contents contents = TempDatabase::WithSampleData)
        : state(contents)
    {
        for (auto &w : modStd::objSedute)
            w = std::make_unique<clsAllenamento>();
        modStd::objRiga = std::make_unique<clsRecord>();
        modKorlib::AllenamentoEspanso = {};
        modKorlib::InizializzaPeriodizzazioni();
    }
    // An ASSERT inside a void helper returns only from the helper, so a failed statement is
    // reported with the database's error text and the test then goes on.
    void exec(const QString &sql) { ASSERT_TRUE(state.db.exec(sql)) << state.db.lastError().toStdString(); }
    // A copy of a stored programme under another number, athlete, identifier and printed flag.
    void copia(int da, int numero, const QString &atleta, const QString &id, const QString &stampato)
    {
        // QString::arg fills the lowest placeholder left: numero fills %1, the three texts fill %2
        // to %4, and da fills %5.
        exec(QString("INSERT INTO TestataAllenamenti SELECT %1, '%2', '%3', DataAllenamento, Qualifica, Ciclicita,"
                     " Periodizzazione, '%4', UltimoAllenamento, UserName, DataMod FROM TestataAllenamenti"
                     " WHERE NumeroAllenamento = %5")
                 .arg(numero).arg(atleta, id, stampato).arg(da));
        exec(QString("INSERT INTO DettaglioAllenamenti SELECT %1, FlagAllenamento, Tipologia, Specialita,"
                     " CaricoMinimo, CaricoMassimo, CaricoLimite, PercentualeScarico, Esercizi, UserName, DataMod"
                     " FROM DettaglioAllenamenti WHERE NumeroAllenamento = %2")
                 .arg(numero).arg(da));
    }
    // Sample programmes 1 and 20 (Rossi Marco "01" and "02", flag "N") and copies of programme 1:
    // 2 of Bianchi Giulia (flag "N"), 3 (Rossi "03", printed) and 4 (Rossi "04", flag "X"). The sample's
    // pyramidal programme of Bianchi Giulia is left out, so her one programme here is the copy.
    void programmi()
    {
        // Both tables lose programme 10, detail and header, so neither list shows it.
        exec("DELETE FROM DettaglioAllenamenti WHERE NumeroAllenamento = 10;"
             "DELETE FROM TestataAllenamenti WHERE NumeroAllenamento = 10");
        copia(1, 2, "00002", "01", "N");
        copia(1, 3, "00001", "03", "S");
        copia(1, 4, "00001", "04", "X");
    }
    // Reads the programme numbers in ascending order from the subquery, joined by group_concat and
    // split on commas. SkipEmptyParts keeps an empty result from giving any entry.
    QList<qint32> inTabella(const QString &tabella)
    {
        QList<qint32> out;
        const QString testo = state.db.scalar(QString("SELECT group_concat(NumeroAllenamento) FROM "
                                                      "(SELECT NumeroAllenamento FROM %1 ORDER BY NumeroAllenamento)")
                                                  .arg(tabella));
        for (const QString &n : testo.split(',', Qt::SkipEmptyParts))
            out << n.toInt();
        return out;
    }
    QString stampato(int numero)
    {
        return state.db.scalar(QString("SELECT Stampato FROM TestataAllenamenti WHERE NumeroAllenamento = %1").arg(numero));
    }
};

// The programme number of each listed row, as the list's rows hold it.
QList<qint32> numeri(const DataGrid *g)
{
    // Column 1 of the grid's recordset holds the programme number of each row shown; column 0 is
    // the label.
    QList<qint32> out;
    const db::RecordsetPtr rs = g->recordsetModel()->recordset();
    for (int r = 0; r < g->Rows(); ++r)
        out << rs->at(r, 1).toInt();
    return out;
}

int riga(const DataGrid *g, qint32 numero)
{
    const QList<qint32> n = numeri(g);
    for (int r = 0; r < n.size(); ++r)
        if (n[r] == numero)
            return r;
    // A missing number records a failure without stopping the test and gives -1 to the caller.
    ADD_FAILURE() << "no row for " << numero;
    return -1;
}

QPoint centro(DataGrid *g, int row)
{
    // The centre of the row's label cell, where the clicks land.
    return g->visualRect(g->model()->index(row, 0)).center();
}

void doppioClic(DataGrid *g, qint32 numero)
{
    const int r = riga(g, numero);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, centro(g, r));
}

void seleziona(DataGrid *g, const QList<qint32> &numeriScelti)
{
    // The selection is cleared first. Each Ctrl-click then adds one row to it, so an empty list
    // leaves nothing selected.
    g->clearSelection();
    for (qint32 n : numeriScelti)
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier, centro(g, riga(g, n)));
}

// Clicks a button and answers any message box; returns the messages seen.
QStringList premi(QToolButton *b)
{
    QStringList visti;
    // Every message box shown during the click has its text collected and is dismissed with Space
    // on its focused widget.
    ModalAnswerer risposta([&](QWidget *modal) {
        visti << static_cast<frmMsgBox *>(modal)->lblMessage->text();
        QTest::keyClick(modal->focusWidget(), Qt::Key_Space);
    }, "frmMsgBox", 1000);
    QTest::mouseClick(b, Qt::LeftButton);
    return visti;
}

std::unique_ptr<frmDblLst> apri(bool grafico)
{
    // frmDblLstG is handled through frmDblLst, so the same cases drive both windows. processEvents
    // lets the window finish loading before the test reads its grids.
    std::unique_ptr<frmDblLst> w = grafico ? std::make_unique<frmDblLstG>() : std::make_unique<frmDblLst>();
    w->show();
    QApplication::processEvents();
    return w;
}

} // namespace

TEST(QueueWindows, ProgrammesMoveBetweenTheListsOnBothWindows)
{
    using Azione = std::function<void(frmDblLst &)>;
    struct Caso
    {
        const char *nome;
        QList<qint32> iniziale;
        Azione azione;
        QList<qint32> atteso; // in the queue list's order
        QList<qint32> attesoGrafico = {}; // when the chart queue's differs (it lists printed programmes too)
    };
    // Each case starts with the queue rows listed in iniziale. 999 has no header, standing for a
    // deleted programme. The case's action runs on the window, and the queue grid must then list
    // atteso in that order.
    const std::vector<Caso> casi = {
        {"double click adds", {}, [](frmDblLst &w) { doppioClic(w.ssDbgrid[0], 20); }, {20}},
        {"adding twice keeps one row", {20},
         [](frmDblLst &w) {
             doppioClic(w.ssDbgrid[0], 20);
             seleziona(w.ssDbgrid[0], {20, 1});
             QTest::mouseClick(w.ssCmd[frmDblLst::kAggiungi], Qt::LeftButton);
         },
         {1, 20}},
        {"add all", {1}, [](frmDblLst &w) { QTest::mouseClick(w.ssCmd[frmDblLst::kAggiungiTutti], Qt::LeftButton); },
         {2, 1, 20, 4}, {2, 1, 20, 3, 4}},
        {"remove several", {1, 2, 4, 20},
         [](frmDblLst &w) {
             seleziona(w.ssDbgrid[1], {1, 4});
             QTest::mouseClick(w.ssCmd[frmDblLst::kRimuovi], Qt::LeftButton);
         },
         {2, 20}},
        {"remove all, a deleted programme's row too", {1, 999},
         [](frmDblLst &w) { QTest::mouseClick(w.ssCmd[frmDblLst::kRimuoviTutti], Qt::LeftButton); }, {}},
        {"a deleted programme's row is removed by double click", {1, 999},
         [](frmDblLst &w) {
             EXPECT_EQ(w.ssDbgrid[1]->cellText(riga(w.ssDbgrid[1], 999), 0), "") << "an empty label";
             doppioClic(w.ssDbgrid[1], 999);
         },
         {1}},
        {"double clicks on empty grids do nothing", {},
         [](frmDblLst &w) {
             QTest::mouseDClick(w.ssDbgrid[1]->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
             seleziona(w.ssDbgrid[1], {});
             QTest::mouseClick(w.ssCmd[frmDblLst::kRimuovi], Qt::LeftButton);
         },
         {}},
    };
    // Every case runs once on the print queue's table and once on the chart queue's table.
    for (const bool grafico : {false, true}) {
        const QString tabella = grafico ? "GraficoAllenamenti" : "ElencoAllenamenti";
        for (const Caso &c : casi) {
            SCOPED_TRACE(QString("%1: %2").arg(tabella, c.nome).toStdString());
            // A fresh fixture for each case, so rows queued by one case never reach the next.
            Code fx;
            fx.programmi();
            // The queue rows go in before the window opens, so the window loads them at opening.
            for (qint32 n : c.iniziale)
                fx.exec(QString("INSERT INTO %1 VALUES (%2, 'N')").arg(tabella).arg(n));
            auto w = apri(grafico);
            EXPECT_EQ(numeri(w->ssDbgrid[0]), grafico ? QList<qint32>({2, 1, 20, 3, 4}) : QList<qint32>({2, 1, 20, 4}))
                << "at opening: every programme in the chart queue, those not printed in the print queue";
            c.azione(*w);
            // The chart expectation is used only where a case gives one; otherwise both windows
            // must agree.
            QList<qint32> attesi = grafico && !c.attesoGrafico.isEmpty() ? c.attesoGrafico : c.atteso;
            EXPECT_EQ(numeri(w->ssDbgrid[1]), attesi);
            // The table is read in ascending order while the grid keeps list order, so the
            // expectation is sorted before comparing.
            std::sort(attesi.begin(), attesi.end());
            EXPECT_EQ(fx.inTabella(tabella), attesi);
        }
    }
}

TEST(QueueWindows, EveryRowLabelReadsToItsPeriodisation)
{
    for (const bool grafico : {false, true}) {
        SCOPED_TRACE(grafico ? "chart queue" : "print queue");
        Code fx;
        // A long athlete name and every programme queued, so that both lists hold long labels.
        fx.exec("UPDATE Anagrafica SET RagioneSociale = 'Bianchi-Santamaria Giulia Francesca' WHERE CodiceSoggetto = '00002'");
        fx.exec(QString("INSERT INTO %1 SELECT NumeroAllenamento, 'N' FROM TestataAllenamenti")
                    .arg(grafico ? "GraficoAllenamenti" : "ElencoAllenamenti"));
        auto w = apri(grafico);
        settle();
        for (DataGrid *g : w->ssDbgrid) {
            ASSERT_GT(g->Rows(), 0);
            // gridCells returns one line per cell that does not fit; none are expected.
            const QStringList faults = textfit::gridCells(*g, g->objectName());
            EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
            // Wider than the list: scrolled across, each label's end comes into view; until then the
            // label is not shown whole and its tooltip shows it.
            for (int r = 0; r < g->Rows(); ++r)
                EXPECT_TRUE(g->cellText(r, 0).endsWith(" )")) << g->cellText(r, 0).toStdString();
            EXPECT_FALSE(g->cellShownWhole(0, 0));
            const QPoint punto = g->visualRect(g->model()->index(0, 0)).center();
            // A tooltip help event is built at the cell's centre and sent straight to the
            // viewport, so the tooltip appears without waiting for a hover.
            QHelpEvent aiuto(QEvent::ToolTip, punto, g->viewport()->mapToGlobal(punto));
            QApplication::sendEvent(g->viewport(), &aiuto);
            EXPECT_EQ(QToolTip::text(), g->cellText(0, 0));
            // The tooltip is hidden so the next grid's check starts without it.
            QToolTip::hideText();
            QScrollBar *bar = g->horizontalScrollBar();
            EXPECT_GT(bar->maximum(), 0);
            // Scrolled fully right, the first label's right edge must lie inside the viewport.
            bar->setValue(bar->maximum());
            EXPECT_LE(g->visualRect(g->model()->index(0, 0)).right(), g->viewport()->width());
        }
    }
}

TEST(QueueWindows, ListFiltersOfThePrintQueue)
{
    Code fx;
    fx.programmi();
    auto w = apri(false);
    EXPECT_EQ(w->windowTitle(), "Stampa Generale");
    // At opening only the printed programme 3 is left out. "Not printed" then also drops 4, whose
    // flag is "X". "All" brings back both 3 and 4.
    EXPECT_EQ(numeri(w->ssDbgrid[0]), QList<qint32>({2, 1, 20, 4}));
    QTest::mouseClick(w->ssCmd[frmDblLst::kNonStampati], Qt::LeftButton);
    EXPECT_EQ(numeri(w->ssDbgrid[0]), QList<qint32>({2, 1, 20}));
    QTest::mouseClick(w->ssCmd[frmDblLst::kAggiungiTutti], Qt::LeftButton);
    EXPECT_EQ(numeri(w->ssDbgrid[1]), QList<qint32>({2, 1, 20})) << "add all takes the programmes listed";
    QTest::mouseClick(w->ssCmd[frmDblLst::kTutti], Qt::LeftButton);
    EXPECT_EQ(numeri(w->ssDbgrid[0]), QList<qint32>({2, 1, 20, 3, 4}));
    // The label begins with the identifier, the date and the athlete, followed by the
    // periodisation in brackets.
    EXPECT_TRUE(w->ssDbgrid[0]->cellText(0, 0).startsWith("01 - 12/01/2026 - Bianchi Giulia ("))
        << w->ssDbgrid[0]->cellText(0, 0).toStdString();
    saveScreenshot(w.get(), "36-frmDblLst");

    auto g = apri(true);
    EXPECT_EQ(g->windowTitle(), "Grafico Periodizzazione Annuale");
    // The chart window hides the filter buttons and their label.
    EXPECT_FALSE(g->ssCmd[frmDblLst::kNonStampati]->isVisible());
    EXPECT_FALSE(g->ssCmd[frmDblLst::kTutti]->isVisible());
    EXPECT_FALSE(g->Label1[0]->isVisible());
    QTest::mouseClick(g->ssCmd[frmDblLst::kAggiungiTutti], Qt::LeftButton);
    saveScreenshot(g.get(), "36-frmDblLstG");
}

TEST(QueueWindows, BatchPrintPrintsTheQueueInListOrderAndFlagsEachPrintedProgramme)
{
    Code fx;
    fx.programmi();
    // 998 has no header, so it is queued but prints nothing.
    fx.exec("INSERT INTO ElencoAllenamenti VALUES (20, 'N'), (2, 'N'), (1, 'N'), (998, 'N')");
    QTemporaryDir cartella;
    Printers &printers = Printers::instance();
    const QString nome = printers.currentName(), salvata = printers.pdfFolder();
    // The PDF printer writes into a temporary folder; the printer and folder in use are restored
    // right after the batch.
    printers.setPdfFolder(cartella.path());
    ASSERT_TRUE(printers.setCurrent(Printers::pdfName()));
    // A leftover HTML name: the batch must clear it, as checked below, and print to the printer
    // instead.
    modStampa::sFileHTML = "rimasto.html";
    auto w = apri(false);
    QTest::mouseClick(w->ssCmd[frmDblLst::kNonStampati], Qt::LeftButton);
    const QStringList visti = premi(w->ssCmd[frmDblLst::kStampa]);
    printers.setCurrent(nome);
    printers.setPdfFolder(salvata);
    EXPECT_TRUE(visti.isEmpty()) << visti.join('\n').toStdString();
    EXPECT_EQ(modStampa::sFileHTML, "");
    // Three documents for four queued numbers, because 998 gives none.
    QFileInfoList pdf = QDir(cartella.path()).entryInfoList({"*.pdf"}, QDir::Files);
    ASSERT_EQ(pdf.size(), 3);
    // Sorted by modification time, the files come in print order: the grid's order 2, 1, 20, not
    // the order of insertion 20, 2, 1.
    std::sort(pdf.begin(), pdf.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return a.fileTime(QFile::FileModificationTime) < b.fileTime(QFile::FileModificationTime);
    });
    const char *ordine[3] = {"Bianchi Giulia", "Rossi Marco", "Rossi Marco"};
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(pdfPageTexts(pdf[i].filePath()).join(' ').contains(ordine[i])) << i;
    for (int n : {1, 2, 20})
        EXPECT_EQ(fx.stampato(n), "S") << n;
    EXPECT_EQ(fx.inTabella("ElencoAllenamenti"), QList<qint32>({1, 2, 20, 998})) << "the queue stays";
    // With the "not printed" filter applied, programmes flagged "S" by the batch leave the left
    // list.
    EXPECT_TRUE(numeri(w->ssDbgrid[0]).isEmpty()) << "printed programmes leave the unprinted list";
    auto g = apri(true);
    EXPECT_EQ(numeri(g->ssDbgrid[0]), QList<qint32>({2, 1, 20, 3, 4})) << "the chart queue still lists them";
}

TEST(QueueWindows, AFailedJobStopsTheBatch)
{
    Code fx;
    fx.programmi();
    fx.exec("INSERT INTO ElencoAllenamenti VALUES (20, 'N'), (2, 'N'), (1, 'N')");
    RecordingPrinter recorder;
    // The second document's begin fails. Trace in list order: 2 prints and is flagged "S", 1 fails
    // with one message, and the batch stops before 20.
    recorder.device().failAt(RecordingBackend::Kind::Begin, 2);
    auto w = apri(false);
    const QStringList visti = premi(w->ssCmd[frmDblLst::kStampa]);
    EXPECT_EQ(visti.size(), 1) << visti.join('\n').toStdString();
    EXPECT_EQ(recorder.device().documentsEnded(), 1);
    EXPECT_EQ(fx.stampato(2), "S");
    EXPECT_EQ(fx.stampato(1), "N");
    EXPECT_EQ(fx.stampato(20), "N");
    EXPECT_EQ(fx.inTabella("ElencoAllenamenti"), QList<qint32>({1, 2, 20}));
}

TEST(QueueWindows, AReadOnlyDatabaseIsToldOnceAndTheListsStay)
{
    Code fx;
    fx.programmi();
    auto w = apri(false);
    // The trigger aborts every insert into the print queue, as a read-only database would. Adding
    // all must report this once, not once per programme.
    fx.exec("CREATE TRIGGER niente BEFORE INSERT ON ElencoAllenamenti BEGIN SELECT RAISE(ABORT, 'sola lettura'); END");
    const QStringList visti = premi(w->ssCmd[frmDblLst::kAggiungiTutti]);
    EXPECT_EQ(visti.size(), 1) << visti.join('\n').toStdString();
    EXPECT_TRUE(numeri(w->ssDbgrid[1]).isEmpty());
    EXPECT_EQ(numeri(w->ssDbgrid[0]), QList<qint32>({2, 1, 20, 4}));
}

// "Rimuovi tutti" while another program holds the file: the coach reads why in Italian, with the
// engine's words in brackets, and the queue stays as it was.
TEST(QueueWindows, EmptyingTheQueueOfALockedDatabaseIsToldInItalian)
{
    Code fx;
    fx.programmi();
    fx.exec("INSERT INTO ElencoAllenamenti VALUES (1, 'N'), (20, 'N')");
    auto w = apri(false);
    const db::ConnectionPtr &cn = De01::instance().Cn01();
    // A busy timeout of 0 makes the blocked delete fail at once instead of waiting. BEGIN
    // IMMEDIATE on the test's connection holds the write lock.
    cn->setBusyTimeout(0);
    fx.exec("BEGIN IMMEDIATE");
    // Answers the one expected box with "Ok" and records its message.
    MessageAnswers boxes({"Ok"});
    QTest::mouseClick(w->ssCmd[frmDblLst::kRimuoviTutti], Qt::LeftButton);
    fx.exec("ROLLBACK");
    // The default timeout is put back for later tests once the lock is released.
    cn->setBusyTimeout(5000);
    EXPECT_EQ(boxes.messages, QStringList{"l'archivio è bloccato da un altro programma (database is locked)"});
    EXPECT_EQ(numeri(w->ssDbgrid[1]), QList<qint32>({1, 20}));
    EXPECT_EQ(fx.inTabella("ElencoAllenamenti"), QList<qint32>({1, 20}));
}

TEST(QueueWindows, TheChartQueueHandsItsPointsToTheAnnualChart)
{
    // The schema alone, filled with the golden programmes, so the points come from known
    // programmes.
    Code fx(TempDatabase::SchemaOnly);
    ProgrammaFixture::caricaProgrammiGolden(fx.state.db);
    struct Caso
    {
        const char *nome;
        QString coda;
        int punti; // -1: no chart
    };
    QString molti;
    // Ten copies of programme 101, numbered 201 to 210 with identifiers 11 to 20. Their queue rows
    // are joined into one VALUES list, a comma before each but the first.
    for (int n = 201; n <= 210; ++n) {
        fx.copia(101, n, "00001", QString::number(n - 190), "N");
        molti += QString("%1(%2, 'N')").arg(molti.isEmpty() ? "" : ", ").arg(n);
    }
    // -1 marks the cases where no chart window may appear; answered() checks this below.
    const std::vector<Caso> casi = {
        {"101 and 114", "(101, 'N'), (114, 'N')", 46},
        {"an empty queue", "", -1},
        {"no point", "(116, 'N'), (999, 'N')", -1},
        {"ten programmes of 37 points", molti, 356},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        fx.exec("DELETE FROM GraficoAllenamenti");
        if (!c.coda.isEmpty())
            fx.exec("INSERT INTO GraficoAllenamenti VALUES " + c.coda);
        auto w = apri(true);
        int righe = -1;
        QStringList nomi;
        std::vector<double> quantita, intensita;
        // The chart's series are read before the window is closed with Escape. The first series'
        // points go to quantity and the second's to intensity; righe keeps the count of the last
        // series read.
        ModalAnswerer grafico([&](QWidget *shown) {
            auto &g = *static_cast<frmGrafico *>(shown);
            for (QAbstractSeries *s : g.chart()->series()) {
                auto *l = static_cast<QLineSeries *>(s);
                nomi << l->name();
                righe = int(l->count());
                for (const QPointF &p : l->points())
                    (nomi.size() == 1 ? quantita : intensita).push_back(p.y());
            }
            if (c.punti == 46)
                saveScreenshot(&g, "36-frmGrpPerAnn");
            QTest::keyClick(&g, Qt::Key_Escape);
        }, "frmGrpPerAnn", 1500);
        QTest::mouseClick(w->ssCmd[frmDblLst::kStampa], Qt::LeftButton);
        EXPECT_EQ(grafico.answered(), c.punti > 0);
        if (c.punti < 0)
            continue;
        EXPECT_EQ(nomi, QStringList({QString::fromUtf8("Quantità"), QString::fromUtf8("Intensità")}));
        EXPECT_EQ(righe, c.punti);
        EXPECT_EQ(modStampa::iPuntiAnnuali, c.punti);
        EXPECT_GT(*std::max_element(quantita.begin(), quantita.end()), 0);
        // Chart point i - 1 must equal array position i, so position 0 of the arrays is never
        // plotted.
        for (int i = 1; i <= c.punti; ++i) {
            EXPECT_EQ(quantita[std::size_t(i - 1)], modStampa::dQuantitaAnnuale[std::size_t(i)]) << i;
            EXPECT_EQ(intensita[std::size_t(i - 1)], modStampa::dIntensitaAnnuale[std::size_t(i)]) << i;
        }
    }
}
