// The speciality templates window driven as a user does: one sequence of actions per row of a table,
// then what the window shows (mode, buttons, focus, typology, fields, first grid row, messages,
// lists) and what the table holds.
#include "ArchiveWindowFixture.h"
#include "Settle.h"
#include "ModalAnswerer.h"
#include "QStringPrinter.h"
#include "RecordingPrinter.h"
#include "Screenshot.h"
#include "archives/ArchiveWindows.h"
#include "archives/frmSpecialita.h"
#include "calc/TestoEsercizi.h"
#include "core/frmMain.h"
#include "forms/DataCombo.h"

#include <QAction>
#include <QRegularExpression>
#include <functional>

namespace {

// Buttons over 0-12 and 14-17.
const QString kIdle = "10010000000010000";
// Differs from kIdle only in the last four places, so buttons 14-17 stay on. The cases expect it
// after Annulla or a deletion that follows a search.
const QString kIdleWithList = "10010000000011111";
const QString kShown = "11110010000111111";
// Places 13 and 14 are off, so buttons 14 (Primo) and 15 are disabled, as on the first record of
// the list.
const QString kShownFirst = "11110010000110011";
// Places 15 and 16 are off, so buttons 16 (Seguente) and 17 (Ultimo) are disabled, as on the last
// record.
const QString kShownLast = "11110010000111100";
// Only buttons 2 and 4 are on; the cases click these as Annulla and Salva.
const QString kEditing = "00101000000000000";

// Negative, so it stays apart from the field indexes that focusedField returns; the failed-save
// case expects -1 there instead.
constexpr int kCombo = -2; // the focus on the typology combo

// An expected first grid row in the form gridRow builds: the cells of columns 1 onwards, joined by
// '|'.
const QString kForza = "1|Panca piana|BIL|LIBERA|PRONA|KG|99999|IPERT";
const QString kCorsa = "99|Corsa su tapis roulant|TAPIS|V09.0||T|0.15.00.0|RAERO";
// Seven separators give eight empty cells, the shape of a blank grid row.
const QString kEmpty = "|||||||";

// Two more templates of the typology "Ipertrofia", the largest code 00004.
const char *kFixture = "INSERT INTO Specialita VALUES ('00002', '00001', 'Massa base', '', 'Lumaro', '2026-01-01');"
                       "INSERT INTO Specialita VALUES ('00002', '00004', 'Massa avanzata', '', 'Lumaro', '2026-01-01');";

// Set at each iteration of ActionSequences, so case lambdas that take only the window and the
// answers can reach the database.
ProgramState *g_state = nullptr;

// Returns kCombo when the typology combo holds the focus, otherwise whatever focusedField reports.
int focusOf(const frmSpecialita &w)
{
    if (w.focusWidget() == w.ssCmb[0])
        return kCombo;
    return focusedField(w);
}

// Column 0 is left out: it holds the row key, which ActionSequences checks separately against
// ChiaveRiga.
QString gridRow(const frmSpecialita &w, int row)
{
    QStringList cells;
    for (int c = 1; c < frmSpecialita::kColonne; ++c)
        cells << w.ssDbgrid[0]->cellText(row, c);
    return cells.join('|');
}

// Chooses the typology at that row of the list with the keys, as a user does on the closed combo.
void chooseTypology(frmSpecialita &w, int row)
{
    reactivate(w);
    w.ssCmb[0]->setFocus();
    // Home goes to the first entry and each Down goes one further. Row 3 is therefore Home and
    // three Downs, and in the cases it gives typology 00004.
    QTest::keyClick(w.ssCmb[0], Qt::Key_Home);
    for (int i = 0; i < row; ++i)
        QTest::keyClick(w.ssCmb[0], Qt::Key_Down);
}

// The pick is queued before button 3 opens the list, so Answers chooses that row. A pick of -1
// closes the list without choosing.
void searchAll(frmSpecialita &w, Answers &a, int pick)
{
    a.picks << pick;
    click(w, 3);
}

// A busy timeout of 0 makes the window's write fail at once rather than wait on the write lock
// that BEGIN IMMEDIATE takes on the test's connection. The caller must ROLLBACK afterwards.
void lockDatabase()
{
    De01::instance().Cn01()->setBusyTimeout(0);
    ASSERT_TRUE(g_state->db.exec("BEGIN IMMEDIATE"));
}

// The text goes into the focused field, which after a search is field 1, the description.
void typeDescription(frmSpecialita &w, Answers &a)
{
    searchAll(w, a, 0);
    type(w, "Forza nuova");
}

// One row of the table: the actions, then every expectation checked once they have run and
// settled.
struct Case
{
    const char *name;
    std::function<void(frmSpecialita &, Answers &)> act;
    int mode;
    QString buttons;
    int focus;
    QString typology;
    QStringList values;
    QString firstRow;
    QStringList messages;
    QList<QStringList> lists; // first column of the views shown
    // Optional query run on the table after the actions; its scalar must equal expected.
    const char *sql = nullptr;
    const char *expected = nullptr;
};

// Every case starts from a fresh ProgramState with kFixture added, so the table holds four
// templates.
const Case kCases[] = {
    {"open", [](frmSpecialita &, Answers &) {}, 1, kIdle, kCombo, "", {"", ""}, kEmpty, {}, {}},
    {"Nuovo", [](frmSpecialita &w, Answers &) { click(w, 0); }, 4, kEditing, kCombo, "", {"", ""}, kEmpty, {}, {}},
    {"a typology with codes up to 00004 proposes 00005", [](frmSpecialita &w, Answers &) {
         // Button 0 is Nuovo. Typology row 1 is 00002, whose largest code in the fixture is 00004.
         // Leaving the combo with Tab proposes 00005.
         click(w, 0);
         chooseTypology(w, 1);
         press(w, Qt::Key_Tab);
     }, 4, kEditing, 0, "00002", {"00005", ""}, kEmpty, {}, {}},
    {"a typology without templates proposes 00001", [](frmSpecialita &w, Answers &) {
         // Return leaves the combo as Tab does. Typology 00004 has no templates, so the proposal
         // starts at 00001.
         click(w, 0);
         chooseTypology(w, 3);
         press(w, Qt::Key_Return);
     }, 4, kEditing, 0, "00004", {"00001", ""}, kEmpty, {}, {}},
    {"passing through the combo again replaces a typed code", [](frmSpecialita &w, Answers &) {
         // The typed 00009 is dropped once focus passes through the combo again and leaves it: the
         // proposal 00005 comes back.
         click(w, 0);
         chooseTypology(w, 1);
         press(w, Qt::Key_Tab);
         type(w, "00009");
         press(w, Qt::Key_Escape);
         press(w, Qt::Key_Return);
     }, 4, kEditing, 0, "00002", {"00005", ""}, kEmpty, {}, {}},
    {"search with the combo empty lists every typology", [](frmSpecialita &w, Answers &a) { searchAll(w, a, 0); },
     2, kShown, 1, "00001", {"00001", "Forza generale di base"}, kForza, {}, {{"00001", "00002", "00002", "00003"}}},
    {"search by the chosen typology whatever the fields hold", [](frmSpecialita &w, Answers &a) {
         // F4 searches by the combo's typology 00003, ignoring the 00004 typed in the code field.
         // The list shown holds only that typology's template.
         chooseTypology(w, 2);
         press(w, Qt::Key_Tab);
         type(w, "00004");
         a.picks << 0;
         press(w, Qt::Key_F4);
     }, 2, kShown, 1, "00003", {"00001", "Corsa aerobica"}, kCorsa, {}, {{"00003"}}},
    {"Ricerca searches by typology after another window's field", [](frmSpecialita &w, Answers &a) {
         // A field index left by another window must not steer the search. The list shows typology
         // 00002's two templates, and pick 1 takes the second, 00004.
         modStd::iCampoCorrente = 7;
         chooseTypology(w, 1);
         searchAll(w, a, 1);
     }, 2, kShown, 1, "00002", {"00004", "Massa avanzata"}, kEmpty, {}, {{"00002", "00002"}}},
    {"closing the list leaves the window as it was", [](frmSpecialita &w, Answers &a) {
         // A selection flag already set must not count as a choice when the list is closed with
         // -1. The window stays idle and empty.
         modStd::bSelezionato = true;
         searchAll(w, a, -1);
     }, 1, kIdle, kCombo, "", {"", ""}, kEmpty, {}, {{"00001", "00002", "00002", "00003"}}},
    {"Seguente and Ultimo step through the list", [](frmSpecialita &w, Answers &a) {
         // Pick 0 shows 00001/00001. Seguente and then Ultimo end on the last template,
         // 00003/00001.
         searchAll(w, a, 0);
         click(w, 16);
         click(w, 17);
     }, 2, kShownLast, 1, "00003", {"00001", "Corsa aerobica"}, kCorsa, {}, {{"00001"}}},
    {"Primo", [](frmSpecialita &w, Answers &a) {
         // Pick 2 is the second template of typology 00002. Primo goes back to the first of the
         // list, 00001/00001.
         searchAll(w, a, 2);
         click(w, 14);
     }, 2, kShownFirst, 1, "00001", {"00001", "Forza generale di base"}, kForza, {}, {{"00001"}}},
    {"a typed description moves to mode 8", typeDescription, 8, kEditing, 1, "00001",
     {"00001", "Forza nuova"}, kForza, {}, {{"00001"}}},
    {"Annulla clears and focuses the combo", [](frmSpecialita &w, Answers &a) {
         // Button 2 is Annulla.
         typeDescription(w, a);
         click(w, 2);
     }, 1, kIdleWithList, kCombo, "", {"", ""}, kEmpty, {}, {{"00001"}}},
    {"F6 on code and description after Annulla", [](frmSpecialita &w, Answers &a) {
         // After Annulla the focus is on the combo. Tab reaches the code and F6 restores 00001;
         // Return reaches the description and F6 restores it. The window stays in mode 1.
         searchAll(w, a, 0);
         click(w, 2);
         press(w, Qt::Key_Tab);
         press(w, Qt::Key_F6);
         press(w, Qt::Key_Return);
         press(w, Qt::Key_F6);
     }, 1, kIdleWithList, 1, "", {"00001", "Forza generale di base"}, kEmpty, {}, {{"00001"}}},
    {"Salva of a changed description", [](frmSpecialita &w, Answers &a) {
         // Button 4 is Salva. The expected value joins the new description and the user name that
         // the save writes.
         typeDescription(w, a);
         click(w, 4);
     }, 2, kShown, 1, "00001", {"00001", "Forza nuova"}, kForza, {}, {{"00001"}},
     "SELECT DesElemento || UserName FROM Specialita WHERE CodTipologia = '00001' AND CodElemento = '00001'",
     "Forza nuovaProva"},
    {"a failed save keeps header and rows", [](frmSpecialita &w, Answers &a) {
         // While the database is locked, the Update fails. The test answers the message and then
         // rolls back, and the table still holds the old description.
         typeDescription(w, a);
         lockDatabase();
         a.buttons << "Ok";
         click(w, 4);
         g_state->db.exec("ROLLBACK");
     }, 8, kEditing, -1, "00001", {"00001", "Forza nuova"}, kForza, {"Update"}, {{"00001"}},
     "SELECT DesElemento FROM Specialita WHERE CodElemento = '00001' AND CodTipologia = '00001'",
     "Forza generale di base"},
    {"a new template without typology is refused", [](frmSpecialita &w, Answers &a) {
         // Salva right after Nuovo, with no typology chosen, is refused and nothing is inserted.
         click(w, 0);
         a.buttons << "Ok";
         click(w, 4);
     }, 4, kEditing, kCombo, "", {"", ""}, kEmpty, {"La tipologia è obbligatoria!"}, {},
     "SELECT COUNT(*) FROM Specialita", "4"},
    {"a new template without code is refused", [](frmSpecialita &w, Answers &a) {
         // Delete clears the proposed 00001, so the save is refused for the code.
         click(w, 0);
         chooseTypology(w, 3);
         press(w, Qt::Key_Tab);
         press(w, Qt::Key_Delete);
         a.buttons << "Ok";
         click(w, 4);
     }, 4, kEditing, 0, "00004", {"", ""}, kEmpty, {"Il codice è obbligatorio!"}, {},
     "SELECT COUNT(*) FROM Specialita", "4"},
    {"Elimina No keeps the template shown", [](frmSpecialita &w, Answers &a) {
         // No programme uses it.
         ASSERT_TRUE(g_state->db.exec("DELETE FROM DettaglioAllenamenti WHERE Tipologia = '00003'"));
         // Pick 3 is typology 00003's template, and button 11 is Elimina. Answering No leaves both
         // the window and the table unchanged.
         searchAll(w, a, 3);
         a.buttons << "No";
         click(w, 11);
     }, 2, kShown, 1, "00003", {"00001", "Corsa aerobica"}, kCorsa, {"Confermi la cancellazione?"}, {{"00001"}},
     "SELECT COUNT(*) FROM Specialita", "4"},
    {"Elimina of a template programmes use is refused, naming them", [](frmSpecialita &w, Answers &a) {
         // Two sessions with different FlagAllenamento both count, which gives the "2 sedute"
         // message.
         ASSERT_TRUE(g_state->db.exec("DELETE FROM DettaglioAllenamenti WHERE Tipologia = '00003';"
                                      "INSERT INTO DettaglioAllenamenti (NumeroAllenamento, FlagAllenamento, Tipologia,"
                                      " Specialita) VALUES (90, '0', '00003', '00001'), (91, '2', '00003', '00001')"));
         searchAll(w, a, 3);
         a.buttons << "Ok";
         click(w, 11);
     }, 2, kShown, 1, "00003", {"00001", "Corsa aerobica"}, kCorsa,
     {"Il record non può essere cancellato perché è in uso: 2 sedute dei programmi."}, {{"00001"}},
     "SELECT COUNT(*) FROM Specialita", "4"},
    {"Elimina Sì deletes the template of its typology only", [](frmSpecialita &w, Answers &a) {
         // No programme uses it.
         ASSERT_TRUE(g_state->db.exec("DELETE FROM DettaglioAllenamenti WHERE Tipologia = '00003'"));
         // Only 00003/00001 goes; template 00001/00001, with the same element code under another
         // typology, stays.
         searchAll(w, a, 3);
         a.buttons << "Sì";
         click(w, 11);
     }, 1, kIdleWithList, kCombo, "", {"", ""}, kEmpty, {"Confermi la cancellazione?"}, {{"00001"}},
     "SELECT group_concat(CodTipologia || '/' || CodElemento) FROM Specialita",
     "00001/00001,00002/00001,00002/00004"},
};

} // namespace

