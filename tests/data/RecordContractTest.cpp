// The contract every record class follows, checked on each of them through their table description:
// round trip of every column, missing values, update, delete, missing keys, failures and flags.
#include "DbFixture.h"
#include "base/modStd.h"
#include "data/clsAnagrafica.h"
#include "data/clsAttrezzi.h"
#include "data/clsCaricoLimite.h"
#include "data/clsDettaglioAllenamenti.h"
#include "data/clsElencoAllenamenti.h"
#include "data/clsEsFiltro.h"
#include "data/clsEsercizi.h"
#include "data/clsFormula.h"
#include "data/clsGraficoAllenamenti.h"
#include "data/clsModelli.h"
#include "data/clsQualita.h"
#include "data/clsTabVarie.h"
#include "data/clsTestataAllenamenti.h"
#include "data/clsUM.h"
#include "data/clsUltimaSeduta.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

using data::Kind;

namespace {

using Factory = std::function<std::unique_ptr<clsRecordBase>()>;

// This pairs a display name with a factory, so every test in the suite builds its own fresh record
// of each class.
struct RecordCase
{
    const char *name;
    Factory make;
};

// gtest calls this to print a parameter by its name instead of dumping its bytes.
void PrintTo(const RecordCase &c, std::ostream *os)
{
    *os << c.name;
}

// Each name becomes a test-name suffix and must equal what clsError::Class() reports in the
// duplicate test. That is why clsUM is listed as clsTabUnitaMisura.
const RecordCase kRecords[] = {
    {"clsAnagrafica", [] { return std::make_unique<clsAnagrafica>(); }},
    {"clsTestataAllenamenti", [] { return std::make_unique<clsTestataAllenamenti>(); }},
    {"clsDettaglioAllenamenti", [] { return std::make_unique<clsDettaglioAllenamenti>(); }},
    {"clsTabVarie", [] { return std::make_unique<clsTabVarie>(); }},
    {"clsTabUnitaMisura", [] { return std::make_unique<clsUM>(); }},
    {"clsTabEsercizi", [] { return std::make_unique<clsEsercizi>(); }},
    {"clsTabAttrezzi", [] { return std::make_unique<clsAttrezzi>(); }},
    {"clsTabQualita", [] { return std::make_unique<clsQualita>(); }},
    {"clsSpecialita", [] { return std::make_unique<clsSpecialita>(); }},
    {"clsFormule", [] { return std::make_unique<clsFormula>(); }},
    {"clsEsFiltro", [] { return std::make_unique<clsEsFiltro>(); }},
    {"clsUltimaSeduta", [] { return std::make_unique<clsUltimaSeduta>(); }},
    {"clsCaricoLimite", [] { return std::make_unique<clsCaricoLimite>(); }},
    {"clsElencoAllenamenti", [] { return std::make_unique<clsElencoAllenamenti>(); }},
    {"clsGraficoAllenamenti", [] { return std::make_unique<clsGraficoAllenamenti>(); }},
};

// A value for each column that differs from column to column and from the empty value.
QVariant sample(const data::Column &c, int column, int variant)
{
    // Values depend on both the column index and the variant, so neighbouring columns and
    // successive fills never coincide. For example, a Double in column 2 with variant 1 gives
    // 1.25*3+1 = 4.75.
    switch (c.kind) {
    case Kind::Text: {
        // The text carries a single and a double quote to exercise binding, then is cut to the
        // column width. Variant 1 in column 3 gives 13'", and a width of 2 keeps only "13".
        const QString base = QString("%1%2'\"").arg(variant).arg(column);
        return base.left(c.width);
    }
    // The memo carries a percent sign, quotes, an apostrophe and a newline. It is repeated 40
    // times to run well past any short-text width.
    case Kind::Memo: return QString("memo %1; 100% \"vero\" l'atleta\n").arg(variant).repeated(40);
    case Kind::Double: return 1.25 * (column + 1) + variant;
    // Month and day wrap with the column index modulo 12 and 28, so every date is valid; the
    // variant moves the year.
    case Kind::Date: return QDate(2020 + variant, 1 + column % 12, 1 + column % 28);
    case Kind::Long: return QVariant::fromValue(qint32(100000 * variant + column + 1));
    case Kind::Short: return QVariant::fromValue(qint16(10 * variant + column + 1));
    }
    return {};
}

// With keysToo false only non-key columns change, so a later Update still targets the row inserted
// with the first variant.
void fill(clsRecordBase &r, int variant, bool keysToo = true)
{
    const auto &d = r.descriptor();
    for (int i = 0; i < d.columns.size(); ++i)
        if (keysToo || !d.keys.contains(i))
            r.setColumnValue(i, sample(d.columns[i], i, variant));
}

// Update of a programme header never writes the printed flag and UltimoAllenamento.
bool keptByUpdate(const clsRecordBase &r, int column)
{
    // This is tied to descriptor order: columns 7 and 8 of TestataAllenamenti are the ones Update
    // leaves as stored.
    return QString(r.descriptor().table) == "TestataAllenamenti" && (column == 7 || column == 8);
}

// Keys are compared against keyVariant, because callers set them once with variant 1. When
// keptVariant is non-negative, it is the variant expected in the columns Update does not write.
// The comparison goes through toString, so a value read back as another QVariant type still
// matches its sample.
void expectHolds(const clsRecordBase &r, int variant, const char *what, int keyVariant = 1, int keptVariant = -1)
{
    const auto &d = r.descriptor();
    for (int i = 0; i < d.columns.size(); ++i) {
        int v = d.keys.contains(i) ? keyVariant : variant;
        if (keptVariant >= 0 && keptByUpdate(r, i))
            v = keptVariant;
        const QVariant expected = sample(d.columns[i], i, v);
        EXPECT_EQ(r.columnValue(i).toString(), expected.toString()) << what << " " << d.columns[i].name;
    }
}

// The last column besides the key that holds a number or a date: a text there cannot become its type.
int lastTypedColumn(const data::Descriptor &d)
{
    // The result is -1 when every non-key column is text or memo, and callers then skip.
    int last = -1;
    for (int i = 0; i < d.columns.size(); ++i)
        if (d.columns[i].kind != Kind::Text && d.columns[i].kind != Kind::Memo && !d.keys.contains(i))
            last = i;
    return last;
}

} // namespace

