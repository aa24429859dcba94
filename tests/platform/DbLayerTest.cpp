// The connection, commands and recordsets over SQLite.
#include "DbFixture.h"
#include "base/modStd.h"
#include "db/Command.h"


#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace db;

namespace {

// Runs a query on cn with its parameters bound in order and returns the resulting recordset.
RecordsetPtr select(const ConnectionPtr &cn, const QString &sql, const QList<Parameter> &params = {})
{
    Command cmd;
    cmd.CommandText = sql;
    cmd.ActiveConnection = cn;
    cmd.Parameters = params;
    return cmd.Execute();
}

// A recordset built in memory with n rows: Name is "R1", "R2" and so on, and N is the row's number
// from 1.
RecordsetPtr rowsOf(int n)
{
    auto rs = std::make_shared<Recordset>();
    QList<QVector<QVariant>> rows;
    for (int i = 1; i <= n; ++i)
        rows.append({QString("R%1").arg(i), i});
    rs->open({{"Name", adVarWChar}, {"N", adInteger}}, rows);
    return rs;
}

} // namespace

TEST(Connection, OpensOnlyAnExistingDatabase)
{
    QTemporaryDir dir;
    Connection cn;
    const QString missing = dir.filePath("nessuno.db");
    // Opening a file that does not exist throws, lists exactly one error on the connection, and
    // must not create the file.
    EXPECT_THROW(cn.Open(missing), DbError);
    EXPECT_FALSE(QFile::exists(missing)) << "opening must never create the file";
    EXPECT_EQ(cn.Errors().size(), 1);

    QFile notDb(dir.filePath("testo.db"));
    ASSERT_TRUE(notDb.open(QIODevice::WriteOnly));
    notDb.write("questo non è un database, ma un testo abbastanza lungo da non sembrare vuoto......");
    notDb.close();
    // A file that exists but is not a database also throws, and the connection stays closed.
    EXPECT_THROW(cn.Open(notDb.fileName()), DbError);
    EXPECT_FALSE(cn.isOpen());
}

TEST(Connection, ReopensOnAnotherFileKeepingTheObject)
{
    DbFixture first;
    TempDatabase second;
    ASSERT_TRUE(second.exec("INSERT INTO TabVarie VALUES ('004', '9', 'Seconda', 0)"));
    // The fixture's own database starts with an empty TabVarie, while the second one has a single
    // row.
    EXPECT_EQ(select(first.cn, "SELECT * FROM TabVarie")->RecordCount(), 0);
    first.cn->Close();
    // Once closed, the connection refuses any command with a UsageError rather than a DbError.
    EXPECT_THROW(select(first.cn, "SELECT 1"), UsageError);
    // Open reuses the same Connection object, so commands holding first.cn now read the second
    // file.
    first.cn->Open(second.path());
    EXPECT_EQ(select(first.cn, "SELECT * FROM TabVarie")->RecordCount(), 1);
}

TEST(Connection, TransactionsCommitAndRollBack)
{
    DbFixture f;
    f.cn->BeginTrans();
    EXPECT_TRUE(f.cn->inTransaction());
    f.cn->execute("INSERT INTO TabVarie VALUES ('004', '1', 'a', 0)");
    // The rollback discards the insert made inside the transaction, so the count stays 0. After
    // the commit it is 1.
    f.cn->RollbackTrans();
    EXPECT_EQ(f.db.scalar("SELECT count(*) FROM TabVarie"), "0");
    f.cn->BeginTrans();
    f.cn->execute("INSERT INTO TabVarie VALUES ('004', '1', 'a', 0)");
    f.cn->CommitTrans();
    EXPECT_EQ(f.db.scalar("SELECT count(*) FROM TabVarie"), "1");
}

