// The athletes window driven as a coach drives it: proposed codes, searches that ignore letter
// case, the notes box in the save prompt, birth dates, printing and deleting with the programmes.
#include "DialogAnswers.h"
#include "ModalAnswerer.h"
#include "ProgramState.h"
#include "QStringPrinter.h"
#include "RecordingPrinter.h"
#include "Screenshot.h"
#include "TempDatabase.h"
#include "TempSettings.h"
#include "archives/LookupView.h"
#include "archives/frmAnagrafica.h"
#include "core/CommandBar.h"
#include "core/frmMain.h"
#include "core/frmMsgBox.h"
#include "core/modStdAvvio.h"
#include "forms/DataGrid.h"
#include "kxTBox.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The rows a search lists, by their first column; the view is then closed or a row picked.
struct SearchResult
{
    // shown tells whether a lookup view opened at all. codes is filled before any pick is made, so
    // it holds every listed row.
    bool shown = false;
    QStringList codes;
};

// The members are destroyed in reverse order, so the window goes before the ProgramState whose
// database it uses.
struct Athletes : ::testing::Test
{
    ProgramState state;
    std::unique_ptr<frmAnagrafica> w;

    // Tests that change the tables call open() again, so a new window reads the changed data.
    void SetUp() override { open(); }
    void open()
    {
        // Assigning a new window destroys the one held before.
        w = std::make_unique<frmAnagrafica>();
        w->show();
    }
    // This presses a command bar button by index, with no mouse. As used below, 0 is new, 2
    // cancels, 4 saves, 6 prints and 11 deletes.
    void click(int button) { w->bar->ssCmd[button]->click(); }
    // The edit box inside a field, where the keys go.
    static QLineEdit *keys(kxTBox *field) { return field->findChild<QLineEdit *>(QStringLiteral("Text1")); }
    // The window is activated first so the keystrokes land in the focused field's edit box.
    void type(int field, const QString &text)
    {
        w->activateWindow();
        w->medField[field]->setFocus();
        QTest::keyClicks(keys(w->medField[field]), text);
    }
    // F4 in the field; in the view, `pick` rows down and Enter (or close it when negative).
    SearchResult search(int field, const QString &text, int pick = -1)
    {
        // The pattern is set directly rather than typed. Only the F4 further down goes through the
        // keys.
        w->medField[field]->setValue(text);
        SearchResult r;
        // The answerer must exist before F4, because the view opens modally and the handler runs
        // inside it.
        ModalAnswerer answer([&](QWidget *modal) {
            auto *view = static_cast<LookupView *>(modal);
            r.shown = true;
            for (int row = 0; row < view->dbgVisione->model()->rowCount(); ++row)
                r.codes << view->dbgVisione->model()->index(row, 0).data().toString();
            // A negative pick closes the view through its own button without choosing a row.
            if (pick < 0) {
                view->ssCmd[1]->click();
                return;
            }
            // Down is pressed pick times before Return, so pick 1 chooses the second row.
            for (int i = 0; i < pick; ++i)
                QTest::keyClick(view->dbgVisione, Qt::Key_Down);
            QTest::keyClick(view->dbgVisione, Qt::Key_Return);
        }, "LookupView", 1500);
        // When nothing matches, no view opens: shown stays false and codes stays empty.
        QTest::keyClick(keys(w->medField[field]), Qt::Key_F4);
        return r;
    }
    QString stored(const QString &sql) { return state.db.scalar(sql); }
};

} // namespace

TEST_F(Athletes, NewProposesTheNextCodeAndKeepsItFromBeingEdited)
{
    const struct { const char *fixture; const char *expected; } cases[] = {
        {"DELETE FROM Anagrafica", "00001"},
        {"INSERT INTO Anagrafica (CodiceSoggetto, RagioneSociale) VALUES ('00041', 'Neri Ada')", "00042"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fixture);
        // All cases share one state, so in the second case the table holds both the 00001 saved by
        // the first case and 00041. The proposal 00042 therefore follows the highest code, not the
        // row count.
        ASSERT_TRUE(state.db.exec(c.fixture));
        open();
        click(0);
        EXPECT_EQ(w->iModo(), MaintenanceWindow::New);
        EXPECT_EQ(w->medField[0]->Value(), c.expected);
        // The code field is disabled in the New mode, so the proposed code cannot be changed.
        EXPECT_FALSE(w->medField[0]->isEnabled());
        type(1, "Neri Bruno");
        // With no answers queued, any box that appears is recorded. None is expected here.
        RealMessageAnswers none;
        click(4);
        EXPECT_TRUE(none.messages.isEmpty()) << none.messages.join('\n').toStdString();
        EXPECT_EQ(w->iModo(), MaintenanceWindow::Shown);
        EXPECT_EQ(stored(QString("SELECT trim(RagioneSociale) FROM Anagrafica WHERE CodiceSoggetto = '%1'").arg(c.expected)),
                  "Neri Bruno");
    }
}

