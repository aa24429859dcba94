// What each of the first record classes adds to the contract: named properties, code generators,
// the header's partial update, the workout's existence test, the unit lookup.
#include "DbFixture.h"
#include "data/clsAnagrafica.h"
#include "data/clsDettaglioAllenamenti.h"
#include "data/clsTabVarie.h"
#include "data/clsTestataAllenamenti.h"
#include "data/clsUM.h"

#include <gtest/gtest.h>

// Each setter is checked by reading its column back through the descriptor by name, so a setter
// that writes into the wrong column index fails here.
TEST(RecordProperties, NamedAccessorsReachTheirColumns)
{
    clsAnagrafica a;
    a.setCodiceSoggetto("00007");
    a.setRagioneSociale("Verdi Anna");
    a.setDataNascita(QDate(2001, 5, 6));
    a.setPeso(61.5);
    a.setAnniAttivita(9);
    a.setNoteSoggetto("note");
    a.setDataMod(QDate(2026, 1, 2));
    const auto &d = a.descriptor();
    // This lambda searches the descriptor's columns in order for the first one with the given
    // name. When no column has that name it returns an invalid QVariant, so the matching EXPECT
    // fails instead of reading out of range.
    auto byName = [&](const char *name) {
        for (int i = 0; i < d.columns.size(); ++i)
            if (QString(d.columns[i].name) == name)
                return a.columnValue(i);
        return QVariant();
    };
    EXPECT_EQ(byName("CodiceSoggetto").toString(), "00007");
    EXPECT_EQ(byName("RagioneSociale").toString(), "Verdi Anna");
    EXPECT_EQ(byName("DataNascita").toDate(), QDate(2001, 5, 6));
    EXPECT_EQ(byName("Peso").toDouble(), 61.5);
    EXPECT_EQ(byName("AnniAttivita").toInt(), 9);
    EXPECT_EQ(byName("NoteSoggetto").toString(), "note");
    EXPECT_EQ(byName("DataMod").toDate(), QDate(2026, 1, 2));

    clsDettaglioAllenamenti w;
    w.setPercentualeScarico(15);
    w.setEsercizi("x");
    // These checks use fixed indexes: PercentualeScarico at 7 and Esercizi at 8 of the workout,
    // and MASKUM at 3 of the unit. Reordering either descriptor breaks these lines.
    EXPECT_EQ(w.columnValue(7).toInt(), 15);
    EXPECT_EQ(w.columnValue(8).toString(), "x");

    clsUM um;
    um.setMASKUM("###.##");
    EXPECT_EQ(um.columnValue(3).toString(), "###.##");
}

// Each case gets a fresh DbFixture, so rows stored for one case cannot raise the largest code seen
// by the next.
TEST(CodeGenerators, FiveDigitCodesFollowTheLargestNumericCode)
{
    struct Case { const char *stored; const char *expected; };
    // Each stored entry is a list of SQL literals joined by commas. The expected code is the
    // largest numeric code plus one, padded to five digits. For example, '9','10000' gives 10001,
    // because 10000 beats 9 as a number even though '9' sorts after '10000' as text.
    const Case cases[] = {
        {"", "00001"},                  // empty table
        {"'00041'", "00042"},
        {"'9','10000'", "10001"},       // numeric, not text, maximum
        {"'ABCDE','00003'", "00004"},   // codes that are not numbers are passed over
        {"'32767'", "32768"},           // no 16-bit limit
    };
    for (const Case &c : cases) {
        DbFixture f;
        // SkipEmptyParts turns the empty first case into no inserts at all, rather than one insert
        // with an empty literal.
        for (const QString &code : QString(c.stored).split(',', Qt::SkipEmptyParts)) {
            ASSERT_TRUE(f.db.exec(QString("INSERT INTO Anagrafica(CodiceSoggetto) VALUES (%1)").arg(code)));
            // The same codes go into list '001' of TabVarie, so both generators are held to the
            // same expected value.
            ASSERT_TRUE(f.db.exec(QString("INSERT INTO TabVarie VALUES ('001', %1, 'x', 16)").arg(code)));
        }
        // A larger code in list '002' checks that GetNewCode looks only at the list it is given;
        // otherwise every case would yield 88889.
        ASSERT_TRUE(f.db.exec("INSERT INTO TabVarie VALUES ('002', '88888', 'altra lista', 1)"));
        clsAnagrafica a;
        a.setActiveConnection(f.cn);
        EXPECT_EQ(a.NewCodice(), c.expected) << c.stored;
        clsTabVarie tv;
        tv.setActiveConnection(f.cn);
        EXPECT_EQ(tv.GetNewCode("001"), c.expected) << c.stored;
        EXPECT_FALSE(a.pErrors || tv.pErrors);
    }
}

