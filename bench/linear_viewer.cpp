// The linear viewer's "next" step on a 20-line training of a 36-training cycle, as the window does
// it (compute the training, empty and refill the view table in one transaction, rebind the grid,
// caption and totals), to hold against a screen frame of 16 ms; and the period series of the whole
// cycle (36 trainings computed, the viewer's own training shown again).
#include "base/modStd.h"
#include "calc/AllenamentoEspanso.h"
#include "calc/clsAllenamento.h"
#include "calc/clsRecord.h"
#include "calc/modStdSedute.h"
#include "core/clsMsgBox.h"
#include "data/De01.h"
#include "training/frmShowAll.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// Returns the whole text of one SQL script from LUMARO_SQL_DIR; the constructor below joins two of
// these with its own inserts into one batch.
QString readSql(const QString &name)
{
    QFile f(QString(LUMARO_SQL_DIR) + "/" + name);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// Twenty rows of the sample lists: weights, counted abdominals, a treadmill run and 1000 m repeats.
QString venteRighe()
{
    // Six row texts, one for each kind of exercise named in the comment above, with fields
    // separated by '#'.
    const QStringList tipi = {
        "001#Panca piana#001#BIL#020#LIBERA#050#PRONA#KG#006000#003#IPERT#",
        "002#Squat#001#BIL#020#LIBERA#000##KG#009000#001#FMAX#",
        "004#Lat machine#004#CAVI#021#LENTA#050#PRONA#KG#005000#004#RESFO#",
        "010#Crunch addominale#009#CORPO#020#LIBERA#000##UN#000015#012#ADDOM#",
        "099#Corsa su tapis roulant#006#TAPIS#027#V10.0#000##T#015000#008#RAERO#",
        "110#Corsa in pista#008#PISTA#041#m1000#000##T#004000#007#PAERO#",
    };
    QString text;
    // Cycles through the six kinds, so each row ends with '^'. With 20 = 3 × 6 + 2, the first two
    // kinds appear four times and the others three.
    for (int r = 0; r < 20; ++r)
        text += tipi[r % tipi.size()] + '^';
    return text;
}

// Builds a new database in a temporary folder, opens the catalogue on it, fills the shared module
// objects and then shows the viewer for training 40.
struct Viewer
{
    QTemporaryDir dir;
    std::unique_ptr<frmShowAll> window;

    Viewer()
    {
        const QString path = dir.filePath("Zandrivo.db");
        sqlite3 *db = nullptr;
        sqlite3_open(path.toUtf8().constData(), &db);
        // The schema and sample data come first, so the header and detail row of training 40 can
        // refer to the sample codes. The detail row carries the 20-line text.
        const QString sql = readSql("schema.sql") + readSql("sample-data.sql") +
                            "INSERT INTO TestataAllenamenti VALUES (40, '00001', '09', '2026-01-19', '00002', '1',"
                            " '00001', 'N', 0, 'Lumaro', '2026-01-19');"
                            "INSERT INTO DettaglioAllenamenti VALUES (40, '0', '00001', '00001', 0, 0, 0, 10, '" +
                            venteRighe() + "', 'Lumaro', '2026-01-19');";
        sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
        // The setup connection is closed before the catalogue opens the same file, so only the
        // catalogue's connection stays on it.
        sqlite3_close(db);
        De01::instance().Cn01()->Open(path);
        modStd::sImgPath = dir.path() + "/";
        modStd::sLyoPath = dir.path() + "/";
        modStd::objMsgBox = std::make_unique<clsMsgBox>();
        // Every slot of the shared training array gets a new object before the window is built.
        for (auto &w : modStd::objSedute)
            w = std::make_unique<clsAllenamento>();
        modStd::objRiga = std::make_unique<clsRecord>();
        modKorlib::InizializzaPeriodizzazioni();
        ProgrammaCorrente p;
        // Matches the NumeroAllenamento of the header inserted above.
        p.NumeroAllenamento = 40;
        p.RagioneSociale = "Rossi Marco";
        p.Periodizzazione = "36 sedute - Lineare lunga";
        p.lblFC = " Frequenza cardiaca massima teorica: 185";
        window = std::make_unique<frmShowAll>(p);
        window->show();
        // Handles the events left pending by show(), so none of them land inside the timed loop.
        QApplication::processEvents();
    }
    ~Viewer()
    {
        // Teardown runs in the reverse order of setup: first the window, then the catalogue's
        // state, then its connection.
        window.reset();
        De01::instance().reset();
        De01::instance().Cn01()->Close();
    }
};

void NextStep(benchmark::State &state)
{
    Viewer v;
    // The window's constructor has already expanded the training. If the expansion did not produce
    // 20 lines, the timed loop is skipped.
    if (modKorlib::AllenamentoEspanso.NumRighe[0] != 20)
        state.SkipWithError("the programme did not expand to 20 lines");
    // The index becomes 0 when training 36 is shown and 2 when training 1 is shown. The clicks
    // therefore sweep the cycle back and forth and turn at both ends.
    int direction = 2;
    for (auto _ : state) {
        if (v.window->allenamento() == 36)
            direction = 0;
        else if (v.window->allenamento() == 1)
            direction = 2;
        v.window->Command1[direction]->click();
    }
}

void PeriodSeries(benchmark::State &state)
{
    Viewer v;
    for (auto _ : state)
        benchmark::DoNotOptimize(v.window->SeriePeriodo());
}

// Five repetitions, reported one by one as well as in aggregate.
BENCHMARK(NextStep)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(false);
BENCHMARK(PeriodSeries)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace

int main(int argc, char **argv)
{
    // Set before QApplication is built, because the platform is chosen when QApplication is
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Italian number and date formatting for everything the window shows.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
