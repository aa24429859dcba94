// Record classes write and read by key straight through their connection's kept statements: what
// they read is what a recordset over the same row gives, and nothing they use outlives a switch of
// database file.
#include "DbFixture.h"
#include "data/clsDettaglioAllenamenti.h"
#include "data/clsTestataAllenamenti.h"

#include <gtest/gtest.h>

namespace {

// The same record, read by the general road of a recordset opened on the key's statement.
template <class Record>
class ReadThroughRecordset : public Record
{
public:
    void GetDataThroughRecordset()
    {
        this->readFirst("GetData", this->statementText(data::Statement::Select),
                        this->statementParameters(data::Statement::Select));
    }
};

template <class Record>
void expectSameReading(const db::ConnectionPtr &cn, const QVariant &key0, const QVariant &key1 = QVariant())
{
    Record direct;
    ReadThroughRecordset<Record> general;
    for (clsRecordBase *r : std::initializer_list<clsRecordBase *>{&direct, &general}) {
        r->setActiveConnection(cn);
        r->setColumnValue(r->descriptor().keys[0], key0);
        if (key1.isValid())
            r->setColumnValue(r->descriptor().keys[1], key1);
    }
    ErrorSpy directErrors(direct), generalErrors(general);
    direct.GetData();
    general.GetDataThroughRecordset();
    EXPECT_EQ(direct.pFound, general.pFound);
    ASSERT_EQ(directErrors.errors.size(), generalErrors.errors.size());
    if (!directErrors.errors.isEmpty()) {
        EXPECT_EQ(directErrors.errors.first().Description(), generalErrors.errors.first().Description());
        EXPECT_EQ(directErrors.errors.first().Code(), generalErrors.errors.first().Code());
    }
    for (int i = 0; i < direct.descriptor().columns.size(); ++i) {
        const QVariant a = direct.columnValue(i), b = general.columnValue(i);
        EXPECT_EQ(a.typeId(), b.typeId()) << direct.descriptor().columns[i].name;
        EXPECT_EQ(a, b) << direct.descriptor().columns[i].name << ": " << a.toString().toStdString() << " / "
                        << b.toString().toStdString();
    }
}

} // namespace

// Values of every engine type in columns of every kind, missing ones, and values a property cannot
// take (the read then fails the same way).
TEST(RecordKeptStatements, AReadByKeyGivesWhatARecordsetGives)
{
    const struct
    {
        const char *what;
        const char *header;  // the values of TestataAllenamenti after its number
        const char *workout; // the values of DettaglioAllenamenti after its number and flag
    } cases[] = {
        {"as written", "'00001', '01', '2026-12-14', '00002', '2', '00015', 'N', 0, 'coach', '2026-12-14'",
         "'00001', '00002', 10, 100, 80, 10, 'testo', 'coach', '2026-12-14'"},
        {"missing values", "NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL",
         "NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL"},
        {"numbers in texts, texts in numbers",
         "12345, 7, '14/12/2026', 1.5, X'41', 'àè', '', 7.6, ' coach ', '2026-12-14 10:30'",
         "7, 2.25, '12', '80.5', 80, 12.5, 42, 'àè', '2026-02-30'"},
        {"a date that is none", "'00001', '01', 'domani', '00002', '2', '00015', 'N', 0, 'coach', NULL",
         "'00001', '00002', 10, 100, 80, 10, '', 'coach', 45000"},
        {"a number too large", "'00001', '01', NULL, '00002', '2', '00015', 'N', 3000000000, 'coach', NULL",
         "'00001', '00002', 10, 100, 80, 40000, '', 'coach', NULL"},
        {"a number that is none", "'00001', '01', NULL, '00002', '2', '00015', 'N', 'tanti', 'coach', NULL",
         "'00001', '00002', 'dieci', 100, 80, 10, '', 'coach', NULL"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        DbFixture f;
        ASSERT_TRUE(f.db.exec(QString("INSERT INTO TestataAllenamenti VALUES (1, %1)").arg(c.header)))
            << f.db.lastError().toStdString();
        ASSERT_TRUE(f.db.exec(QString("INSERT INTO DettaglioAllenamenti VALUES (1, '0', %1)").arg(c.workout)))
            << f.db.lastError().toStdString();
        expectSameReading<clsTestataAllenamenti>(f.cn, QVariant::fromValue(qint32(1)));
        expectSameReading<clsDettaglioAllenamenti>(f.cn, QVariant::fromValue(qint32(1)), QString("0"));
        expectSameReading<clsDettaglioAllenamenti>(f.cn, QVariant::fromValue(qint32(1)), QString("1"));
    }
}

// The same record objects, kept across a switch of file, write to and read from the new one only.
TEST(RecordKeptStatements, ASwitchOfDatabaseWritesAndReadsTheNewFile)
{
    DbFixture f;
    TempDatabase second;
    ASSERT_TRUE(second.exec("INSERT INTO TestataAllenamenti (NumeroAllenamento, CodiceSoggetto) VALUES (1, '00009')"));
    clsTestataAllenamenti header;
    header.setActiveConnection(f.cn);
    ErrorSpy errors(header);
    header.setNumeroAllenamento(1);
    header.setCodiceSoggetto("00001");
    header.Insert();
    header.GetData();
    ASSERT_TRUE(header.pFound);
    EXPECT_EQ(header.CodiceSoggetto(), "00001");

    f.cn->Close();
    f.cn->Open(second.path());
    header.GetData();
    ASSERT_TRUE(header.pFound);
    EXPECT_EQ(header.CodiceSoggetto(), "00009");
    header.setNumeroAllenamento(2);
    header.setCodiceSoggetto("00002");
    header.Insert();
    header.setCodiceSoggetto("00003");
    header.Update();
    EXPECT_TRUE(errors.errors.isEmpty());
    EXPECT_EQ(second.scalar("SELECT group_concat(NumeroAllenamento || ':' || CodiceSoggetto, ',') FROM "
                            "TestataAllenamenti"),
              "1:00009,2:00003");
    EXPECT_EQ(f.db.scalar("SELECT group_concat(NumeroAllenamento || ':' || CodiceSoggetto, ',') FROM "
                          "TestataAllenamenti"),
              "1:00001")
        << "the first file is left alone";
}
