// Commands run with a text of their caller's and bound values: the values reach the markers, hold
// for later runs, and go with the next replaced text or the catalogue's reset.
#include "DbFixture.h"
#include "base/modStd.h"
#include "data/De01.h"

#include <gtest/gtest.h>

TEST(De01BoundValues, ValuesBindToTheMarkersUntilTheTextChanges)
{
    TempDatabase db(TempDatabase::WithSampleData);
    De01 de;
    de.Cn01()->Open(db.path());
    const int position = de.position("cmdViewEsercizi");

    de.run("cmdViewEsercizi", "SELECT * FROM TabEsercizi WHERE EsDescrizione LIKE ? AND VAL(EsNum) >= ?;",
           {QString("%a%"), 5.0});
    db::RecordsetPtr rs = de.recordset("rsCmdViewEsercizi");
    EXPECT_EQ(rs->RecordCount(), 10);
    EXPECT_EQ(de.boundValues(position).size(), 2);
    EXPECT_THROW(de.run("cmdViewEsercizi", "SELECT 1;", {}), db::UsageError) << "its recordset is open";

    // A later opening runs the same text with the same values.
    modStd::CloseRecordset(rs);
    EXPECT_EQ(de.open("cmdViewEsercizi")->RecordCount(), 10);

    de.setCommandText(position, "SELECT * FROM TabEsercizi;");
    EXPECT_TRUE(de.boundValues(position).isEmpty());
    de.run("cmdViewUnitaMisura", "SELECT * FROM TabUnitaMisura WHERE CODUM = ?;", {QString("kg")});
    EXPECT_EQ(de.recordset("cmdViewUnitaMisura")->RecordCount(), 1);
    de.reset();
    EXPECT_TRUE(de.boundValues(de.position("cmdViewUnitaMisura")).isEmpty());
    EXPECT_EQ(de.CommandText("cmdViewUnitaMisura"), de.storedText(de.position("cmdViewUnitaMisura")));
}

// A command that declares a parameter of its own: a text given with its values binds only those
// values, and the declared parameter comes back with the command's next plain text.
TEST(De01BoundValues, GivenValuesReplaceTheDeclaredParameter)
{
    TempDatabase db(TempDatabase::WithSampleData);
    De01 de;
    de.Cn01()->Open(db.path());
    const int position = de.position("cmd_viewAnagrafica");
    ASSERT_TRUE(de.hasParameter(position));

    de.run("cmd_viewAnagrafica", "SELECT * FROM Anagrafica WHERE RagioneSociale LIKE ?", {QString("%Rossi%")});
    db::RecordsetPtr rs = de.recordset("rscmd_viewAnagrafica");
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Fields("RagioneSociale").Value.toString(), "Rossi Marco");

    // A text without markers, given with no values, runs as it is.
    modStd::CloseRecordset(rs);
    de.run("cmd_viewAnagrafica", "SELECT * FROM Anagrafica", {});
    EXPECT_EQ(rs->RecordCount(), 2);

    modStd::CloseRecordset(rs);
    de.setCommandText(position, de.storedText(position));
    de.run("cmd_viewAnagrafica", QString("00002"));
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Fields("RagioneSociale").Value.toString(), "Bianchi Giulia");
}
