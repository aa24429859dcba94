// The formulas window driven as a user does: which formula sets the check accepts, what a refusal
// leaves behind, the search that lists every set, a duplicate identifier; and the main window's
// command that opens it.
#include "ArchiveWindowFixture.h"
#include "Settle.h"
#include "ModalAnswerer.h"
#include "Screenshot.h"
#include "archives/ArchiveWindows.h"
#include "archives/frmFormule.h"
#include "calc/modKorlib.h"
#include "core/frmMain.h"

#include <QAction>
#include <functional>

namespace {

// Buttons over 0-12 and 14-17: "Stampa" never.
const QString kIdle = "10010000000010000";
// kNew and kEditing are the same string, so a set being typed and a stored set being changed
// enable the same buttons.
const QString kNew = "00101000000000000";
const QString kSaved = "11110000000110000";
// Differs from kSaved only in its last four characters, which a set reached by a search enables
// and a set just saved does not.
const QString kShown = "11110000000111111";
const QString kEditing = "00101000000000000";

// The message a refused set raises; this test compares it whole, while the cases in kCases compare
// messages by their start.
const QString kRefused = "Errore nelle formule !!";
// Joins every stored set into one line: each set's five columns joined by '=', and the sets
// separated by spaces, in the order the inner ORDER BY gives, as kStored below shows.
const char *kSets = "SELECT group_concat(Id || '=' || FQta || '=' || FInt || '=' || TotQta || '=' || TotInt, ' ') "
                    "FROM (SELECT * FROM Formule ORDER BY Id)";

// "Nuovo", the identifier and the four formulas typed in turn.
void newSet(frmFormule &w, const QString &id, const QStringList &formulas)
{
    // Button 0 is "Nuovo"; the identifier is typed first, then each Return moves on before the
    // next formula is typed.
    click(w, 0);
    type(w, id);
    for (const QString &f : formulas) {
        press(w, Qt::Key_Return);
        type(w, f);
    }
}

} // namespace

