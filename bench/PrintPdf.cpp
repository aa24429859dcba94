// Printing speed of the PDF printer: 20 pages of 60 aligned lines, in the sheets' scale.
#include "core/modStdPrint.h"
#include "print/PdfPrintBackend.h"
#include "print/Printer.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void printPages(Printer &printer, int pages, int lines)
{
    // The scale is set first and SetupPrinter is called after it; the line pitch below is read
    // only once both are done.
    printer.setScaleHeight(12000);
    printer.setScaleWidth(6000);
    modStd::SetupPrinter(printer);
    const double pitch = printer.TextHeight() + 10;
    for (int page = 0; page < pages; ++page) {
        // The break comes only before every page after the first, so 20 pages take 19 NewPage
        // calls.
        if (page > 0)
            printer.NewPage();
        for (int line = 0; line < lines; ++line) {
            const double y = 600 + line * pitch;
            const QString cells[] = {QString::number(line + 1), QStringLiteral("Panca piana con bilanciere"),
                                     QStringLiteral("KG"), QStringLiteral("%1,0").arg(60 + line),
                                     QStringLiteral("Forza massima")};
            const float columns[] = {100, 400, 2600, 3000, 4200};
            const float boxes[] = {3, 30, 3, 9, 14};
            const QString codes[] = {"R", "L", "L", "R", "C"};
            for (int i = 0; i < 5; ++i) {
                QString text = cells[i];
                float x = columns[i];
                float width = boxes[i];
                // Y is set again before every cell, so all five cells of a line print at the same
                // height whatever PrintAligned does to the current position.
                printer.setCurrentY(y);
                modStd::PrintAligned(printer, text, codes[i], x, width);
            }
        }
    }
    // Every benchmark iteration prints and ends a whole document on the same printer.
    printer.EndDoc();
}

void BM_TwentyPagesOfAlignedLinesToPdf(benchmark::State &state)
{
    QTemporaryDir folder;
    // One printer serves every iteration; its files go to the temporary folder, which is removed
    // when the function returns.
    Printer printer(std::make_unique<PdfPrintBackend>(folder.path()));
    constexpr int pages = 20;
    for (auto _ : state)
        printPages(printer, pages, 60);
    // kIsRate divides by the elapsed time: 5 iterations of 20 pages in 2 s give 50 pages/s.
    state.counters["pages/s"] =
        benchmark::Counter(double(pages) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TwentyPagesOfAlignedLinesToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform is chosen only when none is set, so a platform given by the caller is
    // kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
