// The typologies and qualifications window driven as a user does, one sequence of actions per row
// and per list: the code proposed, what may be created and deleted, the searches kept inside the
// list; then the two commands of the main window that open it.
#include "ArchiveWindowFixture.h"
#include "Settle.h"
#include "ModalAnswerer.h"
#include "Screenshot.h"
#include "archives/ArchiveWindows.h"
#include "archives/frmTabelle.h"
#include "core/frmMain.h"
#include "forms/GridLayout.h"

#include <QAction>
#include <QClipboard>
#include <functional>

namespace {

// Buttons over 0-12 and 14-17.
const QString kTypIdle = "10010000000010000";
// The same pattern as kEditing: only Annulla and Salva are on.
const QString kNew = "00101000000000000";
const QString kTypSaved = "11110000000110000";   // a new typology, deletable at once
const QString kTypShown = "11110000000011111";   // from a search, not deletable
const QString kTypDeletable = "11110000000111111";
// Unlike kTypIdle, button 0 is off: qualifications cannot be created.
const QString kQualIdle = "00010000000010000";
// Buttons 0 and 11 stay off even with a record shown, so there is no Nuovo and no Elimina.
const QString kQualShown = "01110000000011111";
const QString kEditing = "00101000000000000";

// Set per case so that lambdas can change the database mid-sequence.
ProgramState *g_state = nullptr;

// The pattern is typed into field index field, the search runs, and the list answer takes row
// pick.
void search(frmTabelle &w, Answers &a, int field, const QString &pattern, int pick)
{
    searchFrom(w, a, field, pattern, pick);
}

// One row: list is the IDTabella the window opens on, then the actions and what must follow.
struct Case
{
    const char *name;
    const char *list;
    const char *setup; // SQL run before the window opens
    std::function<void(frmTabelle &, Answers &)> act;
    int mode;
    QString buttons;
    QStringList values;
    bool keyEnabled;
    QStringList messages;
    QList<QStringList> lists; // first column of each list shown
    const char *sql = nullptr; // the table afterwards
    const char *expected = nullptr;
};

// Lists every typology as code=description=number in code order; Numero reads back as a real, e.g.
// 1.0.
const char *kTypologies = "SELECT group_concat(Codice || '=' || Descrizione || '=' || Numero, ' ') FROM "
                          "(SELECT * FROM TabVarie WHERE IDTabella = '001' ORDER BY Codice)";
// Codes of mixed length, all numbered 16, so that ordering and the next code go by value and not
// by text.
const char *kMore = "INSERT INTO TabVarie VALUES ('001', '00012', 'Dodici', 16), ('001', '1', 'Uno', 16), "
                    "('001', '10', 'Dieci', 16), ('001', '100', 'Cento', 16), ('001', '11', 'Undici', 16)";

const Case kCases[] = {
    {"Nuovo proposes the next code and stores the typology with 16", "001", kMore,
     [](frmTabelle &w, Answers &) {
         // Nuovo focuses the description. The largest code value among 1, 10, 11, 100, 00012 and
         // 00001-00005 is 100, so 00101 is proposed. Number 16 is stored as 16.0.
         click(w, 0);
         EXPECT_EQ(focusedField(w), 1);
         type(w, "Potenza");
         click(w, 4);
     }, 2, kTypSaved, {"00101", "Potenza", "16"}, false, {}, {},
     "SELECT Descrizione || '=' || Numero FROM TabVarie WHERE IDTabella = '001' AND Codice = '00101'", "Potenza=16.0"},
    {"after 00012 comes 00013", "001", "INSERT INTO TabVarie VALUES ('001', '00012', 'Dodici', 16)",
     [](frmTabelle &w, Answers &) { click(w, 0); }, 4, kNew, {"00013", " ", "0"}, false, {}, {}},
    {"an empty list starts at 00001", "001", "DELETE FROM TabVarie WHERE IDTabella = '001'",
     [](frmTabelle &w, Answers &) { click(w, 0); }, 4, kNew, {"00001", " ", "0"}, false, {}, {}},
    {"a code that cannot be generated is refused at the save", "001", "",
     [](frmTabelle &w, Answers &a) {
         // With the table renamed, code generation fails with a GetNewCode message and leaves the
         // code empty. The table is restored before the save is refused for the missing code.
         ASSERT_TRUE(g_state->db.exec("ALTER TABLE TabVarie RENAME TO Altro"));
         a.buttons << "Ok";
         click(w, 0);
         ASSERT_TRUE(g_state->db.exec("ALTER TABLE Altro RENAME TO TabVarie"));
         type(w, "Senza codice");
         a.buttons << "Ok";
         click(w, 4);
     }, 4, kNew, {"", "Senza codice", "0"}, false, {"GetNewCode : ", "Il codice è obbligatorio!"}, {},
     "SELECT COUNT(*) FROM TabVarie WHERE IDTabella = '001'", "5"},
    {"an entry numbered 5 cannot be deleted", "001", "",
     [](frmTabelle &w, Answers &a) { search(w, a, 0, "00005", 0); }, 2, kTypShown,
     {"00005", "Recupero attivo", "5"}, false, {}, {{"00005"}}},
    {"an entry numbered 16 is deleted on Sì", "001", "UPDATE TabVarie SET Numero = 16 WHERE Codice = '00005'",
     [](frmTabelle &w, Answers &a) {
         // Once its number is 16, the same entry can be deleted. Only the list 001 row goes, so
         // code 00005 survives in list 003.
         search(w, a, 0, "00005", 0);
         EXPECT_EQ(enabledButtons(w), kTypDeletable);
         a.buttons << "Sì";
         click(w, 11);
     }, 1, "10010000000011111", {" ", " ", "0"}, true, {"Confermi la cancellazione?"}, {{"00005"}},
     "SELECT group_concat(IDTabella) FROM TabVarie WHERE Codice = '00005'", "003"},
    {"a typology a template uses is not deleted", "001",
     "UPDATE TabVarie SET Numero = 16 WHERE Codice = '00005';"
     "INSERT INTO Specialita VALUES ('00005', '00009', 'Prova', '', 'Lumaro', '2026-01-01')",
     [](frmTabelle &w, Answers &a) {
         // A template under typology 00005 blocks the delete, and the message counts it in the
         // singular.
         search(w, a, 0, "00005", 0);
         a.buttons << "Ok";
         click(w, 11);
     }, 2, kTypDeletable, {"00005", "Recupero attivo", "16"}, false,
     {"Il record non può essere cancellato perché è in uso: 1 modello di specialità."}, {{"00005"}},
     "SELECT group_concat(IDTabella) FROM TabVarie WHERE Codice = '00005' ORDER BY IDTabella", "001,003"},
    {"a typology programmes' workouts use is not deleted", "001",
     "UPDATE TabVarie SET Numero = 16 WHERE Codice = '00005';"
     "INSERT INTO DettaglioAllenamenti (NumeroAllenamento, FlagAllenamento, Tipologia) VALUES (90, '0', '00005'),"
     " (90, '1', '00005')",
     [](frmTabelle &w, Answers &a) {
         // Two sessions of one workout count as two.
         search(w, a, 0, "00005", 0);
         a.buttons << "Ok";
         click(w, 11);
     }, 2, kTypDeletable, {"00005", "Recupero attivo", "16"}, false,
     {"Il record non può essere cancellato perché è in uso: 2 sedute dei programmi."}, {{"00005"}},
     "SELECT group_concat(IDTabella) FROM TabVarie WHERE Codice = '00005' ORDER BY IDTabella", "001,003"},
    {"a typology used both ways names both", "001",
     "UPDATE TabVarie SET Numero = 16 WHERE Codice = '00005';"
     "INSERT INTO Specialita VALUES ('00005', '00009', 'Prova', '', 'Lumaro', '2026-01-01'),"
     " ('00005', '00010', 'Altra', '', 'Lumaro', '2026-01-01');"
     "INSERT INTO DettaglioAllenamenti (NumeroAllenamento, FlagAllenamento, Tipologia) VALUES (90, '0', '00005')",
     [](frmTabelle &w, Answers &a) {
         // Both uses are named, each with its own singular or plural, and neither template is
         // touched.
         search(w, a, 0, "00005", 0);
         a.buttons << "Ok";
         click(w, 11);
     }, 2, kTypDeletable, {"00005", "Recupero attivo", "16"}, false,
     {"Il record non può essere cancellato perché è in uso: 2 modelli di specialità, 1 seduta di un programma."},
     {{"00005"}}, "SELECT count(*) FROM Specialita WHERE CodTipologia = '00005'", "2"},
    {"Elimina answered No keeps the entry", "001", "UPDATE TabVarie SET Numero = 16 WHERE Codice = '00005'",
     [](frmTabelle &w, Answers &a) {
         search(w, a, 0, "00005", 0);
         a.buttons << "No";
         click(w, 11);
     }, 2, kTypDeletable, {"00005", "Recupero attivo", "16"}, false, {"Confermi la cancellazione?"}, {{"00005"}},
     "SELECT group_concat(IDTabella) FROM TabVarie WHERE Codice = '00005' ORDER BY IDTabella", "001,003"},
    {"a search lists its own list only", "001", "",
     [](frmTabelle &w, Answers &a) { search(w, a, 0, "", -1); }, 1, kTypIdle, {"", " ", "0"}, true, {},
     {{"00001", "00002", "00003", "00004", "00005"}}},
    {"1% lists by prefix in numeric order", "001", kMore,
     [](frmTabelle &w, Answers &a) { search(w, a, 0, "1%", 3); }, 2, kTypDeletable, {"100", "Cento", "16"}, false, {},
     {{"1", "10", "11", "100"}}},
    {"an empty description lists the list by description", "001", "",
     [](frmTabelle &w, Answers &a) { search(w, a, 1, "", 0); }, 2, kTypShown, {"00001", "Forza", "1"}, false, {},
     {{"00001", "00002", "00005", "00003", "00004"}}},
    {"a typed apostrophe is searched as typed", "001", "",
     [](frmTabelle &w, Answers &a) { search(w, a, 1, "x' OR '1'='1", kNoList); }, 1, kTypIdle,
     {" ", "x` OR `1`=`1", "0"}, true, {}, {}, kTypologies,
     "00001=Forza=1.0 00002=Ipertrofia=2.0 00003=Resistenza=3.0 00004=Velocità=4.0 00005=Recupero attivo=5.0"},
    {"a pasted apostrophe is bound", "001", "",
     [](frmTabelle &w, Answers &a) {
         // Return moves on to the description. A pasted text keeps its apostrophes and its %, and
         // the search with F4 lists nothing and changes none of the 29 rows.
         press(w, Qt::Key_Return);
         QApplication::clipboard()->setText("%' OR '1'='1");
         reactivate(w);
         QTest::keyClick(w.focusWidget(), Qt::Key_V, Qt::ControlModifier);
         press(w, Qt::Key_F4);
     }, 1, kTypIdle, {" ", "%' OR '1'='1", "0"}, true, {}, {}, "SELECT COUNT(*) FROM TabVarie", "29"},
    {"qualifications: no Nuovo, no Elimina", "002", "",
     [](frmTabelle &w, Answers &a) { search(w, a, 0, "", 3); }, 2, kQualShown, {"00004", "Agonista élite", "12000"},
     false, {}, {{"00001", "00002", "00003", "00004"}}},
    {"qualifications: the limit load is changed and F6 puts it back", "002", "",
     [](frmTabelle &w, Answers &a) {
         // Return reaches the limit load, which shows the digits with a group dot. F6 restores the
         // stored 5000 but leaves the window in mode 8.
         search(w, a, 0, "00001", 0);
         press(w, Qt::Key_Return);
         type(w, "6500");
         EXPECT_EQ(w.medField[2]->Text(), "6.500");
         press(w, Qt::Key_F6);
     }, 8, kEditing, {"00001", "Principiante", "5000"}, false, {}, {{"00001"}}},
    {"qualifications: F6 puts the limit load back selected, and what is typed replaces it", "002",
     "UPDATE TabVarie SET Numero = 9000 WHERE IDTabella = '002' AND Codice = '00001'",
     [](frmTabelle &w, Answers &a) {
         // F6 restores 9000, shown as 9.000 and selected, so the typed 5 replaces it whole and 5.0
         // is stored.
         search(w, a, 0, "00001", 0);
         press(w, Qt::Key_Return);
         type(w, "7");
         press(w, Qt::Key_F6);
         EXPECT_EQ(w.medField[2]->Text(), "9.000");
         type(w, "5");
         click(w, 4);
     }, 2, kQualShown, {"00001", "Principiante", "5"}, false, {}, {{"00001"}},
     "SELECT Numero FROM TabVarie WHERE IDTabella = '002' AND Codice = '00001'", "5.0"},
    {"qualifications: the limit load is stored", "002", "",
     [](frmTabelle &w, Answers &a) {
         // The stored number is the plain value, without the group dot shown while typing.
         search(w, a, 0, "00001", 0);
         press(w, Qt::Key_Return);
         type(w, "6500");
         click(w, 4);
     }, 2, kQualShown, {"00001", "Principiante", "6500"}, false, {}, {{"00001"}},
     "SELECT Numero FROM TabVarie WHERE IDTabella = '002' AND Codice = '00001'", "6500.0"},
    {"qualifications: a code typed and left does nothing", "002", "",
     [](frmTabelle &w, Answers &) {
         // A code that matches nothing leaves the window idle, with the typed code still in its
         // field.
         type(w, "00009");
         press(w, Qt::Key_Return);
     }, 1, kQualIdle, {"00009", " ", "0"}, true, {}, {}},
};

} // namespace