// A set is stored only when each formula computes at C 1, R 2, S 3, Q 5, T 6, I 7; the letters are
// replaced only where they stand alone.
TEST(FormuleWindow, TheCheckAcceptsWhatComputes)
{
    // A case is accepted only if all four formulas compute; "C/(R-2)" divides by zero because R is
    // 2 during the check, while "R*S" gives 2*3 = 6.
    const struct { const char *name; QStringList formulas; bool accepted; } cases[] = {
        {"a valid set", {"R*S", "C*R*S/100", "Q", "I/T^0.5"}, true},
        {"an empty formula", {"R*S", "", "Q", "I"}, false},
        {"lower-case letters", {"r*s", "C", "Q", "I"}, false},
        {"a function holding a letter", {"SQR(C)", "INT(I/2)", "Q", "I"}, true},
        {"a variable written out", {"GC(0)*R", "C", "Q", "I"}, true},
        {"a division by zero at the test values", {"R*S", "C/(R-2)", "Q", "I"}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ProgramState state;
        // The globals get values unlike the check's, so the checks below prove the check puts them
        // back after computing.
        modKorlib::GC = 80, modKorlib::GR = 10, modKorlib::GS = 4, modKorlib::GQ = 1.5, modKorlib::GT = 30,
        modKorlib::GI = 2.5;
        Answers answers;
        frmFormule w;
        showActive(w);
        newSet(w, "02", c.formulas);
        // A refusal shows one message box, so one "Ok" is queued before the save; an accepted set
        // asks nothing.
        if (!c.accepted)
            answers.buttons << "Ok";
        click(w, 4);
        settle();
        EXPECT_EQ(answers.messages, c.accepted ? QStringList() : QStringList{kRefused});
        // A refused set stays in mode 4, keeps every typed value and stores no row.
        EXPECT_EQ(w.iModo(), c.accepted ? 2 : 4);
        EXPECT_EQ(enabledButtons(w), c.accepted ? kSaved : kNew);
        EXPECT_EQ(fieldValues(w), QStringList{"02"} + c.formulas);
        EXPECT_EQ(state.db.scalar("SELECT COUNT(*) FROM Formule WHERE Id = '02'"), c.accepted ? "1" : "0");
        EXPECT_EQ(modKorlib::GC, 80);
        EXPECT_EQ(modKorlib::GR, 10);
        EXPECT_EQ(modKorlib::GS, 4);
        EXPECT_EQ(modKorlib::GQ, 1.5);
        EXPECT_EQ(modKorlib::GT, 30);
        EXPECT_EQ(modKorlib::GI, 2.5);
    }
}

namespace {

// One scripted sequence: act drives the window, and the other fields give what the window, its
// messages, its pick lists and the table show afterwards.
struct Case
{
    const char *name;
    std::function<void(frmFormule &, Answers &)> act;
    int mode;
    QString buttons;
    QStringList values;
    QStringList messages; // checked by their start
    QList<QStringList> lists;
    const char *expected; // the sets stored afterwards
    // No case in kCases sets it, so each case expects the window still open.
    bool closed = false;
};

// The sample set 01 plus set 03, which each run inserts before acting.
const char *kStored = "01=R*S=C*R*S/100=Q=I 03=C=R=S=Q";

const Case kCases[] = {
    {"open", [](frmFormule &, Answers &) {}, 1, kIdle, {"", "", "", "", ""}, {}, {}, kStored},
    {"a search from a formula with text in it lists every set", [](frmFormule &w, Answers &a) {
         // Text typed into a formula does not narrow the search: F4 still lists both sets, and
         // pick 1 shows 03.
         press(w, Qt::Key_Return);
         type(w, "zzz");
         a.picks << 1;
         press(w, Qt::Key_F4);
     }, 2, kShown, {"03", "C", "R", "S", "Q"}, {}, {{"01", "03"}}, kStored},
    {"a refused change keeps its mode and input", [](frmFormule &w, Answers &a) {
         // Pick 0 finds set 01; "R/0" divides by zero, so the save is refused and the edit stays
         // in mode 8.
         a.picks << 0;
         click(w, 3);
         press(w, Qt::Key_Return);
         type(w, "R/0");
         a.buttons << "Ok";
         click(w, 4);
     }, 8, kEditing, {"01", "R*S", "R/0", "Q", "I"}, {kRefused}, {{"01", "03"}}, kStored},
    {"F10 after a refusal keeps the window open", [](frmFormule &w, Answers &a) {
         a.picks << 0;
         click(w, 3);
         press(w, Qt::Key_Return);
         type(w, "x");
         // F10 asks whether to keep the changes; "Sì" tries to save, the refusal is answered "Ok",
         // and the window stays open.
         a.buttons << "Sì" << "Ok";
         press(w, Qt::Key_F10);
     }, 8, kEditing, {"01", "R*S", "x", "Q", "I"},
     {"Alcuni dati sono stati modificati!", kRefused}, {{"01", "03"}}, kStored},
    {"a stored identifier is refused by the database in Italian", [](frmFormule &w, Answers &a) {
         // 01 is already stored, so the insert fails and the database error reaches the user; only
         // the start of the message is compared.
         newSet(w, "01", {"R", "C", "Q", "I"});
         a.buttons << "Ok";
         click(w, 4);
     }, 4, kNew, {"01", "R", "C", "Q", "I"}, {"Insert : codice già presente in archivio ("}, {}, kStored},
    {"the identifier is cut at its two characters", [](frmFormule &w, Answers &) {
         // The field keeps two characters, so "045" is stored as "04" and no message is shown.
         newSet(w, "045", {"R", "C", "Q", "I"});
         click(w, 4);
     }, 2, kSaved, {"04", "R", "C", "Q", "I"}, {}, {}, "01=R*S=C*R*S/100=Q=I 03=C=R=S=Q 04=R=C=Q=I"},
    {"Elimina answered Sì deletes the set", [](frmFormule &w, Answers &a) {
         a.picks << 1;
         // Pick 1 shows set 03; button 11 asks before deleting, and after "Sì" the fields are
         // empty, the mode is 1 and only 01 is left.
         click(w, 3);
         a.buttons << "Sì";
         click(w, 11);
     }, 1, "10010000000011111", {"", "", "", "", ""}, {"Confermi la cancellazione?"}, {{"01", "03"}},
     "01=R*S=C*R*S/100=Q=I"},
};

} // namespace

TEST(FormuleWindow, ActionSequences)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        // A fresh state for each case, so one case's changes to Formule do not reach the next.
        ProgramState state;
        ASSERT_TRUE(state.db.exec("INSERT INTO Formule VALUES ('03', 'C', 'R', 'S', 'Q')"));
        Answers answers;
        frmFormule w;
        showActive(w);
        c.act(w, answers);
        settle();
        EXPECT_EQ(w.iModo(), c.mode);
        EXPECT_EQ(enabledButtons(w), c.buttons);
        EXPECT_EQ(w.isVisible(), !c.closed);
        // Joined and turned into std::string so that a failure prints both lists readably.
        EXPECT_EQ(fieldValues(w).join('|').toStdString(), c.values.join('|').toStdString());
        // Asserted so the loop below never indexes past the messages recorded.
        ASSERT_EQ(answers.messages.size(), c.messages.size()) << answers.messages.join('|').toStdString();
        for (int i = 0; i < c.messages.size(); ++i)
            EXPECT_TRUE(answers.messages[i].startsWith(c.messages[i])) << answers.messages[i].toStdString();
        EXPECT_EQ(answers.lists, c.lists);
        EXPECT_EQ(state.db.scalar(kSets).toStdString(), c.expected);
        if (QString(c.name).startsWith("a search"))
            saveScreenshot(&w, "frmFormule");
    }
}

TEST(FormuleWindow, ReachedFromTheMainWindow)
{
    ProgramState state;
    // Registers the windows so that OpenByKey can open the formulas window.
    modStd::registerArchiveWindows();
    frmMain main;
    EXPECT_TRUE(main.action("Formula")->isEnabled());
    bool opened = false;
    // Runs when a modal frmFormule appears; it records what opened and clicks button 12 to leave,
    // which lets OpenByKey return.
    ModalAnswerer leave([&](QWidget *w) {
        opened = w->isModal() && w->windowTitle() == "Formule";
        static_cast<frmFormule *>(w)->bar->ssCmd[12]->click();
    }, "frmFormule");
    main.OpenByKey("K28");
    EXPECT_TRUE(leave.answered());
    EXPECT_TRUE(opened);
    // Undoes the registration so later tests start without it.
    frmMain::unregisterWindow("K28");
}
