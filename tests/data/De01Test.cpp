// The named-query catalogue on the sample database: every command runs and returns its columns,
// names and positions reach the same command, open recordsets refuse a second run, replaced texts
// hold for later users, labels of programmes with missing parts, queues emptied, user patterns
// bound, binding by name, the periodisation lookup and the equipment list.
#include "DbFixture.h"
#include "base/modStd.h"
#include "data/CatalogueLookups.h"
#include "data/De01.h"
#include "data/clsUM.h"
#include "db/RecordsetModel.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Each test gets its own copy of the sample database, with a catalogue whose connection is opened
// on that file.
struct CatalogueFixture : ::testing::Test
{
    TempDatabase db{TempDatabase::WithSampleData};
    De01 de;
    CatalogueFixture() { de.Cn01()->Open(db.path()); }

    // Runs a command afresh (closing its recordset first) and returns its recordset.
    db::RecordsetPtr rerun(const QString &name, const std::optional<QString> &arg = std::nullopt)
    {
        // The recordset is closed first because a run on an open recordset throws UsageError.
        modStd::CloseRecordset(de.recordset(name));
        de.run(name, arg);
        return de.recordset(name);
    }
    // Reruns the command and collects one field from every row in the recordset's order.
    QStringList column(const QString &name, const QString &field, const std::optional<QString> &arg = std::nullopt)
    {
        const db::RecordsetPtr rs = rerun(name, arg);
        QStringList values;
        for (int row = 0; row < rs->RecordCount(); ++row)
            values << rs->at(row, rs->fieldIndex(field)).toString();
        return values;
    }
};

// Prepares SELECT * without stepping, so the column names come straight from the schema, even for
// an empty table.
QStringList tableColumns(sqlite3 *handle, const QString &table)
{
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(handle, ("SELECT * FROM " + table).toUtf8().constData(), -1, &stmt, nullptr);
    QStringList names;
    for (int i = 0; i < sqlite3_column_count(stmt); ++i)
        names << QString::fromUtf8(sqlite3_column_name(stmt, i));
    sqlite3_finalize(stmt);
    return names;
}

QStringList fieldNames(const db::Recordset &rs)
{
    QStringList names;
    for (int i = 0; i < rs.fieldCount(); ++i)
        names << rs.fieldInfo(i).name;
    return names;
}

} // namespace

