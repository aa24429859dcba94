// The database file's shape: tables and their column order, keys, widths, stored queries, and the
// reference data a new installation starts with.
#include "TempDatabase.h"
#include "calc/AllenamentoEspanso.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Prepares `SELECT *` without stepping it, so the names come from the statement's result columns
// even when the table or query holds no rows. A name that does not prepare yields the one-item
// list `<missing>`, which can never equal an expected list, so the comparison fails and names the
// table.
QStringList columnsOf(sqlite3 *db, const QString &table)
{
    sqlite3_stmt *stmt = nullptr;
    QStringList names;
    if (sqlite3_prepare_v2(db, ("SELECT * FROM " + table).toUtf8().constData(), -1, &stmt, nullptr)
        != SQLITE_OK)
        return {"<missing>"};
    // The column count is read from the prepared statement itself, so this works the same for
    // tables and for stored queries.
    for (int i = 0; i < sqlite3_column_count(stmt); ++i)
        names << QString::fromUtf8(sqlite3_column_name(stmt, i));
    sqlite3_finalize(stmt);
    return names;
}

// Both ends are included: `seq("Q_PIRC", 1, 7)` gives Q_PIRC1 through Q_PIRC7, seven names. When
// from is greater than to, the list is empty.
QStringList seq(const QString &prefix, int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << prefix + QString::number(i);
    return out;
}

// Audit columns that close most tables' column lists. Entries below that omit them, such as
// TabVarie, expect a table without them.
const QStringList kAudit{"UserName", "DataMod"};

struct TableShape
{
    const char *table;
    QStringList columns;
};

// Lists 21 tables and stored queries with their columns in order. Each list is compared whole, so
// a column that is renamed, moved or added breaks the match. The test at 219 expects only 16 of
// these names to be tables.
QList<TableShape> expectedTables()
{
    // Shared by TabQualita and ListaQCorLun, so the table and the query must keep these seven
    // columns in the same order.
    const QStringList cor{"Q_CORC1", "Q_CORC2", "Q_CORR1", "Q_CORR2", "Q_CORSE", "Q_CORVE", "Q_CORRE"};
    const QStringList lun{"Q_LUNC1", "Q_LUNC2", "Q_LUNR1", "Q_LUNR2", "Q_LUNSE", "Q_LUNVE", "Q_LUNRE"};
    return {
        {"Anagrafica", QStringList{"CodiceSoggetto", "RagioneSociale", "Indirizzo", "CAP", "Citta",
                                   "Provincia", "Nazione", "CodiceFiscale", "PartitaIVA", "Telefono",
                                   "TelefonoMobile", "Fax", "Email", "WebPage", "Ditta", "DataNascita",
                                   "Sesso", "Peso", "Statura", "Morfologia", "AttivitaSportiva",
                                   "AnniAttivita", "NoteSoggetto"} + kAudit},
        {"TestataAllenamenti", QStringList{"NumeroAllenamento", "CodiceSoggetto", "IDAllenamento",
                                           "DataAllenamento", "Qualifica", "Ciclicita",
                                           "Periodizzazione", "Stampato", "UltimoAllenamento"} + kAudit},
        {"DettaglioAllenamenti", QStringList{"NumeroAllenamento", "FlagAllenamento", "Tipologia",
                                             "Specialita", "CaricoMinimo", "CaricoMassimo",
                                             "CaricoLimite", "PercentualeScarico", "Esercizi"} + kAudit},
        {"TabEsercizi", QStringList{"EsNum", "EsDescrizione", "EsStretch", "EsPerM", "EsPerF", "EsImg",
                                    "EsNote"} + kAudit},
        {"TabAttrezzi", QStringList{"AtNum", "AtDescrizione", "AtMnemo"} + kAudit},
        {"TabQualita", QStringList{"Q_NUMB", "Q_NAME", "Q_MNEM", "Q_UM", "Q_PAUS"} + cor + lun
                           + seq("Q_PIRC", 1, 7) + seq("Q_PIRR", 1, 7) + QStringList{"Q_PIRVE", "Q_PIRRE"}
                           + kAudit},
        {"TabVarie", {"IDTabella", "Codice", "Descrizione", "Numero"}},
        {"Specialita", QStringList{"CodTipologia", "CodElemento", "DesElemento", "Esercizi"} + kAudit},
        {"TabUnitaMisura", {"CODUM", "DESUM", "ARROTONDAMENTO", "MASKUM"}},
        {"Formule", {"Id", "FQta", "FInt", "TotQta", "TotInt"}},
        {"EsFiltro", QStringList{"EsNum", "DaAt", "AdAt", "DaMd", "AdMd", "Um"} + kAudit},
        {"UltimaSeduta", {"NumeroAllenamento", "UltimaSeduta"}},
        {"CaricoLimite", {"Codice", "Tipo", "AnnoLimite", "CaricoLimite"}},
        {"ElencoAllenamenti", {"NumeroAllenamento", "Stampato"}},
        {"GraficoAllenamenti", {"NumeroAllenamento", "Stampato"}},
        {"VSKORM01", {"ID", "Esercizio", "Attrezzo", "Modalita", "Impugnatura", "Um", "Kg",
                      "Ripetizioni", "Recupero", "Velocita", "Serie", "Pausa", "Stretch", "Img"}},
        {"ListaCiclicita", {"Codice", "Descrizione"}},
        {"ListaPeriodizzazioni", {"Codice", "Descrizione"}},
        {"ListaQualifiche", {"Codice", "Descrizione"}},
        {"ListaQPiramidali", QStringList{"Q_NUMB", "Q_NAME", "Q_MNEM", "Q_PAUS"} + seq("Q_PIRC", 1, 7)
                                 + seq("Q_PIRR", 1, 7) + QStringList{"Q_PIRVE", "Q_PIRRE"}},
        {"ListaQCorLun", QStringList{"Q_NUMB", "Q_NAME", "Q_MNEM", "Q_PAUS"} + cor + lun},
    };
}

} // namespace