TEST(TabelleWindow, ActionSequences)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        ProgramState state;
        g_state = &state;
        // An empty setup string is skipped by testing its first character.
        if (*c.setup)
            ASSERT_TRUE(state.db.exec(c.setup));
        // The list must be chosen before the window is built, since the window reads it when
        // built.
        modStd::sIDTabella = c.list;
        Answers answers;
        frmTabelle w;
        showActive(w);
        c.act(w, answers);
        settle();
        EXPECT_EQ(w.iModo(), c.mode);
        EXPECT_EQ(enabledButtons(w), c.buttons);
        // Joined into strings so that a failure prints all three values together.
        EXPECT_EQ(fieldValues(w).join('|').toStdString(), c.values.join('|').toStdString());
        EXPECT_EQ(w.medField[0]->isEnabled(), c.keyEnabled);
        ASSERT_EQ(answers.messages.size(), c.messages.size()) << answers.messages.join('|').toStdString();
        for (int i = 0; i < c.messages.size(); ++i)
            EXPECT_TRUE(answers.messages[i].startsWith(c.messages[i])) << answers.messages[i].toStdString();
        // Here lists are compared whole, not by their leading entries.
        EXPECT_EQ(answers.lists, c.lists);
        if (c.sql) {
            EXPECT_EQ(state.db.scalar(c.sql).toStdString(), c.expected);
        }
    }
}

