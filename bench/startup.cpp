// Process start to the main window shown and the event loop idle, beside a bare Qt program that
// opens the same SQLite file and shows an empty main window.
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMetaObject>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

QString g_self;

struct DataFolder
{
    QTemporaryDir dir;
    QString db = dir.filePath("data/Zandrivo/Dati/Zandrivo.db");
    DataFolder()
    {
        QProcess mk;
        mk.start("bash", {"-c", QString("mkdir -p %1/data/Zandrivo/Dati && sqlite3 %2 < %3/schema.sql && sqlite3 %2 < %3/sample-data.sql")
                                    .arg(dir.path(), db, LUMARO_SQL_DIR)});
        mk.waitForFinished();
    }
};

bool runToIdle(const QString &program, const QStringList &args, const DataFolder &data)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_DATA_HOME", data.dir.filePath("data"));
    env.insert("XDG_CONFIG_HOME", data.dir.filePath("config"));
    env.insert("LUMARO_EXIT_WHEN_IDLE", "1");
    p.setProcessEnvironment(env);
    p.start(program, args);
    return p.waitForFinished(30000) && p.exitCode() == 0;
}

void Lumaro(benchmark::State &state)
{
    DataFolder data;
    for (auto _ : state)
        if (!runToIdle(LUMARO_PROGRAM, {}, data))
            state.SkipWithError("lumaro did not start");
}

void BareQtProgram(benchmark::State &state)
{
    DataFolder data;
    for (auto _ : state)
        if (!runToIdle(g_self, {"--bare", data.db}, data))
            state.SkipWithError("the bare program did not start");
}

// The bare program: a QMainWindow and one opening of the database file.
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

} // namespace

BENCHMARK(Lumaro)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BareQtProgram)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char **argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--bare")
        return bare(argc, argv);
    g_self = QString::fromLocal8Bit(argv[0]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
