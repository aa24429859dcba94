// Statements kept by the connection for reuse: results, bindings and failures as with a statement
// prepared afresh, and nothing kept across a switch of database file.
#include "DbFixture.h"
#include "db/Command.h"

#include <gtest/gtest.h>

using namespace db;

namespace {

QString firstText(const ConnectionPtr &cn, const QString &sql, const QList<Parameter> &params = {})
{
    Command cmd;
    cmd.CommandText = sql;
    cmd.ActiveConnection = cn;
    cmd.Parameters = params;
    const RecordsetPtr rs = cmd.Execute();
    return rs->RecordCount() == 0 ? QStringLiteral("<none>") : rs->Fields(0).Value.toString();
}

// The tests expect 1 here after a single-row insert, and a DbError thrown when the run fails.
int run(const ConnectionPtr &cn, const QString &sql, const QList<Parameter> &params)
{
    Command cmd;
    cmd.CommandText = sql;
    cmd.ActiveConnection = cn;
    cmd.Parameters = params;
    return cmd.ExecuteNonQuery();
}

// A text input parameter named "@p" with a declared size of 30. kInsert takes two of them in list
// order: the first goes to the code and the second to the description, which the group_concat
// check below bears out.
Parameter text(const QVariant &value) { return Parameter{"@p", adVarChar, adParamInput, 30, value}; }

// Each test repeats the same two texts, so the connection can keep one statement for each text.
const QString kByCode = "SELECT Descrizione FROM TabVarie WHERE IDTabella = '004' AND Codice = ?";
const QString kInsert = "INSERT INTO TabVarie VALUES ('004', ?, ?, 0)";

} // namespace

// The null value matches no row, because "= NULL" is never true in SQL. The closing "1" after two
// misses shows that no earlier binding lingers in the kept statement.
TEST(StatementCache, ARepeatedStatementIsReusedWithTheValuesOfEachRun)
{
    DbFixture f;
    ASSERT_TRUE(f.db.exec("INSERT INTO TabVarie VALUES ('004', '1', 'Uno', 0), ('004', '2', 'Due', 0)"));
    const struct
    {
        QVariant code;
        QString expected;
    } cases[] = {{"1", "Uno"}, {"2", "Due"}, {"3", "<none>"}, {QVariant(), "<none>"}, {"1", "Uno"}};
    for (const auto &c : cases)
        EXPECT_EQ(firstText(f.cn, kByCode, {text(c.code)}), c.expected) << c.code.toString().toStdString();
    EXPECT_EQ(f.cn->statements().size(), 1) << "one text, one statement kept";
}

// Two failing runs sit between two good ones. The last insert shows that the kept statement still
// binds and runs after a failure, and "Uno,Due" shows the failures left no row behind.
TEST(StatementCache, AFailedRunLeavesTheStatementUsable)
{
    DbFixture f;
    EXPECT_EQ(run(f.cn, kInsert, {text("1"), text("Uno")}), 1);
    EXPECT_THROW(run(f.cn, kInsert, {text("1"), text("Ancora")}), DbError) << "same key";
    // Fifty-one characters, against the 30 declared for the parameter.
    EXPECT_THROW(run(f.cn, kInsert, {text("2"), text(QString(51, u'x'))}), DbError) << "too wide";
    EXPECT_EQ(run(f.cn, kInsert, {text("2"), text("Due")}), 1);
    EXPECT_EQ(f.db.scalar("SELECT group_concat(Descrizione, ',') FROM TabVarie"), "Uno,Due");
    // This text fails to prepare, so the count stays at the one kInsert statement.
    EXPECT_THROW(run(f.cn, "INSERT INTO TabellaCheNonCE VALUES (?)", {text("1")}), DbError);
    EXPECT_EQ(f.cn->statements().size(), 1) << "a text that does not prepare is not kept";
}

// Close empties the kept statements (size 0) before Open moves to the second file. The same
// kByCode text is then prepared against the new file: it reads "Seconda" and inserts there only.
TEST(StatementCache, ASwitchOfDatabaseReadsTheNewFile)
{
    DbFixture f;
    TempDatabase second;
    ASSERT_TRUE(f.db.exec("INSERT INTO TabVarie VALUES ('004', '1', 'Prima', 0)"));
    ASSERT_TRUE(second.exec("INSERT INTO TabVarie VALUES ('004', '1', 'Seconda', 0)"));
    EXPECT_EQ(firstText(f.cn, kByCode, {text("1")}), "Prima");
    f.cn->Close();
    EXPECT_EQ(f.cn->statements().size(), 0);
    f.cn->Open(second.path());
    EXPECT_EQ(firstText(f.cn, kByCode, {text("1")}), "Seconda");
    EXPECT_EQ(run(f.cn, kInsert, {text("2"), text("Nuova")}), 1);
    EXPECT_EQ(second.scalar("SELECT count(*) FROM TabVarie"), "2");
    EXPECT_EQ(f.db.scalar("SELECT count(*) FROM TabVarie"), "1") << "the first file is left alone";
}

// Runs 3 × kCapacity distinct texts "SELECT i + ?" with 1 bound; for example, i = 4 gives "5". The
// count never goes past kCapacity, and the first text, run again with 5 bound, gives "5" whether
// it was dropped or kept.
TEST(StatementCache, KeepsABoundedNumberOfStatements)
{
    DbFixture f;
    for (int i = 0; i < 3 * StatementCache::kCapacity; ++i)
        EXPECT_EQ(firstText(f.cn, QString("SELECT %1 + ?").arg(i), {Parameter{"@n", adInteger, adParamInput, 4, 1}}),
                  QString::number(i + 1));
    EXPECT_LE(f.cn->statements().size(), StatementCache::kCapacity);
    EXPECT_EQ(firstText(f.cn, "SELECT 0 + ?", {Parameter{"@n", adInteger, adParamInput, 4, 5}}), "5");
}

// After the read, a second handle on the file writes under BEGIN EXCLUSIVE while the statement is
// still kept. If the write is refused, that handle's error is printed. The next read must see
// "Altro".
TEST(StatementCache, AStatementKeptDoesNotHoldTheFileLocked)
{
    DbFixture f;
    ASSERT_TRUE(f.db.exec("INSERT INTO TabVarie VALUES ('004', '1', 'Uno', 0)"));
    EXPECT_EQ(firstText(f.cn, kByCode, {text("1")}), "Uno");
    EXPECT_TRUE(f.db.exec("BEGIN EXCLUSIVE; UPDATE TabVarie SET Descrizione = 'Altro'; COMMIT"))
        << f.db.lastError().toStdString();
    EXPECT_EQ(firstText(f.cn, kByCode, {text("1")}), "Altro");
}
