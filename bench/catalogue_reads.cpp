// Reads through the catalogue beside the same SELECTs through the raw SQLite C API:
// - the equipment list of the training computation: run cmd_LstAttrezzi and, for the twenty lines
//   of a workout, find the line's modality by mnemonic, read its description, step to the row
//   before it and move by a count from the first row;
// - a lookup list of 10,000 exercises opened into the item model and its first screen read.
#include "data/CatalogueLookups.h"
#include "data/De01.h"
#include "db/RecordsetModel.h"
#include "db/SqlRuntimeFunctions.h"
#include "SampleDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <strings.h>
#include <string>
#include <vector>

namespace {

// Three-character exercise numbers apart from the sample's: a letter and two base-36 digits.
std::string key(int i)
{
    // The letter comes from i / 1296 and the two digits from base 36: i = 1300 gives 'B', (4 / 36)
    // = '0', 4 % 36 = '4', so "B04". For i below 10,000 the letter runs from A to H, and each i
    // gives a different key.
    const char *digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    return std::string{char('A' + i / 1296), digits[(i % 1296) / 36], digits[i % 36]};
}

// The sample database with 10,000 exercises more.
struct BenchDb : bench::SampleDatabase
{
    BenchDb()
    {
        // The schema and sample data are loaded first, then 10,000 rows are added through one
        // statement that is bound, stepped and reset for each row.
        sqlite3 *db = create(true);
        // One transaction around all 10,000 inserts, committed once at the end.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO TabEsercizi VALUES (?, ?, 'S01', 0.8, 0.5, ?, 'Nota di esempio.', "
                               "'coach', '2026-01-01')", -1, &st, nullptr);
        for (int i = 0; i < 10000; ++i) {
            const std::string num = key(i);
            const std::string des = "Esercizio di prova " + std::to_string(i);
            const std::string img = num + "a.jpg";
            // SQLITE_TRANSIENT makes SQLite copy each string, because num, des and img end with
            // the loop body.
            sqlite3_bind_text(st, 1, num.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, des.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 3, img.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        // The file is closed here, so each benchmark opens it with a connection of its own.
        sqlite3_close(db);
    }
};

// The twenty lines of a workout cycle through these ten mnemonics by line % 10, so each one is
// looked up twice per iteration.
const char *kMnemonics[] = {"V10.0", "LIBERA", "m800", "PRONA", "V13.0", "LENTA", "NESSUNO", "m400", "V06.0", "DIST"};
constexpr int kLines = 20;

void EquipmentWalk_Catalogue(benchmark::State &state)
{
    BenchDb file;
    De01 de;
    de.Cn01()->Open(file.path);
    EquipmentList list(de);
    for (auto _ : state) {
        // The list is loaded again in every iteration, so the query is timed along with the walk.
        list.load();
        size_t chars = 0;
        for (int line = 0; line < kLines; ++line) {
            const int position = list.find(kMnemonics[line % 10]);
            chars += list.description(position).size();
            // Beyond the first row, the walk steps back one row, then moves position - 2 rows from
            // the first; for position 5, both land on the fourth row, just as the raw side reads
            // rows[3] twice.
            if (position > 1) {
                list.rows().MovePrevious();
                chars += list.rows().Fields("AtDescrizione").Value.toString().size();
                list.rows().Move(position - 2, db::Recordset::adBookmarkFirst);
                chars += list.rows().Fields("AtDescrizione").Value.toString().size();
            }
        }
        benchmark::DoNotOptimize(chars);
    }
}

struct RawRow
{
    std::string num, description, mnemonic, user, date;
};

std::string columnText(sqlite3_stmt *st, int c)
{
    // The copy uses the byte count SQLite reports, and a NULL column gives an empty string.
    const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(st, c));
    return t ? std::string(t, size_t(sqlite3_column_bytes(st, c))) : std::string();
}

void EquipmentWalk_RawSqlite(benchmark::State &state)
{
    BenchDb file;
    sqlite3 *db = nullptr;
    sqlite3_open_v2(file.path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // The ORDER BY below calls VAL(), which comes from the functions registered here and is not
    // built into SQLite.
    db::RegisterRuntimeFunctions(db);
    for (auto _ : state) {
        // The statement is prepared and the rows are read again in every iteration, in step with
        // list.load() on the catalogue side.
        std::vector<RawRow> rows;
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM TabAttrezzi ORDER BY VAL(AtNum);", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            rows.push_back({columnText(st, 0), columnText(st, 1), columnText(st, 2), columnText(st, 3),
                            columnText(st, 4)});
        sqlite3_finalize(st);
        size_t chars = 0;
        for (int line = 0; line < kLines; ++line) {
            int position = 0;
            // A linear, case-insensitive scan that stops at the first match. Position is 1-based
            // and stays 0 when nothing matches, so nothing is read for a missing mnemonic.
            for (size_t r = 0; r < rows.size(); ++r)
                if (strcasecmp(rows[r].mnemonic.c_str(), kMnemonics[line % 10]) == 0) {
                    position = int(r) + 1;
                    break;
                }
            if (position > 0)
                chars += rows[size_t(position - 1)].description.size();
            if (position > 1) {
                // The preceding row is read twice, to match the MovePrevious and Move reads of the
                // catalogue walk.
                chars += rows[size_t(position - 2)].description.size();
                chars += rows[size_t(position - 2)].description.size();
            }
        }
        benchmark::DoNotOptimize(chars);
    }
    sqlite3_close(db);
}