// Each case builds its own state and window, so no case sees another's changes.
TEST(SpecialitaWindow, ActionSequences)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        ProgramState state;
        ASSERT_TRUE(state.db.exec(kFixture));
        g_state = &state;
        modStd::iPosizione = 3;
        Answers answers;
        frmSpecialita w;
        showActive(w);
        // settle lets queued events and deferred focus changes run before anything is checked.
        c.act(w, answers);
        settle();
        EXPECT_EQ(w.iModo(), c.mode);
        EXPECT_EQ(enabledButtons(w), c.buttons);
        // The code field and the typology combo are editable only in modes 1 and 4, and disabled
        // in every other mode.
        const bool keyOn = c.mode == 1 || c.mode == 4;
        EXPECT_EQ(w.medField[0]->isEnabled(), keyOn);
        EXPECT_EQ(w.ssCmb[0]->isEnabled(), keyOn);
        EXPECT_EQ(focusOf(w), c.focus);
        EXPECT_EQ(w.ssCmb[0]->Value(), c.typology);
        EXPECT_EQ(fieldValues(w), c.values);
        EXPECT_EQ(gridRow(w, 0), c.firstRow);
        // Whatever the mode, column 0 of every row must hold that row's key.
        for (int r = 0; r < frmSpecialita::kRighe; ++r)
            EXPECT_EQ(w.ssDbgrid[0]->cellText(r, 0), modKorlib::ChiaveRiga(r + 1));
        // The message counts must match first; each message is then compared only by its start.
        ASSERT_EQ(answers.messages.size(), c.messages.size()) << answers.messages.join('|').toStdString();
        for (int i = 0; i < c.messages.size(); ++i)
            EXPECT_TRUE(answers.messages[i].startsWith(c.messages[i])) << answers.messages[i].toStdString();
        // Each list is compared only on as many leading entries as the case gives, so {"00001"}
        // just checks how the list begins.
        ASSERT_EQ(answers.lists.size(), c.lists.size());
        for (int i = 0; i < c.lists.size(); ++i)
            EXPECT_EQ(answers.lists[i].mid(0, c.lists[i].size()), c.lists[i]);
        if (c.sql)
            EXPECT_EQ(state.db.scalar(c.sql), c.expected);
        // The screenshot is taken for one case only.
        if (QString(c.name) == "search with the combo empty lists every typology")
            saveScreenshot(&w, "frmSpecialita");
    }
}

