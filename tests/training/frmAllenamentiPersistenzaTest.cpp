// The programme editor's storage as the coach meets it: a programme saved, found and loaded whole;
// updates, new copies and deletes; and every failure leaving the database exactly as it was.
#include "PersistenzaFixture.h"
#include "HeldArchive.h"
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

// A save stopped at any of its steps: the new programme's identifier (the file held by another
// program, the athlete's identifier 99 reached), then each of its eight writes; the fault gone again
// before the coach answers its message. Both tables stay as they were, the coach is told once, and
// the window keeps what it showed, in its mode, its identifier and date included; once the fault is
// gone the same window saves, under the programme's new identifier. So for a new programme with its
// identifier typed, one whose athlete's pick could not propose one (its field empty), and a changed
// programme saved as of today.
TEST(frmAllenamentiPersistenza, SaveStoppedAtAnyStepStoresNothing)
{
    struct Way
    {
        const char *name;
        std::function<void(EditorFixture &)> prepare;
        QStringList questions; // answered before the save writes
        qint16 mode;
        QString id, date;      // stored at last
        bool asksIdentifier;
    };
    const QString oggi = QDate::currentDate().toString("dd/MM/yyyy");
    const QString nonSalvato = "Allenamento non salvato: impossibile assegnargli un ID.\n";
    const std::vector<Way> ways = {
        {"new, identifier typed", compose, {}, 4, "05", "10/03/2026", false},
        {"new, no identifier proposed",
         [](EditorFixture &e) {
             compose(e);
             e.w->medField[0]->setValue(QString());
         },
         {}, 4, "03", "10/03/2026", true},
        {"changed, saved as of today",
         [](EditorFixture &e) {
             e.w->ssCmb[0]->setValue("00001");
             e.search(0);
             e.w->medField[2]->setValue("25");
         },
         {"Sì"}, 8, "03", oggi, true},
    };
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        EditorFixture e;
        frmAllenamenti &w = *e.w;
        HeldArchive held(e.state.db);
        const auto sql = [&e](const QString &text) {
            return [&e, text] { EXPECT_TRUE(e.state.db.exec(text)) << e.state.db.lastError().toStdString(); };
        };
        struct Step
        {
            QString name;
            std::function<void()> fault, undo;
            QString told; // words of the one message
            bool identifier;
        };
        std::vector<Step> steps = {
            {"the file held", [&] { held.hold(); }, [&] { held.free(); },
             nonSalvato + "GetNewID : l'archivio è bloccato da un altro programma", true},
            {"identifier 99 reached",
             sql("UPDATE TestataAllenamenti SET IDAllenamento = '99' WHERE NumeroAllenamento = 2"),
             sql("UPDATE TestataAllenamenti SET IDAllenamento = '02' WHERE NumeroAllenamento = 2"),
             nonSalvato + "GetNewID : l'atleta ha già un allenamento con ID 99", true},
        };
        for (const QString stop : {"TestataAllenamenti", "DettaglioAllenamenti WHEN NEW.FlagAllenamento = '0'",
                                   "DettaglioAllenamenti WHEN NEW.FlagAllenamento = '1'",
                                   "DettaglioAllenamenti WHEN NEW.FlagAllenamento = '2'",
                                   "DettaglioAllenamenti WHEN NEW.FlagAllenamento = '3'",
                                   "DettaglioAllenamenti WHEN NEW.FlagAllenamento = '4'",
                                   "DettaglioAllenamenti WHEN NEW.FlagAllenamento = '5'",
                                   "DettaglioAllenamenti WHEN NEW.FlagAllenamento = '6'"})
            steps.push_back({stop,
                             sql("CREATE TRIGGER stop BEFORE INSERT ON " + stop +
                                 " BEGIN SELECT RAISE(ABORT, 'disco pieno'); END"),
                             sql("DROP TRIGGER stop"), "disco pieno", false});
        way.prepare(e);
        const QStringList typed = shown(w);
        const QString before = tables(e);
        for (const Step &step : steps) {
            if (step.identifier && !way.asksIdentifier)
                continue;
            SCOPED_TRACE(step.name.toStdString());
            step.fault();
            dialogs::Replies answers(way.questions);
            answers << dialogs::Reply("Ok", step.told, step.undo);
            Boxes boxes(answers);
            e.press(4);
            EXPECT_EQ(avvisi(boxes.messages).size(), 1) << boxes.messages.join('|').toStdString();
            EXPECT_EQ(tables(e), before);
            EXPECT_EQ(w.iModo, way.mode);
            EXPECT_EQ(shown(w), typed);
        }
        Boxes none(way.questions);
        e.press(4); // once the fault is gone the same window saves
        EXPECT_EQ(avvisi(none.messages), QStringList{});
        EXPECT_EQ(w.iModo, 2);
        EXPECT_EQ(w.lNumeroAllenamento, 4);
        EXPECT_EQ(w.medField[0]->Value(), way.id);
        EXPECT_EQ(w.medField[1]->Value(), way.date);
        EXPECT_EQ(e.state.db.scalar("SELECT IDAllenamento || ' ' || DataAllenamento FROM TestataAllenamenti WHERE "
                                    "NumeroAllenamento = 4"),
                  way.id + ' ' + QDate::fromString(way.date, "dd/MM/yyyy").toString("yyyy-MM-dd"));
        EXPECT_EQ(count(e, "SELECT count(*) FROM DettaglioAllenamenti WHERE NumeroAllenamento = 4"), 7);
        EXPECT_EQ(count(e, "SELECT count(*) FROM TestataAllenamenti WHERE IFNULL(IDAllenamento, '') = ''"), 0);
    }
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
