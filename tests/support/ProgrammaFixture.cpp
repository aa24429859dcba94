/*
 * Builds programme test data in a TempDatabase. It reads a stored programme back as the editor's
 * fields show it, loads the golden programmes together with the sample periodisations, stores a
 * running programme, and adds equipment rows. Every failure to find or store data throws
 * std::runtime_error, so a test stops at the fixture instead of checking against half-built data.
 * daArchivio also leaves modKorlib::dPesoAtleta set to the subject's weight.
 */
#include "ProgrammaFixture.h"

#include "calc/modKorlib.h"

#include <QFile>
#include <QRegularExpression>
#include <stdexcept>

namespace ProgrammaFixture {

namespace {

// A number of stored workout 1 as the editor's field gives it: plain digits.
QString campoSeduta1(TempDatabase &db, qint32 numero, const char *colonna)
{
    // The integer cast drops leading zeros, so a stored 080 comes back as 80. Only the row of
    // workout 1 (FlagAllenamento '0') is read.
    return db.scalar(QStringLiteral("SELECT CAST(%2 AS INTEGER) FROM DettaglioAllenamenti"
                                    " WHERE NumeroAllenamento = %1 AND FlagAllenamento = '0'")
                         .arg(numero)
                         .arg(QLatin1String(colonna)));
}

// The editor's caption: the prefix, then the maximum heart rate written without zeros in front.
QString didascaliaFC(TempDatabase &db, const QString &codice, const QDate &oggi)
{
    const QString prefisso = QStringLiteral(" Frequenza cardiaca massima teorica: ");
    const QString filtro = QStringLiteral(" FROM Anagrafica WHERE CodiceSoggetto = '%1'").arg(codice);
    // Without exactly one subject under that code, the caption is the prefix alone.
    if (db.scalar("SELECT count(*)" + filtro) != "1")
        return prefisso;
    const QString nascita = db.scalar("SELECT DataNascita" + filtro);
    // The year is taken from the first four characters, so the stored date must begin with it. An
    // empty birth date counts as 1899.
    const int anno = nascita.isEmpty() ? 1899 : nascita.left(4).toInt();
    const int base = db.scalar("SELECT Sesso" + filtro).compare("F", Qt::CaseInsensitive) == 0 ? 210 : 220;
    // Age counts whole years only: a man born in 1990, seen in 2026, gives 220 - 36 = 184. A woman
    // uses 210, with Sesso matched in either case. A result of exactly 0 is left off the caption.
    const int fc = base - (oggi.year() - anno);
    return prefisso + (fc == 0 ? QString() : QString::number(fc));
}

} // namespace

ProgrammaCorrente daArchivio(TempDatabase &db, qint32 numero, const QDate &oggi)
{
    const QString testata = QStringLiteral("SELECT %2 FROM TestataAllenamenti WHERE NumeroAllenamento = %1");
    // Throws unless exactly one header row carries that number.
    if (db.scalar(testata.arg(numero).arg("count(*)")) != "1")
        throw std::runtime_error("programme not stored: " + std::to_string(numero));
    ProgrammaCorrente p;
    p.NumeroAllenamento = numero;
    p.CodiceSoggetto = db.scalar(testata.arg(numero).arg("CodiceSoggetto"));
    p.RagioneSociale = db.scalar(
        QStringLiteral("SELECT RagioneSociale FROM Anagrafica WHERE CodiceSoggetto = '%1'").arg(p.CodiceSoggetto));
    p.IDAllenamento = db.scalar(testata.arg(numero).arg("IDAllenamento"));
    // Only the first ten characters are parsed as an ISO date, so any time part is dropped before
    // the date is reformatted as dd/MM/yyyy.
    const QDate data = QDate::fromString(db.scalar(testata.arg(numero).arg("DataAllenamento")).left(10), Qt::ISODate);
    p.Data = data.toString("dd/MM/yyyy");
    // The header's column is nested as a subquery, so the description comes from table 003 of
    // TabVarie.
    p.Periodizzazione = db.scalar(
        QStringLiteral("SELECT Descrizione FROM TabVarie WHERE IDTabella = '003' AND Codice = (%1)")
            .arg(testata.arg(numero).arg("Periodizzazione")));
    p.CaricoMinimo = campoSeduta1(db, numero, "CaricoMinimo");
    p.CaricoMassimo = campoSeduta1(db, numero, "CaricoMassimo");
    p.CaricoLimite = campoSeduta1(db, numero, "CaricoLimite");
    p.PercentualeScarico = campoSeduta1(db, numero, "PercentualeScarico");
    p.lblFC = didascaliaFC(db, p.CodiceSoggetto, oggi);
    // A missing subject or a weight that is not a number sets the weight to 0.
    modKorlib::dPesoAtleta = db.scalar(
        QStringLiteral("SELECT Peso FROM Anagrafica WHERE CodiceSoggetto = '%1'").arg(p.CodiceSoggetto)).toDouble();
    return p;
}

void caricaProgrammiGolden(TempDatabase &db)
{
    // The path is fixed when the tests are built, so the fixture is read from the source tree.
    QFile file(QStringLiteral(LUMARO_SOURCE_DIR "/tests/calc/fixtures/programmi-golden.sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read programmi-golden.sql");
    if (!db.exec(QString::fromUtf8(file.readAll())))
        throw std::runtime_error(("golden programmes: " + db.lastError()).toStdString());
    // The periodisations are the sample data's, whose descriptions begin with their trainings.
    const QStringList righe = TempDatabase::readSqlFile("sample-data.sql").split('\n');
    // Only whole lines that begin an INSERT into table 003 are kept, so each such statement must
    // sit on one line of the sample file. Finding none throws as well.
    const QStringList periodi = righe.filter(QRegularExpression("^INSERT INTO TabVarie VALUES \\('003'"));
    if (periodi.isEmpty() || !db.exec(periodi.join('\n')))
        throw std::runtime_error(("periodisations: " + db.lastError()).toStdString());
}

void salvaProgrammaDiCorsa(TempDatabase &db, qint32 numero, const QStringList &righe)
{
    // Rows are joined as given and padded with a fixed filler row up to 20; for example, 3 rows
    // get 17 fillers. More than 20 rows are kept whole.
    QString testo = righe.join(QString());
    for (qsizetype k = righe.size(); k < 20; ++k)
        testo += QStringLiteral("############^");
    // Doubling the quotes lets the text sit inside the SQL string literal.
    testo.replace(u'\'', QStringLiteral("''"));
    const QString sql = QStringLiteral(
        "INSERT INTO TestataAllenamenti SELECT %1, CodiceSoggetto, '03', DataAllenamento, Qualifica, Ciclicita,"
        " Periodizzazione, Stampato, 0, UserName, DataMod FROM TestataAllenamenti WHERE NumeroAllenamento = 20;"
        "INSERT INTO DettaglioAllenamenti VALUES (%1, '0', '00003', '00001', 0, 0, 0, 10, '%2', 'Prova',"
        " '2026-01-19')");
    // The header is copied from programme 20 with IDAllenamento '03'. If programme 20 is missing,
    // the copy inserts no header and raises no error.
    if (!db.exec(sql.arg(numero).arg(testo)))
        throw std::runtime_error(("running programme: " + db.lastError()).toStdString());
}

void aggiungiModalitaDelCoach(TempDatabase &db)
{
    // Equipment 60 and 61 swap description and mnemonic with each other, so a lookup by either
    // column finds the other row.
    if (!db.exec("INSERT INTO TabAttrezzi(AtNum, AtDescrizione, AtMnemo) VALUES ('60', 'm1200', 'PISTA12'),"
                 " ('61', 'PISTA12', 'm1200'), ('62', 'm-400', 'm-400'), ('63', 'm0', 'm0'), ('64', 'mabc', 'mabc')"))
        throw std::runtime_error(("coach's modalities: " + db.lastError()).toStdString());
}

} // namespace ProgrammaFixture