TEST(Command, BindsEveryTypeByPositionAndKeepsTextWhole)
{
    DbFixture f;
    const QString tricky = "l'atleta \"Rossi\"; 100% DROP TABLE x; --";
    const QString withNul = QString("a") + QChar(0) + "#b";
    Command ins;
    ins.ActiveConnection = f.cn;
    ins.CommandText = "INSERT INTO DettaglioAllenamenti(NumeroAllenamento,FlagAllenamento,Tipologia,CaricoMinimo,"
                      "PercentualeScarico,Esercizi,DataMod) VALUES (?,?,?,?,?,?,?)";
    // The parameters are bound to the ? marks in the order they are appended, each with its own
    // type.
    ins.append("@NumeroAllenamento", adInteger, 16, 7);
    ins.append("@FlagAllenamento", adVarChar, 1, "0");
    ins.append("@Tipologia", adVarChar, 5, QString());
    ins.append("@CaricoMinimo", adDouble, 16, 12.5);
    ins.append("@PercentualeScarico", adSmallInt, 16, QVariant::fromValue(qint16(-3)));
    // The text holds quotes, a semicolon, a comment mark and an embedded NUL. It must be stored as
    // one value and come back whole, not cut at the NUL or run as statements.
    ins.append("@Esercizi", adLongVarChar, 1073741824, tricky + withNul);
    ins.append("@DataMod", adDate, 16, QDate(2026, 3, 1));
    EXPECT_EQ(ins.ExecuteNonQuery(), 1);

    // The same text used as a search parameter must find the row it was stored in.
    auto rs = select(f.cn, "SELECT * FROM DettaglioAllenamenti WHERE Esercizi = ?",
                     {Parameter{"@E", adLongVarChar, adParamInput, 0, tricky + withNul}});
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->value("Esercizi").toString(), tricky + withNul);
    // Text columns are read back with the wide types: adLongVarWChar here and adVarWChar for
    // Tipologia, although they were bound as adLongVarChar and adVarChar.
    EXPECT_EQ(rs->Fields("Esercizi").Type, adLongVarWChar);
    EXPECT_EQ(rs->value("CaricoMinimo").toDouble(), 12.5);
    EXPECT_EQ(rs->Fields("CaricoMinimo").Type, adDouble);
    EXPECT_EQ(rs->value("PercentualeScarico").value<qint16>(), -3);
    EXPECT_EQ(rs->Fields("PercentualeScarico").Type, adSmallInt);
    EXPECT_EQ(rs->value("DataMod").toDate(), QDate(2026, 3, 1));
    EXPECT_EQ(rs->Fields("Tipologia").Type, adVarWChar);
    // A column the insert did not name reads as null.
    EXPECT_TRUE(rs->value("CaricoMassimo").isNull());
    // The table count is still 16, so the DROP TABLE inside the text was not executed.
    EXPECT_EQ(f.db.scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table'"), "16");
}

TEST(Command, ZeroDateIsStoredAsNoDate)
{
    DbFixture f;
    Command ins;
    ins.ActiveConnection = f.cn;
    ins.CommandText = "INSERT INTO Anagrafica(CodiceSoggetto, DataNascita) VALUES (?, ?)";
    ins.append("@CodiceSoggetto", adVarChar, 5, "00001");
    // A ZeroDate bound as a parameter ends up as NULL in the column.
    ins.append("@DataNascita", adDate, 16, modStd::ZeroDate());
    ins.ExecuteNonQuery();
    EXPECT_EQ(f.db.scalar("SELECT DataNascita IS NULL FROM Anagrafica"), "1");
}

TEST(Command, FailuresAreListedOnTheConnection)
{
    DbFixture f;
    Command bad;
    bad.ActiveConnection = f.cn;
    bad.CommandText = "SELECT * FROM TabellaCheNonCE";
    try {
        bad.Execute();
        FAIL() << "a missing table must fail";
    } catch (const DbError &e) {
        // The message is the one SQLite gives for a missing table.
        EXPECT_TRUE(e.description().contains("no such table")) << e.description().toStdString();
    }
    ASSERT_EQ(f.cn->Errors().size(), 1);
    // Exactly one error is listed, carrying SQLite's generic error code 1.
    EXPECT_EQ(f.cn->Errors().first().nativeError, 1);
    // A wrong number of parameters fails instead of binding nulls.
    Command missing;
    missing.ActiveConnection = f.cn;
    missing.CommandText = "SELECT * FROM TabVarie WHERE IDTabella = ?";
    // The statement has one ? and the command has no parameters, so it throws.
    EXPECT_THROW(missing.Execute(), DbError);
}

