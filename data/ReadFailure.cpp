/*
 * A count of running jobs, shared by every JobReads, decides whether a failed read is turned into
 * a ReadFailure. checkRead looks at a record's error flag, while rethrowDuringJob converts the
 * exception being handled. Outside a job both return and leave the failure as it was.
 */
#include "data/ReadFailure.h"

#include "data/clsRecordBase.h"
#include "runtime/RuntimeError.h"

namespace {
int g_jobs = 0;
}

ReadFailure::ReadFailure(const QString &what, const QString &reason)
    : std::runtime_error(QString("Impossibile leggere %1 dall'archivio (%2).").arg(what, reason).toStdString()),
      m_message(QString("Impossibile leggere %1 dall'archivio (%2).").arg(what, reason))
{
}

JobReads::JobReads()
{
    ++g_jobs;
}

JobReads::~JobReads()
{
    --g_jobs;
}

bool JobReads::active()
{
    return g_jobs > 0;
}

void checkRead(const clsRecordBase &record, const QString &what)
{
    if (JobReads::active() && record.pErrors)
        throw ReadFailure(what, record.lastFailure());
}

void rethrowDuringJob(const QString &what)
{
    if (!JobReads::active())
        return;
    try {
        // This rethrows the exception in flight so that the clauses below can sort it. One that
        // matches none of them leaves unchanged.
        throw;
    } catch (const db::DbError &e) {
        throw ReadFailure(what, e.description());
    } catch (const db::UsageError &e) {
        throw ReadFailure(what, e.description());
    } catch (const runtime::RuntimeError &e) {
        throw ReadFailure(what, e.description());
    } catch (const std::exception &e) {
        throw ReadFailure(what, QString::fromUtf8(e.what()));
    }
}