// Each test owns its own DbFixture, so every table starts empty.
class RecordContract : public ::testing::TestWithParam<RecordCase>
{
protected:
    DbFixture f;
    // Records made here are connected. The no-connection test calls the factory directly to avoid
    // this.
    std::unique_ptr<clsRecordBase> make()
    {
        auto r = GetParam().make();
        r->setActiveConnection(f.cn);
        return r;
    }
};

TEST_P(RecordContract, InsertGetDataUpdateDeleteRoundTrip)
{
    auto writer = make();
    ErrorSpy spy(*writer);
    fill(*writer, 1);
    EXPECT_TRUE(writer->pDirty);
    writer->Insert();
    // The streamed description is evaluated only when the assertion fails, so first() is never
    // called on an empty list.
    ASSERT_TRUE(spy.errors.isEmpty()) << spy.errors.first().Description().toStdString();
    EXPECT_FALSE(writer->pDirty);

    auto reader = make();
    // Filling with variant 1 sets the keys. Clearing the other columns means every value checked
    // after GetData must come from the row.
    fill(*reader, 1); // the key; the rest is read back
    for (int i = 0; i < reader->descriptor().columns.size(); ++i)
        if (!reader->descriptor().keys.contains(i))
            reader->setColumnValue(i, QVariant());
    reader->GetData();
    EXPECT_TRUE(reader->pFound);
    EXPECT_FALSE(reader->pDirty);
    expectHolds(*reader, 1, "after insert");

    // Only non-key columns move to variant 2, so the row is still found through the variant-1 key.
    fill(*writer, 2, false);
    writer->Update();
    reader->GetData();
    // keptVariant 1 covers the programme header, whose columns 7 and 8 must still hold the
    // inserted values.
    expectHolds(*reader, 2, "after update", 1, 1);

    writer->Delete();
    reader->GetData();
    EXPECT_FALSE(reader->pFound);
    // The reader still holds variant 2 after the delete, because a lookup that finds nothing
    // copies nothing.
    expectHolds(*reader, 2, "a missing row keeps the values read before", 1, 1);
    EXPECT_TRUE(spy.errors.isEmpty());
    EXPECT_FALSE(writer->pErrors);
}

