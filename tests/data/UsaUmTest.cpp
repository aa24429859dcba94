// USA_UM(text, unit), the SQL function that tells whether a stored exercises text names a unit in the
// unit field of one of its rows: only that field counts, matched whole and as the unit table's key
// matches, and a damaged text counts what the workout reader would read from it.
#include "DbFixture.h"
#include "data/SqlFunctions.h"
#include "db/Command.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

const QString kEmptyRow = QString("\u0000#").repeated(12) + "^";

// One stored row with the unit and, where given, other fields changed ("desAtt", "carico"...).
QString row(const QString &unit, const QString &desAtt = "BIL", const QString &desEse = "Panca piana",
            const QString &carico = "006000")
{
    const QStringList fields{"001", desEse, "001", desAtt, "020", "LIBERA", "050", "PRONA", unit, carico, "003", "IPERT"};
    return fields.join('#') + "#^";
}

// A workout of twenty rows: the given ones first, then empty rows.
QString workout(const QStringList &rows)
{
    return rows.join(QString()) + kEmptyRow.repeated(20 - int(rows.size()));
}

// A database on a connection that knows the data's SQL functions, as the program's connection does.
DbFixture withDataFunctions()
{
    SqlFunctions::addToConnections();
    return DbFixture();
}

struct Case
{
    const char *name;
    QVariant text, unit; // a null QVariant binds NULL
    int uses;
};

const Case kCases[] = {
    {"the unit of the first row", workout({row("KG")}), "KG", 1},
    {"the unit of a later row", workout({row("UN"), row("MT"), row("KG")}), "KG", 1},
    {"the unit of the twentieth row", kEmptyRow.repeated(19) + row("WT"), "WT", 1},
    {"a row after the twentieth is no row", kEmptyRow.repeated(20) + row("WT"), "WT", 0},
    {"a unit no row names", workout({row("UN"), row("MT")}), "KG", 0},
    {"the same text in the equipment field", workout({row("UN", "KG")}), "KG", 0},
    {"the same text in the exercise field", workout({row("UN", "BIL", "KG")}), "KG", 0},
    {"the same text in the load field", workout({row("UN", "BIL", "Panca", "KG")}), "KG", 0},
    {"a longer unit is another unit", workout({row("KGX")}), "KG", 0},
    {"a shorter unit is another unit", workout({row("K")}), "KG", 0},
    {"letters in another case are the same unit", workout({row("kg")}), "KG", 1},
    {"the unit asked in another case", workout({row("Wt")}), "wT", 1},
    {"accented letters are not folded, as the key is not", workout({row("À1")}), "à1", 0},
    {"blanks around the unit are read away", workout({row("  KG ")}), "KG", 1},
    {"a tab is part of the field", workout({row("\tKG")}), "KG", 0},
    {"a row without its ^ is no row", row("WT").chopped(1), "WT", 0},
    {"a unit field without its #", "001#Panca#001#BIL#020#LIBERA#050#PRONA#WT^", "WT", 0},
    {"a row of fewer fields", "001#Panca#^" + row("UN"), "WT", 0},
    {"a row of more fields names the ninth", "001#Panca#001#BIL#020#LIBERA#050#PRONA#WT#006000#003#IPERT#X#Y#^", "WT", 1},
    {"a field shifted by a stray # is read where it lands", "001#Pan#ca#001#BIL#020#LIBERA#050#WT#KG#003#IPERT#^",
     "WT", 1},
    {"an empty unit is named by no row", workout({row("")}), "", 0},
    {"the empty-field mark is no unit", workout({}), QString(QChar(0)), 0},
    {"no text", QVariant(), "KG", 0},
    {"no unit", workout({row("KG")}), QVariant(), 0},
    {"an empty text", "", "KG", 0},
};

} // namespace

TEST(SqlFunctions, UsaUmLooksOnlyAtTheUnitFieldOfEachRow)
{
    DbFixture f = withDataFunctions();
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        db::Command cmd;
        cmd.ActiveConnection = f.cn;
        cmd.CommandText = "SELECT USA_UM(?, ?)";
        cmd.append("@testo", db::adLongVarWChar, 0, c.text.isNull() ? QVariant() : c.text);
        cmd.append("@unita", db::adVarWChar, 2, c.unit.isNull() ? QVariant() : c.unit);
        const db::RecordsetPtr rs = cmd.Execute();
        ASSERT_EQ(rs->RecordCount(), 1);
        EXPECT_EQ(rs->value(0).toInt(), c.uses);
    }
}

// A count over stored rows, as the units window makes it: one statement per table.
TEST(SqlFunctions, UsaUmCountsTheStoredWorkoutsOfAUnit)
{
    DbFixture f = withDataFunctions();
    const std::pair<int, QVariant> workouts[] = {
        {1, workout({row("KG"), row("WT")})}, {2, workout({row("wt")})}, {3, workout({row("KG", "WT")})}, {4, QVariant()}};
    for (const auto &[number, text] : workouts) {
        db::Command insert; // bound: the empty fields hold the character with code 0
        insert.ActiveConnection = f.cn;
        insert.CommandText = "INSERT INTO DettaglioAllenamenti (NumeroAllenamento, FlagAllenamento, Esercizi) "
                             "VALUES (?, '0', ?)";
        insert.append("@n", db::adInteger, 4, number);
        insert.append("@testo", db::adLongVarWChar, 0, text);
        insert.Execute();
    }
    auto count = [&](const QString &unit) {
        db::Command cmd;
        cmd.ActiveConnection = f.cn;
        cmd.CommandText = "SELECT count(*) FROM DettaglioAllenamenti WHERE USA_UM(Esercizi, ?1)";
        cmd.append("@k1", db::adVarWChar, 2, unit);
        return cmd.Execute()->value(0).toInt();
    };
    EXPECT_EQ(count("WT"), 2);
    EXPECT_EQ(count("KG"), 2);
    EXPECT_EQ(count("UN"), 0);
}