TEST(Schema, EveryTableAndQueryHasItsColumnsInOrder)
{
    TempDatabase db;
    const auto shapes = expectedTables();
    for (const TableShape &shape : shapes)
        EXPECT_EQ(columnsOf(db.handle(), shape.table), shape.columns) << shape.table;
    // Counts only entries of type `table`, so the stored queries are not included, and the schema
    // version is read back as text.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table'"), "16");
    EXPECT_EQ(db.scalar("PRAGMA user_version"), "1");
}

// The TabVarie pair ('ab'/'AB') and the CaricoLimite pair ('M'/'m') differ only in case. Their
// refusal shows that these keys compare without regard to case. The other pairs are exact repeats.
TEST(Schema, KeysRefuseDuplicatesIgnoringCase)
{
    struct Case { const char *first; const char *duplicate; };
    const Case cases[] = {
        {"INSERT INTO Anagrafica(CodiceSoggetto) VALUES ('00001')",
         "INSERT INTO Anagrafica(CodiceSoggetto) VALUES ('00001')"},
        {"INSERT INTO TabVarie VALUES ('001', 'ab', 'x', 1)", "INSERT INTO TabVarie VALUES ('001', 'AB', 'y', 2)"},
        {"INSERT INTO DettaglioAllenamenti(NumeroAllenamento, FlagAllenamento) VALUES (7, '0')",
         "INSERT INTO DettaglioAllenamenti(NumeroAllenamento, FlagAllenamento) VALUES (7, '0')"},
        {"INSERT INTO CaricoLimite VALUES ('00001', 'M', '35', 80)",
         "INSERT INTO CaricoLimite VALUES ('00001', 'm', '35', 90)"},
        {"INSERT INTO EsFiltro(EsNum, DaAt) VALUES ('1', '2')", "INSERT INTO EsFiltro(EsNum, DaAt) VALUES ('1', '2')"},
    };
    TempDatabase db;
    for (const Case &c : cases) {
        // If the first row cannot be written, the refusal of the duplicate would prove nothing, so
        // the test stops here.
        ASSERT_TRUE(db.exec(c.first)) << c.first << ": " << db.lastError().toStdString();
        EXPECT_FALSE(db.exec(c.duplicate)) << c.duplicate;
        // A key violation is recognised only by the word UNIQUE in the engine's error text.
        EXPECT_TRUE(db.lastError().contains("UNIQUE")) << db.lastError().toStdString();
    }
    // Rows that differ in one key part are distinct rows.
    EXPECT_TRUE(db.exec("INSERT INTO DettaglioAllenamenti(NumeroAllenamento, FlagAllenamento) VALUES (7, '1')"));
    // The view table has no key: equal rows are allowed.
    EXPECT_TRUE(db.exec("INSERT INTO VSKORM01(ID) VALUES (1); INSERT INTO VSKORM01(ID) VALUES (1)"));
}

