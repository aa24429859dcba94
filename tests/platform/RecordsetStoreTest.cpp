// Rows kept compactly read back every kind of value exactly as it was stored: through the
// recordset, the list model and a record class, repeated texts included, and searches by text
// finding what they found before.
#include "DbFixture.h"
#include "data/clsEsercizi.h"
#include "db/Command.h"
#include "db/RecordsetModel.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace db;

namespace {

// Runs the SQL on the connection through a Command and returns the recordset that Execute gives.
RecordsetPtr select(const ConnectionPtr &cn, const QString &sql)
{
    Command cmd;
    cmd.CommandText = sql;
    cmd.ActiveConnection = cn;
    return cmd.Execute();
}

// The same type and the same value; texts also the same null-ness.
void expectSame(const QVariant &actual, const QVariant &expected, const std::string &what)
{
    // Type and null-ness are checked apart from equality, so a value that compares equal but has
    // another type still fails.
    EXPECT_EQ(actual.typeId(), expected.typeId()) << what;
    EXPECT_EQ(actual.isNull(), expected.isNull()) << what;
    EXPECT_EQ(actual, expected) << what;
}

} // namespace

TEST(RecordsetStore, EveryKindOfStoredValueReadsBackAsBefore)
{
    DbFixture f;
    ASSERT_TRUE(f.db.exec("CREATE TABLE Prova (T VARCHAR(40), M LONGTEXT, I INTEGER, S SMALLINT, D DOUBLE, "
                          "R REAL, C CURRENCY, DT DATETIME, B BIT, X)"));
    // Seventy thousand characters with an accented letter, to check that a long text reads back in
    // full.
    const QString memo = QString("Perché ").repeated(10000);
    // Some cases read back a different kind than the column declares. 'abc' in an INTEGER column
    // stays text, a date with or without a time gives only the QDate, 'domani' stays text, and BIT
    // gives a 64-bit integer.
    const struct
    {
        const char *column;
        QString stored; // SQL literal
        QVariant expected;
    } cases[] = {
        {"T", "'Panca piana'", QString("Panca piana")},
        {"T", "'Perché più forza'", QString("Perché più forza")},
        {"T", "''", QString("")},
        {"T", "NULL", QVariant()},
        {"T", "12", QString("12")},
        {"T", "CAST(x'41004243' AS TEXT)", QString("A") + QChar(0) + "BC"},
        {"M", "'" + memo + "'", memo},
        {"I", "123456", QVariant::fromValue(qint32(123456))},
        {"I", "-7", QVariant::fromValue(qint32(-7))},
        {"I", "'abc'", QString("abc")},
        {"S", "-3", QVariant::fromValue(qint16(-3))},
        {"D", "5", 5.0},
        {"D", "2.25", 2.25},
        {"R", "0.1", 0.1},
        {"C", "12", 12.0},
        {"DT", "'2026-12-14'", QDate(2026, 12, 14)},
        {"DT", "'2026-12-14 10:30:00'", QDate(2026, 12, 14)},
        {"DT", "'domani'", QString("domani")},
        {"DT", "NULL", QVariant()},
        {"B", "1", QVariant::fromValue(qlonglong(1))},
        {"X", "x'00FF'", QByteArray("\x00\xff", 2)},
        {"X", "5", QVariant::fromValue(qint32(5))}, // untyped: typed by the first row's value
    };
    for (const auto &c : cases) {
        // The label keeps only 40 characters of the literal, so the long text does not flood the
        // failure message.
        const std::string what = std::string(c.column) + " = " + c.stored.left(40).toStdString();
        ASSERT_TRUE(f.db.exec("DELETE FROM Prova")) << what;
        // Each value goes in twice, so the second row checks that a repeated value reads back the
        // same.
        ASSERT_TRUE(f.db.exec(QString("INSERT INTO Prova(%1) VALUES (%2), (%2)").arg(c.column, c.stored)))
            << f.db.lastError().toStdString();
        const RecordsetPtr rs = select(f.cn, QString("SELECT %1 FROM Prova").arg(c.column));
        ASSERT_EQ(rs->RecordCount(), 2) << what;
        expectSame(rs->at(0, 0), c.expected, what);
        expectSame(rs->at(1, 0), c.expected, what + " (second row)");
        // The same value must also come through the field object and through the model's edit role
        // for row 1.
        expectSame(rs->Fields(0).Value, c.expected, what + " (field)");
        RecordsetModel model;
        model.setRecordset(rs);
        const QVariant shown = model.data(model.index(1, 0), Qt::EditRole);
        expectSame(shown, c.expected, what + " (model)");
    }
}

