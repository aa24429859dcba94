// What the exercise, equipment, quality, speciality, filter, limit-load and view-table records add
// to the contract: number keys found however they are typed, the lookups by mnemonic and their
// order, the short quality reads, the two read-only quality queries, the speciality code
// generator, the limit-load lookup and the view table's cut inserts.
#include "DbFixture.h"
#include "data/clsAttrezzi.h"
#include "data/clsCaricoLimite.h"
#include "data/clsEsFiltro.h"
#include "data/clsEsercizi.h"
#include "data/clsQCorLun.h"
#include "data/clsQPir.h"
#include "data/clsQualita.h"
#include "data/clsModelli.h"
#include "data/clsVSKORM01.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Creates a record of the given type bound to the fixture's connection; the caller owns it through
// the unique_ptr.
template <class Record>
std::unique_ptr<Record> on(DbFixture &f)
{
    auto r = std::make_unique<Record>();
    r->setActiveConnection(f.cn);
    return r;
}

} // namespace

TEST(NumberKeys, TypedWithZerosOrBlanksTheyReachThePlainDigitRow)
{
    struct Case
    {
        const char *name;
        std::function<std::unique_ptr<clsRecordBase>()> make;
        QVector<int> numberColumns; // the key's number columns, and the other numbers
    };
    // EsFiltro's key is made only of numbers, so all five columns take each typed form, while the
    // other tables change only column 0.
    const Case cases[] = {
        {"TabEsercizi", [] { return std::make_unique<clsEsercizi>(); }, {0}},
        {"TabAttrezzi", [] { return std::make_unique<clsAttrezzi>(); }, {0}},
        {"TabQualita", [] { return std::make_unique<clsQualita>(); }, {0}},
        {"EsFiltro", [] { return std::make_unique<clsEsFiltro>(); }, {0, 1, 2, 3, 4}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DbFixture f;
        auto r = c.make();
        r->setActiveConnection(f.cn);
        ErrorSpy spy(*r);
        // Every number column gets "005", and the stored value of the last one must be plain "5",
        // with its leading zeros dropped on write.
        for (int col : c.numberColumns)
            r->setColumnValue(col, "005");
        r->Insert();
        const QString stored =
            f.db.scalar(QString("SELECT %1 FROM %2").arg(r->descriptor().columns[c.numberColumns.last()].name,
                                                        r->descriptor().table));
        EXPECT_EQ(stored, "5") << "stored as plain digits";

        // Plain, blank-led, zero-led and blank-trailed forms must all find the one row, and
        // GetData then puts the stored "5" into column 0 in place of what was typed.
        for (const char *typed : {"5", " 5", "005", "5 "}) {
            for (int col : c.numberColumns)
                r->setColumnValue(col, typed);
            r->GetData();
            EXPECT_TRUE(r->pFound) << typed;
            EXPECT_EQ(r->columnValue(0).toString(), "5") << "the row's own number is read back";
        }
        // A mix of blank and zero (" 05") still reaches the row for Delete, which leaves the table
        // empty.
        for (int col : c.numberColumns)
            r->setColumnValue(col, " 05");
        r->Delete();
        EXPECT_EQ(f.db.scalar(QString("SELECT count(*) FROM %1").arg(r->descriptor().table)), "0");

        // A text that is not a number is sent as typed.
        r->setColumnValue(0, "A1");
        // "A1" is not a number, so it is stored exactly as typed, with no digit rule applied.
        r->Insert();
        EXPECT_EQ(f.db.scalar(QString("SELECT %1 FROM %2").arg(r->descriptor().columns[0].name,
                                                               r->descriptor().table)),
                  "A1");
        EXPECT_TRUE(spy.errors.isEmpty());
    }
    // plainDigits keeps one zero for an all-zero text, leaves an empty text empty and keeps a
    // minus sign.
    EXPECT_EQ(clsRecordBase::plainDigits("000"), "0");
    EXPECT_EQ(clsRecordBase::plainDigits(""), "");
    EXPECT_EQ(clsRecordBase::plainDigits("-5"), "-5");
}

TEST(Equipment, GetDataMnemoTakesTheLowestNumberAndReportsUnderItsName)
{
    DbFixture f;
    // Rows '10' and '9' share a mnemonic that differs only in letter case, and row '3' has NULL
    // mnemonic and date.
    ASSERT_TRUE(f.db.exec("INSERT INTO TabAttrezzi VALUES ('10', 'Dieci', 'DUP', 'u', '2026-01-01'),"
                          " ('9', 'Nove', 'dup', 'u', NULL), ('3', 'Tre', NULL, NULL, NULL)"));
    auto a = on<clsAttrezzi>(f);
    ErrorSpy spy(*a);
    a->setAtMnemo("DUP");
    // "DUP" finds the 'dup' row, so letter case is ignored, and as a number 9 ranks below 10 even
    // though as text "10" ranks first.
    a->GetDataMnemo();
    EXPECT_TRUE(a->pFound);
    EXPECT_EQ(a->AtNum(), "9") << "numbers in order of their value, not as text";
    EXPECT_EQ(a->AtDescrizione(), "Nove");
    // A NULL date is read back as 30 December 1899.
    EXPECT_EQ(a->DataMod(), QDate(1899, 12, 30));

    a->setAtMnemo("NESSUNO");
    a->GetDataMnemo();
    // A failed lookup keeps the last row's fields and the mnemonic as typed.
    EXPECT_FALSE(a->pFound);
    EXPECT_EQ(a->AtNum(), "9");
    EXPECT_EQ(a->AtMnemo(), "NESSUNO");

    a->setAtNum("3");
    a->GetData();
    // A NULL mnemonic reads back as a single blank.
    EXPECT_EQ(a->AtMnemo(), " ");

    // With the table gone, the lookup reports exactly once, naming the method and the class
    // "clsTabAttrezzi", and clears pFound.
    ASSERT_TRUE(f.db.exec("DROP TABLE TabAttrezzi"));
    a->GetDataMnemo();
    ASSERT_EQ(spy.errors.size(), 1);
    EXPECT_TRUE(spy.errors[0].Description().startsWith("GetDataMnemo : ")) << spy.errors[0].Description().toStdString();
    EXPECT_EQ(spy.errors[0].Class(), "clsTabAttrezzi");
    EXPECT_FALSE(a->pFound);
}

TEST(Quality, ShortReadsCopyOnlyNumberNameAndMnemonic)
{
    DbFixture f(TempDatabase::WithSampleData);
    auto q = on<clsQualita>(f);
    ErrorSpy spy(*q);
    q->setQNUMB("1");
    q->GetData();
    ASSERT_TRUE(q->pFound);
    // The full read fills every field, with QLUNRE given as the text "3.00".
    EXPECT_EQ(q->QPIRC7(), 100.0);
    EXPECT_EQ(q->QLUNRE(), "3.00");

    q->setQNUMB("007"); // read with a short read: only the identity changes
    // "007" becomes "7", and only number, mnemonic and name are copied, so QPIRC7 and QUM still
    // hold quality 1's values.
    q->GetData_1();
    EXPECT_TRUE(q->pFound);
    EXPECT_EQ(q->QNUMB(), "7");
    EXPECT_EQ(q->QMNEM(), "PAERO");
    EXPECT_EQ(q->QNAME(), "Potenza aerobica");
    EXPECT_EQ(q->QPIRC7(), 100.0) << "kept from the earlier read";
    EXPECT_EQ(q->QUM(), "KG") << "kept from the earlier read";

    q->setQMNEM("ipert");
    // The mnemonic "ipert" in lower case reaches quality 3, and the short read again leaves QUM
    // and QCORR1 from quality 1.
    q->GetDataMnemo_1();
    EXPECT_EQ(q->QNUMB(), "3");
    EXPECT_EQ(q->QUM(), "KG");
    EXPECT_EQ(q->QCORR1(), 3.0) << "still quality 1's block";

    q->setQMNEM("PAERO");
    // The full mnemonic read replaces every field, so QUM becomes "T" and QPIRC1 becomes 85.
    q->GetDataMnemo();
    EXPECT_EQ(q->QNUMB(), "7");
    EXPECT_EQ(q->QUM(), "T");
    EXPECT_EQ(q->QPIRC1(), 85.0);
    EXPECT_TRUE(spy.errors.isEmpty());

    // With the table renamed, each of the three reads reports one error, in call order, each under
    // its own method name.
    ASSERT_TRUE(f.db.exec("ALTER TABLE TabQualita RENAME TO Altro"));
    q->GetDataMnemo_1();
    q->GetData_1();
    q->GetDataMnemo();
    ASSERT_EQ(spy.errors.size(), 3);
    EXPECT_TRUE(spy.errors[0].Description().startsWith("GetDataMnemo_1 : "));
    EXPECT_TRUE(spy.errors[1].Description().startsWith("GetData_1 : "));
    EXPECT_TRUE(spy.errors[2].Description().startsWith("GetDataMnemo : "));
    EXPECT_EQ(spy.errors[2].Class(), "clsTabQualita");
}

TEST(QualityQueries, ReadByNumberOrMnemonicAndNeverWrite)
{
    DbFixture f(TempDatabase::WithSampleData);
    // Setting two columns to NULL shows how NULLs read: the text comes back as " " and the number
    // as 0.
    ASSERT_TRUE(f.db.exec("UPDATE TabQualita SET Q_PIRVE = NULL, Q_PIRC3 = NULL WHERE Q_NUMB = '2'"));
    auto pir = on<clsQPir>(f);
    auto cor = on<clsQCorLun>(f);
    ErrorSpy pirSpy(*pir);
    ErrorSpy corSpy(*cor);

    pir->setQNUMB("002");
    pir->GetData();
    ASSERT_TRUE(pir->pFound);
    EXPECT_EQ(pir->QNUMB(), "2");
    EXPECT_EQ(pir->QPIRVE(), " ");
    EXPECT_EQ(pir->QPIRC3(), 0.0);
    EXPECT_EQ(pir->QPIRR7(), 3.0);
    // QPIRRE is read as the padded text "02.00".
    EXPECT_EQ(pir->QPIRRE(), "02.00");

    pir->setQNUMB("77");
    // For an unknown number the read fields stay as before and the typed key stays "77".
    pir->GetData();
    EXPECT_FALSE(pir->pFound);
    EXPECT_EQ(pir->QPIRR7(), 3.0) << "a missing quality keeps the line read before";
    EXPECT_EQ(pir->QNUMB(), "77");

    cor->setQMNEM("fmax");
    // "fmax" in lower case still finds quality 1 by mnemonic.
    cor->GetDataMnemo();
    ASSERT_TRUE(cor->pFound);
    EXPECT_EQ(cor->QNUMB(), "1");
    EXPECT_EQ(cor->QCORC2(), 95.0);
    EXPECT_EQ(cor->QLUNRE(), "3.00");

    // Writing is not part of these classes; through the base it does nothing and reports nothing.
    clsRecordBase &base = *cor;
    // Calling through the base reference must write nothing: still 12 rows, no error, pErrors
    // false.
    base.Insert();
    base.Update();
    base.Delete();
    EXPECT_EQ(f.db.scalar("SELECT count(*) FROM TabQualita"), "12");
    EXPECT_TRUE(corSpy.errors.isEmpty());
    EXPECT_FALSE(cor->pErrors);

    // With both views dropped, each class reports one error; the mnemonic read of clsQPir also
    // names "GetData", and both name the class "clsTabQualita" and the source "OLEDB".
    ASSERT_TRUE(f.db.exec("DROP VIEW ListaQPiramidali; DROP VIEW ListaQCorLun"));
    pir->GetDataMnemo();
    cor->GetData();
    ASSERT_EQ(pirSpy.errors.size(), 1);
    ASSERT_EQ(corSpy.errors.size(), 1);
    for (const clsError &e : {pirSpy.errors[0], corSpy.errors[0]}) {
        EXPECT_TRUE(e.Description().startsWith("GetData : ")) << e.Description().toStdString();
        EXPECT_EQ(e.Class(), "clsTabQualita");
        EXPECT_EQ(e.Source(), "OLEDB");
    }
}

TEST(Speciality, NewCodeCountsPerTypology)
{
    DbFixture f;
    auto s = on<clsSpecialita>(f);
    // A typology with no rows starts at "00001".
    EXPECT_EQ(s->GetNewCode("00001"), "00001");
    // With '00041' the highest number in typology 00001, the next code is 42 padded to five
    // digits, "00042"; '9' and 'ABC' do not raise it.
    ASSERT_TRUE(f.db.exec("INSERT INTO Specialita(CodTipologia, CodElemento) VALUES ('00001', '00041'),"
                          " ('00001', '9'), ('00002', '00077'), ('00001', 'ABC')"));
    EXPECT_EQ(s->GetNewCode("00001"), "00042");
    // Rows of other typologies, such as 00002's '00077', do not count.
    EXPECT_EQ(s->GetNewCode("00003"), "00001") << "whatever other typologies hold";
    EXPECT_FALSE(s->pErrors);

    // After '99999' the next code would need six digits, so GetNewCode returns an empty text,
    // reports once and clears a pFound set beforehand.
    ASSERT_TRUE(f.db.exec("INSERT INTO Specialita(CodTipologia, CodElemento) VALUES ('00004', '99999')"));
    ErrorSpy spy(*s);
    s->pFound = true;
    EXPECT_EQ(s->GetNewCode("00004"), "");
    ASSERT_EQ(spy.errors.size(), 1);
    EXPECT_TRUE(spy.errors[0].Description().startsWith("GetNewCode : "));
    EXPECT_EQ(spy.errors[0].Class(), "clsSpecialita");
    EXPECT_FALSE(s->pFound);
}

TEST(ExerciseFilter, GetFirstReadsTheLowestStartingEquipment)
{
    DbFixture f;
    // Exercise 5 has two rows starting at equipment 10 and 9, and exercise 6 one row, so the
    // exercise must filter.
    ASSERT_TRUE(f.db.exec("INSERT INTO EsFiltro VALUES ('5', '10', '12', '20', '21', 'KG', 'u', '2026-01-01'),"
                          " ('5', '9', '9', '22', '23', NULL, 'u', '2026-01-01'),"
                          " ('6', '1', '2', '20', '21', 'UN', 'u', '2026-01-01')"));
    auto e = on<clsEsFiltro>(f);
    ErrorSpy spy(*e);
    e->setEsNum("005");
    // "005" reaches exercise 5, and 9 comes before 10 as a number; the NULL UM reads as a blank.
    e->GetFirst();
    ASSERT_TRUE(e->pFound);
    EXPECT_EQ(e->DaAt(), "9") << "lowest by value, not as text";
    EXPECT_EQ(e->DaMd(), "22");
    EXPECT_EQ(e->UM(), " ");

    // A starting number inside another row's range is no row.
    e->setDaAt("11");
    // GetData keys on the exact starting number, so 11, though inside 10–12, finds nothing.
    e->GetData();
    EXPECT_FALSE(e->pFound);

    e->setEsNum("7");
    e->setDaAt("x");
    // No rows for exercise 7: pFound is cleared and DaAt keeps the typed "x".
    e->GetFirst();
    EXPECT_FALSE(e->pFound);
    EXPECT_EQ(e->DaAt(), "x");

    ASSERT_TRUE(f.db.exec("DROP TABLE EsFiltro"));
    // GetFirst reports under the name "GetData".
    e->GetFirst();
    ASSERT_EQ(spy.errors.size(), 1);
    EXPECT_TRUE(spy.errors[0].Description().startsWith("GetData : "));
}

TEST(LimitLoad, GetCLimTakesTheSmallestBoundAboveTheAge)
{
    struct Case
    {
        const char *bounds; // inserted in this order
        const char *age;
        const char *expected; // empty: not found
    };
    const Case cases[] = {
        {"14,16,18,99", "16", "18"}, // a bound equal to the age does not apply
        {"12,14,16", "16", ""},
        {"14,18,99", "9", "14"},     // numbers, not texts: 9 is below 14
        {"99,18,14", "16", "18"},    // the smallest above, whatever the stored order
        {"50,99,100", "99", "100"},
        {"18,35", " 17", "18"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.bounds) + " age " + c.age);
        DbFixture f;
        // Each bound b goes in with load b.5, so the expected load is the bound plus 0.5, e.g. 18
        // gives 18.5; the type F and code 00002 rows with bound 17 must never be chosen.
        for (const QString &b : QString(c.bounds).split(','))
            ASSERT_TRUE(f.db.exec(QString("INSERT INTO CaricoLimite VALUES ('00001', 'M', '%1', %1.5)").arg(b)));
        ASSERT_TRUE(f.db.exec("INSERT INTO CaricoLimite VALUES ('00001', 'F', '17', 1), ('00002', 'M', '17', 2)"));
        auto l = on<clsCaricoLimite>(f);
        l->setCodice("00001");
        l->setTipo("M");
        l->setAnnoLimite(c.age);
        // -1 marks the load as untouched when nothing is found.
        l->setCaricoLimite(-1);
        l->GetCLim();
        // A lookup leaves the record clean and free of errors.
        EXPECT_FALSE(l->pDirty);
        EXPECT_FALSE(l->pErrors);
        if (QString(c.expected).isEmpty()) {
            EXPECT_FALSE(l->pFound);
            // Not found: the typed age, blanks included, and the -1 load stay as set.
            EXPECT_EQ(l->AnnoLimite(), c.age);
            EXPECT_EQ(l->CaricoLimite(), -1.0);
        } else {
            EXPECT_TRUE(l->pFound);
            EXPECT_EQ(l->AnnoLimite(), c.expected);
            EXPECT_EQ(l->CaricoLimite(), QString(c.expected).toDouble() + 0.5);
        }
    }

    DbFixture f;
    auto l = on<clsCaricoLimite>(f);
    ErrorSpy spy(*l);
    ASSERT_TRUE(f.db.exec("DROP TABLE CaricoLimite"));
    // With the table dropped, the lookup reports once under "GetData" and the class
    // "clsCaricoLimite".
    l->GetCLim();
    ASSERT_EQ(spy.errors.size(), 1);
    EXPECT_TRUE(spy.errors[0].Description().startsWith("GetData : "));
    EXPECT_EQ(spy.errors[0].Class(), "clsCaricoLimite");
}