TEST(Schema, TextWiderThanItsColumnIsRefused)
{
    TempDatabase db;
    EXPECT_TRUE(db.exec("INSERT INTO TabUnitaMisura(CODUM, DESUM) VALUES ('KG', 'Chilogrammi')"));
    // 'KG' was accepted and 'KGX' is refused with a CHECK error. This pins CODUM's width at two
    // characters.
    EXPECT_FALSE(db.exec("INSERT INTO TabUnitaMisura(CODUM) VALUES ('KGX')"));
    EXPECT_TRUE(db.lastError().contains("CHECK")) << db.lastError().toStdString();
    // The width counts characters, not bytes.
    EXPECT_TRUE(db.exec("INSERT INTO TabVarie VALUES ('001', 'ààààà', 'Velocità', 1)"));
}

// Fills ListaPeriodizzazioni from the sample data, then checks every TabVarie row of table '003'
// in code order.
TEST(SampleData, PeriodisationsBeginWithTheirNumberOfTrainings)
{
    TempDatabase db(TempDatabase::WithSampleData);
    modKorlib::InizializzaPeriodizzazioni();
    EXPECT_EQ(db.scalar("SELECT count(*) FROM ListaPeriodizzazioni"), "17");
    sqlite3_stmt *stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db.handle(),
                                 "SELECT Codice, Descrizione, Numero FROM TabVarie WHERE IDTabella = '003'"
                                 " ORDER BY Codice", -1, &stmt, nullptr), SQLITE_OK);
    // Codes must run 00001, 00002 and so on without gaps. Each row's description must begin with
    // its number of trainings followed by a space.
    int expectedCode = 1;
    QStringList descriptions;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const QString code = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
        const QString description =
            QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 1)));
        const double trainings = sqlite3_column_double(stmt, 2);
        // Pads to five digits with zeros: 7 becomes "00007".
        EXPECT_EQ(code, QString("%1").arg(expectedCode++, 5, 10, QChar('0')));
        const auto leading = QRegularExpression("^(\\d+) ").match(description);
        ASSERT_TRUE(leading.hasMatch()) << description.toStdString();
        // Numero is stored as a number, while the description carries it as leading text; the two
        // must agree.
        EXPECT_EQ(leading.captured(1).toInt(), int(trainings)) << description.toStdString();
        // The computation's own table of trainings per code decides how many a cycle has.
        EXPECT_EQ(int(trainings), modKorlib::AllenamentoEspanso.AllenamentiPerCodice[expectedCode - 1])
            << description.toStdString();
        descriptions << description;
    }
    sqlite3_finalize(stmt);
    // The counter starts at 1 and is raised once per row, so 18 means exactly 17 rows, coded 00001
    // to 00017.
    EXPECT_EQ(expectedCode, 18);
    // The viewers find a periodisation again by its description.
    EXPECT_EQ(descriptions.removeDuplicates(), 0);
    EXPECT_TRUE(db.scalar("SELECT Descrizione FROM ListaPeriodizzazioni WHERE Codice = '00014'")
                    .contains("Piramidale"));
    // `group_concat` joins with commas, so exactly three cyclicities coded 1, 2 and 3 are
    // expected.
    EXPECT_EQ(db.scalar("SELECT group_concat(Codice) FROM ListaCiclicita"), "1,2,3");
    EXPECT_EQ(db.scalar("SELECT Descrizione FROM ListaCiclicita WHERE Codice = '2'"), "Composto");
}