namespace {

// Rows a user would have made: an exercise with every field, one with a time load, empty ones between.
void fillRows(frmSpecialita &w)
{
    // Keys 02 and 05 are grid rows 1 and 4, which SavedRowsReadBackEqual checks.
    w.objAllenamento.Item("02") = [] {
        clsRecord r;
        r.setnumEse(5);
        r.setdesEse("Lat machine");
        r.setnumAtt(12);
        r.setdesAtt("CAVI");
        r.setnumMod(3);
        r.setdesMod("LENTA");
        r.setUM("KG");
        r.setCarico("012.50");
        r.setnumQua(7);
        r.setdesQua("IPERT");
        return r;
    }();
    // Only the number, the name, the unit and a time load are set; every other cell stays empty.
    w.objAllenamento.Item("05") = [] {
        clsRecord r;
        r.setnumEse(120);
        r.setdesEse("Corsa");
        r.setUM("T");
        r.setCarico("1.30.00.0");
        return r;
    }();
    // Redraws the grid from objAllenamento, since the rows were set directly and not typed.
    w.AggiornaGriglia();
}

} // namespace

// A new template saved with filled and empty rows reads back the same in a new window; the stored
// text writes the numbers in the template's form.
TEST(SpecialitaWindow, SavedRowsReadBackEqual)
{
    ProgramState state;
    Answers answers;
    // The rows are copied before Salva, so the read-back is compared with what the window held.
    clsAllenamento saved;
    {
        frmSpecialita w;
        showActive(w);
        click(w, 0);
        // Typology row 4 is 00005, which has no templates. Tab leaves the combo with 00001, and
        // Return moves on to the description.
        chooseTypology(w, 4);
        press(w, Qt::Key_Tab);
        press(w, Qt::Key_Return);
        type(w, "Misto");
        fillRows(w);
        saved = w.objAllenamento;
        click(w, 4);
        EXPECT_EQ(w.iModo(), 2);
        EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join('|').toStdString();
    }
    const QString text = state.db.scalar("SELECT Esercizi FROM Specialita WHERE CodTipologia = '00005'");
    // An empty row is stored as twelve fields, each a NUL character followed by '#'. Row 01 is the
    // first and ends at its '^'.
    QString emptyRow;
    for (int f = 0; f < 12; ++f)
        emptyRow += QString(QChar(0)) + "#";
    EXPECT_TRUE(text.startsWith(emptyRow + "^ 5#Lat machine# 12#CAVI# 3#LENTA# 0##KG#012.50# 7#IPERT#^"))
        << text.toStdString();
    // Every row ends in '^', filled or not, so there are 20 of them.
    EXPECT_EQ(text.count('^'), 20);

    // The first window was destroyed at the end of the block, so this one reads only what was
    // stored.
    frmSpecialita w;
    showActive(w);
    chooseTypology(w, 4);
    searchAll(w, answers, 0);
    ASSERT_EQ(w.iModo(), 2);
    EXPECT_EQ(w.medField[1]->Value(), "Misto");
    for (int r = 1; r <= 20; ++r)
        EXPECT_EQ(w.objAllenamento.Item(modKorlib::ChiaveRiga(r)), saved.Item(modKorlib::ChiaveRiga(r))) << r;
    EXPECT_EQ(gridRow(w, 1), "5|Lat machine|CAVI|LENTA||KG|012.50|IPERT");
    EXPECT_EQ(gridRow(w, 4), "120|Corsa||||T|1.30.00.0|");
}

