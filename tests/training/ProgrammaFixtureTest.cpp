// The current programme the editor would hand to its windows, built from stored programmes.
#include "ProgramState.h"
#include "ProgrammaFixture.h"
#include "calc/modKorlib.h"

#include <gtest/gtest.h>

TEST(ProgrammaFixture, StoredProgrammesAsTheEditorShowsThem)
{
    // SchemaOnly starts without stored programmes, so only the golden ones loaded next exist; the
    // second test's default state already holds programme 1.
    ProgramState state(TempDatabase::SchemaOnly);
    ProgrammaFixture::caricaProgrammiGolden(state.db);
    // Passing the reference date fixes the age behind the theoretical maximum heart rate, so the
    // expected label does not change with the clock.
    const ProgrammaCorrente p = ProgrammaFixture::daArchivio(state.db, 116, QDate(2026, 6, 1));
    EXPECT_EQ(p.NumeroAllenamento, 116);
    EXPECT_EQ(p.CodiceSoggetto, "00001");
    EXPECT_EQ(p.RagioneSociale, "Rossi Marco");
    EXPECT_EQ(p.IDAllenamento, "04");
    EXPECT_EQ(p.Data, "05/02/2026");
    EXPECT_EQ(p.Periodizzazione, "4 microcicli - Multifrequenza 4");
    EXPECT_EQ(p.PercentualeScarico, "20");
    // No birth date: the age counts from 1899.
    EXPECT_EQ(p.lblFC, " Frequenza cardiaca massima teorica: 93");
    EXPECT_EQ(p.FCMax(), "93");
    // Reading the programme also sets the program-wide athlete weight.
    EXPECT_DOUBLE_EQ(modKorlib::dPesoAtleta, 78.5);
    // Reset so the weight does not carry into later tests.
    modKorlib::dPesoAtleta = 0;

    // A programme number not in the archive throws instead of returning an empty programme.
    EXPECT_THROW(ProgrammaFixture::daArchivio(state.db, 999), std::runtime_error);
}

TEST(ProgrammaFixture, TheSampleProgrammeWithItsAthletesBirthDate)
{
    ProgramState state;
    const ProgrammaCorrente p = ProgrammaFixture::daArchivio(state.db, 1, QDate(2026, 6, 1));
    EXPECT_EQ(p.Periodizzazione, "12 sedute - Lineare intensiva");
    EXPECT_EQ(p.CaricoMinimo, "3000");
    EXPECT_EQ(p.CaricoMassimo, "6000");
    EXPECT_EQ(p.CaricoLimite, "0"); // a maximum leaves no limit
    EXPECT_EQ(p.lblFC, " Frequenza cardiaca massima teorica: 185"); // born 1991
    modKorlib::dPesoAtleta = 0;
}
