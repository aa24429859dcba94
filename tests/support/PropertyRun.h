#pragma once
// The seed and the rounds of a test's random sequences. LUMARO_PROPERTY_SEED repeats a run; otherwise
// each run tries new sequences. LUMARO_PROPERTY_ROUNDS multiplies the sequences each test walks (a
// long round by hand). The line printed, recorded with the test and put at the head of a failure
// gives both: together they replay the run as it ran.
#include <QtGlobal>
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

struct PropertyRun {
    int rounds = qMax(1, qEnvironmentVariableIntValue("LUMARO_PROPERTY_ROUNDS"));
    unsigned seed = std::getenv("LUMARO_PROPERTY_SEED")
                        ? unsigned(std::strtoul(std::getenv("LUMARO_PROPERTY_SEED"), nullptr, 10))
                        : std::random_device{}();
    std::string replay =
        "LUMARO_PROPERTY_SEED=" + std::to_string(seed) + " LUMARO_PROPERTY_ROUNDS=" + std::to_string(rounds);

    PropertyRun()
    {
        std::cout << "[ seed     ] " << replay << std::endl;
        ::testing::Test::RecordProperty("seed", std::to_string(seed));
        ::testing::Test::RecordProperty("rounds", std::to_string(rounds));
    }
};
