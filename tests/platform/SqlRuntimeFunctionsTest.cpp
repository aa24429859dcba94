// VAL, FORMAT and UCASE inside SQL statements follow the run-time rules; the functions the layers
// above add are registered beside them.
#include "DbFixture.h"
#include "db/Command.h"
#include "db/SqlRuntimeFunctions.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QString>

namespace {

class SqlRuntimeFunctions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(sqlite3_open(":memory:", &m_db), SQLITE_OK);
        ASSERT_TRUE(db::RegisterRuntimeFunctions(m_db));
    }
    void TearDown() override { sqlite3_close(m_db); }

    // The first column of the one row the statement returns, as text; "NULL" or "ERROR: ..." otherwise.
    QString scalar(const char *sql)
    {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr) != SQLITE_OK)
            return "PREPARE: " + QString::fromUtf8(sqlite3_errmsg(m_db));
        QString out;
        if (sqlite3_step(stmt) != SQLITE_ROW)
            out = "ERROR: " + QString::fromUtf8(sqlite3_errmsg(m_db));
        else if (sqlite3_column_type(stmt, 0) == SQLITE_NULL)
            out = "NULL";
        else
            out = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        return out;
    }

    sqlite3 *m_db = nullptr;
};

} // namespace

TEST_F(SqlRuntimeFunctions, ValAndFormatFollowTheRunTimeRules)
{
    const struct { const char *sql; const char *result; } cases[] = {
        {"SELECT VAL(' 12.5kg')", "12.5"},               {"SELECT VAL('005')", "5"},
        {"SELECT typeof(VAL('005'))", "integer"},        {"SELECT VAL('')", "0"},
        {"SELECT VAL(NULL)", "NULL"},                    {"SELECT VAL(7)", "7"},
        {"SELECT FORMAT(VAL('5'), '000')", "005"},       {"SELECT FORMAT(1234.5, '#,##0.00')", "1.234,50"},
        {"SELECT FORMAT('2003-12-25', 'dd/mm/yyyy')", "25/12/2003"}, {"SELECT FORMAT(NULL, '000')", "NULL"},
        {"SELECT FORMAT(VAL('7'), '000') >= '007'", "1"}, {"SELECT Format(3, '00#')", "003"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(scalar(c.sql), c.result) << c.sql;
    EXPECT_TRUE(scalar("SELECT VAL('1E400')").startsWith("ERROR: 6 Overflow"));
}

TEST_F(SqlRuntimeFunctions, UcaseFoldsAccentedLettersAsTheProgramDoes)
{
    const struct { const char *sql; const char *result; } cases[] = {
        {"SELECT UCASE('rossi è')", "ROSSI È"},          {"SELECT UCASE('àéìòù ß')", "ÀÉÌÒÙ SS"},
        {"SELECT UCASE(NULL)", "NULL"},                  {"SELECT typeof(UCASE(42))", "integer"},
        {"SELECT UCASE('pé') LIKE 'PÉ'", "1"},            {"SELECT ucase('') = ''", "1"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(scalar(c.sql), QString::fromUtf8(c.result)) << c.sql;
    // The pattern upper-cased in the program and the stored text upper-cased in the database agree,
    // where the engine's own LIKE folds only the letters A to Z.
    EXPECT_EQ(QString("è").toUpper(), scalar("SELECT UCASE('è')"));
    EXPECT_EQ(scalar("SELECT 'è' LIKE 'È'"), "0");
}

namespace {

// Two bodies for one added function: which one a connection calls tells which list it was given.
void markedFirst(sqlite3_context *context, int, sqlite3_value **argv)
{
    const QByteArray out = (db::SqlArgumentText(argv[0]) + "/1").toUtf8();
    sqlite3_result_text(context, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

void markedSecond(sqlite3_context *context, int, sqlite3_value **argv)
{
    const QByteArray out = (db::SqlArgumentText(argv[0]) + "/2").toUtf8();
    sqlite3_result_text(context, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

QString marked(const db::ConnectionPtr &cn)
{
    db::Command cmd;
    cmd.ActiveConnection = cn;
    cmd.CommandText = "SELECT PROVA_MARCA('è')";
    return cmd.Execute()->value(0).toString();
}

} // namespace

// A function added by a layer above the platform is known at every opening of a connection: the
// first, an opening on another file, and the opening again for writing of a file first opened for
// reading only, which gets a new handle.
TEST(SqlFunctions, AnAddedFunctionIsKnownAtEveryOpening)
{
    db::AddSqlFunction({"PROVA_MARCA", 1, markedFirst});
    DbFixture f;
    EXPECT_EQ(marked(f.cn), "è/1");

    TempDatabase other;
    f.cn->Open(other.path(), true);
    ASSERT_TRUE(f.cn->readOnlyHandle());
    EXPECT_EQ(marked(f.cn), "è/1");
    // Added again, it replaces the earlier body from the next opening on.
    db::AddSqlFunction({"prova_marca", 1, markedSecond});
    f.cn->reopenWritable();
    ASSERT_FALSE(f.cn->readOnlyHandle());
    EXPECT_EQ(marked(f.cn), "è/2");

    sqlite3 *raw = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &raw), SQLITE_OK);
    ASSERT_TRUE(db::RegisterRuntimeFunctions(raw));
    sqlite3_stmt *stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT PROVA_MARCA('x'), VAL('5')", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)), "x/2");
    EXPECT_EQ(sqlite3_column_int(stmt, 1), 5) << "the platform's own functions stay beside the added ones";
    sqlite3_finalize(stmt);
    sqlite3_close(raw);
}