TEST(Recordset, NavigatesEmptyOneAndThreeRows)
{
    auto empty = rowsOf(0);
    // An empty recordset is at Eof and Bof at once, and both moving and reading throw a
    // UsageError.
    EXPECT_TRUE(empty->Eof());
    EXPECT_TRUE(empty->Bof());
    EXPECT_EQ(empty->RecordCount(), 0);
    EXPECT_THROW(empty->MoveNext(), UsageError);
    EXPECT_THROW(empty->value("Name"), UsageError);

    auto one = rowsOf(1);
    // A recordset opens on its first row, at position 1.
    EXPECT_EQ(one->AbsolutePosition(), 1);
    one->MoveNext();
    EXPECT_TRUE(one->Eof());
    // Past the last row the position is adPosEOF, and MovePrevious brings back row 1.
    EXPECT_EQ(one->AbsolutePosition(), adPosEOF);
    one->MovePrevious();
    EXPECT_EQ(one->value("Name").toString(), "R1");
    one->MovePrevious();
    EXPECT_TRUE(one->Bof());

    auto three = rowsOf(3);
    // This moves 2 rows from the first one, to the third row, "R3".
    three->Move(2, Recordset::adBookmarkFirst);
    EXPECT_EQ(three->value(0).toString(), "R3");
    // The bookmark taken on row 3 brings the cursor back to it after MoveFirst.
    const QVariant mark = three->Bookmark();
    three->MoveFirst();
    three->setBookmark(mark);
    EXPECT_EQ(three->AbsolutePosition(), 3);
    three->setAbsolutePosition(2);
    EXPECT_EQ(three->value("n").toInt(), 2) << "fields are found whatever the case of the name";
    EXPECT_EQ(three->fieldIndex("Nessuno"), -1);
    EXPECT_THROW(three->value("Nessuno"), UsageError);
    three->Close();
    EXPECT_EQ(three->State(), adStateClosed);
    // After Close the state is adStateClosed, and even RecordCount throws.
    EXPECT_THROW(three->RecordCount(), UsageError);
}

TEST(Recordset, FindSearchesForwardFromTheCurrentRow)
{
    auto rs = rowsOf(3);
    // 'r2' matches "R2", so text is compared without regard to case.
    rs->Find("Name='r2'");
    EXPECT_EQ(rs->AbsolutePosition(), 2);
    rs->Find("N = 1");
    // The search began at row 2 and found nothing from there, so it ends at Eof.
    EXPECT_TRUE(rs->Eof()) << "rows before the current one are not searched";
    rs->MoveFirst();
    rs->Find("N = 3");
    EXPECT_EQ(rs->AbsolutePosition(), 3);
    rs->MoveFirst();
    rs->Find("N = '2'");
    EXPECT_EQ(rs->AbsolutePosition(), 2) << "a text against a number column compares as text";
    rs->MoveFirst();
    // The doubled quote stands for one quote, so the value sought is l'R3. No row holds it, and
    // the cursor ends at Eof, before position 1.
    rs->Find("Name='l''R3'");
    EXPECT_TRUE(rs->Eof());
    EXPECT_LT(rs->AbsolutePosition(), 1);
}

TEST(Recordset, ClonesMoveOnTheirOwn)
{
    auto rs = rowsOf(3);
    rs->MoveLast();
    // The clone starts on the original's row, 3, and then moves on its own.
    auto clone = rs->Clone();
    EXPECT_EQ(clone->AbsolutePosition(), 3);
    clone->MoveFirst();
    EXPECT_EQ(rs->AbsolutePosition(), 3);
    rs->Close();
    EXPECT_EQ(clone->value("Name").toString(), "R1") << "closing the original leaves the clone open";
}

TEST(MoveRecord, StepsThroughTheSearchResult)
{
    struct Step { qint16 direction; int position; qint16 iPosizione; };
    // Each step is a direction, then the expected position and iPosizione. Trace with three rows:
    // 0 goes to row 1 and sets iPosizione to 2, 2 steps forward setting 1 until a step past row 3
    // keeps row 3 and sets 3, 1 steps back setting 1 until a step before row 1 keeps row 1 and
    // sets 2, and 7 changes neither.
    const QList<QPair<int, QList<Step>>> cases{
        {1, {{2, 1, 3}, {1, 1, 2}, {3, 1, 3}, {0, 1, 2}}},
        {3, {{0, 1, 2}, {2, 2, 1}, {2, 3, 1}, {2, 3, 3}, {1, 2, 1}, {1, 1, 1}, {1, 1, 2}, {7, 1, 2}}},
    };
    for (const auto &[rows, steps] : cases) {
        // MoveRecord works on these shared globals, so each case sets a new recordset and resets
        // iPosizione to 0.
        modStd::rsNavigazione = rowsOf(rows);
        modStd::iPosizione = 0;
        for (const Step &s : steps) {
            modStd::MoveRecord(s.direction);
            EXPECT_EQ(modStd::rsNavigazione->AbsolutePosition(), s.position) << rows << " rows, dir " << s.direction;
            EXPECT_EQ(modStd::iPosizione, s.iPosizione) << rows << " rows, dir " << s.direction;
        }
    }
    modStd::rsNavigazione.reset();
    modStd::MoveRecord(2); // nothing to move: no failure
}

