#pragma once
// What one job of the training computation reads once for all its trainings: one sheet, one page,
// one annual chart, one viewer session. The equipment list is read at its first use, and read again
// when the database was switched since; the line formulas are taken apart once by the job's
// evaluator. A job lives on the stack of whoever runs it, and while it lives it is the job in force:
// the computation of a training called without an equipment list uses it. A session's job (the
// linear viewer's, held for as long as the window is open) is passed explicitly and never in force,
// so that it may end after jobs started while it lived.
#include "calc/EquipmentTable.h"
#include "calc/clsEvaluator.h"

#include <optional>

class De01;

namespace modKorlib {

class ComputationJob
{
public:
    explicit ComputationJob(De01 &catalogue);
    ComputationJob(); // on the program's catalogue
    struct Sessione {};
    ComputationJob(De01 &catalogue, Sessione); // a session's job: never in force
    ~ComputationJob();
    ComputationJob(const ComputationJob &) = delete;
    ComputationJob &operator=(const ComputationJob &) = delete;

    // The equipment list of the database open now.
    const EquipmentTable &equipment();
    clsEvaluator &evaluator() { return m_evaluator; }

    // The job in force, the innermost when jobs nest; null outside any job.
    static ComputationJob *current();
    // The job in force, or a job started in `own` when none is.
    static ComputationJob &inForce(std::optional<ComputationJob> &own);

private:
    De01 &m_catalogue;
    std::optional<EquipmentTable> m_equipment;
    quint64 m_readOn = 0; // the connection's openings when the list was read
    clsEvaluator m_evaluator;
    ComputationJob *m_outer;
    bool m_inForce = true;
};

} // namespace modKorlib
