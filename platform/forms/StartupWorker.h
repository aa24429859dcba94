#pragma once
// Start-up work done on a worker thread beside the main thread. A new thread starts on the
// processor of the thread that made it, and work of a few milliseconds can be over before the
// scheduler moves it: the two would take turns on one processor. The worker leaves its maker's
// processor as it starts (where the system lets it choose), so that both run at once.
#include <future>
#include <utility>

namespace forms {

// The processor the calling thread runs on, or -1 when the system does not tell.
int CurrentProcessor();

// Keeps the calling thread off the given processor; nothing changes when that is not possible.
void KeepOffProcessor(int processor);

template <class Work>
auto StartBeside(Work work) -> std::future<decltype(work())>
{
    return std::async(std::launch::async, [work = std::move(work), maker = CurrentProcessor()]() mutable {
        KeepOffProcessor(maker);
        return work();
    });
}

} // namespace forms