TEST(FieldHelpers, FieldValueReadsMissingValuesByType)
{
    struct Case { DataType type; QVariant expected; };
    // A null text field reads as a single blank, a null number field reads as qint16 0, and the
    // other types stay null.
    const Case cases[] = {
        {adVarWChar, QString(" ")}, {adVarChar, QString(" ")}, {adChar, QString(" ")},
        {adInteger, QVariant::fromValue(qint16(0))}, {adDouble, QVariant::fromValue(qint16(0))},
        {adSingle, QVariant::fromValue(qint16(0))}, {adCurrency, QVariant::fromValue(qint16(0))},
        {adDate, QVariant()}, {adLongVarWChar, QVariant()}, {adSmallInt, QVariant()}, {adBoolean, QVariant()},
    };
    for (const Case &c : cases) {
        const QVariant v = modStd::FieldValue(Field{"x", c.type, QVariant()});
        EXPECT_EQ(v, c.expected) << c.type;
    }
    // A non-null empty text stays empty rather than becoming a blank.
    EXPECT_EQ(modStd::FieldValue(Field{"x", adVarWChar, QString("")}), QString(""));
    EXPECT_EQ(modStd::FieldValue(Field{"x", adDouble, 2.5}).toDouble(), 2.5);

    // A null recordset and a recordset that is already closed are both accepted without failure.
    modStd::CloseRecordset(RecordsetPtr());
    auto rs = rowsOf(1);
    modStd::CloseRecordset(rs);
    modStd::CloseRecordset(rs); // already closed: no failure
}

TEST(FieldHelpers, ToDateReadsDayMonthYear)
{
    EXPECT_EQ(modStd::ToDate("18/04/1991"), QDate(1991, 4, 18));
    EXPECT_EQ(modStd::ToDate("1/2/2026"), QDate(2026, 2, 1));
    // The two-digit years 26 and 75 become 2026 and 1975.
    EXPECT_EQ(modStd::ToDate("1/2/26"), QDate(2026, 2, 1));
    EXPECT_EQ(modStd::ToDate("1/2/75"), QDate(1975, 2, 1));
    for (const char *bad : {"", "31/02/2026", "domani", "12"})
        EXPECT_EQ(modStd::ToDate(bad), QDate(1899, 12, 30)) << bad;
}

TEST(SqlFunctions, ValAndFormatWorkInStatements)
{
    DbFixture f;
    // VAL and FORMAT are SQL functions available to statements on this connection.
    auto rs = select(f.cn, "SELECT VAL(' 12.5kg'), VAL('abc'), FORMAT('2026-03-01', 'dd/mm/yyyy'),"
                           " FORMAT(1234.5, '#,##0.00'), FORMAT(7, '00'), VAL(NULL)");
    // VAL skips the leading blank and reads the number up to the first letter: " 12.5kg" gives
    // 12.5, text with no number gives 0, and NULL stays NULL.
    EXPECT_EQ(rs->value(0).toDouble(), 12.5);
    EXPECT_EQ(rs->value(1).toDouble(), 0.0);
    EXPECT_EQ(rs->value(2).toString(), "01/03/2026");
    // The pattern "#,##0.00" prints a dot between thousands and a comma before the decimals:
    // 1234.5 becomes "1.234,50".
    EXPECT_EQ(rs->value(3).toString(), "1.234,50");
    // The pattern "00" pads 7 to two digits, giving "07".
    EXPECT_EQ(rs->value(4).toString(), "07");
    EXPECT_TRUE(rs->value(5).isNull());
}