// 99999 is the largest five-digit code, so the next one would need six digits.
TEST(CodeGenerators, ACodeBeyondFiveDigitsFailsInsteadOfWrapping)
{
    DbFixture f;
    ASSERT_TRUE(f.db.exec("INSERT INTO TabVarie VALUES ('001', '99999', 'x', 16)"));
    clsTabVarie tv;
    tv.setActiveConnection(f.cn);
    ErrorSpy spy(tv);
    // pFound is set beforehand so the test can see GetNewCode clear it on failure.
    tv.pFound = true;
    EXPECT_EQ(tv.GetNewCode("001"), "");
    ASSERT_EQ(spy.errors.size(), 1);
    EXPECT_EQ(spy.errors.first().Source(), "GEN");
    EXPECT_TRUE(spy.errors.first().Description().startsWith("GetNewCode : ")) << spy.errors.first().Description().toStdString();
    EXPECT_EQ(spy.errors.first().Code(), "6");
    EXPECT_FALSE(tv.pFound);

    ASSERT_TRUE(f.db.exec("INSERT INTO Anagrafica(CodiceSoggetto) VALUES ('99999')"));
    clsAnagrafica a;
    a.setActiveConnection(f.cn);
    // Unlike the TabVarie generator, NewCodice must report through pErrors yet leave the pFound
    // set here untouched.
    a.pFound = true;
    EXPECT_EQ(a.NewCodice(), "");
    EXPECT_TRUE(a.pErrors);
    EXPECT_TRUE(a.pFound) << "the athlete generator leaves the flags alone";
}

TEST(ProgrammeHeader, NewCodiceAndNewId)
{
    DbFixture f;
    clsTestataAllenamenti t;
    t.setActiveConnection(f.cn);
    // On an empty table NewCodice gives "1", unpadded, while NewId gives two digits, "01".
    EXPECT_EQ(t.NewCodice(), "1");
    EXPECT_EQ(t.NewId("00001"), "01");
    // NumeroAllenamento peaks at 41, so NewCodice gives 42. Athlete 00001 holds IDs 09 and 00, so
    // its next is 10. Athlete 00002 has none, so it gets 01. The athlete o'k, its quote doubled in
    // SQL, holds 04, so it gets 05.
    ASSERT_TRUE(f.db.exec("INSERT INTO TestataAllenamenti(NumeroAllenamento, CodiceSoggetto, IDAllenamento) VALUES"
                          " (41, '00001', '09'), (3, '00001', '00'), (5, 'o''k', '04')"));
    EXPECT_EQ(t.NewCodice(), "42");
    EXPECT_EQ(t.NewId("00001"), "10");
    EXPECT_EQ(t.NewId("00002"), "01");
    // The athlete code is bound, never pasted into the statement.
    EXPECT_EQ(t.NewId("o'k"), "05");
    EXPECT_FALSE(t.pErrors);

    // ID 99 is the highest two digits allow, so NewId for this athlete must fail with exactly the
    // message below.
    ASSERT_TRUE(f.db.exec("INSERT INTO TestataAllenamenti(NumeroAllenamento, CodiceSoggetto, IDAllenamento) VALUES"
                          " (50, '00009', '99')"));
    ErrorSpy spy(t);
    EXPECT_EQ(t.NewId("00009"), "") << "after 99 there is no identifier left";
    ASSERT_EQ(spy.errors.size(), 1);
    EXPECT_EQ(spy.errors.first().Description(), "GetNewID : l'atleta ha già un allenamento con ID 99, il più alto "
                                                "possibile: non se ne possono assegnare altri");
}