TEST_P(RecordContract, MissingValuesReadAsBlankZeroOrZeroDate)
{
    auto r = make();
    fill(*r, 1);
    r->Insert();
    // Blank out every non-key column in the file.
    const auto &d = r->descriptor();
    // Every non-key column is nulled directly in SQL. Reading must then give " " for text, "" for
    // memo, 1899-12-30 for dates and 0 for numbers.
    for (int i = 0; i < d.columns.size(); ++i) {
        if (!d.keys.contains(i)) {
            ASSERT_TRUE(f.db.exec(QString("UPDATE %1 SET %2 = NULL").arg(d.table, d.columns[i].name)));
        }
    }
    r->GetData();
    ASSERT_TRUE(r->pFound);
    for (int i = 0; i < d.columns.size(); ++i) {
        if (d.keys.contains(i))
            continue;
        const QVariant v = r->columnValue(i);
        switch (d.columns[i].kind) {
        case Kind::Text: EXPECT_EQ(v.toString(), " ") << d.columns[i].name; break;
        case Kind::Memo: EXPECT_EQ(v.toString(), "") << d.columns[i].name; break;
        case Kind::Date: EXPECT_EQ(v.toDate(), QDate(1899, 12, 30)) << d.columns[i].name; break;
        default: EXPECT_EQ(v.toDouble(), 0.0) << d.columns[i].name; break;
        }
    }
}

TEST_P(RecordContract, DuplicateInsertFailsThroughTheErrorRecord)
{
    auto r = make();
    ErrorSpy spy(*r);
    fill(*r, 1);
    r->Insert();
    // The last column moves to variant 5 so that pDirty is set and the second Insert really runs
    // with the same key.
    r->setColumnValue(r->descriptor().columns.size() - 1, sample(r->descriptor().columns.last(), 0, 5));
    ASSERT_TRUE(r->pDirty);
    r->Insert();
    ASSERT_EQ(spy.errors.size(), 1);
    const clsError &e = spy.errors.first();
    EXPECT_EQ(e.Source(), "OLEDB");
    EXPECT_TRUE(e.Description().startsWith("Insert : codice già presente in archivio (UNIQUE constraint failed")) << e.Description().toStdString();
    EXPECT_EQ(e.Class(), GetParam().name);
    EXPECT_EQ(e.Code(), "1555");
    EXPECT_TRUE(r->pErrors);
    EXPECT_TRUE(r->pDirty) << "a failed save leaves the record dirty so the owner can retry";

    // pErrors stays set through later successes until the owner clears it.
    r->GetData();
    EXPECT_TRUE(r->pFound);
    EXPECT_TRUE(r->pErrors);
    r->pErrors = false;
    r->Delete();
    EXPECT_FALSE(r->pErrors);
}