TEST(SampleData, ReferenceListsAreComplete)
{
    TempDatabase db(TempDatabase::WithSampleData);
    for (const char *unit : {"KG", "UN", "FC", "MT"})
        EXPECT_EQ(db.scalar(QString("SELECT count(*) FROM TabUnitaMisura WHERE CODUM = '%1'").arg(unit)), "1")
            << unit;
    // At least one unit code must begin with T.
    EXPECT_NE(db.scalar("SELECT count(*) FROM TabUnitaMisura WHERE CODUM LIKE 'T%'"), "0");
    EXPECT_EQ(db.scalar("SELECT count(*) FROM TabVarie WHERE IDTabella = '001' AND Numero >= 16"), "0");
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Formule WHERE Id = '01'"), "1");
    EXPECT_GE(db.scalar("SELECT count(*) FROM Specialita").toInt(), 2);
    EXPECT_GE(db.scalar("SELECT count(*) FROM TabEsercizi").toInt(), 12);
    EXPECT_GE(db.scalar("SELECT count(*) FROM TabQualita").toInt(), 12);
    // Every qualification has limit loads for both sexes.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM ListaQualifiche q WHERE"
                        " (SELECT count(DISTINCT Tipo) FROM CaricoLimite c WHERE c.Codice = q.Codice) < 2"),
              "0");
    // Numbers are stored as plain digits, so lookups by the integer find them.
    for (const char *check : {"SELECT count(*) FROM TabEsercizi WHERE EsNum <> CAST(CAST(EsNum AS INTEGER) AS TEXT)",
                              "SELECT count(*) FROM TabAttrezzi WHERE AtNum <> CAST(CAST(AtNum AS INTEGER) AS TEXT)",
                              "SELECT count(*) FROM TabQualita WHERE Q_NUMB <> CAST(CAST(Q_NUMB AS INTEGER) AS TEXT)"})
        EXPECT_EQ(db.scalar(check), "0") << check;
}

TEST(SampleData, ModalitiesFollowTheEquipmentConventions)
{
    TempDatabase db(TempDatabase::WithSampleData);
    // Joins the distance descriptions with spaces in numeric AtNum order, then splits them back
    // into a list.
    const QStringList distances =
        db.scalar("SELECT group_concat(AtDescrizione, ' ') FROM (SELECT AtDescrizione FROM TabAttrezzi"
                  " WHERE AtDescrizione GLOB 'm[0-9]*' ORDER BY CAST(AtNum AS INTEGER))")
            .split(' ');
    ASSERT_EQ(distances.first(), "m400");
    ASSERT_EQ(distances.last(), "m1000");
    // `mid(1)` drops the leading 'm', so "m400" compares as 400. Strictly rising values mean that
    // numbering order matches distance order.
    for (int i = 1; i < distances.size(); ++i)
        EXPECT_LT(distances[i - 1].mid(1).toInt(), distances[i].mid(1).toInt());
    // Speed settings and distances carry their text twice; speed settings share one length.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM TabAttrezzi WHERE (AtDescrizione GLOB 'V[0-9]*'"
                        " OR AtDescrizione GLOB 'm[0-9]*') AND AtDescrizione <> AtMnemo"), "0");
    // A count of 1 distinct length means every speed setting's description is equally long.
    EXPECT_EQ(db.scalar("SELECT count(DISTINCT length(AtDescrizione)) FROM TabAttrezzi"
                        " WHERE AtDescrizione GLOB 'V[0-9]*'"), "1");
}