// The first screen is 30 rows, and every column of each is read.
constexpr int kScreenRows = 30;

void LookupList10k_CatalogueModel(benchmark::State &state)
{
    BenchDb file;
    De01 de;
    de.Cn01()->Open(file.path);
    db::RecordsetModel model;
    for (auto _ : state) {
        db::RecordsetPtr rs = de.recordset("rscmdViewEsercizi");
        // The command's recordset is closed when it is open, so each iteration's bind starts from
        // a closed recordset.
        if (rs->isOpen())
            rs->Close();
        de.bind(model, "cmdViewEsercizi");
        size_t cells = 0;
        for (int row = 0; row < kScreenRows; ++row)
            for (int col = 0; col < model.columnCount(); ++col)
                cells += model.data(model.index(row, col)).isValid();
        benchmark::DoNotOptimize(cells);
        // The file holds the 10,000 added exercises plus the sample's, so fewer rows marks the run
        // as failed.
        if (model.rowCount() < 10000)
            state.SkipWithError("rows missing");
    }
}

struct RawExercise
{
    std::string num, description, stretch;
    double perM = 0, perF = 0;
    std::string img, notes, user, date;
};

void LookupList10k_RawSqlite(benchmark::State &state)
{
    BenchDb file;
    sqlite3 *db = nullptr;
    sqlite3_open_v2(file.path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    db::RegisterRuntimeFunctions(db);
    for (auto _ : state) {
        std::vector<RawExercise> rows;
        sqlite3_stmt *st = nullptr;
        // EsNum orders rows whose VAL is equal.
        sqlite3_prepare_v2(db, "SELECT TabEsercizi.* FROM TabEsercizi ORDER BY VAL(EsNum), EsNum;", -1, &st,
                           nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            rows.push_back({columnText(st, 0), columnText(st, 1), columnText(st, 2), sqlite3_column_double(st, 3),
                            sqlite3_column_double(st, 4), columnText(st, 5), columnText(st, 6), columnText(st, 7),
                            columnText(st, 8)});
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(rows.data());
        if (rows.size() < 10000)
            state.SkipWithError("rows missing");
    }
    sqlite3_close(db);
}

} // namespace

// The equipment walks report in microseconds and the 10,000-row lists in milliseconds.
BENCHMARK(EquipmentWalk_Catalogue)->Unit(benchmark::kMicrosecond);
BENCHMARK(EquipmentWalk_RawSqlite)->Unit(benchmark::kMicrosecond);
BENCHMARK(LookupList10k_CatalogueModel)->Unit(benchmark::kMillisecond);
BENCHMARK(LookupList10k_RawSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