TEST(RecordsetStore, RowsGivenAsValuesKeepTheirKind)
{
    // Edge values: an invalid variant, null and empty texts, a lone surrogate, a bool, integers of
    // three widths, a valid and an invalid date, bytes and a float.
    const QVariant values[] = {QVariant(), QString(), QString(""), QString("Già"), QString(QChar(0xD800)), true,
                               42, QVariant::fromValue(qint16(7)), QVariant::fromValue(qlonglong(-1)), 2.5,
                               QVariant(QDate(2026, 1, 31)), QVariant(QDate()), QByteArray("bin"), 1.5f};
    QList<QVector<QVariant>> rows;
    for (const QVariant &v : values)
        rows.append({v, QString("sempre uguale")});
    Recordset rs;
    rs.open({{"V", adVarWChar}, {"U", adVarWChar}}, rows);
    ASSERT_EQ(rs.RecordCount(), int(std::size(values)));
    for (int i = 0; i < rs.RecordCount(); ++i) {
        expectSame(rs.at(i, 0), values[i], std::to_string(i));
        expectSame(rs.at(i, 1), QString("sempre uguale"), std::to_string(i));
    }
    // One past the last column or the last row gives an invalid variant rather than a failure.
    EXPECT_FALSE(rs.at(0, 2).isValid()) << "outside the columns";
    EXPECT_FALSE(rs.at(rs.RecordCount(), 0).isValid()) << "outside the rows";
}

TEST(RecordsetStore, FindComparesTextsWithoutRegardToCase)
{
    QList<QVector<QVariant>> rows;
    // Rows 0 to 5 come from these texts, row 6 is a null text and row 7 the number 12.
    for (const char *name : {"Panca", "PERCHÉ", "perché", "", "Stacco", "12"})
        rows.append(QVector<QVariant>{QString::fromUtf8(name)});
    rows.append(QVector<QVariant>{QString()});
    rows.append(QVector<QVariant>{12.0});
    Recordset rs;
    rs.open({{"Nome", adVarWChar}}, rows);
    // Traced: the search starts skip rows past the first, so "perchÉ" with skip 2 passes row 1 and
    // finds row 2. "" finds the empty row 3, or the null text at row 6 when starting from row 4.
    // The number 12 finds the text "12" at row 5. "Pan" matches no whole name.
    const struct
    {
        QVariant value;
        int skip;
        int found; // -1: none
    } cases[] = {{QString("panca"), 0, 0}, {QString("Perché"), 0, 1}, {QString("perchÉ"), 2, 2},
                 {QString("STACCO"), 0, 4}, {QString(""), 0, 3}, {QString(""), 4, 6},
                 {QString("Pan"), 0, -1}, {QString("12"), 0, 5}, {12, 0, 5}, {12, 6, 7}};
    for (const auto &c : cases) {
        rs.MoveFirst();
        rs.findValue("Nome", c.value, c.skip);
        const int expected = c.found < 0 ? rs.RecordCount() : c.found;
        // Positions count from 1 and end-of-file is mapped to RecordCount, so "not found" lines up
        // with the -1 cases mapped above.
        EXPECT_EQ(rs.AbsolutePosition() == adPosEOF ? rs.RecordCount() : rs.AbsolutePosition() - 1, expected)
            << c.value.toString().toStdString() << " skip " << c.skip;
    }
}

TEST(RecordsetStore, ARecordClassReadsBackWhatItSaved)
{
    DbFixture f;
    clsEsercizi saved;
    saved.setActiveConnection(f.cn);
    saved.setEsNum("7");
    saved.setEsDescrizione("Squat è profondo");
    saved.setEsStretch("");
    saved.setEsPerM(0.75);
    saved.setEsNote(QString("Nota lunga ").repeated(500));
    saved.setDataMod(QDate(2026, 12, 14));
    // Insert writes every column, including an empty text and a 5,500-character note, and pErrors
    // stays false when it succeeds.
    saved.Insert();
    ASSERT_FALSE(saved.pErrors);
    clsEsercizi read;
    read.setActiveConnection(f.cn);
    read.setEsNum("7");
    // GetData looks the record up by the number set just before and sets pFound.
    read.GetData();
    ASSERT_TRUE(read.pFound);
    // Every described column must come back equal, so no field is lost or changed on the way.
    for (int c = 0; c < read.descriptor().columns.size(); ++c)
        EXPECT_EQ(read.columnValue(c), saved.columnValue(c)) << read.descriptor().columns[c].name;
}