// A separator typed into a row would split the stored text: the save is refused, naming the row,
// and the window keeps the template as typed.
TEST(SpecialitaWindow, ASeparatorInARowIsRefused)
{
    // '#' separates fields and '^' separates rows, so each of them is tried in a description.
    for (const char *bad : {"Panca#stretta", "Panca^stretta"}) {
        SCOPED_TRACE(bad);
        ProgramState state;
        Answers answers;
        frmSpecialita w;
        showActive(w);
        searchAll(w, answers, 0);
        click(w, 1);
        // Key 03 is grid row 2, whose column 2 holds the exercise name checked below.
        w.objAllenamento.Item("03").setdesEse(bad);
        w.AggiornaGriglia();
        answers.buttons << "Ok";
        click(w, 4);
        ASSERT_EQ(answers.messages.size(), 1);
        EXPECT_TRUE(answers.messages[0].startsWith("La riga 03 contiene")) << answers.messages[0].toStdString();
        EXPECT_EQ(w.iModo(), 8);
        EXPECT_EQ(w.ssDbgrid[0]->cellText(2, 2), bad);
        // Because the save was refused, template 00001 in the table never gets the text.
        EXPECT_FALSE(state.db.scalar("SELECT Esercizi FROM Specialita WHERE CodTipologia = '00001'").contains("stretta"));
    }
}

