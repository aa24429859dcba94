// Peak memory of a search listing 1,000,000 exercise rows into the list model, beside its reference
// in the same run: the bytes of the rows' values as UTF-8. Also the lookup picker showing its
// opening list of the same rows and then a search loading them again. Reported as counters (MB and
// the ratio to the reference); the times are only what the loads took.
#include "SameRun.h"
#include "base/modStd.h"
#include "core/frmVisione.h"
#include "data/De01.h"
#include "data/VisioneQuery.h"
#include "db/Command.h"
#include "db/RecordsetModel.h"
#include "forms/DataGrid.h"
#include "kxTBox.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <fstream>
#include <string>

namespace {

constexpr int kRows = 1000000;

// The exercise table of the schema without its width checks and key, so that it holds a million rows.
struct BenchDb
{
    QTemporaryDir dir;
    QString path = dir.filePath("bench.db");
    BenchDb()
    {
        QFile schema(QString(LUMARO_SQL_DIR) + "/schema.sql");
        schema.open(QIODevice::ReadOnly);
        sqlite3 *db = nullptr;
        sqlite3_open(path.toUtf8().constData(), &db);
        sqlite3_exec(db, schema.readAll().constData(), nullptr, nullptr, nullptr);
        sqlite3_exec(db, "DROP TABLE TabEsercizi; CREATE TABLE TabEsercizi (EsNum VARCHAR(3), EsDescrizione VARCHAR(30), "
                         "EsStretch VARCHAR(5), EsPerM DOUBLE, EsPerF DOUBLE, EsImg VARCHAR(255), EsNote LONGTEXT, "
                         "UserName VARCHAR(20), DataMod DATETIME); BEGIN",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO TabEsercizi VALUES (?, ?, 'S01', 0.8, 0.5, ?, ?, 'coach', '2026-01-01')", -1,
                           &st, nullptr);
        for (int i = 1; i <= kRows; ++i) {
            const std::string num = std::to_string(i);
            const std::string des = "Esercizio di prova n. " + std::to_string(kRows - i);
            const std::string img = "esercizi/" + num + "a.jpg";
            const std::string note = "Nota di esempio per l'esercizio " + num + ", da eseguire con calma.";
            sqlite3_bind_text(st, 1, num.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, des.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 3, img.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 4, note.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
};

BenchDb &database()
{
    static BenchDb db;
    return db;
}

// Resident kilobytes now and at their peak since the last reset.
long statusKb(const char *key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(std::strlen(key)));
    return 0;
}

void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The growth of the resident peak over what is resident when the measure starts.
class PeakGrowth
{
public:
    PeakGrowth()
    {
        resetPeak();
        m_base = statusKb("VmRSS:");
    }
    double megabytes() const { return double(statusKb("VmHWM:") - m_base) / 1024; }

private:
    long m_base;
};

// The search of the picker by a description pattern matching every row.
modStd::VisioneQuery everyRow()
{
    return *modStd::VisioneSearch("1", QString(), "%");
}

// The reference: the bytes of the same rows' values as UTF-8.
double referenceMegabytes()
{
    static double megabytes = [] {
        sqlite3 *db = nullptr;
        sqlite3_open_v2(database().path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        db::Connection cn; // the SQL functions the statement calls
        cn.Open(database().path);
        const modStd::VisioneQuery q = everyRow();
        const QByteArray sql = q.text.toUtf8();
        const QByteArray pattern = q.values.first().toString().toUtf8();
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(cn.handle(), sql.constData(), -1, &st, nullptr);
        sqlite3_bind_text(st, 1, pattern.constData(), -1, SQLITE_STATIC);
        qint64 bytes = 0;
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                if (sqlite3_column_type(st, c) != SQLITE_NULL)
                    bytes += sqlite3_column_bytes(st, c) + 0 * qint64(sqlite3_column_text(st, c) != nullptr);
        sqlite3_finalize(st);
        sqlite3_close(db);
        return double(bytes) / (1024 * 1024);
    }();
    return megabytes;
}

void report(benchmark::State &state, double peak)
{
    state.counters["peak_MB"] = peak;
    state.counters["reference_MB"] = referenceMegabytes();
    state.counters["ratio"] = peak / referenceMegabytes();
}

// A search run on the catalogue into the list model, as the lists and pickers bind it.
void SearchIntoListModel(benchmark::State &state)
{
    De01 &catalogue = De01::instance();
    catalogue.Cn01()->Open(database().path);
    const modStd::VisioneQuery q = everyRow();
    double peak = 0;
    for (auto _ : state) {
        PeakGrowth growth;
        {
            db::RecordsetModel model;
            catalogue.run(q.command, q.text, q.values);
            model.setRecordset(catalogue.recordset(q.command));
            catalogue.recordset(q.command)->Close();
            benchmark::DoNotOptimize(model.data(model.index(kRows - 1, 2)));
            peak = growth.megabytes();
        }
    }
    catalogue.Cn01()->Close();
    report(state, peak);
}

// The picker showing every exercise, then a search listing them all again.
void PickerSearch(benchmark::State &state)
{
    De01 &catalogue = De01::instance();
    catalogue.Cn01()->Open(database().path);
    modStd::sTipoVisione = "1";
    double peak = 0;
    for (auto _ : state) {
        PeakGrowth growth;
        {
            frmVisione picker;
            picker.show();
            QApplication::processEvents();
            picker.medField[1]->setValue("%");
            picker.Command1->click();
            peak = growth.megabytes();
        }
        catalogue.reset();
    }
    catalogue.Cn01()->Close();
    report(state, peak);
}

} // namespace

BENCHMARK(SearchIntoListModel)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->Apply([](auto *b) {
    b->ComputeStatistics("min", bench::minimum);
});
BENCHMARK(PickerSearch)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->Apply([](auto *b) {
    b->ComputeStatistics("min", bench::minimum);
});

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    database();
    referenceMegabytes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
