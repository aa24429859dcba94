/*
 * Keeps a stack of jobs in one global pointer. Each job in force saves the current job as its
 * outer one when built and restores it when destroyed, so such jobs must end in the reverse order
 * of their start. A session's job never touches the pointer.
 */
#include "calc/ComputationJob.h"

#include "data/De01.h"

namespace modKorlib {

namespace {

ComputationJob *g_current = nullptr;

} // namespace

ComputationJob::ComputationJob(De01 &catalogue) : m_catalogue(catalogue), m_outer(g_current)
{
    g_current = this;
}

ComputationJob::ComputationJob() : ComputationJob(De01::instance()) {}

ComputationJob::ComputationJob(De01 &catalogue, Sessione) : m_catalogue(catalogue), m_outer(nullptr), m_inForce(false)
{
}

ComputationJob::~ComputationJob()
{
    if (m_inForce)
        g_current = m_outer;
}

const EquipmentTable &ComputationJob::equipment()
{
    const quint64 openings = m_catalogue.Cn01()->openings();
    // A changed count of openings means the database was switched, so the list is read again.
    if (!m_equipment || m_readOn != openings) {
        m_equipment = EquipmentTable::read(m_catalogue);
        m_readOn = openings;
    }
    return *m_equipment;
}

ComputationJob *ComputationJob::current()
{
    return g_current;
}

ComputationJob &ComputationJob::inForce(std::optional<ComputationJob> &own)
{
    // Building the job makes it current, so the job returned below is the new one.
    if (!g_current)
        own.emplace();
    return *g_current;
}

} // namespace modKorlib