// Stored texts as older versions or damage left them.
TEST(SpecialitaWindow, ShowsStoredTextsAsTheyRead)
{
    struct Case { const char *name; QString text; QStringList rows; };
    // In the first case loads are shown with three integer digits and two decimals: 50 becomes
    // 000.50, 0 becomes 000.00 and 100 becomes 001.00. Only the quality MASSA is translated; Massa
    // shows as stored.
    const Case cases[] = {
        {"old quality names are translated",
         " 1#Panca# 1#BIL# 0## 0##KG#50# 0#MASSA#^ 2#Squat# 0## 0## 0##KG#0# 0#F. VEL.PAR#^ 3#Stacco# 0## 0## 0###0# 0#Massa#^",
         {"1|Panca|BIL|||KG|000.50|65-85%Massa", "2|Squat||||KG|000.00|F. VEL.PAR", "3|Stacco|||||000.00|Massa"}},
        {"a damaged text shows the rows that read, never twice",
         " 7#Curl# 0## 0## 0##KG#100# 0##^ 8#Dip",
         {"7|Curl||||KG|001.00|", "|||||||", "|||||||"}},
        {"an empty text is twenty empty rows", "", {"|||||||", "|||||||"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ProgramState state;
        // Emptying the table first makes this template the only one the search can find.
        ASSERT_TRUE(state.db.exec("DELETE FROM Specialita"));
        ASSERT_TRUE(state.db.exec(QString("INSERT INTO Specialita VALUES ('00001', '00001', 'Vecchio', '%1', 'Lumaro', "
                                          "'2026-01-01')").arg(QString(c.text).replace("'", "''"))));
        Answers answers;
        frmSpecialita w;
        showActive(w);
        searchAll(w, answers, 0);
        ASSERT_EQ(w.iModo(), 2);
        // Only the rows a case lists are checked.
        for (int r = 0; r < c.rows.size(); ++r)
            EXPECT_EQ(gridRow(w, r), c.rows[r]) << r;
    }
}

// The printout carries the template on every page and the time and page number at the foot.
TEST(SpecialitaWindow, PrintsTheGridWithHeaderAndFooter)
{
    ProgramState state;
    // The recording captures the text and document operations instead of printing.
    RecordingPrinter recording;
    Answers answers;
    frmSpecialita w;
    showActive(w);
    searchAll(w, answers, 0);
    // Button 6 prints the shown template.
    click(w, 6);
    QStringList texts;
    for (const auto &op : recording.device().ops(RecordingBackend::Kind::Text))
        texts << op.text;
    EXPECT_TRUE(texts.contains("Tipologia: Forza" + QString(10, ' ') + "Specialità: 00001 - Forza generale di base"))
        << texts.join('\n').toStdString();
    // value(0) gives an empty string when no footer was drawn, so the pattern check fails and
    // prints it.
    const QString footer = texts.filter("Stampato il ").value(0);
    // The footer needs 13 spaces between the time and the page number.
    EXPECT_TRUE(QRegularExpression(R"(^Stampato il \d\d/\d\d/\d{4} \d\d:\d\d:\d\d {13}Pag\. 1$)").match(footer).hasMatch())
        << footer.toStdString();
    EXPECT_TRUE(texts.contains("Panca piana"));
    EXPECT_TRUE(texts.contains("Qualità"));
    // Exactly one document is begun and ended, and the template names it.
    EXPECT_EQ(recording.device().documentsEnded(), 1);
    const auto begun = recording.device().ops(RecordingBackend::Kind::Begin);
    ASSERT_EQ(begun.size(), 1u);
    EXPECT_EQ(begun.front().text, "Specialità 00001 Forza generale di base");
    EXPECT_TRUE(answers.messages.isEmpty());
}

TEST(SpecialitaWindow, ReachedFromTheMainWindow)
{
    ProgramState state;
    // The archive windows are registered before frmMain is built and looked up by key.
    modStd::registerArchiveWindows();
    frmMain main;
    EXPECT_TRUE(main.action("Specialità")->isEnabled());
    bool opened = false;
    // The answerer records whether the window opened modal with its title, then clicks button 12
    // to close it so that OpenByKey returns.
    ModalAnswerer leave([&](QWidget *w) {
        opened = w->isModal() && w->windowTitle() == "Specialità";
        static_cast<frmSpecialita *>(w)->bar->ssCmd[12]->click();
    }, "frmSpecialita");
    main.OpenByKey("K26");
    EXPECT_TRUE(leave.answered());
    EXPECT_TRUE(opened);
    // The key is unregistered so that the registration does not outlast this test.
    frmMain::unregisterWindow("K26");
}