// Typologies hide their number; qualifications show it as the limit load in a taller window. Each
// list's view loads its own layout file.
TEST(TabelleWindow, EachListHasItsShapeAndLayout)
{
    // Heights are in units of 15 per pixel: 1560 gives 104 and 1875 gives 125.
    const struct { const char *list, *layout, *label; int height; bool number; } lists[] = {
        {"001", "viewTipologie.grd", "Numero ", 1560, false},
        {"002", "viewQualifiche.grd", "Carico Limite ", 1875, true},
    };
    for (const auto &l : lists) {
        SCOPED_TRACE(l.list);
        ProgramState state;
        // Descriptions first: the pick still takes the code.
        ASSERT_TRUE(forms::writeGridLayout(modStd::sLyoPath + l.layout,
                                           {{"Descrizione", "Descrizione", 3000}, {"Codice", "Codice", 900}}));
        modStd::sIDTabella = l.list;
        Answers answers;
        frmTabelle w;
        showActive(w);
        EXPECT_EQ(w.windowTitle(), "Tabelle");
        EXPECT_EQ(w.height(), l.height / 15);
        EXPECT_EQ(w.medField[2]->isVisible(), l.number);
        EXPECT_EQ(w.labels[2]->isVisible(), l.number);
        EXPECT_EQ(w.labels[2]->text(), l.label);
        search(w, answers, 0, "00002", 0);
        settle();
        ASSERT_EQ(answers.lists.size(), 1);
        // The first column is now the description, yet the pick still fills the code field with
        // 00002.
        EXPECT_NE(answers.lists[0].value(0), "00002");
        EXPECT_EQ(w.medField[0]->Value(), "00002");
        if (QString(l.list) == "002")
            saveScreenshot(&w, "frmTabelle-002");
    }
}

