// The equipment window driven as a user does, one sequence of actions per row: what the window
// shows afterwards (mode, buttons, key, focus, values, messages) and what the table holds.
#include "ArchiveWindowFixture.h"
#include "Settle.h"
#include "ModalAnswerer.h"
#include "Screenshot.h"
#include "UnwritableFolder.h"
#include "archives/ArchiveWindows.h"
#include "archives/frmAttrezzi.h"
#include "core/frmMain.h"

#include <QAction>
#include <functional>

namespace {

// The date a save writes as DataMod, in ISO form; an expected answer ending in the user name
// "Prova" gets it appended before the check.
const QString kToday = QDate::currentDate().toString(Qt::ISODate);

// Buttons over 0-12 and 14-17.
const QString kIdle = "00010000000010000";
// Each string has 13 characters for buttons 0-12, then 4 for 14-17. This one is kIdle with 14-17
// enabled as well, as the window leaves them after "Annulla" once a search has listed rows.
const QString kIdleWithList = "00010000000011111";
const QString kShown = "01110000000011111";
// The first row shown disables 14 and 15, while kShownLast disables 16 and 17.
const QString kShownFirst = "01110000000010011";
const QString kShownLast = "01110000000011100";
// Only 2 ("Annulla") and 4 ("Salva") are enabled while a record is being changed.
const QString kEditing = "00101000000000000";

// The pick is queued before "Ricerca" because the lookup view is answered as soon as it opens.
// With the key field blank, the search lists every row.
void searchAll(frmAttrezzi &w, Answers &a, int pick)
{
    a.picks << pick;
    click(w, 3);
}

// One action sequence and what must follow it. A mode of 1 is idle, 2 a record shown and 8 a
// record being changed.
struct Case
{
    const char *name;
    std::function<void(frmAttrezzi &, Answers &)> act;
    int mode;
    QString buttons;
    int focus;
    QStringList values;
    QStringList messages;
    // Only as many rows of each list as given here are compared, through mid() in the test.
    QList<QStringList> lists; // first column of the views shown (only the first rows checked)
    const char *sql = nullptr;  // a check on the table afterwards, with its expected answer
    const char *expected = nullptr;
    // A closed window is checked for being hidden, and its focus is not checked.
    bool closed = false;
};

// Typing replaces the description, which the field selects when it takes the focus.
void typeChange(frmAttrezzi &w, Answers &a)
{
    // Row 0 is picked; the description field then has the focus with its text selected, so "X"
    // replaces "Bilanciere".
    searchAll(w, a, 0);
    type(w, "X");
}

// Points at the running case's ProgramState, set at the start of each iteration and valid only
// during it.
ProgramState *g_state = nullptr;

// Another program holds the write lock: reads work, writes fail at once.
void lockDatabase()
{
    // With no busy timeout, the window's write fails at once instead of waiting for the lock to
    // go.
    De01::instance().Cn01()->setBusyTimeout(0);
    // The test's connection takes the write lock; each case that calls this ends with ROLLBACK to
    // release it.
    ASSERT_TRUE(g_state->db.exec("BEGIN IMMEDIATE"));
}

const QString kAsk = "Alcuni dati sono stati modificati! Vuoi confermare le modifiche effettuate?";

const Case kCases[] = {
    {"open", [](frmAttrezzi &, Answers &) {}, 1, kIdle, 0, {" ", " ", " "}, {}, {}},
    {"search with an empty key lists every row by number", [](frmAttrezzi &w, Answers &a) { searchAll(w, a, 0); },
     2, kShown, 1, {"1", "Bilanciere", "BIL"}, {}, {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "20", "21"}}},
    {"the key 1 finds only row 1", [](frmAttrezzi &w, Answers &a) {
         // Backspace removes the blank that the empty key holds before the code is typed.
         press(w, Qt::Key_Backspace);
         type(w, "1");
         a.picks << 0;
         press(w, Qt::Key_F4);
     }, 2, kShown, 1, {"1", "Bilanciere", "BIL"}, {}, {{"1"}}},
    {"search by description orders by description", [](frmAttrezzi &w, Answers &a) {
         // Return moves from the code to the description field, so the pattern is searched by
         // description.
         press(w, Qt::Key_Return);
         press(w, Qt::Key_Backspace);
         type(w, "C%");
         // Row 2 of the list 4, 9, 7 (ordered by description) is code 7, "Cyclette".
         a.picks << 2;
         click(w, 3);
     }, 2, kShown, 1, {"7", "Cyclette", "CYC"}, {}, {{"4", "9", "7"}}},
    {"Ricerca from the mnemonic does nothing", [](frmAttrezzi &w, Answers &a) {
         // Two Returns take the focus past the description to the third field.
         press(w, Qt::Key_Return);
         press(w, Qt::Key_Return);
         click(w, 3);
     }, 1, kIdle, -1, {" ", " ", " "}, {}, {}},
    {"Precedente on the first row stays there", [](frmAttrezzi &w, Answers &a) {
         searchAll(w, a, 0);
         click(w, 15);
     }, 2, kShownFirst, 1, {"1", "Bilanciere", "BIL"}, {}, {{"1"}}},
    {"Seguente on the last row stays there", [](frmAttrezzi &w, Answers &a) {
         searchAll(w, a, 0);
         // Button 17 goes to the last row, 54; 16 then finds no next row and stays there.
         click(w, 17);
         click(w, 16);
     }, 2, kShownLast, 1, {"54", "Ritmo 5'00\" al km", "5.00"}, {}, {{"1"}}},
    {"Modifica", [](frmAttrezzi &w, Answers &a) {
         searchAll(w, a, 1);
         click(w, 1);
     }, 8, kEditing, 1, {"2", "Manubri", "MAN"}, {}, {{"1"}}},
    {"a typed change", typeChange, 8, kEditing, 1, {"1", "X", "BIL"}, {}, {{"1"}}},
    {"Annulla after a typed change clears the window", [](frmAttrezzi &w, Answers &a) {
         typeChange(w, a);
         click(w, 2);
     }, 1, kIdleWithList, 0, {" ", " ", " "}, {}, {{"1"}}},
    {"F10 Sì saves and closes", [](frmAttrezzi &w, Answers &a) {
         typeChange(w, a);
         // "Sì" saves before closing. The row then holds "X" plus the user and today's date, while
         // the hidden window stays in mode 2.
         a.buttons << "Sì";
         press(w, Qt::Key_F10);
     }, 2, kShown, -1, {"1", "X", "BIL"}, {kAsk}, {{"1"}},
     "SELECT AtDescrizione || UserName || DataMod FROM TabAttrezzi WHERE AtNum = '1'", "XProva", true},
    {"F10 No closes without saving", [](frmAttrezzi &w, Answers &a) {
         typeChange(w, a);
         // "No" closes with the record still in mode 8, and the table keeps "Bilanciere".
         a.buttons << "No";
         press(w, Qt::Key_F10);
     }, 8, kEditing, -1, {"1", "X", "BIL"}, {kAsk}, {{"1"}},
     "SELECT AtDescrizione FROM TabAttrezzi WHERE AtNum = '1'", "Bilanciere", true},
    {"F6 after Annulla puts back the last record's value", [](frmAttrezzi &w, Answers &a) {
         typeChange(w, a);
         click(w, 2);
         // After "Annulla" the key field has the focus; Return moves to the description, where F6
         // brings back the last record's "Bilanciere".
         press(w, Qt::Key_Return);
         press(w, Qt::Key_F6);
     }, 1, kIdleWithList, 1, {" ", "Bilanciere", " "}, {}, {{"1"}}},
    {"Salva unchanged writes the user and today's date", [](frmAttrezzi &w, Answers &a) {
         searchAll(w, a, 0);
         click(w, 1);
         // No field changed, yet "Salva" still rewrites the user and the date.
         click(w, 4);
     }, 2, kShown, 1, {"1", "Bilanciere", "BIL"}, {}, {{"1"}},
     "SELECT UserName || DataMod FROM TabAttrezzi WHERE AtNum = '1'", "Prova"},
    {"a failed save keeps the input and the mode", [](frmAttrezzi &w, Answers &a) {
         typeChange(w, a);
         lockDatabase();
         a.buttons << "Ok";
         click(w, 4);
         // Released only after the failed save has been answered with "Ok".
         g_state->db.exec("ROLLBACK");
     }, 8, kEditing, -1, {"1", "X", "BIL"}, {"Update"}, {{"1"}},
     "SELECT AtDescrizione FROM TabAttrezzi WHERE AtNum = '1'", "Bilanciere"},
    {"a save after a failed one succeeds", [](frmAttrezzi &w, Answers &a) {
         typeChange(w, a);
         lockDatabase();
         a.buttons << "Ok";
         click(w, 4);
         g_state->db.exec("ROLLBACK");
         // The second "Salva" runs with the lock gone and stores "X", returning the window to mode
         // 2.
         click(w, 4);
     }, 2, kShown, 1, {"1", "X", "BIL"}, {"Update"}, {{"1"}},
     "SELECT AtDescrizione FROM TabAttrezzi WHERE AtNum = '1'", "X"},
    {"a failing search leaves the window as it was", [](frmAttrezzi &w, Answers &a) {
         searchAll(w, a, 0);
         // With the table renamed, F4's query fails. Its message is expected with an empty start,
         // so any text passes, and the name is restored after.
         ASSERT_TRUE(g_state->db.exec("ALTER TABLE TabAttrezzi RENAME TO Altro"));
         a.buttons << "Ok";
         press(w, Qt::Key_F4);
         g_state->db.exec("ALTER TABLE Altro RENAME TO TabAttrezzi");
     }, 2, kShown, 1, {"1", "Bilanciere", "BIL"}, {""}, {{"1"}}},
    {"F10 whose save fails does not close", [](frmAttrezzi &w, Answers &a) {
         typeChange(w, a);
         lockDatabase();
         // "Sì" answers the question; "Ok" answers the failed save's message, after which the
         // window stays open and changing.
         a.buttons << "Sì" << "Ok";
         press(w, Qt::Key_F10);
         g_state->db.exec("ROLLBACK");
     }, 8, kEditing, 1, {"1", "X", "BIL"}, {kAsk, "Update"}, {{"1"}},
     "SELECT AtDescrizione FROM TabAttrezzi WHERE AtNum = '1'", "Bilanciere"},
};

} // namespace

