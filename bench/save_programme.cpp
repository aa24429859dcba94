// Saving one programme (a header and seven workouts of 500-character texts in one transaction)
// through the record classes, beside the same eight inserts through the raw SQLite C API with its
// two statements prepared once for the connection.
#include "data/clsDettaglioAllenamenti.h"
#include "data/clsTestataAllenamenti.h"
#include "db/Connection.h"
#include "SameRun.h"
#include "SampleDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

struct BenchDb : bench::SampleDatabase
{
    // Closes the handle create() returns at once, leaving only the file at path for each side to
    // open.
    BenchDb() { sqlite3_close(create(false)); }
};

// The pattern is 58 characters long. Nine copies make 522 characters, and left(500) cuts the last
// copy 22 characters short, giving exactly 500.
const QString kText = QString("1#Panca piana#1#BIL#20#LIBERA#50#PRONA#KG#006000#3#IPERT#^").repeated(9).left(500);

// Both sides write to the file the same way; durability costs are the same on both and would hide
// the difference under measure.
void relax(sqlite3 *db)
{
    // Called on each side's connection, so both write with the same durability settings.
    sqlite3_exec(db, "PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY", nullptr, nullptr, nullptr);
}

void RecordClasses(benchmark::State &state)
{
    BenchDb file;
    // Both record objects share this one connection, so the BeginTrans/CommitTrans pair covers the
    // header and all seven workouts.
    auto cn = std::make_shared<db::Connection>();
    cn->Open(file.path);
    relax(cn->handle());
    clsTestataAllenamenti header;
    header.setActiveConnection(cn);
    clsDettaglioAllenamenti workout;
    workout.setActiveConnection(cn);
    // Incremented before each save, so the first save is number 1 and no number is used twice in a
    // run.
    qint32 number = 0;
    for (auto _ : state) {
        ++number;
        cn->BeginTrans();
        header.setNumeroAllenamento(number);
        header.setCodiceSoggetto("00001");
        header.setIDAllenamento("01");
        header.setDataAllenamento(QDate(2026, 12, 14));
        header.setQualifica("00002");
        header.setCiclicita("2");
        header.setPeriodizzazione("00015");
        header.setStampato("N");
        header.setUserName("coach");
        header.setDataMod(QDate(2026, 12, 14));
        header.Insert();
        // Seven workouts per header, with FlagAllenamento "0" to "6".
        for (int w = 0; w < 7; ++w) {
            workout.setNumeroAllenamento(number);
            workout.setFlagAllenamento(QString::number(w));
            workout.setTipologia("00001");
            workout.setSpecialita("00001");
            workout.setCaricoMinimo(10);
            workout.setCaricoMassimo(100);
            workout.setCaricoLimite(80);
            workout.setPercentualeScarico(10);
            workout.setEsercizi(kText);
            workout.setUserName("coach");
            workout.setDataMod(QDate(2026, 12, 14));
            workout.Insert();
        }
        cn->CommitTrans();
    }
    // Checked only after the loop. A nonzero pErrors on either object marks the whole run as
    // failed.
    if (header.pErrors || workout.pErrors)
        state.SkipWithError("a save failed");
}

void bindText(sqlite3_stmt *st, int i, const char *text)
{
    // A length of -1 reads up to the NUL terminator. SQLITE_STATIC does not copy the text, so it
    // must stay valid until the step. Every caller passes a literal or a buffer that lives past
    // sqlite3_step.
    sqlite3_bind_text(st, i, text, -1, SQLITE_STATIC);
}