TEST(TabelleWindow, ReachedFromTheMainWindowForEachList)
{
    ProgramState state;
    modStd::registerArchiveWindows();
    frmMain main;
    for (const char *key : {"K24", "K25"}) {
        SCOPED_TRACE(key);
        // K24 opens typologies and K25 qualifications; both commands open the same window class.
        EXPECT_TRUE(main.action(QString(key) == "K24" ? "Tipologie" : "Qualifiche")->isEnabled());
        QString opened;
        ModalAnswerer leave([&](QWidget *w) {
            auto *t = static_cast<frmTabelle *>(w);
            // Records the title, the list id and whether the limit load field is visible, then
            // closes the window with button 12.
            opened = t->windowTitle() + " " + t->objTabVarie()->IDTabella() + (t->medField[2]->isVisible() ? " +" : " -");
            t->bar->ssCmd[12]->click();
        }, "frmTabelle");
        main.OpenByKey(key);
        EXPECT_TRUE(leave.answered());
        EXPECT_EQ(opened, QString(key) == "K24" ? "Tabelle 001 -" : "Tabelle 002 +");
    }
    // Both keys are unregistered once the loop is done.
    frmMain::unregisterWindow("K24");
    frmMain::unregisterWindow("K25");
}

// The largest limit load the field takes, nine digits and their group dots, is shown whole.
TEST(TabelleWindow, TheLimitLoadFieldShowsItsLargestValueWhole)
{
    ProgramState state;
    modStd::sIDTabella = "002";
    frmTabelle w;
    showActive(w);
    kxTBox *field = w.medField[2];
    ASSERT_TRUE(field->isVisible());
    // Nine digits with two group dots: the widest text the field can hold.
    const QString largest = QStringLiteral("999.999.999");
    // The frame and the text margins of a line edit take about a dozen pixels of its width.
    EXPECT_GE(field->width(), field->fontMetrics().horizontalAdvance(largest) + 12)
        << field->width() << " for " << field->fontMetrics().horizontalAdvance(largest);
}
