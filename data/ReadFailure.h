#pragma once
// The reads a print or page job cannot do without: while a job runs, a read that fails ends the
// job with one message naming what could not be read, instead of passing for a row not found.
#include "db/DbTypes.h"

#include <QString>
#include <stdexcept>

class clsRecordBase;

class ReadFailure : public std::runtime_error
{
public:
    // `what` names the data ("l'esercizio 5"), `reason` is the engine's own text.
    ReadFailure(const QString &what, const QString &reason);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// Marks the time a job runs; nested jobs keep it until the outermost ends.
class JobReads
{
public:
    JobReads();
    ~JobReads();
    JobReads(const JobReads &) = delete;
    JobReads &operator=(const JobReads &) = delete;
    static bool active();
};

// During a job, throws ReadFailure when the record's last read failed; does nothing otherwise, so
// that a missing row keeps its meaning.
void checkRead(const clsRecordBase &record, const QString &what);

// Inside a catch block: during a job, throws the failure being handled again as a ReadFailure
// naming `what`; outside a job it returns, and the caller passes the failure on unchanged.
void rethrowDuringJob(const QString &what);

// Runs a read that throws on failure (a catalogue command); during a job its failure becomes a
// ReadFailure naming `what`.
template <class Read>
auto jobRead(const QString &what, Read &&read) -> decltype(read())
{
    try {
        return read();
    } catch (const ReadFailure &) {
        throw;
    } catch (const std::exception &) {
        rethrowDuringJob(what);
        throw;
    }
}