TEST_F(CatalogueFixture, EveryCommandRunsAndReturnsItsColumns)
{
    // The label column set shared by the three cmdTab queries.
    const QStringList label{"Allenamento", "NumeroAllenamento", "Stampato", "IDAllenamento", "DataAllenamento",
                            "RagioneSociale"};
    const QStringList athletes{"CodiceSoggetto", "RagioneSociale", "Telefono", "TelefonoMobile"};
    const QStringList specialities{"CodTipologia", "CodElemento", "Codice", "Descrizione", "DesElemento"};
    auto table = [&](const char *name) { return tableColumns(db.handle(), name); };
    // Entries follow the catalogue's positions 1 to kCount, and the size check below makes sure no
    // command goes untested.
    const QList<QPair<const char *, QStringList>> expected = {
        {"cmd_viewAnagrafica", athletes},
        {"cmd_viewEsercizi", table("TabEsercizi")},
        {"cmd_viewAttrezzi", table("TabAttrezzi")},
        {"cmd_viewQualita", table("TabQualita")},
        {"cmd_viewTabelle", table("TabVarie")},
        {"cmd_LstAnagrafica", athletes},
        {"cmd_LstQualifiche", table("TabVarie")},
        {"cmd_LstPeriodizzazioni", table("TabVarie")},
        {"cmd_LstTipologie", table("TabVarie")},
        {"cmd_LstCiclicita", table("TabVarie")},
        {"cmd_viewSpecialita", specialities},
        {"cmd_viewAllenamenti", {"NumeroAllenamento", "CodiceSoggetto", "IDAllenamento", "sData", "RagioneSociale"}},
        {"cmd_LSTSpecialita", specialities},
        {"cmd_LstQualita", table("TabQualita")},
        {"cmd_LstEsercizi", table("TabEsercizi")},
        {"cmd_LstVSKORM01", table("VSKORM01")},
        {"cmd_LstAttrezzi", table("TabAttrezzi")},
        {"cmd_LstPerAll", table("TabVarie")},
        {"cmdViewEsercizi", table("TabEsercizi")},
        {"cmdViewAttrezzi", table("TabAttrezzi")},
        {"cmdViewQualita", table("TabQualita")},
        {"cmdViewUnitaMisura", table("TabUnitaMisura")},
        {"cmdViewUM", table("TabUnitaMisura")},
        {"cmdTab01", label},
        {"cmdTab02", label},
        {"cmdDelTab02", {}},
        {"cmd_viewFormule", table("Formule")},
        {"cmd_viewEsFiltro", table("EsFiltro") << "EsDescrizione"},
        {"cmdTab03", label},
        {"cmdDelTab03", {}},
        {"cmdSearch", {"EsDescrizione", "EsNum"}},
    };
    ASSERT_EQ(expected.size(), De01::kCount);
    for (int position = 1; position <= De01::kCount; ++position) {
        // Positions start at 1, with 0 meaning an unknown name.
        const QString name = expected[position - 1].first;
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(de.commandName(position), name);
        EXPECT_EQ(de.position(name), position);
        // Commands with a parameter run with "%", which matches any text.
        ASSERT_NO_THROW(de.run(name, de.hasParameter(position) ? std::optional<QString>("%") : std::nullopt));
        const db::RecordsetPtr rs = de.recordset(position);
        // The delete commands return no rows and leave no recordset.
        if (!de.returnsRows(position)) {
            EXPECT_EQ(rs, nullptr);
            continue;
        }
        ASSERT_TRUE(rs && rs->isOpen());
        EXPECT_EQ(fieldNames(*rs), expected[position - 1].second);
    }
    // A recordset is reached by "rs" plus the name, by the bare name or by position; position 16,
    // cmd_LstVSKORM01, has an empty table.
    EXPECT_EQ(de.recordset("rscmd_LstEsercizi")->RecordCount(), 15);
    EXPECT_EQ(de.recordset("cmd_viewAnagrafica")->RecordCount(), 2);
    EXPECT_EQ(de.recordset(16)->RecordCount(), 0);
}

TEST_F(CatalogueFixture, NamesPositionsAndRecordsetsReachTheSameCommand)
{
    // Name lookup ignores letter case and an "rs" prefix, so "cmd_LstSpecialita" reaches
    // cmd_LSTSpecialita at 13; "rs" alone and unknown names give 0.
    EXPECT_EQ(de.position("CMD_LSTATTREZZI"), 17);
    EXPECT_EQ(de.position("rscmd_lstattrezzi"), 17);
    EXPECT_EQ(de.position("cmd_LstSpecialita"), 13);
    EXPECT_EQ(de.position("rs"), 0);
    EXPECT_EQ(de.position("cmd_nessuno"), 0);
    EXPECT_THROW(de.run("cmd_nessuno"), db::UsageError);
    // Only positions 1 to 31 are valid, so 0 and 32 throw.
    EXPECT_THROW(de.recordset(0), db::UsageError);
    EXPECT_THROW(de.recordset(32), db::UsageError);
    EXPECT_EQ(de.recordset("rscmd_LstAttrezzi"), de.recordset(17));
    EXPECT_EQ(de.recordset("cmd_lstattrezzi"), de.recordset(17));
    EXPECT_EQ(De01::instance().Cn01(), De01::instance().Cn01());
    // Giving a value to a command without a parameter throws.
    EXPECT_THROW(de.run("cmd_LstAttrezzi", QString("x")), db::UsageError) << "it has no parameter";
}