TEST_F(Athletes, SearchesIgnoreLetterCaseAccentsIncluded)
{
    // The added rows bring in an upper-case accented name, a backquoted name and a lower-case
    // Bianchi, so letter case and ordering can both be checked.
    ASSERT_TRUE(state.db.exec("INSERT INTO Anagrafica (CodiceSoggetto, RagioneSociale) VALUES "
                              "('00010', 'ÈRCOLI ANNA'), ('00009', 'D`Amico Luca'), ('00100', 'bianchi lia')"));
    // Name searches list by name and code searches by code. For example, the blank name field
    // gives Bianchi Giulia, bianchi lia, D`Amico, Rossi, ÈRCOLI. "rossi" without "%" finds nothing
    // because the whole text must match.
    const struct { const char *what; int field; const char *text; QStringList codes; } cases[] = {
        {"name in lower case", 1, "rossi marco", {"00001"}},
        {"accented letter in lower case", 1, "èrcoli anna", {"00010"}},
        {"apostrophe typed, backquote stored", 1, "d`amico luca", {"00009"}},
        {"no wildcard added", 1, "rossi", {}},
        {"the pattern character", 1, "BIANCHI%", {"00002", "00100"}},
        {"empty name field: all by name", 1, " ",
         {"00002", "00100", "00009", "00001", "00010"}},
        {"empty code field: all by code", 0, "", {"00001", "00002", "00009", "00010", "00100"}},
        {"code", 0, "00009", {"00009"}},
        {"a quote is only text", 1, "x' OR '1'='1", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const SearchResult r = search(c.field, c.text);
        // A view is expected exactly when rows are, so a search that finds nothing opens none.
        EXPECT_EQ(r.shown, !c.codes.isEmpty());
        EXPECT_EQ(r.codes, c.codes);
        // Closing the view without a pick leaves the window idle.
        EXPECT_EQ(w->iModo(), MaintenanceWindow::Idle);
    }
}

TEST_F(Athletes, APickShowsTheAthleteWithNotesAndBirthDate)
{
    // The name-ordered list is Bianchi Giulia, Rossi Marco, so pick 1 selects 00001.
    const SearchResult r = search(1, "%", 1); // Bianchi Giulia, Rossi Marco: the second
    ASSERT_TRUE(r.shown);
    EXPECT_EQ(w->iModo(), MaintenanceWindow::Shown);
    EXPECT_EQ(w->medField[0]->Value(), "00001");
    EXPECT_EQ(w->medField[1]->Value(), "Rossi Marco");
    EXPECT_EQ(w->medField[15]->Value(), "18/04/1991");
    EXPECT_EQ(w->Text1->toPlainText(), "Atleta di esempio.");
    // Buttons 6, 11 and 0 are enabled once an athlete is shown.
    EXPECT_TRUE(w->bar->isEnabled(6));
    EXPECT_TRUE(w->bar->isEnabled(11));
    EXPECT_TRUE(w->bar->isEnabled(0));
    saveScreenshot(w.get(), "frmAnagrafica-shown");
}

TEST_F(Athletes, ANotesOnlyChangeIsOfferedForSaving)
{
    // F10 closes the window, so each answer starts on a newly opened one.
    for (const char *answer : {"No", "Sì"}) { // "No" keeps the stored notes, "Sì" stores them
        SCOPED_TRACE(answer);
        open();
        search(0, "00002", 0);
        ASSERT_EQ(w->iModo(), MaintenanceWindow::Shown);
        w->Text1->setFocus();
        // Typing only into the notes box switches the window to Modify.
        QTest::keyClicks(w->Text1, "Spalla destra");
        EXPECT_EQ(w->iModo(), MaintenanceWindow::Modify);
        RealMessageAnswers answers({answer});
        QTest::keyClick(w->Text1, Qt::Key_F10);
        ASSERT_EQ(answers.messages.size(), 1);
        EXPECT_TRUE(answers.messages[0].startsWith("Alcuni dati sono stati modificati!"));
        EXPECT_FALSE(w->isVisible());
        // The typed text goes in at the caret's starting place, ahead of the old notes, which
        // gives "Spalla destraAtleta di esempio." when saved.
        EXPECT_EQ(stored("SELECT NoteSoggetto FROM Anagrafica WHERE CodiceSoggetto = '00002'"),
                  answer == QString("Sì") ? "Spalla destraAtleta di esempio." : "Atleta di esempio.");
    }
}

// F6 restores the stored notes. Up stays in the box, Escape moves to field 21, Return there comes
// back, and Return in the box leaves it without changing the text.
TEST_F(Athletes, NotesKeysMoveBetweenFieldsAndPutBack)
{
    search(0, "00001", 0);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->Text1->setFocus();
    QTest::keyClicks(w->Text1, "x");
    QTest::keyClick(w->Text1, Qt::Key_F6);
    EXPECT_EQ(w->Text1->toPlainText(), "Atleta di esempio.");
    QTest::keyClick(w->Text1, Qt::Key_Up);
    EXPECT_TRUE(w->Text1->hasFocus());
    QTest::keyClick(w->Text1, Qt::Key_Escape);
    EXPECT_TRUE(w->medField[21]->hasFocus());
    QTest::keyClick(keys(w->medField[21]), Qt::Key_Return);
    EXPECT_TRUE(w->Text1->hasFocus());
    QTest::keyClick(w->Text1, Qt::Key_Return);
    EXPECT_FALSE(w->Text1->hasFocus());
    EXPECT_EQ(w->Text1->toPlainText(), "Atleta di esempio.");
}

// F6 puts back the code, the name and the address; every other field keeps its text and is marked
// changed all the same.
TEST_F(Athletes, F6PutsBackTheFirstThreeFieldsAndMarksTheOthers)
{
    search(0, "00001", 0);
    for (int field = 1; field < 22; ++field) {
        SCOPED_TRACE(field);
        kxTBox *f = w->medField[field];
        const QString shown = f->Value();
        // The flag is cleared first, so the check after F6 sees the flag F6 itself sets. Nothing
        // was typed, so the value matches what was shown either way.
        f->setDirty(false);
        w->activateWindow();
        f->setFocus();
        QTest::keyClick(keys(f), Qt::Key_F6);
        EXPECT_TRUE(f->Dirty());
        EXPECT_EQ(f->Value(), shown);
    }
}

TEST_F(Athletes, BirthDateMustBeADateOrEmpty)
{
    click(0);
    const QString code = w->medField[0]->Value();
    type(1, "Verdi Ugo");
    // A date typed only in part is no date: a day alone, or a year not typed to its four digits
    // (which would otherwise be stored as the year 2 or 202).
    for (const char *partial : {"12", "15/05/2", "15/05/202"}) {
        SCOPED_TRACE(partial);
        // One blank is the value of a cleared field, so each partial date is typed into an empty
        // field.
        w->medField[15]->setValue(" ");
        type(15, partial);
        ASSERT_EQ(w->medField[15]->Value(), partial);
        {
            RealMessageAnswers answers({"Ok"});
            click(4);
            ASSERT_EQ(answers.messages.size(), 1);
            EXPECT_TRUE(answers.messages[0].contains("non è una data valida")) << answers.messages[0].toStdString();
        }
        // The refused save keeps the New mode, the typed text and the focus on the date, and
        // stores no row.
        EXPECT_EQ(w->iModo(), MaintenanceWindow::New);
        EXPECT_EQ(w->medField[1]->Value().trimmed(), "Verdi Ugo");
        EXPECT_EQ(w->medField[15]->Value(), partial);
        EXPECT_TRUE(w->focusWidget() == w->medField[15] || w->medField[15]->isAncestorOf(w->focusWidget()));
        EXPECT_EQ(stored(QString("SELECT count(*) FROM Anagrafica WHERE CodiceSoggetto = '%1'").arg(code)), "0");
    }

    w->medField[15]->setValue(" ");
    RealMessageAnswers none;
    click(4);
    EXPECT_TRUE(none.messages.isEmpty()) << none.messages.join('\n').toStdString();
    EXPECT_EQ(w->iModo(), MaintenanceWindow::Shown);
    // A blank date is stored as NULL, which ifnull turns into 'nessuna'.
    EXPECT_EQ(stored(QString("SELECT ifnull(DataNascita, 'nessuna') FROM Anagrafica WHERE CodiceSoggetto = '%1'")
                         .arg(code)),
              "nessuna");
}

TEST_F(Athletes, DeleteTakesTheProgrammesAlongOrNothing)
{
    // Programmes 71 and 72 of athlete 00001, with rows in four linked tables. The left query
    // prints each count joined by "/", so "1/2/3/1/1/1" means nothing was removed.
    const char *programmes = R"(
        INSERT INTO TestataAllenamenti (NumeroAllenamento, CodiceSoggetto, IDAllenamento) VALUES (71, '00001', '01'), (72, '00001', '02');
        INSERT INTO DettaglioAllenamenti (NumeroAllenamento, FlagAllenamento) VALUES (71, '0'), (72, '0'), (72, '1');
        INSERT INTO UltimaSeduta VALUES (71, 3);
        INSERT INTO ElencoAllenamenti VALUES (72, 'N');
        INSERT INTO GraficoAllenamenti VALUES (71, 'N');
    )";
    const char *left = "SELECT (SELECT count(*) FROM Anagrafica WHERE CodiceSoggetto = '00001') || '/' || "
                       "(SELECT count(*) FROM TestataAllenamenti WHERE NumeroAllenamento IN (71, 72)) || '/' || "
                       "(SELECT count(*) FROM DettaglioAllenamenti WHERE NumeroAllenamento IN (71, 72)) || '/' || "
                       "(SELECT count(*) FROM UltimaSeduta WHERE NumeroAllenamento = 71) || '/' || "
                       "(SELECT count(*) FROM ElencoAllenamenti WHERE NumeroAllenamento = 72) || '/' || "
                       "(SELECT count(*) FROM GraficoAllenamenti WHERE NumeroAllenamento = 71)";
    // In the trigger case, the refused delete on ElencoAllenamenti leaves every count unchanged,
    // the athlete included. The second box carries the trigger's text.
    const struct { const char *what; const char *trigger; QStringList answers; const char *rows; int messages; int mode; } cases[] = {
        {"yes", "", {"Sì"}, "0/0/0/0/0/0", 1, MaintenanceWindow::Idle},
        {"no", "", {"No"}, "1/2/3/1/1/1", 1, MaintenanceWindow::Shown},
        {"a row the database refuses to give up",
         "CREATE TRIGGER refuse BEFORE DELETE ON ElencoAllenamenti BEGIN SELECT RAISE(ABORT, 'riga bloccata'); END;",
         {"Sì", "Ok"}, "1/2/3/1/1/1", 2, MaintenanceWindow::Shown},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState fresh;
        ASSERT_TRUE(fresh.db.exec(programmes));
        // The first two cases pass an empty trigger, whose exec must still succeed.
        ASSERT_TRUE(fresh.db.exec(c.trigger));
        open();
        search(0, "00001", 0);
        ASSERT_EQ(w->iModo(), MaintenanceWindow::Shown);
        RealMessageAnswers answers(c.answers);
        click(11);
        ASSERT_EQ(answers.messages.size(), c.messages) << answers.messages.join('\n').toStdString();
        EXPECT_EQ(answers.messages[0], "Confermi la cancellazione?");
        if (c.messages > 1) {
            EXPECT_TRUE(answers.messages[1].contains("riga bloccata"));
        }
        EXPECT_EQ(fresh.db.scalar(left), c.rows);
        EXPECT_EQ(w->iModo(), c.mode);
        if (c.mode == MaintenanceWindow::Shown) {
            EXPECT_EQ(w->medField[1]->Value(), "Rossi Marco");
        }
    }
}

