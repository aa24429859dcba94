// Deleting an athlete with the programmes, or one programme: every row that hangs on a programme
// goes, the other athletes' rows stay, and a failure anywhere leaves every row as it was.
#include "DbFixture.h"
#include "data/CancellaProgrammi.h"

#include <gtest/gtest.h>

namespace {

// Athlete 00001 has programmes 1 (two workouts, last training, print queue) and 2 (one workout,
// both queues); athlete 00002 has programme 3 with a row in every table.
const char *const kFixture = R"(
    INSERT INTO Anagrafica (CodiceSoggetto, RagioneSociale) VALUES ('00001', 'Rossi Mario'), ('00002', 'Bianchi Lia');
    INSERT INTO TestataAllenamenti (NumeroAllenamento, CodiceSoggetto, IDAllenamento)
        VALUES (1, '00001', '01'), (2, '00001', '02'), (3, '00002', '01');
    INSERT INTO DettaglioAllenamenti (NumeroAllenamento, FlagAllenamento)
        VALUES (1, '0'), (1, '1'), (2, '0'), (3, '0');
    INSERT INTO UltimaSeduta VALUES (1, 4), (3, 2);
    INSERT INTO ElencoAllenamenti VALUES (1, 'N'), (2, 'N'), (3, 'N');
    INSERT INTO GraficoAllenamenti VALUES (2, 'N'), (3, 'N');
)";

// What each table holds, as "table: keys" lines.
QString snapshot(TempDatabase &db)
{
    // Wrapping the ordered subquery in group_concat gives one comparable text per table, e.g.
    // "00001,00002" for the untouched fixture.
    QString out = "Anagrafica: " + db.scalar("SELECT group_concat(CodiceSoggetto) FROM "
                                             "(SELECT CodiceSoggetto FROM Anagrafica ORDER BY 1)") + "\n";
    // Each programme table becomes one line of NumeroAllenamento values with repeats kept, so
    // DettaglioAllenamenti reads 1,1,2,3 because programme 1 has two workouts.
    for (const char *t : {"TestataAllenamenti", "DettaglioAllenamenti", "UltimaSeduta", "ElencoAllenamenti",
                          "GraficoAllenamenti"})
        out += QString(t) + ": "
            + db.scalar(QString("SELECT group_concat(NumeroAllenamento) FROM "
                                "(SELECT NumeroAllenamento FROM %1 ORDER BY 1)").arg(t)) + "\n";
    return out;
}

// The snapshot of the fixture as inserted: UltimaSeduta holds 1 and 3, GraficoAllenamenti only 2
// and 3, matching the fixture's rows.
const char *const kAll = "Anagrafica: 00001,00002\nTestataAllenamenti: 1,2,3\nDettaglioAllenamenti: 1,1,2,3\n"
                         "UltimaSeduta: 1,3\nElencoAllenamenti: 1,2,3\nGraficoAllenamenti: 2,3\n";

} // namespace

