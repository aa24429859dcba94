#include "forms/StartupWorker.h"

#include <sched.h>

namespace forms {

int CurrentProcessor()
{
    return sched_getcpu();
}

void KeepOffProcessor(int processor)
{
    cpu_set_t allowed;
    if (processor < 0 || processor >= CPU_SETSIZE || sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return;
    CPU_CLR(processor, &allowed);
    if (CPU_COUNT(&allowed) > 0) // a single allowed processor stays as it is
        sched_setaffinity(0, sizeof allowed, &allowed);
}

} // namespace forms