// The engine's width check stops at a NUL: a text holding one is refused and nothing is written.
TEST_P(RecordContract, ATextHoldingNulIsRefusedAndNothingIsWritten)
{
    auto r = make();
    const auto &d = r->descriptor();
    int text = -1;
    // The loop stops at the first non-key text column. A memo is not used, since it has no set
    // width.
    for (int i = 0; i < d.columns.size() && text < 0; ++i)
        if (d.columns[i].kind == Kind::Text && !d.keys.contains(i))
            text = i;
    if (text < 0)
        GTEST_SKIP() << "no text column of a set width besides the key";
    // The string is "a", a NUL, then 200 x's: 202 characters that a check stopping at the NUL
    // would pass.
    const QString withNul = QString("a") + QChar(0) + QString(200, QChar('x'));
    const QString rows = QString("SELECT count(*) FROM %1").arg(d.table);
    ErrorSpy spy(*r);

    fill(*r, 1);
    r->setColumnValue(text, withNul);
    r->Insert();
    ASSERT_EQ(spy.errors.size(), 1);
    EXPECT_TRUE(spy.errors.first().Description().startsWith(QString("Insert : Il campo %1 ").arg(d.columns[text].name)))
        << spy.errors.first().Description().toStdString();
    EXPECT_EQ(f.db.scalar(rows), "0");

    // After a valid insert, the refused update must leave pDirty set, the row at variant 1 and the
    // row count at 1.
    fill(*r, 1);
    r->Insert();
    r->setColumnValue(text, withNul);
    r->Update();
    ASSERT_EQ(spy.errors.size(), 2);
    EXPECT_TRUE(r->pDirty);
    r->GetData();
    expectHolds(*r, 1, "after the refused update");
    EXPECT_EQ(f.db.scalar(rows), "1");
}

TEST_P(RecordContract, MissingKeyIsNoFailure)
{
    auto r = make();
    ErrorSpy spy(*r);
    // Variant 3 keys match no row, so Update and Delete touch nothing and report nothing. GetData
    // then leaves every value, keys included, at variant 3.
    fill(*r, 3);
    r->Update();
    r->Delete();
    r->GetData();
    EXPECT_FALSE(r->pFound);
    EXPECT_FALSE(r->pDirty);
    EXPECT_TRUE(spy.errors.isEmpty());
    expectHolds(*r, 3, "values kept", 3);
}

TEST_P(RecordContract, SettersMarkDirtyOnlyOnARealChange)
{
    auto r = make();
    const auto &d = r->descriptor();
    for (int i = 0; i < d.columns.size(); ++i) {
        // pDirty is reset before each column, so each pair of checks concerns only that column's
        // setter.
        r->pDirty = false;
        r->setColumnValue(i, r->columnValue(i));
        EXPECT_FALSE(r->pDirty) << "same value: " << d.columns[i].name;
        r->setColumnValue(i, sample(d.columns[i], i, 1));
        EXPECT_TRUE(r->pDirty) << "new value: " << d.columns[i].name;
    }
    // Texts compare exactly: another case is a change.
    r->pDirty = false;
    // If column 0 is already lower case, an x is appended; otherwise it is lower-cased. The second
    // branch shows that a change of case alone counts as a change.
    r->setColumnValue(0, r->columnValue(0).toString().toLower() == r->columnValue(0).toString()
                             ? QVariant(r->columnValue(0).toString() + "x")
                             : QVariant(r->columnValue(0).toString().toLower()));
    EXPECT_TRUE(r->pDirty);
}

TEST_P(RecordContract, OperationsWithoutConnectionReportInsteadOfCrashing)
{
    // The factory is called directly, so no connection is set; Insert and GetData must each add
    // one error.
    auto r = GetParam().make();
    ErrorSpy spy(*r);
    r->Insert();
    r->GetData();
    ASSERT_EQ(spy.errors.size(), 2);
    EXPECT_EQ(spy.errors[0].Source(), "GEN");
    EXPECT_TRUE(spy.errors[1].Description().startsWith("GetData : "));
    EXPECT_FALSE(r->pFound);
}