TEST(CancellaProgrammi, DeletesEveryRowOfTheAthleteOrProgrammeAndNothingElse)
{
    struct Case
    {
        const char *what;
        // An empty optional is success, and a clsError is the failure the deletion reports.
        std::function<std::optional<clsError>(const db::ConnectionPtr &)> call;
        // The expected snapshot after the call, in the same "table: keys" form that snapshot
        // builds.
        const char *left;
    };
    // Removing athlete 00001 takes programmes 1 and 2 from every table; the unknown athlete 00009
    // must succeed and change nothing; EliminaProgramma(1) keeps both Anagrafica rows.
    const Case cases[] = {
        {"athlete with two programmes", [](auto &cn) { return EliminaAtleta(cn, "00001"); },
         "Anagrafica: 00002\nTestataAllenamenti: 3\nDettaglioAllenamenti: 3\nUltimaSeduta: 3\n"
         "ElencoAllenamenti: 3\nGraficoAllenamenti: 3\n"},
        {"the other athlete", [](auto &cn) { return EliminaAtleta(cn, "00002"); },
         "Anagrafica: 00001\nTestataAllenamenti: 1,2\nDettaglioAllenamenti: 1,1,2\nUltimaSeduta: 1\n"
         "ElencoAllenamenti: 1,2\nGraficoAllenamenti: 2\n"},
        {"athlete without programmes", [](auto &cn) { return EliminaAtleta(cn, "00009"); }, kAll},
        {"one programme", [](auto &cn) { return EliminaProgramma(cn, 1); },
         "Anagrafica: 00001,00002\nTestataAllenamenti: 2,3\nDettaglioAllenamenti: 2,3\nUltimaSeduta: 3\n"
         "ElencoAllenamenti: 2,3\nGraficoAllenamenti: 2,3\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh fixture per case, so one case's deletions never reach the next.
        DbFixture f;
        ASSERT_TRUE(f.db.exec(kFixture)) << f.db.lastError().toStdString();
        EXPECT_FALSE(c.call(f.cn).has_value());
        EXPECT_EQ(snapshot(f.db), c.left);
        // Each call must end its own transaction, whether it commits or not.
        EXPECT_FALSE(f.cn->inTransaction());
    }
}

TEST(CancellaProgrammi, AFailureAnywhereLeavesEveryRowAndReportsOnce)
{
    // A trigger refusing one of the deletions stands for a row the database will not give up.
    struct Case
    {
        const char *table;
        std::function<std::optional<clsError>(const db::ConnectionPtr &)> call;
    };
    const Case cases[] = {
        {"DettaglioAllenamenti", [](auto &cn) { return EliminaAtleta(cn, "00001"); }},
        {"GraficoAllenamenti", [](auto &cn) { return EliminaAtleta(cn, "00001"); }},
        {"Anagrafica", [](auto &cn) { return EliminaAtleta(cn, "00001"); }},
        {"TestataAllenamenti", [](auto &cn) { return EliminaProgramma(cn, 2); }},
        {"UltimaSeduta", [](auto &cn) { return EliminaProgramma(cn, 1); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.table);
        DbFixture f;
        ASSERT_TRUE(f.db.exec(kFixture));
        // RAISE(ABORT) makes every DELETE on the chosen table fail, and the cases put that table
        // at different stages of both functions.
        ASSERT_TRUE(f.db.exec(QString("CREATE TRIGGER refuse BEFORE DELETE ON %1 "
                                      "BEGIN SELECT RAISE(ABORT, 'riga protetta'); END;").arg(c.table)));
        const std::optional<clsError> err = c.call(f.cn);
        ASSERT_TRUE(err.has_value());
        // One error carries the function's own "nothing was deleted" message together with the
        // database's message.
        EXPECT_TRUE(err->Description().contains("non è stato cancellato nulla"));
        EXPECT_TRUE(err->Description().contains("riga protetta"));
        // Rows deleted before the refused table must be back, so the snapshot equals the full
        // fixture.
        EXPECT_EQ(snapshot(f.db), kAll);
        EXPECT_FALSE(f.cn->inTransaction());
    }
}

TEST(CancellaProgrammi, ALockedDatabaseDeletesNothing)
{
    DbFixture f;
    ASSERT_TRUE(f.db.exec(kFixture));
    // A short busy timeout makes the call give up quickly while another holder keeps the exclusive
    // lock.
    f.cn->setBusyTimeout(20);
    ASSERT_TRUE(f.db.exec("BEGIN EXCLUSIVE"));
    const std::optional<clsError> err = EliminaAtleta(f.cn, "00001");
    // The lock is released before any ASSERT can end the test, so the snapshot below reads the
    // data without waiting on it.
    ASSERT_TRUE(f.db.exec("ROLLBACK"));
    ASSERT_TRUE(err.has_value());
    EXPECT_FALSE(f.cn->inTransaction());
    EXPECT_EQ(snapshot(f.db), kAll);
}

TEST(CancellaProgrammi, InsideTheCallersTransactionTheCallerDecides)
{
    DbFixture f;
    ASSERT_TRUE(f.db.exec(kFixture));
    // With a transaction already open, the function joins it and does not commit.
    f.cn->BeginTrans();
    EXPECT_FALSE(EliminaProgramma(f.cn, 3).has_value());
    EXPECT_TRUE(f.cn->inTransaction());
    // Rolling back removes programme 3's deletion, which proves the caller's transaction held it.
    f.cn->RollbackTrans();
    EXPECT_EQ(snapshot(f.db), kAll);
}
