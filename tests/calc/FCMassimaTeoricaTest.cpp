// The theoretical maximum heart rate the editor proposes: from the athlete's sex and birth year,
// and nothing at all without a birth date (the archive's zero date is no birth).
#include "calc/RicercheArchivi.h"
#include "runtime/Dates.h"

#include <gtest/gtest.h>

using modKorlib::EtaAtleta;
using modKorlib::FCMassimaTeorica;

TEST(FCMassimaTeorica, ByBirthYearAndSexAndNoneWithoutABirthDate)
{
    const QDate oggi(2026, 12, 14);
    const struct
    {
        bool femmina;
        QDate nascita;
        std::optional<int> eta, fc;
    } cases[] = {
        {false, QDate(1991, 12, 31), 35, 185}, // the birthday is not considered
        {true, QDate(1998, 1, 1), 28, 182},
        {false, QDate(2026, 6, 1), 0, 220},
        {false, runtime::ZeroDate(), std::nullopt, std::nullopt}, // not 93 from the year 1899
        {true, runtime::ZeroDate(), std::nullopt, std::nullopt},
        {false, QDate(), std::nullopt, std::nullopt},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(EtaAtleta(c.nascita, oggi), c.eta) << c.nascita.toString().toStdString();
        EXPECT_EQ(FCMassimaTeorica(c.femmina, c.nascita, oggi), c.fc) << c.nascita.toString().toStdString();
    }
}