TEST_F(CatalogueFixture, ARecordsetMustBeClosedBeforeTheNextRun)
{
    const db::RecordsetPtr rs = de.recordset("rscmdViewUM");
    de.run("cmdViewUM");
    EXPECT_EQ(rs->RecordCount(), 6);
    EXPECT_THROW(de.run("CMDVIEWUM"), db::UsageError);
    EXPECT_EQ(rs->RecordCount(), 6) << "the open rows stay";
    // The row added while the recordset is open shows only after it is closed and run again, going
    // from 6 to 7.
    ASSERT_TRUE(db.exec("INSERT INTO TabUnitaMisura VALUES ('ZZ', 'Nuova', 1, '#')"));
    modStd::CloseRecordset(rs);
    de.run("cmdViewUM");
    EXPECT_EQ(rs->RecordCount(), 7);
    EXPECT_EQ(de.recordset("rscmdViewUM"), rs) << "the same object across runs";

    // A direct run by position leaves the catalogue's recordset alone.
    const db::RecordsetPtr direct = de.execute(23);
    EXPECT_NE(direct, rs);
    EXPECT_EQ(direct->RecordCount(), 7);
    EXPECT_TRUE(rs->isOpen());

    // A text the database refuses fails with its message and opens nothing.
    modStd::CloseRecordset(rs);
    // The catalogue recordset must be closed before the new text can run.
    de.setCommandText("cmdViewUM", "SELECT * FROM TabelleMancanti");
    EXPECT_THROW(de.run("cmdViewUM"), db::DbError);
    EXPECT_FALSE(rs->isOpen());
    // The connection's first error carries the database's message naming the missing table.
    EXPECT_TRUE(de.Cn01()->Errors().first().description.contains("TabelleMancanti"));
}

TEST_F(CatalogueFixture, AReplacedTextHoldsForEveryLaterUserUntilReset)
{
    const int position = de.position("cmd_LstPeriodizzazioni");
    const QString stored = de.CommandText(position);
    EXPECT_EQ(stored, de.storedText(position));
    // Only codes 00002 and 00004 pass, so two rows are expected.
    de.setCommandText(position, "SELECT * FROM TabVarie WHERE IDTabella = '003' AND Codice IN ('00002','00004')"
                                " ORDER BY Codice");

    // Another user binds the command later: it sees the restricted list.
    db::RecordsetModel model;
    // The tester stops the test at once if the model breaks the item-model rules.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The command's recordset is closed, so bind runs the replaced text.
    de.bind(model, "cmd_LstPeriodizzazioni");
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.data(model.index(1, model.fieldColumn("Descrizione"))).toString(), "12 sedute - Lineare intensiva");

    // Binding an open recordset shows it as it is, without running again.
    de.setCommandText(position, "SELECT * FROM TabVarie WHERE IDTabella = '003'");
    QComboBox combo;
    db::RecordsetModel comboModel;
    de.bind(comboModel, "CMD_LSTPERIODIZZAZIONI");
    combo.setModel(&comboModel);
    combo.setModelColumn(comboModel.fieldColumn("Descrizione"));
    EXPECT_EQ(combo.count(), 2);
    modStd::CloseRecordset(de.recordset(position));
    de.bind(comboModel, "cmd_LstPeriodizzazioni");
    EXPECT_EQ(combo.count(), 17);

    // reset brings back the stored text and closes the recordset.
    de.reset();
    EXPECT_EQ(de.CommandText(position), stored);
    EXPECT_FALSE(de.recordset(position)->isOpen());
}

TEST_F(CatalogueFixture, ProgrammeLabelsKeepProgrammesWithMissingParts)
{
    // Programme 2 names an athlete and codes that no table holds, so every joined part of its
    // label comes out blank.
    ASSERT_TRUE(db.exec("INSERT INTO TestataAllenamenti(NumeroAllenamento, CodiceSoggetto, IDAllenamento,"
                        " Ciclicita, Periodizzazione) VALUES (2, '00099', '02', '9', '99999')"));
    // Queued programme 50 has no header at all, and programme 2 is in both queues.
    ASSERT_TRUE(db.exec("INSERT INTO ElencoAllenamenti VALUES (1, 'N'), (2, 'N'), (50, 'S')"));
    ASSERT_TRUE(db.exec("INSERT INTO GraficoAllenamenti VALUES (2, 'N')"));
    const QString full = "01 - 12/01/2026 - Rossi Marco (Semplice - 12 sedute - Lineare intensiva )";
    const QString missing = "02 -  -  ( -  )";
    const QString running = "02 - 19/01/2026 - Rossi Marco (Semplice - 5 sedute - Serie crescenti )";
    const QString pyramid = "01 - 26/01/2026 - Bianchi Giulia (Piramidale - 0 sedute - Piramidale )";
    EXPECT_EQ(column("cmdTab01", "Allenamento"), QStringList({missing, pyramid, full, running}));
    // Programme 50 has no header, so even its ID is blank.
    EXPECT_EQ(column("cmdTab02", "Allenamento"), QStringList({" -  -  ( -  )", missing, full}))
        << "a queued programme whose header is gone stays listed";
    // cmdTab03 lists only the print queue, which holds programme 2.
    EXPECT_EQ(column("cmdTab03", "Allenamento"), QStringList({missing}));

    // cmdDelTab02 empties ElencoAllenamenti and leaves GraficoAllenamenti alone.
    de.run("cmdDelTab02");
    EXPECT_EQ(db.scalar("SELECT count(*) FROM ElencoAllenamenti"), "0");
    EXPECT_EQ(db.scalar("SELECT count(*) FROM GraficoAllenamenti"), "1");
    de.run("cmdDelTab03");
    EXPECT_EQ(db.scalar("SELECT count(*) FROM GraficoAllenamenti"), "0");
    // A command that returns no rows can run again at once.
    de.run("cmdDelTab03"); // no recordset to close first
}

