// How a record class fails: every operation guarded, its failure raised once through onError, and
// the engine's failures said in Italian.
#include "data/clsRecordBase.h"

#include "runtime/RuntimeError.h"

#include <QRegularExpression>
#include <sqlite3.h>

// Every failure the engine reports, said in Italian: what a user can mend (a duplicate code, a text
// too long) and what a user should know of the file (read-only, locked, full, damaged, a folder that
// cannot be written), and a general reason for the rest. The engine's own text follows in brackets.
QString clsRecordBase::readableFailure(int code, const QString &engineText, bool readOnlyHandle)
{
    switch (code & 0xff) {
    case SQLITE_CONSTRAINT: {
        if (code == SQLITE_CONSTRAINT_PRIMARYKEY || code == SQLITE_CONSTRAINT_UNIQUE)
            return QStringLiteral("codice già presente in archivio");
        static const QRegularExpression width(QStringLiteral("length\\((\\w+)\\)\\s*<=\\s*(\\d+)"));
        const QRegularExpressionMatch m = width.match(engineText);
        if (code != SQLITE_CONSTRAINT_CHECK || !m.hasMatch())
            return QStringLiteral("un dato non è ammesso dall'archivio");
        return QStringLiteral("testo troppo lungo per il campo %1, che ne accetta al massimo %2 caratteri")
            .arg(m.captured(1), m.captured(2));
    }
    case SQLITE_READONLY:
        if (readOnlyHandle)
            return QStringLiteral("l'archivio è stato aperto in sola lettura, perché il file non era scrivibile; "
                                  "sarà riaperto in scrittura al prossimo salvataggio, quando il file lo consentirà");
        return QStringLiteral("l'archivio è in sola lettura");
    // A save writes a journal beside the file first: a data folder that cannot be written stops it here.
    case SQLITE_CANTOPEN:
        return QStringLiteral("impossibile aprire o creare i file dell'archivio: la cartella dei dati non è scrivibile "
                              "o non è raggiungibile");
    case SQLITE_PERM: return QStringLiteral("permesso negato: il sistema non consente di scrivere nell'archivio");
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return QStringLiteral("l'archivio è bloccato da un altro programma");
    case SQLITE_FULL: return QStringLiteral("il disco è pieno: non c'è spazio per scrivere nell'archivio");
    case SQLITE_IOERR: return QStringLiteral("errore di input/output sul file dell'archivio");
    case SQLITE_CORRUPT: return QStringLiteral("l'archivio è danneggiato");
    case SQLITE_NOTADB: return QStringLiteral("il file dell'archivio non è un database");
    case SQLITE_NOMEM: return QStringLiteral("memoria insufficiente");
    case SQLITE_TOOBIG: return QStringLiteral("il dato è troppo grande per l'archivio");
    default: return QStringLiteral("errore dell'archivio");
    }
}

QString clsRecordBase::readableFailure(const db::Connection *cn, const db::ProviderError &error)
{
    return readableFailure(error.nativeError, error.description, cn && cn->readOnlyHandle()) + " (" +
           error.description + ")";
}

QString clsRecordBase::readableFailure(const db::Connection *cn, const std::exception &failure)
{
    if (const auto *e = dynamic_cast<const db::DbError *>(&failure))
        return readableFailure(cn, db::ProviderError{e->description(), e->nativeError()});
    if (const auto *e = dynamic_cast<const db::UsageError *>(&failure))
        return e->description();
    if (const auto *e = dynamic_cast<const runtime::RuntimeError *>(&failure))
        return e->description();
    return QString::fromUtf8(failure.what());
}

bool clsRecordBase::guarded(const QString &operation, bool isRead, void *body, void (*run)(void *))
{
    // A failure is described by what this operation met, never by an earlier one's leftovers.
    if (m_cn)
        m_cn->clearErrors();
    QString message;
    int number = 0;
    try {
        if (!m_cn)
            throw db::UsageError("La connessione non è impostata.", 3709);
        run(body);
        return true;
    } catch (const db::DbError &e) {
        message = e.description();
        number = e.nativeError();
    } catch (const db::UsageError &e) {
        message = e.description();
        number = e.number();
    } catch (const runtime::RuntimeError &e) {
        message = e.description();
        number = e.number();
    } catch (const std::exception &e) {
        message = QString::fromUtf8(e.what());
        number = 51;
    }
    if (isRead)
        pFound = false;
    RaiseError(operation, message, number);
    return false;
}

void clsRecordBase::RaiseError(const QString &operation, const QString &message, int number)
{
    clsError err;
    if (m_cn && !m_cn->Errors().isEmpty()) {
        const db::ProviderError &first = m_cn->Errors().first();
        err.setSource("OLEDB");
        err.setDescription(operation + " : " + readableFailure(m_cn.get(), first));
        number = first.nativeError;
        m_lastFailure = first.description;
    } else {
        err.setSource("GEN");
        err.setDescription(operation + " : " + message);
        m_lastFailure = message;
    }
    err.setCode(QString::number(number));
    err.setClass(m_desc.errorName);
    pErrors = true;
    emit onError(err);
}