TEST(AttrezziWindow, ActionSequences)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own program state, so a change saved by one case never reaches the
        // next.
        ProgramState state;
        g_state = &state;
        modStd::iPosizione = 3; // a list left by an earlier window
        // Declared before the window, so it is destroyed after it; its destructor fails the case
        // if a queued pick was left unused.
        Answers answers;
        frmAttrezzi w;
        showActive(w);
        c.act(w, answers);
        settle();
        expectWindow(w, c.mode, c.buttons, c.focus, c.values, c.closed);
        // Messages from the database are checked by their start (the operation's name).
        ASSERT_EQ(answers.messages.size(), c.messages.size()) << answers.messages.join('|').toStdString();
        for (int i = 0; i < c.messages.size(); ++i)
            EXPECT_TRUE(answers.messages[i].startsWith(c.messages[i])) << answers.messages[i].toStdString();
        ASSERT_EQ(answers.lists.size(), c.lists.size());
        for (int i = 0; i < c.lists.size(); ++i)
            EXPECT_EQ(answers.lists[i].mid(0, c.lists[i].size()), c.lists[i]);
        if (c.sql) {
            QString expected = c.expected;
            if (expected.endsWith("Prova"))
                expected += kToday;
            EXPECT_EQ(state.db.scalar(c.sql), expected);
        }
        if (QString(c.name) == "a typed change")
            saveScreenshot(&w, "frmAttrezzi");
    }
}