TEST_F(CatalogueFixture, ListsComeInKeyOrderAndWithTheirTexts)
{
    // With '100' added, numeric order puts it after 53 and 54, where text order would not.
    ASSERT_TRUE(db.exec("INSERT INTO TabAttrezzi(AtNum, AtDescrizione, AtMnemo) VALUES ('100', 'Cento', 'CENTO')"));
    const QStringList numbers = column("cmd_LstAttrezzi", "AtNum");
    EXPECT_EQ(numbers.first(), "1");
    EXPECT_EQ(numbers.mid(numbers.size() - 3), QStringList({"53", "54", "100"}));
    EXPECT_EQ(column("cmdViewEsercizi", "EsNum").mid(11), QStringList({"12", "99", "100", "110"}));
    // "0000%" matches every athlete code, and sData is a day/month/year text.
    EXPECT_EQ(column("cmd_viewAllenamenti", "sData", "0000%"), QStringList({"12/01/2026", "19/01/2026", "26/01/2026"}));
    EXPECT_EQ(column("cmd_LstCiclicita", "Descrizione"), QStringList({"Semplice", "Composto", "Piramidale"}));

    // Every template whose typology is in list "001", and no other.
    ASSERT_TRUE(db.exec("INSERT INTO Specialita(CodTipologia, CodElemento, DesElemento) VALUES"
                        " ('00099', '00001', 'Orfana'), ('00001', '00002', 'Seconda')"));
    EXPECT_EQ(column("cmd_LSTSpecialita", "DesElemento"),
              QStringList({"Forza generale di base", "Seconda", "Corsa aerobica"}));
    // The parameter limits the list to typology 00001.
    EXPECT_EQ(column("cmd_viewSpecialita", "CodElemento", "00001"), QStringList({"00001", "00002"}));
}

TEST_F(CatalogueFixture, UserPatternsAreBoundNeverPasted)
{
    // A key holding a quote, a double quote, an underscore and a percent.
    ASSERT_TRUE(db.exec("INSERT INTO Anagrafica(CodiceSoggetto, RagioneSociale) VALUES ('a''\"_%', 'Strano')"));
    ASSERT_TRUE(db.exec("INSERT INTO TabVarie VALUES ('003', '00020', 'l''atleta \"forte\" 100%', 1)"));
    // Each parameter command runs with each pattern, and parameterValue must return it unchanged.
    const QStringList patterns{"a'\"%", "'; DROP TABLE Anagrafica; --", "\"", "_%", "%'%"};
    for (int position = 1; position <= De01::kCount; ++position) {
        if (!de.hasParameter(position))
            continue;
        for (const QString &p : patterns) {
            SCOPED_TRACE((de.commandName(position) + " " + p).toStdString());
            modStd::CloseRecordset(de.recordset(position));
            EXPECT_NO_THROW(de.run(de.commandName(position), p));
            EXPECT_EQ(de.parameterValue(position), p);
        }
    }
    // The pattern matches the athlete code, so only the odd athlete is found.
    EXPECT_EQ(column("cmd_viewAnagrafica", "RagioneSociale", "a'\"%"), QStringList({"Strano"}));
    // A NUL would cut the pattern short for the engine: it is dropped, the rest still applies.
    EXPECT_EQ(column("cmd_viewAnagrafica", "RagioneSociale", QString(QChar(0)) + "00001"), QStringList({"Rossi Marco"}));
    EXPECT_EQ(column("cmd_viewAnagrafica", "RagioneSociale", QString("0000") + QChar(0) + "2"),
              QStringList({"Bianchi Giulia"}));
    // Still three athletes: the DROP text was never run.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Anagrafica"), "3");
    // The description match ignores letter case and keeps quotes and percent, and code '00020'
    // comes back as 20.
    EXPECT_EQ(CatalogueLookups::PeriodizationCode("L'ATLETA \"forte\" 100%", de), 20);
}

