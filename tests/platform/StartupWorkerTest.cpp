// Start-up workers run beside the thread that starts them, not in turns with it on its processor.
#include "forms/StartupWorker.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <string>

TEST(StartupWorker, GivesTheWorksResultAndLeavesTheMakersProcessor)
{
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    struct Seen
    {
        cpu_set_t processors;
        std::string text;
    };
    auto worker = forms::StartBeside([] {
        Seen seen{};
        sched_getaffinity(0, sizeof seen.processors, &seen.processors);
        seen.text = "fatto";
        return seen;
    });
    const Seen seen = worker.get();
    EXPECT_EQ(seen.text, "fatto");
    // One processor fewer than its maker may use, and none the maker may not use.
    cpu_set_t within;
    CPU_AND(&within, &seen.processors, &allowed);
    EXPECT_EQ(CPU_COUNT(&within), CPU_COUNT(&seen.processors));
    if (CPU_COUNT(&allowed) > 1)
        EXPECT_EQ(CPU_COUNT(&seen.processors), CPU_COUNT(&allowed) - 1);
    else
        EXPECT_TRUE(CPU_EQUAL(&seen.processors, &allowed)) << "with one processor allowed the worker stays on it";
    // The maker's own processors are left as they were.
    cpu_set_t after;
    ASSERT_EQ(sched_getaffinity(0, sizeof after, &after), 0);
    EXPECT_TRUE(CPU_EQUAL(&allowed, &after));
}
