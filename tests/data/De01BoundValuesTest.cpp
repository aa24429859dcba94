// Commands run with a text of their caller's and bound values: the values reach the markers, hold
// for later runs, and go with the next replaced text or the catalogue's reset.
#include "DbFixture.h"
#include "core/modStd.h"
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