TEST(ProgrammeHeader, UpdateKeepsThePrintedFlagAndLastTraining)
{
    DbFixture f;
    clsTestataAllenamenti t;
    t.setActiveConnection(f.cn);
    t.setNumeroAllenamento(1);
    t.setCodiceSoggetto("00001");
    t.setStampato("N");
    t.setUltimoAllenamento(0);
    t.setDataAllenamento(QDate(2026, 2, 1));
    t.Insert();
    t.setStampato("S");
    t.setUltimoAllenamento(9);
    t.setIDAllenamento("02");
    t.Update();
    EXPECT_FALSE(t.pErrors);
    // Stampato and UltimoAllenamento were changed after Insert but must come back as N and 0,
    // while IDAllenamento takes 02: 'N' || 0 || '02' reads N002.
    EXPECT_EQ(f.db.scalar("SELECT Stampato || UltimoAllenamento || IDAllenamento FROM TestataAllenamenti"), "N002");
}

TEST(ProgrammeWorkout, FindDataTellsWithoutCopying)
{
    DbFixture f;
    ASSERT_TRUE(f.db.exec("INSERT INTO DettaglioAllenamenti(NumeroAllenamento, FlagAllenamento, Esercizi)"
                          " VALUES (1, '0', 'stored')"));
    clsDettaglioAllenamenti w;
    w.setActiveConnection(f.cn);
    w.setNumeroAllenamento(1);
    w.setFlagAllenamento("0");
    w.setEsercizi("in memoria");
    // FindData must report the row and leave pDirty false even though setters ran before it.
    // Esercizi keeps the in-memory text instead of 'stored'.
    w.FindData();
    EXPECT_TRUE(w.pFound);
    EXPECT_FALSE(w.pDirty);
    EXPECT_EQ(w.Esercizi(), "in memoria");
    // No row has flag 3, so the same lookup now reports pFound false.
    w.setFlagAllenamento("3");
    w.FindData();
    EXPECT_FALSE(w.pFound);

    // A long workout text travels whole.
    const QString text = QString("1#Panca piana#1#BIL#20#LIBERA#50#PRONA#KG#006000#3#IPERT#^").repeated(200);
    w.setFlagAllenamento("1");
    w.setEsercizi(text);
    w.Insert();
    // Esercizi is cleared first, so the text compared afterwards can only have come from the row.
    w.setEsercizi("");
    w.GetData();
    EXPECT_EQ(w.Esercizi(), text);
}

TEST(UnitOfMeasure, LookupIgnoresCaseAndKeepsTheStoredCode)
{
    // WithSampleData supplies the KG unit row this test reads.
    DbFixture f(TempDatabase::WithSampleData);
    clsUM um;
    um.setActiveConnection(f.cn);
    // The lower-case key still finds the row, and CODUM then holds the stored KG, so the read
    // replaces the key too.
    um.setCODUM("kg");
    um.GetData();
    ASSERT_TRUE(um.pFound);
    EXPECT_EQ(um.CODUM(), "KG");
    EXPECT_EQ(um.MASKUM(), "###.##");
    EXPECT_EQ(um.ARROTONDAMENTO(), 2.5);
    // ZZ has no row, so the fields read for KG must stay as they were.
    um.setCODUM("ZZ");
    um.GetData();
    EXPECT_FALSE(um.pFound);
    EXPECT_EQ(um.MASKUM(), "###.##") << "a unit not found keeps the mask read before";
}