// The window is reached through the main window's registered key. The answerer handles it once
// shown, records whether it is modal and leaves it with button 12.
TEST(AttrezziWindow, ReachedFromTheMainWindowAsAModalWindow)
{
    ProgramState state;
    modStd::registerArchiveWindows();
    frmMain main;
    EXPECT_TRUE(main.action("Attrezzi")->isEnabled());
    bool modal = false;
    ModalAnswerer leave([&](QWidget *w) {
        modal = w->isModal();
        static_cast<frmAttrezzi *>(w)->bar->ssCmd[12]->click();
    }, "frmAttrezzi");
    main.OpenByKey("K21");
    EXPECT_TRUE(leave.answered());
    EXPECT_TRUE(modal);
    // Removes the registration that registerArchiveWindows made for this test.
    frmMain::unregisterWindow("K21");
}

// Patterns are bound, never pasted into the statement: each finds what LIKE finds, and the table
// stays whole.
TEST(AttrezziWindow, SearchPatternsAreBound)
{
    // Here found means the codes in the first lookup view; value(0) gives an empty list when no
    // view opened.
    struct Case { const char *pattern; QStringList found; };
    const Case cases[] = {{"'", {}},
                          {"_anubri", {"2"}},
                          {"Piano inclinato 0%", {"22"}},
                          {"%ette", {"7"}},
                          {"' OR '1'='1", {}},
                          {"x'; DROP TABLE TabAttrezzi;--", {}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pattern);
        ProgramState state;
        Answers answers;
        frmAttrezzi w;
        showActive(w);
        // Return moves to the description field; no pick is queued, so any view is closed unpicked
        // and the window stays idle.
        press(w, Qt::Key_Return);
        type(w, c.pattern);
        press(w, Qt::Key_F4);
        settle();
        EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join('|').toStdString();
        EXPECT_EQ(answers.lists.value(0), c.found);
        EXPECT_EQ(w.iModo(), 1);
        // A count still at 36 shows that no pasted statement changed the table.
        EXPECT_EQ(state.db.scalar("SELECT COUNT(*) FROM TabAttrezzi"), "36");
    }
}

