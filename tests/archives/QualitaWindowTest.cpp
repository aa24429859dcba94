// The qualities window driven as a user does, one sequence of actions per row: the repetitions
// reached, the save guard, clearing, the unit pick, the stored row afterwards; then the printed card
// and its place in the main window.
#include "ArchiveWindowFixture.h"
#include "Settle.h"
#include "ModalAnswerer.h"
#include "RecordingPrinter.h"
#include "Screenshot.h"
#include "archives/ArchiveWindows.h"
#include "archives/frmQualita.h"
#include "core/frmMain.h"

#include <QAction>
#include <QLineEdit>
#include <functional>

namespace {

// Buttons over 0-12 and 14-17: "Stampa" only on a shown quality, "Nuovo" and "Elimina" never.
const QString kIdle = "00010000000010000";
const QString kShown = "01110010000011111";
const QString kEditing = "00101000000000000";

const QString kRefused = "Il record non può essere salvato:\nRipetizioni o Serie = 0!!";
const QString kAsk = "Alcuni dati sono stati modificati! Vuoi confermare le modifiche effettuate?";

// The quality with the given row of the full list, shown in mode 2.
void show(frmQualita &w, Answers &a, int row)
{
    a.picks << row;
    click(w, 3);
}

// Types into a field as a user who moved there: the field's text is selected and replaced.
void enter(frmQualita &w, int field, const QString &text)
{
    reactivate(w);
    w.medField[field]->setFocus(Qt::TabFocusReason);
    settle();
    QWidget *line = w.focusWidget();
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(line, Qt::Key_Backspace);
    QTest::keyClicks(line, text);
    settle();
}

void focusOn(frmQualita &w, int field)
{
    reactivate(w);
    settle();
    w.medField[field]->setFocus();
}

void doubleClick(frmQualita &w, kxTBox *field)
{
    reactivate(w);
    QWidget *line = field->findChild<QLineEdit *>();
    QTest::mouseDClick(line ? line : field, Qt::LeftButton);
    settle();
}

struct Case
{
    const char *name;
    std::function<void(frmQualita &, Answers &)> act;
    int mode;
    QString buttons;
    QMap<int, QString> shown; // fields checked, by index
    QStringList messages;
    QList<QStringList> lists; // first column of each list shown
    const char *sql = nullptr; // the stored row afterwards
    const char *expected = nullptr;
    bool closed = false;
};

const char *kFirst = "SELECT Q_CORR1 || '/' || Q_CORR2 || '/' || Q_CORSE || '/' || Q_UM FROM TabQualita WHERE Q_NUMB = '1'";
const char *kLun = "SELECT Q_LUNC1 || '/' || Q_LUNC2 || '/' || Q_LUNR1 || '/' || Q_LUNR2 || '/' || Q_LUNSE || '/' "
                   "|| Q_LUNVE || '/' || Q_LUNRE || '/' || Q_NAME FROM TabQualita WHERE Q_NUMB = '1'";
const QStringList kAll{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
// The units as stored: the list is not ordered.
const QStringList kUnits{"KG", "UN", "FC", "MT", "T", "WT"};

const Case kCases[] = {
    // The repetitions reached follow the repetitions and the increment as they are typed.
    {"a shown quality shows from + 3 x increment", [](frmQualita &w, Answers &a) { show(w, a, 0); }, 2, kShown,
     {{0, "1"}, {1, "Forza massima"}, {3, "KG"}, {4, "03.00"}, {5, "80,00"}, {7, "3"}, {8, "6"}, {9, "1"}, {10, "4"},
      {12, "03.00"}, {13, "70,00"}, {26, "1"}, {27, "L"}},
     {}, {kAll}},
    {"10 and 4 make 22", [](frmQualita &w, Answers &a) {
         show(w, a, 0);
         enter(w, 7, "10");
         enter(w, 9, "4");
     }, 8, kEditing, {{7, "10"}, {8, "22"}, {9, "4"}}, {}, {kAll}},
    {"then 5 makes 25", [](frmQualita &w, Answers &a) {
         show(w, a, 0);
         enter(w, 7, "10");
         enter(w, 9, "4");
         enter(w, 9, "5");
     }, 8, kEditing, {{8, "25"}}, {}, {kAll}},
    {"an emptied increment counts as 0 once the field shows it", [](frmQualita &w, Answers &a) {
         show(w, a, 0);
         enter(w, 7, "10");
         enter(w, 9, "");
     }, 8, kEditing, {{8, "10"}, {9, "0"}}, {}, {kAll}},
    {"the repetitions reached are never stored", [](frmQualita &w, Answers &a) {
         show(w, a, 0);
         enter(w, 7, "10");
         enter(w, 9, "4");
         click(w, 4);
     }, 2, kShown, {{8, "22"}}, {}, {kAll}, kFirst, "10.0/4.0/4.0/KG"},

    // The save guard: no repetitions or no series, nothing written and the input kept.
    {"repetitions 0 refused", [](frmQualita &w, Answers &a) {
         show(w, a, 0);
         enter(w, 7, "0");
         enter(w, 10, "5");
         a.buttons << "Ok";
         click(w, 4);
     }, 8, kEditing, {{7, "0"}, {10, "5"}}, {kRefused}, {kAll}, kFirst, "3.0/1.0/4.0/KG"},
    {"series 0 refused", [](frmQualita &w, Answers &a) {
         show(w, a, 0);
         enter(w, 7, "8");
         enter(w, 10, "0");
         a.buttons << "Ok";
         click(w, 4);
     }, 8, kEditing, {{7, "8"}, {10, "0"}}, {kRefused}, {kAll}, kFirst, "3.0/1.0/4.0/KG"},
    {"both set stored", [](frmQualita &w, Answers &a) {
         show(w, a, 0);
         enter(w, 7, "8");
         enter(w, 10, "5");
         click(w, 4);
     }, 2, kShown, {{7, "8"}, {10, "5"}}, {}, {kAll}, kFirst, "8.0/1.0/5.0/KG"},
    {"F10 after a refusal keeps the window open", [](frmQualita &w, Answers &a) {
         show(w, a, 0);
         enter(w, 10, "0");
         a.buttons << "Sì" << "Ok";
         press(w, Qt::Key_F10);
     }, 8, kEditing, {{10, "0"}}, {kAsk, kRefused}, {kAll}, kFirst, "3.0/1.0/4.0/KG"},

    // Clearing writes a blank into the texts and 0 into the numbers and times, each in its format
    // (a time as 00.00).
    {"Annulla clears every field by its kind", [](frmQualita &w, Answers &a) {
         show(w, a, 0);
         click(w, 2);
     }, 1, "00010000000011111",
     {{0, " "}, {1, " "}, {2, " "}, {3, " "}, {4, "00.00"}, {5, "0,00"}, {6, "0,00"}, {7, "0"}, {8, "0"}, {9, "0"},
      {10, "0"}, {11, " "}, {12, "00.00"}, {13, "0,00"}, {14, "0"}, {25, "0,00"}, {26, "0"}, {27, " "}, {28, "00.00"}},
     {}, {kAll}},

    // The unit is picked from every unit, F4 or a double click, without a save prompt.
    {"F4 on the unit lists every unit and a pick makes the quality modified", [](frmQualita &w, Answers &a) {
         show(w, a, 0);
         focusOn(w, 3);
         a.picks << 3;
         press(w, Qt::Key_F4);
     }, 8, kEditing, {{3, "MT"}}, {}, {kAll, kUnits}},
    {"closing the units list changes nothing", [](frmQualita &w, Answers &a) {
         show(w, a, 0);
         focusOn(w, 3);
         a.picks << -1;
         press(w, Qt::Key_F4);
     }, 2, kShown, {{3, "KG"}}, {}, {kAll, kUnits}},
    {"picking the unit shown changes nothing", [](frmQualita &w, Answers &a) {
         show(w, a, 0);
         a.picks << 0;
         doubleClick(w, w.medField[3]);
     }, 2, kShown, {{3, "KG"}}, {}, {kAll, kUnits}},
    {"a double click in an idle window writes the unit", [](frmQualita &w, Answers &a) {
         a.picks << 1;
         doubleClick(w, w.medField[3]);
     }, 1, kIdle, {{0, " "}, {3, "UN"}}, {}, {kUnits}},
    {"a picked unit is saved", [](frmQualita &w, Answers &a) {
         show(w, a, 0);
         a.picks << 4;
         doubleClick(w, w.medField[3]);
         click(w, 4);
     }, 2, kShown, {{3, "T"}}, {}, {kAll, kUnits}, kFirst, "3.0/1.0/4.0/T"},

    // An update rewrites the shown columns only: the LUN block stays as stored.
    {"an update keeps the LUN columns", [](frmQualita &w, Answers &a) {
         show(w, a, 0);
         enter(w, 1, "Forza");
         click(w, 4);
     }, 2, kShown, {{1, "Forza"}}, {}, {kAll}, kLun, "81.5/96.0/3.0/1.0/4.0/X/3.00/Forza"},

    // Searches: by number in numeric order, by description in text order.
    {"a search by description lists by description", [](frmQualita &w, Answers &a) {
         press(w, Qt::Key_Return);
         a.picks << 0;
         press(w, Qt::Key_F4);
     }, 2, kShown, {{1, "Addominali a serie"}}, {}, {{"12", "5", "9", "2", "1", "11", "3", "7", "8", "4", "10", "6"}}},
    {"F10 on a changed quality answered No closes", [](frmQualita &w, Answers &a) {
         show(w, a, 0);
         enter(w, 1, "Forza");
         a.buttons << "No";
         press(w, Qt::Key_F10);
     }, 8, kEditing, {}, {kAsk}, {kAll}, kLun, "81.5/96.0/3.0/1.0/4.0/X/3.00/Forza massima", true},
};

} // namespace

TEST(QualitaWindow, ActionSequences)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        ProgramState state;
        // LUN values the window never shows, so that an update that loses them is seen.
        ASSERT_TRUE(state.db.exec("UPDATE TabQualita SET Q_LUNC1 = 81.5, Q_LUNC2 = 96, Q_LUNVE = 'X' WHERE Q_NUMB = '1'"));
        Answers answers;
        frmQualita w;
        showActive(w);
        c.act(w, answers);
        settle();
        EXPECT_EQ(w.iModo(), c.mode);
        EXPECT_EQ(enabledButtons(w), c.buttons);
        EXPECT_EQ(w.isVisible(), !c.closed);
        EXPECT_FALSE(w.medField[8]->isEnabled());
        for (auto it = c.shown.begin(); it != c.shown.end(); ++it)
            EXPECT_EQ(w.medField[it.key()]->Text().toStdString(), it.value().toStdString()) << "field " << it.key();
        EXPECT_EQ(answers.messages, c.messages);
        ASSERT_EQ(answers.lists.size(), c.lists.size());
        for (int i = 0; i < c.lists.size(); ++i)
            EXPECT_EQ(answers.lists[i].mid(0, c.lists[i].size()).join(' ').toStdString(), c.lists[i].join(' ').toStdString());
        if (c.sql) {
            EXPECT_EQ(state.db.scalar(c.sql), c.expected);
        }
        if (QString(c.name).startsWith("10 and 4"))
            saveScreenshot(&w, "frmQualita");
    }
}