TEST_F(Athletes, PrintPrintsTheCardOfTheShownAthlete)
{
    // The recorder is created before the print click so the card's text operations are captured.
    RecordingPrinter recording;
    search(0, "00002", 0);
    click(6);
    QStringList texts;
    for (const auto &op : recording.device().ops(RecordingBackend::Kind::Text))
        texts << op.text;
    EXPECT_TRUE(texts.contains("Bianchi Giulia"));
    // One printed line joins three values with " - ", using the comma as the decimal mark.
    EXPECT_TRUE(texts.contains("F - 58,00 - 1,66"));
    EXPECT_EQ(recording.device().documentsEnded(), 1);
    EXPECT_EQ(w->iModo(), MaintenanceWindow::Shown);
}

// A save the database refuses keeps what was typed; "Annulla" then shows what is stored, and the
// card printed afterwards is the stored one. Once the file may be written again, the same change saves.
TEST_F(Athletes, AfterAFailedSaveAnnullaShowsAndPrintsWhatIsStored)
{
    const QString address = stored("SELECT Indirizzo FROM Anagrafica WHERE CodiceSoggetto = '00002'");
    search(0, "00002", 0);
    ASSERT_EQ(w->iModo(), MaintenanceWindow::Shown);
    // query_only on the window's connection makes every write fail, so the save is refused.
    De01::instance().Cn01()->execute("PRAGMA query_only = ON");
    // The field is cleared first so the typed text replaces the address rather than adding to it.
    w->medField[2]->setValue(QString());
    type(2, "Via Nuova 1");
    ASSERT_EQ(w->iModo(), MaintenanceWindow::Modify);
    {
        RealMessageAnswers answers({"Ok"});
        click(4);
        ASSERT_EQ(answers.messages.size(), 1);
        EXPECT_TRUE(answers.messages[0].startsWith("Update : l'archivio è in sola lettura (")) << answers.messages[0].toStdString();
    }
    EXPECT_EQ(w->iModo(), MaintenanceWindow::Modify);
    EXPECT_EQ(w->medField[2]->Value(), "Via Nuova 1") << "the input is kept";

    // Button 2 reloads what is stored and returns the window to Shown.
    click(2);
    EXPECT_EQ(w->iModo(), MaintenanceWindow::Shown);
    EXPECT_EQ(w->medField[2]->Value(), address) << "what is stored, not the refused input";
    RecordingPrinter recording;
    click(6);
    QStringList texts;
    for (const auto &op : recording.device().ops(RecordingBackend::Kind::Text))
        texts << op.text;
    EXPECT_TRUE(texts.join('|').contains(address)) << texts.join('|').toStdString();
    EXPECT_FALSE(texts.join('|').contains("Via Nuova")) << texts.join('|').toStdString();

    // With writes allowed again, the shown record must be put back into Modify with button 1
    // before retyping.
    De01::instance().Cn01()->execute("PRAGMA query_only = OFF");
    click(1);
    w->medField[2]->setValue(QString());
    type(2, "Via Nuova 1");
    RealMessageAnswers none;
    click(4);
    EXPECT_TRUE(none.messages.isEmpty()) << none.messages.join('\n').toStdString();
    EXPECT_EQ(w->iModo(), MaintenanceWindow::Shown);
    EXPECT_EQ(stored("SELECT Indirizzo FROM Anagrafica WHERE CodiceSoggetto = '00002'"), "Via Nuova 1");
}

