#include "data/ArchiveFile.h"

#include "db/Command.h"

#include <QFileInfo>

namespace ArchiveFile {

namespace {

const int kNotADatabase = 26; // the engine's own number for a file that is not its database

int schemaVersion(const db::ConnectionPtr &cn)
{
    db::Command cmd;
    cmd.ActiveConnection = cn;
    cmd.CommandText = QStringLiteral("PRAGMA user_version");
    const db::RecordsetPtr rs = cmd.Execute();
    // A result without rows counts as version 0, which differs from kVersion and is reported as a
    // wrong version.
    return rs->RecordCount() > 0 ? rs->at(0, 0).toInt() : 0;
}

QStringList missingTables(const db::ConnectionPtr &cn)
{
    db::Command cmd;
    cmd.ActiveConnection = cn;
    cmd.CommandText = QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'");
    const db::RecordsetPtr rs = cmd.Execute();
    QStringList present;
    for (int row = 0; row < rs->RecordCount(); ++row)
        present << rs->at(row, 0).toString();
    QStringList missing;
    for (const QString &table : tables())
        if (!present.contains(table, Qt::CaseInsensitive))
            missing << table;
    return missing;
}

// What makes the open file someone else's; empty when it is the program's database.
QString problem(const db::ConnectionPtr &cn, const QString &path)
{
    const QString file = QStringLiteral("Il file '%1' non è un archivio del programma").arg(path);
    // An empty file is tested first: it would otherwise read as version 0 and be reported as a
    // wrong version.
    if (QFileInfo(path).size() == 0)
        return file + QStringLiteral(": il file è vuoto.");
    const int version = schemaVersion(cn);
    // A newer version gets its own message; any other mismatch, older or 0, gets the general one.
    if (version > kVersion)
        return file + QStringLiteral(": è di una versione più recente (versione %1; questo programma conosce la "
                                     "versione %2).").arg(version).arg(kVersion);
    if (version != kVersion)
        return file + QStringLiteral(" (versione %1; questo programma conosce la versione %2).").arg(version).arg(kVersion);
    // Tables are checked only once the version matches, so a missing table is reported only for a
    // file of the right version.
    const QStringList missing = missingTables(cn);
    if (!missing.isEmpty())
        return file + QStringLiteral(": mancano le tabelle %1.").arg(missing.join(QStringLiteral(", ")));
    return {};
}

} // namespace

const QStringList &tables()
{
    static const QStringList names{"Anagrafica",   "TestataAllenamenti", "DettaglioAllenamenti", "TabEsercizi",
                                   "TabAttrezzi",  "TabQualita",         "TabVarie",             "Specialita",
                                   "TabUnitaMisura", "Formule",          "EsFiltro",             "UltimaSeduta",
                                   "CaricoLimite", "ElencoAllenamenti",  "GraficoAllenamenti",   "VSKORM01"};
    return names;
}

void open(db::Connection &cn, const QString &path)
{
    cn.Open(path);
    // A non-owning handle: the commands below need the shared form the record objects use.
    const db::ConnectionPtr held(&cn, [](db::Connection *) {});
    QString wrong;
    try {
        wrong = problem(held, path);
    } catch (const db::DbError &e) {
        // The connection is closed before the error is rethrown. The new message names the file,
        // and the engine's native number is kept.
        cn.Close();
        throw db::DbError(QStringLiteral("Impossibile leggere l'archivio '%1' (%2).").arg(path, e.description()),
                          e.nativeError());
    }
    if (!wrong.isEmpty()) {
        // As on a read failure, the connection is closed before the problem is reported with
        // kNotADatabase as its number.
        cn.Close();
        cn.fail(wrong, kNotADatabase);
    }
}

} // namespace ArchiveFile
