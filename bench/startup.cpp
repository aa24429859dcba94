// Process start to the main window shown and the event loop idle, beside a bare Qt program that
// opens the same SQLite file, runs one query and shows an empty main window. Both start on one data
// folder made as a new installation gets it (database, pictures with "Logo.jpg", stored settings
// after the first start). Every repetition is one launch; the launches of the two sides are
// interleaved at random, and each side reports the minimum and the median of its launches.
#include "SameRun.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMetaObject>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

namespace {

QString g_self;
// The program timed: lumaro as built beside this benchmark, or the build LUMARO_STARTUP_PROGRAM
// names. LUMARO_STARTUP_OTHER names one more build, timed in the same run (before and after a change).
QString g_lumaroProgram;
QString g_otherProgram;

// The data folder under XDG_DATA_HOME, with the settings under XDG_CONFIG_HOME.
struct DataFolder
{
    QTemporaryDir dir;
    QString folder = dir.filePath("data/Zandrivo");
    QString db = folder + "/Dati/Zandrivo.db";
    bool made = false;
    DataFolder()
    {
        made = QProcess::execute("bash", {LUMARO_DATA_FOLDER_SCRIPT, folder, LUMARO_PICTURES_TOOL}) == 0
            && QFile::exists(db) && QFile::exists(folder + "/Immagini/Logo.jpg");
    }
};

DataFolder *g_data = nullptr;

// The milliseconds of one launch up to its exit, or a negative value when it failed.
double launch(const QString &program, const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_DATA_HOME", g_data->dir.filePath("data"));
    env.insert("XDG_CONFIG_HOME", g_data->dir.filePath("config"));
    env.insert("LUMARO_EXIT_WHEN_IDLE", "1");
    p.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    p.start(program, args);
    const bool ok = p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return ok ? clock.nsecsElapsed() / 1e6 : -1;
}

std::vector<double> g_lumaro, g_other, g_bare;

void timeLaunch(benchmark::State &state, const QString &program, const QStringList &args,
                std::vector<double> &times)
{
    for (auto _ : state) {
        const double ms = launch(program, args);
        if (ms < 0) {
            state.SkipWithError("the program did not start");
            break;
        }
        state.SetIterationTime(ms / 1000);
        times.push_back(ms);
    }
}

void Lumaro(benchmark::State &state)
{
    timeLaunch(state, g_lumaroProgram, {}, g_lumaro);
}

void OtherLumaro(benchmark::State &state)
{
    timeLaunch(state, g_otherProgram, {}, g_other);
}

void BareQtProgram(benchmark::State &state)
{
    timeLaunch(state, g_self, {"--bare", g_data->db}, g_bare);
}

// The bare program: a QMainWindow and one query on the database file.
int bare(int argc, char **argv)
{
    QApplication app(argc, argv);
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(argv[2], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return 1;
    sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    QMainWindow w;
    w.setWindowTitle("Pentavo - Gestione Allenamenti");
    w.resize(800, 600);
    w.show();
    QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
    const int code = app.exec();
    sqlite3_close(db);
    return code;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The ratio of a side to the bare program, by minimum and by median.
void printRatio(const char *name, const std::vector<double> &times)
{
    if (times.empty() || g_bare.empty())
        return;
    std::printf("%s / bare, same run: minimum %.2fx (%.1f / %.1f ms), median %.2fx (%.1f / %.1f ms)\n", name,
                bench::minimum(times) / bench::minimum(g_bare), bench::minimum(times), bench::minimum(g_bare),
                median(times) / median(g_bare), median(times), median(g_bare));
}

// One launch per repetition, timed from outside: the process's own clock does not see the child.
void launches(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
    bench::repeated(b, 60); // launches vary by several milliseconds: enough of them for a stable minimum and median
}

} // namespace

BENCHMARK(Lumaro)->Apply(launches);
BENCHMARK(BareQtProgram)->Apply(launches);

int main(int argc, char **argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--bare")
        return bare(argc, argv);
    g_self = QString::fromLocal8Bit(argv[0]);
    g_lumaroProgram = qEnvironmentVariable("LUMARO_STARTUP_PROGRAM", LUMARO_PROGRAM);
    DataFolder data;
    if (!data.made) {
        std::fprintf(stderr, "startup: the data folder could not be made\n");
        return 1;
    }
    g_data = &data;
    // The first start writes the default settings; every timed launch reads them back.
    if (launch(g_lumaroProgram, {}) < 0) {
        std::fprintf(stderr, "startup: lumaro did not start\n");
        return 1;
    }
    g_otherProgram = qEnvironmentVariable("LUMARO_STARTUP_OTHER");
    if (!g_otherProgram.isEmpty())
        benchmark::RegisterBenchmark("OtherLumaro", OtherLumaro)->Apply(launches);
    bench::runInterleaved(argc, argv);
    printRatio("Lumaro", g_lumaro);
    printRatio("OtherLumaro", g_other);
    return 0;
}