// The statements of a save, prepared once for the connection.
struct RawStatements
{
    sqlite3_stmt *begin = nullptr;
    sqlite3_stmt *commit = nullptr;
    sqlite3_stmt *header = nullptr;
    sqlite3_stmt *workout = nullptr;
    // BEGIN and COMMIT are prepared statements too, so no iteration parses any SQL.
    explicit RawStatements(sqlite3 *db)
    {
        sqlite3_prepare_v2(db, "BEGIN", -1, &begin, nullptr);
        sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr);
        sqlite3_prepare_v2(db, "INSERT INTO TestataAllenamenti(NumeroAllenamento,CodiceSoggetto,IDAllenamento,"
                               "DataAllenamento,Qualifica,Ciclicita,Periodizzazione,Stampato,UltimoAllenamento,"
                               "UserName,DataMod) VALUES (?,?,?,?,?,?,?,?,?,?,?)", -1, &header, nullptr);
        sqlite3_prepare_v2(db, "INSERT INTO DettaglioAllenamenti(NumeroAllenamento,FlagAllenamento,Tipologia,"
                               "Specialita,CaricoMinimo,CaricoMassimo,CaricoLimite,PercentualeScarico,Esercizi,"
                               "UserName,DataMod) VALUES (?,?,?,?,?,?,?,?,?,?,?)", -1, &workout, nullptr);
    }
    // Finalizes all four statements. This must happen before the connection is closed.
    ~RawStatements()
    {
        sqlite3_finalize(begin);
        sqlite3_finalize(commit);
        sqlite3_finalize(header);
        sqlite3_finalize(workout);
    }
};

void RawSqlite(benchmark::State &state)
{
    BenchDb file;
    sqlite3 *db = nullptr;
    // Opened without SQLITE_OPEN_CREATE, so the file must already exist; BenchDb made it.
    sqlite3_open_v2(file.path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    relax(db);
    // Converted once, outside the loop. Because it is bound with SQLITE_STATIC, this buffer has to
    // outlive every step.
    const QByteArray text = kText.toUtf8();
    int number = 0;
    {
        RawStatements raw(db);
        for (auto _ : state) {
            ++number;
            sqlite3_step(raw.begin);
            // The reset lets the same BEGIN run again on the next iteration.
            sqlite3_reset(raw.begin);
            sqlite3_stmt *st = raw.header;
            sqlite3_bind_int(st, 1, number);
            bindText(st, 2, "00001");
            bindText(st, 3, "01");
            bindText(st, 4, "2026-12-14");
            bindText(st, 5, "00002");
            bindText(st, 6, "2");
            bindText(st, 7, "00015");
            bindText(st, 8, "N");
            // Column 9, UltimoAllenamento, is bound here but never set on the record-class side.
            sqlite3_bind_int(st, 9, 0);
            bindText(st, 10, "coach");
            bindText(st, 11, "2026-12-14");
            sqlite3_step(st);
            sqlite3_reset(st);
            st = raw.workout;
            for (int w = 0; w < 7; ++w) {
                // For example, w = 3 gives "3", the same text QString::number(w) gives the
                // record-class side. The array lives until the step below.
                const char flag[2] = {char('0' + w), 0};
                sqlite3_bind_int(st, 1, number);
                bindText(st, 2, flag);
                bindText(st, 3, "00001");
                bindText(st, 4, "00001");
                sqlite3_bind_double(st, 5, 10);
                sqlite3_bind_double(st, 6, 100);
                sqlite3_bind_double(st, 7, 80);
                sqlite3_bind_int(st, 8, 10);
                // Bound with its explicit byte length, so all 500 characters are stored without a
                // length scan.
                sqlite3_bind_text(st, 9, text.constData(), int(text.size()), SQLITE_STATIC);
                bindText(st, 10, "coach");
                bindText(st, 11, "2026-12-14");
                sqlite3_step(st);
                sqlite3_reset(st);
            }
            sqlite3_step(raw.commit);
            sqlite3_reset(raw.commit);
        }
    }
    sqlite3_close(db);
}

} // namespace

BENCHMARK(RecordClasses)->Unit(benchmark::kMicrosecond)->Apply(bench::repeated15);
BENCHMARK(RawSqlite)->Unit(benchmark::kMicrosecond)->Apply(bench::repeated15);

int main(int argc, char **argv)
{
    bench::runInterleaved(argc, argv);
    return 0;
}