TEST(SampleData, TemplatesHoldTwentyRowsOfTwelveFields)
{
    TempDatabase db(TempDatabase::WithSampleData);
    sqlite3_stmt *stmt = nullptr;
    // Both the templates and the saved workouts keep their exercises as one `^`-separated text.
    ASSERT_EQ(sqlite3_prepare_v2(db.handle(), "SELECT Esercizi FROM Specialita UNION ALL"
                                 " SELECT Esercizi FROM DettaglioAllenamenti", -1, &stmt, nullptr), SQLITE_OK);
    int workouts = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        // Read as a blob with its byte count, so NUL characters inside the text are kept rather
        // than ending the string.
        const QString text = QString::fromUtf8(static_cast<const char *>(sqlite3_column_blob(stmt, 0)),
                                               sqlite3_column_bytes(stmt, 0));
        QStringList rows = text.split('^');
        // The text ends with `^`, so splitting leaves an empty last piece. It is taken off before
        // the rows are counted.
        ASSERT_EQ(rows.takeLast(), "");
        ASSERT_EQ(rows.size(), 20);
        for (const QString &row : rows)
            EXPECT_EQ(row.count('#'), 12) << row.toStdString();
        // The last of the twenty rows is empty: twelve fields, each holding only a NUL character
        // followed by `#`.
        EXPECT_EQ(rows.last(), QString(QString(QChar(0)) + "#").repeated(12));
        ++workouts;
    }
    sqlite3_finalize(stmt);
    // Counts rows of Specialita and DettaglioAllenamenti together, so it expects 23.
    EXPECT_EQ(workouts, 2 + 3 * 7); // two templates, three programmes of seven workouts
}

// What a coach's windows read from the sample data: the exercises' coefficients are percentages of the
// body weight, and every line the treadmill runner runs (a unit beginning with T or M) has a quality
// whose speed is a number of km/h.
TEST(SampleData, CoefficientsArePercentagesAndRunningQualitiesHaveASpeed)
{
    TempDatabase db(TempDatabase::WithSampleData);
    // Only exercises 1 to 9 have coefficients for both sexes, and the order of the joined list is
    // part of the expectation.
    EXPECT_EQ(db.scalar("SELECT group_concat(EsNum) FROM TabEsercizi WHERE EsPerM > 0 AND EsPerF > 0"),
              "1,2,3,4,5,6,7,8,9");
    // Of those, none may fall below 10 or above 300, and the female coefficient may not exceed the
    // male one.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM TabEsercizi WHERE EsPerM > 0 AND"
                        " (EsPerM < 10 OR EsPerF < 10 OR EsPerM > 300 OR EsPerF > EsPerM)"), "0");

    sqlite3_stmt *stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db.handle(), "SELECT Esercizi FROM Specialita UNION ALL"
                                 " SELECT Esercizi FROM DettaglioAllenamenti", -1, &stmt, nullptr), SQLITE_OK);
    QStringList corse;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const QString text = QString::fromUtf8(static_cast<const char *>(sqlite3_column_blob(stmt, 0)),
                                               sqlite3_column_bytes(stmt, 0));
        for (const QString &row : text.split('^')) {
            const QStringList f = row.split('#');
            // Field 8 holds the unit and field 10 the quality number. The size check skips short
            // pieces, such as the empty one after the final `^`.
            if (f.size() > 10 && QRegularExpression("^[TtMm]").match(f[8].trimmed()).hasMatch())
                corse << QString::number(f[10].trimmed().toInt());
        }
    }
    sqlite3_finalize(stmt);
    corse.removeDuplicates();
    ASSERT_FALSE(corse.isEmpty());
    for (const QString &q : corse) {
        const QString speed = db.scalar(QString("SELECT Q_CORVE FROM TabQualita WHERE Q_NUMB = '%1'").arg(q));
        bool number = false;
        // The ok flag catches a speed that is not a number. That case fails the check as surely as
        // an out-of-range one, whose limits are 4 to 25.
        const double kmh = speed.toDouble(&number);
        EXPECT_TRUE(number && kmh >= 4 && kmh <= 25) << "quality " << q.toStdString() << ": " << speed.toStdString();
    }
}
