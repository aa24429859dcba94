// The programme editor's storage as the coach meets it: a programme saved, found and loaded whole;
// updates, new copies and deletes; and every failure leaving the database exactly as it was.
#include "PersistenzaFixture.h"
#include "base/modStd.h"

#include <QDate>

TEST(frmAllenamentiPersistenza, SavedProgrammeIsFoundAndLoadedWhole)
{
    EditorFixture e;
    frmAllenamenti &w = *e.w;
    compose(e);
    const QStringList typed = shown(w);
    ASSERT_FALSE(w.ssCmb[4]->Value().isEmpty());
    Boxes boxes;
    e.press(4);
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.messages.join('|').toStdString();
    EXPECT_EQ(w.iModo, 2);
    EXPECT_EQ(w.lNumeroAllenamento, 4);
    EXPECT_EQ(count(e, "SELECT count(*) FROM DettaglioAllenamenti WHERE NumeroAllenamento = 4"), 7);
    EXPECT_EQ(e.state.db.scalar("SELECT DataMod FROM DettaglioAllenamenti WHERE NumeroAllenamento = 4 AND "
                                "FlagAllenamento = '6'").left(10),
              QDate::currentDate().toString("yyyy-MM-dd"));
    EXPECT_EQ(e.state.db.scalar("SELECT Stampato || DataAllenamento FROM TestataAllenamenti WHERE "
                                "NumeroAllenamento = 4").left(11),
              "N2026-03-10");

    e.press(2); // Annulla
    ASSERT_NE(shown(w), typed);
    w.ssCmb[0]->setValue("00001");
    e.search(2); // the athlete's third programme, the one just saved
    EXPECT_EQ(w.iModo, 2);
    EXPECT_EQ(shown(w), typed);
    EXPECT_TRUE(w.bCaricato);
    for (int t = 0; t < 7; ++t)
        EXPECT_TRUE(w.SSTab1->isTabEnabled(t)) << t;
}

TEST(frmAllenamentiPersistenza, LoadingOneWorkoutProgrammeLeavesNothingOfTheLastOne)
{
    EditorFixture e;
    frmAllenamenti &w = *e.w;
    compose(e);
    e.press(4);
    ASSERT_EQ(w.iModo, 2);
    // Programme 1 has cyclicity 1: only its first workout is read. It is reached by moving from
    // the shown programme, so nothing clears the window in between.
    w.ssCmb[0]->setValue("00001");
    e.search(0);
    ASSERT_EQ(w.medField[0]->Value(), "01");
    for (int t = 0; t < 7; ++t) {
        EXPECT_EQ(w.SSTab1->isTabEnabled(t), t == 0) << t;
        EXPECT_EQ(w.objSeduteMaschera[t].Item("01").numEse(), 0) << t;
        EXPECT_EQ(w.objSeduteMaschera[t].Count(), 20) << t;
        EXPECT_EQ(w.ssCmb[2 * t + 4]->Value(), "") << t;
        for (int f = 2; f <= 5; ++f)
            EXPECT_TRUE(modStd::NumeroDaTesto(w.medField[4 * t + f]->Value()) == 0)
                << t << ' ' << f << ' ' << w.medField[4 * t + f]->Value().toStdString();
    }
}

// A save stopped at any of its eight writes leaves both tables as they were, tells once, and keeps
// the window as typed, in its mode.
TEST(frmAllenamentiPersistenza, SaveStoppedAtAnyWriteStoresNothing)
{
    EditorFixture e;
    frmAllenamenti &w = *e.w;
    const QStringList stops = {"TestataAllenamenti", "DettaglioAllenamenti WHEN NEW.FlagAllenamento = '0'",
                               "DettaglioAllenamenti WHEN NEW.FlagAllenamento = '1'",
                               "DettaglioAllenamenti WHEN NEW.FlagAllenamento = '2'",
                               "DettaglioAllenamenti WHEN NEW.FlagAllenamento = '3'",
                               "DettaglioAllenamenti WHEN NEW.FlagAllenamento = '4'",
                               "DettaglioAllenamenti WHEN NEW.FlagAllenamento = '5'",
                               "DettaglioAllenamenti WHEN NEW.FlagAllenamento = '6'"};
    compose(e);
    const QStringList typed = shown(w);
    const QString before = tables(e);
    for (const QString &stop : stops) {
        SCOPED_TRACE(stop.toStdString());
        ASSERT_TRUE(e.state.db.exec("CREATE TRIGGER stop BEFORE INSERT ON " + stop +
                                    " BEGIN SELECT RAISE(ABORT, 'disco pieno'); END"));
        Boxes boxes({"Ok"});
        e.press(4);
        EXPECT_EQ(boxes.messages.size(), 1) << boxes.messages.join('|').toStdString();
        EXPECT_TRUE(boxes.messages.value(0).contains("disco pieno"));
        EXPECT_EQ(tables(e), before);
        EXPECT_EQ(w.iModo, 4);
        EXPECT_EQ(shown(w), typed);
        ASSERT_TRUE(e.state.db.exec("DROP TRIGGER stop"));
    }
    Boxes none;
    e.press(4); // once the fault is gone the same window saves
    EXPECT_TRUE(none.messages.isEmpty());
    EXPECT_EQ(w.iModo, 2);
    EXPECT_EQ(count(e, "SELECT count(*) FROM DettaglioAllenamenti WHERE NumeroAllenamento = 4"), 7);
}