TEST(ViewTable, InsertCutsEveryTextAndDeleteEmptiesTheTable)
{
    DbFixture f;
    auto v = on<clsVSKORM01>(f);
    ErrorSpy spy(*v);
    // Deleting from an empty table is not an error; the check on the spy below covers it.
    v->Delete(); // on an empty table
    const QString longText = QString("abcdefghij").repeated(30);
    // The same Id 7 goes in twice and both rows are kept, as the count of 2 confirms.
    for (int i = 0; i < 2; ++i) {
        v->setId(7);
        v->setEsercizio(longText);
        v->setAttrezzo(longText);
        v->setModalita(longText);
        v->setImpugnatura(longText);
        v->setUM("KGX");
        v->setKg("1.234.567,50");
        v->setRipetizioni(8);
        v->setRecupero(longText);
        v->setVelocita("12345");
        v->setSerie(3);
        v->setPausa(longText);
        v->setStretch(longText);
        v->setimg(longText);
        v->Insert();
    }
    ASSERT_TRUE(spy.errors.isEmpty()) << spy.errors.first().Description().toStdString();
    EXPECT_FALSE(v->pDirty);
    // Cutting applies only to what is written, so the record's own values stay full length.
    EXPECT_EQ(v->Kg(), "1.234.567,50") << "the held values stay whole";
    EXPECT_EQ(v->img().size(), 300);
    EXPECT_EQ(f.db.scalar("SELECT count(*) FROM VSKORM01 WHERE ID = 7"), "2");
    // Stored lengths show each column's cut: 30 and 10 characters, Um "KG" from "KGX", Kg the
    // first nine characters "1.234.567", Velocita "1234", Img 255.
    EXPECT_EQ(f.db.scalar("SELECT length(Esercizio) || '/' || length(Attrezzo) || '/' || Um || '/' || Kg || '/' ||"
                          " Velocita || '/' || length(Img) || '/' || Ripetizioni || '/' || Serie FROM VSKORM01"),
              "30/10/KG/1.234.567/1234/255/8/3");

    // Delete needs no key and empties the whole table.
    v->Delete();
    EXPECT_EQ(f.db.scalar("SELECT count(*) FROM VSKORM01"), "0");
    EXPECT_TRUE(spy.errors.isEmpty());

    ASSERT_TRUE(f.db.exec("DROP TABLE VSKORM01"));
    v->setEsercizio("x");
    // With the table gone, Insert and Delete report one error each, and the failed Insert leaves
    // pDirty set.
    v->Insert();
    v->Delete();
    ASSERT_EQ(spy.errors.size(), 2);
    EXPECT_TRUE(spy.errors[0].Description().startsWith("Insert : "));
    EXPECT_TRUE(spy.errors[1].Description().startsWith("Delete : "));
    EXPECT_EQ(spy.errors[1].Class(), "clsVSKORM01");
    EXPECT_TRUE(v->pDirty) << "a failed insert leaves the record dirty";
}
