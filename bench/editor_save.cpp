// "Salva" of a new programme in the programme editor (the whole path: checks, the seven workout
// texts written, the number generated, header and seven workouts in one transaction, the header
// read back) beside the same eight inserts through the SQLite C API in one transaction. Both sides
// write the same rows to a file on disk with the same journal settings. Each side reports the
// minimum and the median of its repetitions.
#include "base/modStd.h"
#include "calc/TestoEsercizi.h"
#include "calc/clsAllenamento.h"
#include "core/clsMsgBox.h"
#include "data/De01.h"
#include "forms/DataCombo.h"
#include "kxTBox.h"
#include "training/frmAllenamenti.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

QString readSql(const QString &name)
{
    QFile f(QString(LUMARO_SQL_DIR) + "/" + name);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// Twenty full rows of the sample lists, as a workout is stored.
QString venteRighe()
{
    const QStringList tipi = {
        "001#Panca piana#001#BIL#020#LIBERA#050#PRONA#KG#006000#003#IPERT#",
        "002#Squat#001#BIL#020#LIBERA#000##KG#009000#001#FMAX#",
        "004#Lat machine#004#CAVI#021#LENTA#050#PRONA#KG#005000#004#RESFO#",
        "010#Crunch addominale#009#CORPO#020#LIBERA#000##UN#000015#012#ADDOM#",
        "099#Corsa su tapis roulant#006#TAPIS#027#V10.0#000##T#015000#008#RAERO#",
    };
    QString text;
    for (int r = 0; r < 20; ++r)
        text += tipi[r % tipi.size()] + '^';
    return text;
}

// Both sides write to the file the same way; durability costs are the same on both and would hide
// the difference under measure.
void relax(sqlite3 *db)
{
    sqlite3_exec(db, "PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY", nullptr, nullptr, nullptr);
}

struct Archive
{
    QTemporaryDir dir;
    QString path = dir.filePath("Zandrivo.db");
    Archive()
    {
        sqlite3 *db = nullptr;
        sqlite3_open(path.toUtf8().constData(), &db);
        sqlite3_exec(db, (readSql("schema.sql") + readSql("sample-data.sql")).toUtf8().constData(), nullptr, nullptr,
                     nullptr);
        sqlite3_close(db);
    }
};

// The editor with a "Composto" programme of seven full workouts typed in, ready for "Salva".
struct Editor
{
    Archive archive;
    std::unique_ptr<frmAllenamenti> w;

    Editor()
    {
        De01::instance().Cn01()->Open(archive.path);
        relax(De01::instance().Cn01()->handle());
        modStd::sTitolo = "Pentavo: Gestione Allenamenti";
        modStd::sUserName = "coach";
        modStd::objMsgBox = std::make_unique<clsMsgBox>();
        w = std::make_unique<frmAllenamenti>();
        w->show();
        QApplication::processEvents();
        w->iModo = frmAllenamenti::Nuovo;
        w->ssCmb[0]->setValue("00001");
        w->medField[0]->setValue("01");
        w->medField[1]->setValue("14/12/2026");
        w->ssCmb[1]->setValue("00002");
        w->ssCmb[2]->setValue("2");
        w->ssCmb[3]->setValue("00015");
        const QString righe = venteRighe();
        for (int t = 0; t < 7; ++t) {
            w->ssCmb[2 * t + 4]->setValue("00001");
            w->ssCmb[2 * t + 5]->setValue("00001");
            w->medField[4 * t + 2]->setValue("10");
            w->medField[4 * t + 3]->setValue("100");
            w->medField[4 * t + 4]->setValue("80");
            w->medField[4 * t + 5]->setValue("10");
            modKorlib::tOpzioniLettura opzioni;
            modKorlib::EserciziDaTesto(w->objSeduteMaschera[t], righe, opzioni);
        }
    }
    ~Editor()
    {
        w.reset();
        modStd::objMsgBox.reset();
        De01::instance().reset();
        De01::instance().Cn01()->Close();
    }
};

void EditorSave(benchmark::State &state)
{
    Editor e;
    bool stored = true;
    for (auto _ : state) {
        const qint32 before = e.w->lNumeroAllenamento;
        e.w->iModo = frmAllenamenti::Nuovo;
        e.w->Salva();
        stored = stored && e.w->lNumeroAllenamento > before && e.w->iModo == frmAllenamenti::Visualizzato;
    }
    if (!stored)
        state.SkipWithError("a save did not store its programme");
}

void bindText(sqlite3_stmt *st, int i, const QByteArray &text)
{
    sqlite3_bind_text(st, i, text.constData(), int(text.size()), SQLITE_STATIC);
}

// The same header and seven workout rows, the workout text as the editor writes it.
void RawSqlite(benchmark::State &state)
{
    Archive archive;
    sqlite3 *db = nullptr;
    sqlite3_open_v2(archive.path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    relax(db);
    clsAllenamento seduta;
    modKorlib::tOpzioniLettura opzioni;
    modKorlib::EserciziDaTesto(seduta, venteRighe(), opzioni);
    const QByteArray text = modKorlib::EserciziInTesto(seduta, modKorlib::tFormaNumeri::Allenamento)->toUtf8();
    const QByteArray today = "2026-12-14", user = "coach", code = "00001";
    // Above the sample programmes' numbers.
    const int first = 1000;
    int number = first;
    for (auto _ : state) {
        ++number;
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO TestataAllenamenti(NumeroAllenamento,CodiceSoggetto,IDAllenamento,"
                               "DataAllenamento,Qualifica,Ciclicita,Periodizzazione,Stampato,UltimoAllenamento,"
                               "UserName,DataMod) VALUES (?,?,?,?,?,?,?,?,?,?,?)", -1, &st, nullptr);
        sqlite3_bind_int(st, 1, number);
        bindText(st, 2, code);
        bindText(st, 3, "01");
        bindText(st, 4, today);
        bindText(st, 5, "00002");
        bindText(st, 6, "2");
        bindText(st, 7, "00015");
        bindText(st, 8, "N");
        sqlite3_bind_int(st, 9, 0);
        bindText(st, 10, user);
        bindText(st, 11, today);
        sqlite3_step(st);
        sqlite3_finalize(st);
        sqlite3_prepare_v2(db, "INSERT INTO DettaglioAllenamenti(NumeroAllenamento,FlagAllenamento,Tipologia,"
                               "Specialita,CaricoMinimo,CaricoMassimo,CaricoLimite,PercentualeScarico,Esercizi,"
                               "UserName,DataMod) VALUES (?,?,?,?,?,?,?,?,?,?,?)", -1, &st, nullptr);
        for (int t = 0; t < 7; ++t) {
            sqlite3_reset(st);
            sqlite3_bind_int(st, 1, number);
            const char flag[2] = {char('0' + t), 0};
            sqlite3_bind_text(st, 2, flag, 1, SQLITE_TRANSIENT);
            bindText(st, 3, code);
            bindText(st, 4, code);
            sqlite3_bind_double(st, 5, 10);
            sqlite3_bind_double(st, 6, 100);
            sqlite3_bind_double(st, 7, 80);
            sqlite3_bind_int(st, 8, 10);
            bindText(st, 9, text);
            bindText(st, 10, user);
            bindText(st, 11, today);
            sqlite3_step(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    if (sqlite3_total_changes(db) != 8 * (number - first))
        state.SkipWithError("an insert failed");
    sqlite3_close(db);
}

double smallest(const std::vector<double> &v)
{
    return *std::min_element(v.begin(), v.end());
}

BENCHMARK(EditorSave)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ComputeStatistics("min", smallest)
    ->ReportAggregatesOnly(true);
BENCHMARK(RawSqlite)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ComputeStatistics("min", smallest)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