// Ricerca by number lists in numeric order; an empty unit table shows no list and keeps the unit.
TEST(QualitaWindow, ListsAndAnEmptyUnitTable)
{
    ProgramState state;
    ASSERT_TRUE(state.db.exec("DELETE FROM TabUnitaMisura"));
    Answers answers;
    frmQualita w;
    showActive(w);
    show(w, answers, 11);
    settle();
    ASSERT_EQ(w.medField[0]->Text(), "12");
    doubleClick(w, w.medField[3]);
    focusOn(w, 3);
    press(w, Qt::Key_F4);
    settle();
    EXPECT_EQ(answers.lists.size(), 1);
    EXPECT_EQ(w.medField[3]->Text(), "UN");
    EXPECT_EQ(w.iModo(), 2);
}

// The card shows what the window shows, the repetitions reached included.
TEST(QualitaWindow, StampaPrintsTheQualityOnScreen)
{
    ProgramState state;
    RecordingPrinter recording;
    Answers answers;
    frmQualita w;
    showActive(w);
    show(w, answers, 1);
    settle();
    click(w, 6);
    QStringList texts;
    for (const auto &op : recording.device().ops(RecordingBackend::Kind::Text))
        texts << op.text;
    for (const char *shown : {"Forza esplosiva", "FESPL", "02.30", "60,00", "75,00", "7", "02.00"})
        EXPECT_TRUE(texts.contains(shown)) << shown << " in " << texts.join('|').toStdString();
    EXPECT_EQ(recording.device().documentsEnded(), 1);
    EXPECT_EQ(w.iModo(), 2);
}

TEST(QualitaWindow, ReachedFromTheMainWindow)
{
    ProgramState state;
    modStd::registerArchiveWindows();
    frmMain main;
    EXPECT_TRUE(main.action("Qualità")->isEnabled());
    bool opened = false;
    ModalAnswerer leave([&](QWidget *w) {
        opened = w->isModal() && w->windowTitle() == "Qualità";
        static_cast<frmQualita *>(w)->bar->ssCmd[12]->click();
    }, "frmQualita");
    main.OpenByKey("K23");
    EXPECT_TRUE(leave.answered());
    EXPECT_TRUE(opened);
    frmMain::unregisterWindow("K23");
}