// "Annulla" after a failed save of a record deleted meanwhile clears the window.
TEST_F(Athletes, AfterAFailedSaveOfAGoneRecordAnnullaClears)
{
    search(0, "00002", 0);
    click(1);
    w->medField[2]->setValue(QString());
    type(2, "Via Nuova 1");
    De01::instance().Cn01()->execute("PRAGMA query_only = ON");
    {
        RealMessageAnswers answers({"Ok"});
        click(4);
        EXPECT_EQ(answers.messages.size(), 1);
    }
    De01::instance().Cn01()->execute("PRAGMA query_only = OFF");
    // Once the stored row is deleted, Annulla has nothing to reload, so the window goes idle and
    // the field shows one blank.
    ASSERT_TRUE(state.db.exec("DELETE FROM Anagrafica WHERE CodiceSoggetto = '00002'"));
    click(2);
    EXPECT_EQ(w->iModo(), MaintenanceWindow::Idle);
    EXPECT_EQ(w->medField[2]->Value(), " ");
}

TEST(AthletesReach, TheMainWindowOpensTheAthletesWindow)
{
    TempSettings settings;
    TempDatabase db{TempDatabase::WithSampleData};
    // The database path must be in the settings before StartUp, which returns an empty string when
    // it succeeds.
    TempSettings::setValue("dbPath", db.path());
    ASSERT_EQ(modStd::StartUp(), "");
    frmMain &main = *modStd::mainWindow();
    EXPECT_TRUE(main.action("Atleti")->isEnabled());
    QString title;
    bool modal = false;
    // The handler records the title and modality, then closes the window with button 12 so
    // OpenByKey can return.
    ModalAnswerer answer([&](QWidget *window) {
        title = window->windowTitle();
        modal = window->isModal();
        static_cast<frmAnagrafica *>(window)->bar->ssCmd[12]->click();
    }, "frmAnagrafica");
    main.OpenByKey("K11");
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(title, "Atleti");
    EXPECT_TRUE(modal);
    modStd::EndRun();
}
