/*
 * Deletes one programme, or an athlete with all of that athlete's programmes, through
 * parameterised DELETE statements that each bind one key. inTransaction wraps the statements. It
 * begins and commits a transaction only when none is already open, and it turns a thrown failure
 * into a clsError whose description starts with what was being deleted. The order of
 * kProgrammeTables matters for the athlete delete: its child statements find their rows through
 * TestataAllenamenti, so they must run before the header rows go.
 */
#include "data/CancellaProgrammi.h"

#include "data/clsRecordBase.h"
#include "db/Command.h"

#include <QStringList>
#include <functional>

namespace {

// The tables that hold rows of a programme, children first so that the header goes last.
const char *const kProgrammeTables[] = {"DettaglioAllenamenti", "UltimaSeduta", "ElencoAllenamenti",
                                        "GraficoAllenamenti", "TestataAllenamenti"};

void run(const db::ConnectionPtr &cn, const QString &name, const QString &sql, const db::Parameter &key)
{
    db::Command cmd;
    cmd.ActiveConnection = cn;
    // Each statement is named after its table plus "_del", and the deletes of the athlete row are
    // named the same way.
    cmd.Name = name;
    cmd.CommandText = sql;
    cmd.Parameters = {key};
    cmd.ExecuteNonQuery();
}

clsError failure(const QString &what, const QString &detail, int number)
{
    clsError err;
    err.setClass(QStringLiteral("CancellaProgrammi"));
    err.setSource(QStringLiteral("OLEDB"));
    err.setCode(QString::number(number));
    err.setDescription(what + QStringLiteral(": non è stato cancellato nulla.\r\n") + detail);
    return err;
}

// Runs the statements in one transaction; any failure rolls back all of them. Inside a transaction
// the caller already opened, the caller commits or rolls back.
std::optional<clsError> inTransaction(const db::ConnectionPtr &cn, const QString &what,
                                      const std::function<void()> &statements)
{
    if (!cn)
        return failure(what, QStringLiteral("La connessione non è impostata."), 3709);
    // Ownership is decided before anything runs. Inside a caller's transaction nothing is begun,
    // committed or rolled back here.
    const bool own = !cn->inTransaction();
    try {
        cn->clearErrors();
        if (own)
            cn->BeginTrans();
        statements();
        if (own)
            cn->CommitTrans();
        return std::nullopt;
    } catch (const db::DbError &e) {
        // The database error is first turned into readable text by clsRecordBase. Its native
        // number becomes the error's code.
        const clsError err =
            failure(what, clsRecordBase::readableFailure(cn.get(), {e.description(), e.nativeError()}), e.nativeError());
        // A rollback is attempted only when this call began the transaction and the engine still
        // reports it open.
        if (own && cn->inTransaction()) {
            try {
                cn->RollbackTrans();
            } catch (const db::DbError &) {
                // The engine has already dropped the transaction; the first failure is the one told.
            }
        }
        return err;
    } catch (const db::UsageError &e) {
        return failure(what, e.description(), e.number());
    }
}

db::Parameter numberParameter(qint32 numero)
{
    return db::Parameter{QStringLiteral("@NumeroAllenamento"), db::adInteger, db::adParamInput, 4, numero};
}

db::Parameter codeParameter(const QString &codice)
{
    return db::Parameter{QStringLiteral("@CodiceSoggetto"), db::adVarWChar, db::adParamInput, 5, codice};
}

} // namespace

std::optional<clsError> EliminaProgramma(const db::ConnectionPtr &cn, qint32 numero)
{
    return inTransaction(cn, QStringLiteral("Cancellazione dell'allenamento non riuscita"), [&] {
        for (const char *table : kProgrammeTables)
            run(cn, QString(table) + "_del",
                QStringLiteral("DELETE FROM %1 WHERE NumeroAllenamento = ?").arg(table), numberParameter(numero));
    });
}

std::optional<clsError> EliminaAtleta(const db::ConnectionPtr &cn, const QString &codice)
{
    return inTransaction(cn, QStringLiteral("Cancellazione dell'atleta non riuscita"), [&] {
        const db::Parameter key = codeParameter(codice);
        for (const char *table : kProgrammeTables) {
            // Header rows are matched directly on the athlete code. Every other table is matched
            // through a subquery on TestataAllenamenti, which only works while the header rows
            // still exist.
            const QString sql = QString(table) == QLatin1String("TestataAllenamenti")
                ? QStringLiteral("DELETE FROM TestataAllenamenti WHERE CodiceSoggetto = ?")
                : QStringLiteral("DELETE FROM %1 WHERE NumeroAllenamento IN "
                                 "(SELECT NumeroAllenamento FROM TestataAllenamenti WHERE CodiceSoggetto = ?)")
                      .arg(table);
            run(cn, QString(table) + "_del", sql, key);
        }
        // The athlete row goes last, after all of the athlete's programmes. The same key fills the
        // single "?" of every statement.
        run(cn, QStringLiteral("Anagrafica_del"), QStringLiteral("DELETE FROM Anagrafica WHERE CodiceSoggetto = ?"),
            key);
    });
}