// A data folder in which the engine cannot create the journal a save writes first: "Salva" tells
// why in Italian, the window keeps what was typed, the row keeps what it held, and once the folder
// can be written again the same "Salva" stores it.
TEST(AttrezziWindow, ASaveInAFolderThatCannotBeWrittenIsToldInItalian)
{
    ProgramState state;
    MessageAnswers boxes({"Ok"});
    PickAnswers picks({0});
    frmAttrezzi w;
    showActive(w);
    click(w, 3);
    type(w, "X");
    {
        // The folder is unwritable only inside this block; where it cannot be made so, the test is
        // skipped.
        UnwritableFolder locked(state.db.folder());
        if (!locked.unavailable().isEmpty())
            GTEST_SKIP() << locked.unavailable().toStdString();
        click(w, 4);
    }
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages.first().toStdString(),
              "Update : impossibile aprire o creare i file dell'archivio: la cartella dei dati non è scrivibile "
              "o non è raggiungibile (unable to open database file)");
    EXPECT_EQ(boxes.titles.first(), modStd::sTitolo);
    expectWindow(w, 8, kEditing, -1, {"1", "X", "BIL"}, false);
    EXPECT_EQ(state.db.scalar("SELECT AtDescrizione FROM TabAttrezzi WHERE AtNum = '1'"), "Bilanciere");

    // The folder is writable again; the same "Salva" succeeds and adds no message.
    click(w, 4);
    EXPECT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(w.iModo(), 2);
    EXPECT_EQ(state.db.scalar("SELECT AtDescrizione FROM TabAttrezzi WHERE AtNum = '1'"), "X");
}
