// A 36-training programme printed as the normal sheet to the PDF printer, beside a QTextDocument
// that holds the same text (titles, table rows, totals, two trainings to a page) printed to PDF.
#include "base/modStd.h"
#include "calc/AllenamentoEspanso.h"
#include "output/SchedaCalcolo.h"
#include "output/StampaScheda.h"
#include "output/modStampa.h"
#include "print/PdfPrintBackend.h"
#include "print/Printers.h"

#include <QApplication>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

// Trainings printed per sheet, 1 to 36, as set in iDaSeduta and iASeduta.
constexpr int kSedute = 36;
// Exercise rows per training, stored at indices 1 to 12 of the expanded arrays. NumRighe[0] holds
// the count.
constexpr int kRighe = 12;

void fillProgramme()
{
    auto &ae = modKorlib::AllenamentoEspanso;
    modKorlib::InizializzaPeriodizzazioni();
    ae.CodicePeriodizzazione = 1;
    ae.NumSedute = 1;
    ae.NumRighe[0] = kRighe;
    for (int r = 1; r <= kRighe; ++r) {
        ae.EsNum[r] = qint16(r);
        ae.EsDescrizione[r] = QStringLiteral("Panca piana con bilanciere %1").arg(r);
        ae.desAtt[r] = QStringLiteral("BIL");
        ae.desImp[r] = QStringLiteral("PRONA");
        ae.UM[r] = QStringLiteral("KG");
        ae.Recupero[r] = QStringLiteral("2.00");
        ae.Pausa[r] = QStringLiteral("3.00");
        ae.Velocita[r] = QStringLiteral("L");
    }
    modStd::sIntestatario = QStringLiteral("Palestra Prova");
    modStd::sAtletaStampa = QStringLiteral("Rossi Marco");
    // No legend, with the table borders drawn, matching the plain bordered table in documentHtml.
    modStampa::bStampaLegenda = false;
    modStampa::bStampaFincature = true;
    modStampa::sFileHTML.clear();
    modStampa::iDaSeduta = 1;
    modStampa::iASeduta = kSedute;
    auto &calc = modStampa::CalcoloScheda();
    // Stands in for the load calculation. For rows primo to ultimo of training n, the load is 40 +
    // n + i and the repetitions are 6 + n % 4. For example, training 5, row 3 gives "48,0" and 7
    // repetitions, with a TotaleKg of 1005.
    calc.CalcolaSeduta = [](qint16 n, qint16, qint16 primo, qint16 ultimo) {
        auto &e = modKorlib::AllenamentoEspanso;
        for (int i = primo; i <= ultimo; ++i) {
            e.TestoCaricoStampa[i] = QStringLiteral("%1,0").arg(40 + n + i);
            e.AttrezzoCalcolato[i] = QStringLiteral("LIBERA");
            e.ImpugnaturaCalcolata[i] = e.desImp[i];
            e.VelocitaCalcolata[i] = e.Velocita[i];
            e.Ripetizioni[i] = qint16(6 + n % 4);
            e.Serie[i] = 3;
        }
        e.TotaleTempo = 55.5;
        e.TotaleKg = 1000 + n;
    };
    // Returns a fixed time, the same one documentHtml writes into every total line.
    calc.FormatoOre = [](double) { return QStringLiteral("0:55:30"); };
}

// The same words as the sheet prints, as one rich-text document with a page break every two trainings.
QString documentHtml()
{
    // Writes the gym name above each odd training. A page break follows each even training except
    // the 36th, which makes 17 breaks.
    const auto &ae = modKorlib::AllenamentoEspanso;
    QString html;
    for (int n = 1; n <= kSedute; ++n) {
        if (n % 2 == 1)
            html += QStringLiteral("<p align=center>Palestra Prova</p>");
        html += QStringLiteral("<h3 align=center>Allenamento N° %1 - Sig: Rossi Marco</h3><table border=1>").arg(n);
        html += QStringLiteral("<tr><td>Nes</td><td>Esercizio</td><td>Att.</td><td>Mod.</td><td>Imp.</td><td>Um</td>"
                               "<td>Carico</td><td>Rp</td><td>Rec.</td><td>Vel.</td><td>Se</td><td>Pausa</td></tr>");
        for (int r = 1; r <= kRighe; ++r)
            html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>BIL</td><td>LIBERA</td><td>PRONA</td><td>KG</td>"
                                   "<td>%3,0</td><td>%4</td><td>2.00</td><td>L</td><td>3</td><td>3.00</td></tr>")
                        .arg(r)
                        .arg(ae.EsDescrizione[r])
                        .arg(40 + n + r)
                        .arg(6 + n % 4);
        html += QStringLiteral("</table><p>Data di stampa: 01/02/2026 Totale tempo: 0:55:30 Totale metri: 0 "
                               "Totale Kg: %1</p>")
                    .arg(1000 + n);
        if (n % 2 == 0 && n < kSedute)
            html += QStringLiteral("<p style=\"page-break-after: always\"></p>");
    }
    return html;
}

void BM_SheetOf36TrainingsToPdf(benchmark::State &state)
{
    QTemporaryDir folder;
    fillProgramme();
    Printer &printer = Printers::instance().printer();
    // Printing goes to PDF files in the temporary folder. The previous backend is kept and put
    // back after the loop.
    auto saved = printer.setBackend(std::make_unique<PdfPrintBackend>(folder.path()));
    for (auto _ : state)
        modStampa::StampaSchedaAllenamento();
    printer.setBackend(std::move(saved));
}
// Measured by wall-clock time rather than the main thread's CPU time.
BENCHMARK(BM_SheetOf36TrainingsToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TextDocumentOfTheSameTextToPdf(benchmark::State &state)
{
    QTemporaryDir folder;
    fillProgramme();
    // Gives each iteration its own file name: doc0.pdf, doc1.pdf, and so on.
    int k = 0;
    for (auto _ : state) {
        QTextDocument document;
        // Parsing the HTML happens inside the timed iteration, just as the sheet's layout does on
        // the other side.
        document.setHtml(documentHtml());
        QPdfWriter writer(folder.filePath(QStringLiteral("doc%1.pdf").arg(k++)));
        writer.setPageSize(QPageSize(QPageSize::A4));
        document.print(&writer);
    }
}
BENCHMARK(BM_TextDocumentOfTheSameTextToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // An existing QT_QPA_PLATFORM value is left alone. Without one, the offscreen platform is
    // used.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