// The header read back after a save that cannot take its stored values: the programme stays
// stored and shown, and the coach is told once.
TEST(frmAllenamentiPersistenza, AHeaderThatCannotBeReadBackLeavesTheSaveStored)
{
    EditorFixture e;
    frmAllenamenti &w = *e.w;
    compose(e);
    ASSERT_TRUE(e.state.db.exec("CREATE TRIGGER guasto AFTER INSERT ON TestataAllenamenti BEGIN UPDATE "
                                "TestataAllenamenti SET UltimoAllenamento = 'molti' WHERE NumeroAllenamento = "
                                "NEW.NumeroAllenamento; END"));
    Boxes boxes({"Ok"});
    e.press(4);
    ASSERT_EQ(boxes.messages.size(), 1) << boxes.messages.join('|').toStdString();
    EXPECT_TRUE(boxes.messages.first().startsWith("GetData : ")) << boxes.messages.first().toStdString();
    EXPECT_EQ(w.iModo, 2);
    EXPECT_EQ(w.lNumeroAllenamento, 4);
    EXPECT_EQ(count(e, "SELECT count(*) FROM TestataAllenamenti WHERE NumeroAllenamento = 4"), 1);
    EXPECT_EQ(count(e, "SELECT count(*) FROM DettaglioAllenamenti WHERE NumeroAllenamento = 4"), 7);
}

TEST(frmAllenamentiPersistenza, RefusedInputWritesNothing)
{
    struct Case
    {
        const char *name;
        std::function<void(frmAllenamenti &)> spoil;
        QString message;
    };
    const std::vector<Case> cases = {
        {"no periodisation", [](frmAllenamenti &w) { w.ssCmb[3]->setValue(QString()); }, "Mancano alcuni dati"},
        {"a separator in a description",
         [](frmAllenamenti &w) { w.objSeduteMaschera[2].Item("01").setdesEse("Panca #2"); },
         "Allenamento 3, riga 1: i testi non possono contenere \"#\" o \"^\"."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditorFixture e;
        compose(e);
        c.spoil(*e.w);
        const QString before = tables(e);
        Boxes boxes({"Ok"});
        e.press(4);
        EXPECT_EQ(boxes.messages, QStringList{c.message});
        EXPECT_EQ(tables(e), before);
        EXPECT_EQ(e.w->iModo, 4);
    }
}

// Another program reading the file while the coach saves: the programme's rows cannot be committed,
// the coach reads why in Italian, nothing stays written and the window keeps what was typed.
TEST(frmAllenamentiPersistenza, ASaveThatCannotBeCommittedIsToldInItalian)
{
    EditorFixture e;
    frmAllenamenti &w = *e.w;
    compose(e);
    const QStringList typed = shown(w);
    const QString before = tables(e);
    const db::ConnectionPtr &cn = De01::instance().Cn01();
    cn->setBusyTimeout(0);
    ASSERT_TRUE(e.state.db.exec("BEGIN; SELECT count(*) FROM TestataAllenamenti;"));
    MessageAnswers boxes({"Ok"});
    e.press(4);
    ASSERT_TRUE(e.state.db.exec("COMMIT"));
    cn->setBusyTimeout(5000);
    EXPECT_EQ(boxes.messages, QStringList{"l'archivio è bloccato da un altro programma (database is locked)"});
    EXPECT_EQ(tables(e), before);
    EXPECT_EQ(w.iModo, 4);
    EXPECT_EQ(shown(w), typed);
}