TEST_F(CatalogueFixture, PeriodizationCodeOfADescription)
{
    // The stored code is returned as a number.
    EXPECT_EQ(CatalogueLookups::PeriodizationCode("4 sedute - Serie crescenti brevi", de), 10);
    EXPECT_EQ(CatalogueLookups::PeriodizationCode("36 SEDUTE - lineare lunga", de), 1);
    EXPECT_FALSE(CatalogueLookups::PeriodizationCode("Nessuna", de).has_value()) << "not found, no crash";
    EXPECT_FALSE(CatalogueLookups::PeriodizationCode("", de).has_value());
    // The lookup leaves its recordset closed.
    EXPECT_FALSE(de.recordset("rscmd_LstPerAll")->isOpen());
    de.run("cmd_LstPerAll", QString("x")); // left open by someone else: the lookup closes it first
    EXPECT_EQ(CatalogueLookups::PeriodizationCode("0 sedute - Piramidale", de), 14);
}

TEST_F(CatalogueFixture, EquipmentListFindsAndWalksByPosition)
{
    ASSERT_TRUE(db.exec("INSERT INTO TabAttrezzi(AtNum, AtDescrizione, AtMnemo) VALUES ('100', 'Doppio', 'bil')"));
    EquipmentList list(de);
    // Before load the list is empty and find returns 0.
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.find("BIL"), 0);
    list.load();
    EXPECT_EQ(list.count(), 37);
    // Positions start at 1, and find returns the first match whatever the letter case.
    EXPECT_EQ(list.find("bil"), 1) << "the first of two, any letter case";
    const int v10 = list.find("V10.0");
    EXPECT_EQ(v10, 17);
    // find also moves the cursor to the row it returns.
    EXPECT_EQ(list.rows().AbsolutePosition(), 17);
    EXPECT_EQ(list.description(v10), "V10.0");
    list.rows().MovePrevious();
    EXPECT_EQ(modStd::FieldValue(list.rows().Fields("AtDescrizione")).toString(), "V09.0");
    // Moving 14 rows on from the first row, position 1, lands on position 15, which is v10 - 2.
    list.rows().Move(v10 - 3, db::Recordset::adBookmarkFirst);
    EXPECT_EQ(list.rows().AbsolutePosition(), v10 - 2);
    EXPECT_EQ(list.find("NESSUNO"), 0);
    // A failed find leaves the cursor at Eof.
    EXPECT_TRUE(list.rows().Eof());
    // Positions outside 1 to 37 give an empty text; 37 is the added 'bil' row.
    EXPECT_EQ(list.description(0), "");
    EXPECT_EQ(list.mnemonic(37), "bil");
    EXPECT_EQ(list.description(38), "");
    list.load(); // closes and runs again
    EXPECT_EQ(list.count(), 37);
}

TEST_F(CatalogueFixture, RecordObjectsFollowTheConnectionToAnotherFile)
{
    clsUM um;
    // The record uses the catalogue's connection object rather than a file of its own.
    um.setActiveConnection(de.Cn01());
    um.setCODUM("KG");
    um.GetData();
    EXPECT_TRUE(um.pFound);

    TempDatabase other; // schema only
    ASSERT_TRUE(other.exec("INSERT INTO TabUnitaMisura VALUES ('KG', 'Altro file', 1, '#')"));
    // Reopening the same connection on another file sends the record's next read and the
    // catalogue's next run to that file.
    de.Cn01()->Close();
    de.Cn01()->Open(other.path());
    um.GetData();
    EXPECT_TRUE(um.pFound);
    EXPECT_EQ(um.DESUM(), "Altro file");
    EXPECT_EQ(column("cmdViewUM", "CODUM"), QStringList({"KG"}));
}
