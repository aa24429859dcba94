// The figures a workout's unloading percentage may hold: the whole percentages from 0 to 100; any
// other is refused for a reason of its own, beyond the ends first.
#include "calc/PercentualeScarico.h"

#include <gtest/gtest.h>
#include <limits>

using namespace modKorlib;

TEST(ScaricoAmmesso, WholePercentagesFromZeroToAHundred)
{
    struct Case
    {
        double percentuale;
        std::optional<ScaricoRifiutato> rifiuto;
    };
    const Case cases[] = {
        {0, std::nullopt},
        {1, std::nullopt},
        {12, std::nullopt},
        {99, std::nullopt},
        {100, std::nullopt},
        {0.5, ScaricoRifiutato::NonIntero},
        {0.01, ScaricoRifiutato::NonIntero},
        {12.5, ScaricoRifiutato::NonIntero},
        {37.5, ScaricoRifiutato::NonIntero},
        {99.99, ScaricoRifiutato::NonIntero},
        {-0.5, ScaricoRifiutato::FuoriLimiti},
        {-1, ScaricoRifiutato::FuoriLimiti},
        {100.4, ScaricoRifiutato::FuoriLimiti},
        {101, ScaricoRifiutato::FuoriLimiti},
        {32767, ScaricoRifiutato::FuoriLimiti},
        {1e12, ScaricoRifiutato::FuoriLimiti},
        {std::numeric_limits<double>::quiet_NaN(), ScaricoRifiutato::FuoriLimiti},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.percentuale);
        EXPECT_EQ(ScaricoNonAmmesso(c.percentuale), c.rifiuto);
        EXPECT_EQ(ScaricoAmmesso(c.percentuale), !c.rifiuto);
    }
}