TEST_P(RecordContract, AFailedReadCopiesNothing)
{
    auto r = make();
    fill(*r, 1);
    r->Insert();
    // Memory holds variant 4 before the row is damaged. GetData must then copy none of the row, so
    // even columns read before the bad one keep variant 4.
    fill(*r, 4, false);
    // A value that cannot become its property's type, in the last column.
    const auto &d = r->descriptor();
    // Damaging the last typed column means a column-by-column copy would already have overwritten
    // the earlier columns.
    const int last = lastTypedColumn(d);
    if (last < 0)
        GTEST_SKIP() << "no column but the key holds a number or a date";
    ASSERT_TRUE(f.db.exec(QString("UPDATE %1 SET %2 = 'non un numero'").arg(d.table, d.columns[last].name)));
    ErrorSpy spy(*r);
    r->GetData();
    ASSERT_EQ(spy.errors.size(), 1);
    EXPECT_EQ(spy.errors.first().Source(), "GEN");
    EXPECT_FALSE(r->pFound);
    expectHolds(*r, 4, "all or nothing");
}

TEST_P(RecordContract, StaleProviderErrorsDoNotDescribeALaterFailure)
{
    auto r = make();
    ErrorSpy spy(*r);
    fill(*r, 1);
    r->Insert();
    // The duplicate leaves a provider error behind. The later conversion failure must come out as
    // GEN, without that stale UNIQUE text.
    r->Insert(); // provider failure, listed on the connection
    const auto &d = r->descriptor();
    const int last = lastTypedColumn(d);
    if (last < 0)
        GTEST_SKIP() << "no column but the key holds a number or a date";
    ASSERT_TRUE(f.db.exec(QString("UPDATE %1 SET %2 = 'x'").arg(d.table, d.columns[last].name)));
    r->GetData(); // run-time failure
    ASSERT_EQ(spy.errors.size(), 2);
    EXPECT_EQ(spy.errors[1].Source(), "GEN");
    EXPECT_FALSE(spy.errors[1].Description().contains("UNIQUE"));
}

// The test-name suffix is the RecordCase name, the same one checked against Class().
INSTANTIATE_TEST_SUITE_P(AllTables, RecordContract, ::testing::ValuesIn(kRecords),
                         [](const auto &info) { return std::string(info.param.name); });

// For TabVarie, Insert lists all four columns in descriptor order. Update sets the non-key columns
// and then matches the keys. The parameters follow the placeholders in the same order.
TEST(RecordStatements, TextsAndParametersFollowTheColumnOrder)
{
    clsTabVarie tv;
    EXPECT_EQ(tv.statementText(data::Statement::Insert),
              "INSERT INTO TabVarie(IDTabella,Codice,Descrizione,Numero) VALUES (?,?,?,?)");
    EXPECT_EQ(tv.statementText(data::Statement::Update),
              "UPDATE TabVarie SET Descrizione = ?,Numero = ? WHERE (IDTabella = ? AND Codice = ? )");
    EXPECT_EQ(tv.statementText(data::Statement::Delete), "DELETE FROM TabVarie WHERE (IDTabella = ? AND Codice = ? )");
    EXPECT_EQ(tv.statementText(data::Statement::Select), "SELECT * FROM TabVarie WHERE(IDTabella = ? AND Codice = ? )");
    QStringList names;
    for (const db::Parameter &p : tv.statementParameters(data::Statement::Update))
        names << p.Name + "|" + QString::number(p.Type) + "|" + QString::number(p.Size);
    // The key parameters come after the set columns, matching the order of the ? marks, and their
    // names end with a space as expected here.
    EXPECT_EQ(names, QStringList({"@Descrizione|200|50", "@Numero|5|16", "@IDTabella |200|3", "@Codice |200|5"}));

    clsDettaglioAllenamenti det;
    const auto ins = det.statementParameters(data::Statement::Insert);
    EXPECT_EQ(ins[8].Name, "@Esercizi");
    EXPECT_EQ(ins[8].Type, db::adLongVarChar);
    // The Esercizi memo parameter is sized 1073741824, which is 2^30.
    EXPECT_EQ(ins[8].Size, 1073741824);
    EXPECT_EQ(ins[7].Type, db::adSmallInt);
    EXPECT_EQ(ins[10].Type, db::adDate);
}
