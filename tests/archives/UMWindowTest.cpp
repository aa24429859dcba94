// The units of measure window driven as a user does: searches by code and description with bound
// patterns, the rounding step shown and stored with two decimals, creating a unit and a duplicate
// code; a delete refused while qualities, filters, programme workouts or templates use the unit; and
// its place in the main window.
#include "ArchiveWindowFixture.h"
#include "Settle.h"
#include "ModalAnswerer.h"
#include "Screenshot.h"
#include "archives/ArchiveWindows.h"
#include "archives/frmUM.h"
#include "core/frmMain.h"
#include "db/Command.h"

#include <QAction>
#include <QWindow>
#include <functional>

namespace {

const QString kIdle = "10010000000010000";
const QString kNew = "00101000000000000";
const QString kShown = "11110000000111111";
const QString kShownNoList = "11110000000110000";

void search(frmUM &w, Answers &a, int field, const QString &pattern, int pick)
{
    searchFrom(w, a, field, pattern, pick);
}

void newUnit(frmUM &w, const QString &code, const QString &description)
{
    click(w, 0);
    type(w, code);
    press(w, Qt::Key_Return);
    type(w, description);
    press(w, Qt::Key_Return);
    type(w, "1,5");
    press(w, Qt::Key_Return);
    type(w, "###");
}

struct Case
{
    const char *name;
    const char *setup; // SQL run before the window opens
    std::function<void(frmUM &, Answers &)> act;
    int mode;
    QString buttons;
    QStringList values;
    QStringList messages;     // checked by their start
    QList<QStringList> lists; // first column of each list shown
    const char *sql;          // the table afterwards
    const char *expected;
};

const char *kUnits = "SELECT group_concat(CODUM || '=' || DESUM || '=' || ARROTONDAMENTO, ' ') FROM "
                     "(SELECT * FROM TabUnitaMisura ORDER BY CODUM)";

const Case kCases[] = {
    {"an empty search lists every unit, letter codes by code", "INSERT INTO TabUnitaMisura VALUES ('2', 'Due', 1, '#')",
     [](frmUM &w, Answers &a) { search(w, a, 0, "", -1); }, 1, kIdle, {"", " ", "0,00", " "}, {},
     {{"FC", "KG", "MT", "T", "UN", "WT", "2"}}, "SELECT COUNT(*) FROM TabUnitaMisura", "7"},
    {"K% lists by prefix and the pick is shown", "",
     [](frmUM &w, Answers &a) { search(w, a, 0, "K%", 0); }, 2, kShown, {"KG", "Chilogrammi", "2,50", "###.##"}, {},
     {{"KG"}}, "SELECT COUNT(*) FROM TabUnitaMisura", "6"},
    {"a description without wildcard finds only the whole text", "INSERT INTO TabUnitaMisura VALUES ('MM', 'Metri al secondo', 1, '#')",
     [](frmUM &w, Answers &a) { search(w, a, 1, "Metri", 0); }, 2, kShown, {"MT", "Metri", "50,00", "#####"}, {},
     {{"MT"}}, "SELECT COUNT(*) FROM TabUnitaMisura", "7"},
    {"a pattern with an apostrophe is bound", "",
     [](frmUM &w, Answers &a) { search(w, a, 1, "x' OR '1'='1", kNoList); }, 1, kIdle, {" ", "x` OR `1`=`1", "0,00", " "}, {},
     {}, "SELECT COUNT(*) FROM TabUnitaMisura", "6"},
    {"a rounding step with three decimals is shown and stored with two", "UPDATE TabUnitaMisura SET ARROTONDAMENTO = 2.125 WHERE CODUM = 'KG'",
     [](frmUM &w, Answers &a) {
         search(w, a, 0, "KG", 0);
         click(w, 1);
         click(w, 4);
     }, 2, kShown, {"KG", "Chilogrammi", "2,13", "###.##"}, {}, {{"KG"}},
     "SELECT ARROTONDAMENTO FROM TabUnitaMisura WHERE CODUM = 'KG'", "2.13"},
    {"F6 puts the stored rounding step back as the field writes it, and Salva keeps it", "",
     [](frmUM &w, Answers &a) {
         search(w, a, 0, "KG", 0);
         press(w, Qt::Key_Return);
         type(w, "5");
         press(w, Qt::Key_F6);
         EXPECT_EQ(w.medField[2]->Text(), "2,50");
         click(w, 4);
     }, 2, kShown, {"KG", "Chilogrammi", "2,50", "###.##"}, {}, {{"KG"}},
     "SELECT ARROTONDAMENTO FROM TabUnitaMisura WHERE CODUM = 'KG'", "2.5"},
    {"Nuovo and Salva store the unit", "",
     [](frmUM &w, Answers &) {
         newUnit(w, "ZZ", "Zeta");
         click(w, 4);
     }, 2, kShownNoList, {"ZZ", "Zeta", "1,50", "###"}, {}, {}, kUnits,
     "FC=Frequenza cardiaca=1.0 KG=Chilogrammi=2.5 MT=Metri=50.0 T=Tempo (ore.min.sec.decimi)=5.0 UN=Unità=1.0 "
     "WT=Watt=5.0 ZZ=Zeta=1.5"},
    {"a stored code after Nuovo is refused by the database and the input kept", "",
     [](frmUM &w, Answers &a) {
         newUnit(w, "KG", "Doppione");
         a.buttons << "Ok";
         click(w, 4);
     }, 4, kNew, {"KG", "Doppione", "1,50", "###"}, {"Insert"}, {},
     "SELECT DESUM FROM TabUnitaMisura WHERE CODUM = 'KG'", "Chilogrammi"},
    {"a description longer than its column is cut at 30", "",
     [](frmUM &w, Answers &) {
         newUnit(w, "ZZ", QString(40, 'a'));
         click(w, 4);
     }, 2, kShownNoList, {"ZZ", QString(30, 'a'), "1,50", "###"}, {}, {},
     "SELECT length(DESUM) FROM TabUnitaMisura WHERE CODUM = 'ZZ'", "30"},
    {"a unit qualities and filters use is not deleted, and they are named", "",
     [](frmUM &w, Answers &a) {
         search(w, a, 0, "KG", 0);
         a.buttons << "Ok";
         click(w, 11);
     }, 2, kShown, {"KG", "Chilogrammi", "2,50", "###.##"},
     {"Il record non può essere cancellato perché è in uso: "}, {{"KG"}},
     "SELECT COUNT(*) FROM TabUnitaMisura WHERE CODUM = 'KG'", "1"},
    {"a unit one filter uses is not deleted", "DELETE FROM EsFiltro; UPDATE TabQualita SET Q_UM = 'KG';"
     "INSERT INTO EsFiltro (EsNum, DaAt, Um) VALUES ('1', '1', 'wt')",
     [](frmUM &w, Answers &a) {
         search(w, a, 0, "WT", 0);
         a.buttons << "Ok";
         click(w, 11);
     }, 2, kShown, {"WT", "Watt", "5,00", "###"},
     {"Il record non può essere cancellato perché è in uso: 1 filtro degli esercizi."}, {{"WT"}},
     "SELECT COUNT(*) FROM TabUnitaMisura WHERE CODUM = 'WT'", "1"},
    {"a unit one quality uses is not deleted", "UPDATE TabQualita SET Q_UM = 'WT' WHERE Q_NUMB = "
     "(SELECT min(Q_NUMB) FROM TabQualita); DELETE FROM EsFiltro WHERE Um = 'WT'",
     [](frmUM &w, Answers &a) {
         search(w, a, 0, "WT", 0);
         a.buttons << "Ok";
         click(w, 11);
     }, 2, kShown, {"WT", "Watt", "5,00", "###"},
     {"Il record non può essere cancellato perché è in uso: 1 qualità."}, {{"WT"}},
     "SELECT COUNT(*) FROM TabUnitaMisura WHERE CODUM = 'WT'", "1"},
    {"a unit nothing uses is deleted", "DELETE FROM EsFiltro WHERE Um = 'WT'; UPDATE TabQualita SET Q_UM = 'KG' WHERE Q_UM = 'WT'",
     [](frmUM &w, Answers &a) {
         search(w, a, 0, "WT", 0);
         a.buttons << "Sì";
         click(w, 11);
     }, 1, "10010000000011111", {" ", " ", "0,00", " "}, {"Confermi la cancellazione?"}, {{"WT"}},
     "SELECT COUNT(*) FROM TabUnitaMisura WHERE CODUM = 'WT'", "0"},
};

} // namespace

TEST(UMWindow, ActionSequences)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        ProgramState state;
        if (*c.setup)
            ASSERT_TRUE(state.db.exec(c.setup));
        Answers answers;
        frmUM w;
        showActive(w);
        c.act(w, answers);
        settle();
        EXPECT_EQ(w.iModo(), c.mode);
        EXPECT_EQ(enabledButtons(w), c.buttons);
        EXPECT_EQ(fieldValues(w).join('|').toStdString(), c.values.join('|').toStdString());
        ASSERT_EQ(answers.messages.size(), c.messages.size()) << answers.messages.join('|').toStdString();
        for (int i = 0; i < c.messages.size(); ++i)
            EXPECT_TRUE(answers.messages[i].startsWith(c.messages[i])) << answers.messages[i].toStdString();
        EXPECT_EQ(answers.lists, c.lists);
        EXPECT_EQ(state.db.scalar(c.sql).toStdString(), c.expected);
        if (QString(c.name).startsWith("K%"))
            saveScreenshot(&w, "frmUM");
    }
}

// On a changed unit F4 offers to save on the description and the rounding step and searches only
// from the description; the mask field has no F4.
TEST(UMWindow, F4ByField)
{
    for (int field = 1; field < 4; ++field) {
        SCOPED_TRACE(field);
        ProgramState state;
        Answers answers;
        frmUM w;
        showActive(w);
        answers.picks << 0;
        click(w, 3); // shows FC
        click(w, 1);
        type(w, "%"); // the description changed, and a pattern for every unit
        for (int i = 1; i < field; ++i)
            press(w, Qt::Key_Return);
        // As checked below: F4 on the description or the rounding asks first about the change, and
        // only the description's brings a list.
        if (field < 3)
            answers.buttons << "No";
        if (field < 2)
            answers.picks << -1;
        press(w, Qt::Key_F4);
        settle();
        EXPECT_EQ(answers.messages.size(), field < 3 ? 1 : 0);
        EXPECT_EQ(answers.lists.size(), field < 2 ? 2 : 1);
    }
}

TEST(UMWindow, ReachedFromTheMainWindow)
{
    ProgramState state;
    modStd::registerArchiveWindows();
    frmMain main;
    EXPECT_TRUE(main.action("Unità di Misura")->isEnabled());
    bool opened = false;
    ModalAnswerer leave([&](QWidget *w) {
        opened = w->isModal() && w->windowTitle() == "Unità di Misura";
        static_cast<frmUM *>(w)->bar->ssCmd[12]->click();
    }, "frmUM");
    main.OpenByKey("K27");
    EXPECT_TRUE(leave.answered());
    EXPECT_TRUE(opened);
    frmMain::unregisterWindow("K27");
}

// Closing over a unit not stored, by F10 or by the close box (Alt+F4), asks: "Sì" saves and closes,
// "No" closes without it, "Annulla" stays with what was typed; in a new unit as in a changed one.
TEST(UMWindow, ClosingAsksAboutAUnitNotStored)
{
    enum Via { F10, CloseBox };
    struct Case
    {
        const char *name;
        bool changed; // KG changed, else a new unit ZZ
        Via via;
        QString answer;
        bool closed;
        const char *stored; // the units afterwards
    };
    const char *kBefore = "FC KG=Chilogrammi MT T UN WT";
    const Case cases[] = {
        {"new, F10, Sì", false, F10, "Sì", true, "FC KG=Chilogrammi MT T UN WT ZZ"},
        {"new, F10, No", false, F10, "No", true, kBefore},
        {"new, F10, Annulla", false, F10, "Annulla", false, kBefore},
        {"new, close box, Sì", false, CloseBox, "Sì", true, "FC KG=Chilogrammi MT T UN WT ZZ"},
        {"new, close box, No", false, CloseBox, "No", true, kBefore},
        {"new, close box, Annulla", false, CloseBox, "Annulla", false, kBefore},
        {"changed, F10, Sì", true, F10, "Sì", true, "FC KG=Chili MT T UN WT"},
        {"changed, F10, Annulla", true, F10, "Annulla", false, kBefore},
        {"changed, close box, Sì", true, CloseBox, "Sì", true, "FC KG=Chili MT T UN WT"},
        {"changed, close box, No", true, CloseBox, "No", true, kBefore},
        {"changed, close box, Annulla", true, CloseBox, "Annulla", false, kBefore},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ProgramState state;
        Answers answers;
        frmUM w;
        showActive(w);
        if (c.changed) {
            search(w, answers, 0, "KG", 0);
            click(w, 1);
            w.fields[1]->setValue(QString());
            type(w, "Chili");
        } else {
            newUnit(w, "ZZ", "Zeta");
        }
        const int mode = w.iModo();
        const QStringList typed = fieldValues(w);
        answers.buttons << c.answer;
        if (c.via == F10) {
            press(w, Qt::Key_F10);
        } else {
            w.windowHandle()->close(); // what the close box and Alt+F4 ask
            settle();
        }
        ASSERT_EQ(answers.messages.size(), 1) << answers.messages.join('|').toStdString();
        EXPECT_EQ(answers.messages[0], "Alcuni dati sono stati modificati! Vuoi confermare le modifiche effettuate?");
        EXPECT_EQ(w.isVisible(), !c.closed);
        if (!c.closed) {
            EXPECT_EQ(w.iModo(), mode);
            EXPECT_EQ(fieldValues(w), typed);
        }
        EXPECT_EQ(state.db.scalar("SELECT group_concat(CASE CODUM WHEN 'KG' THEN CODUM || '=' || DESUM ELSE CODUM END,"
                                  " ' ') FROM (SELECT * FROM TabUnitaMisura ORDER BY CODUM)")
                      .toStdString(),
                  c.stored);
    }
    // Nothing pending: the close box closes at once.
    ProgramState state;
    Answers answers;
    frmUM w;
    showActive(w);
    search(w, answers, 0, "KG", 0);
    w.windowHandle()->close();
    settle();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(answers.messages.isEmpty());
}

// A search that finds nothing leaves the focus in the field searched, so the next text typed corrects
// the pattern instead of landing in the key field; by either field, with F4 or "Ricerca".
TEST(UMWindow, AnEmptySearchKeepsTheFocusInTheFieldSearched)
{
    for (const bool byButton : {false, true})
        for (int field : {0, 1}) {
            SCOPED_TRACE(QString("field %1, %2").arg(field).arg(byButton ? "Ricerca" : "F4").toStdString());
            ProgramState state;
            Answers answers;
            frmUM w;
            showActive(w);
            if (field == 1)
                press(w, Qt::Key_Return);
            type(w, "Nessuna");
            if (byButton)
                QTest::mouseClick(w.bar->ssCmd[3], Qt::LeftButton);
            else
                press(w, Qt::Key_F4);
            // The window settles its focus on a zero-timer once the search is over: run those first.
            for (int i = 0; i < 3; ++i)
                QCoreApplication::sendPostedEvents(), QCoreApplication::processEvents();
            EXPECT_EQ(focusedField(w), field);
            EXPECT_EQ(w.iModo(), 1);
            EXPECT_TRUE(answers.lists.isEmpty());
        }
}

namespace {

// A stored workout text: the given rows, each twelve fields, then empty rows up to twenty.
QString storedRows(const QList<QStringList> &rows)
{
    QString text;
    for (const QStringList &fields : rows)
        text += fields.join('#') + "#^";
    return text + QString("\u0000#").repeated(12).append('^').repeated(20 - int(rows.size()));
}

// A row of Panca piana with the unit and the load given, the equipment description `desAtt`.
QStringList pancaRow(const QString &unit, const QString &desAtt = "BIL", const QString &load = "006000")
{
    return {"001", "Panca piana", "001", desAtt, "020", "LIBERA", "050", "PRONA", unit, load, "003", "IPERT"};
}

// Stores the rows as a programme's workout (number > 0) or as a template (typology code).
void storeWorkout(int number, const QString &text)
{
    db::Command cmd; // bound: the empty fields hold the character with code 0
    cmd.ActiveConnection = De01::instance().Cn01();
    cmd.CommandText = "INSERT INTO DettaglioAllenamenti (NumeroAllenamento, FlagAllenamento, Tipologia, "
                      "Specialita, Esercizi) VALUES (?, '0', '00001', '00001', ?)";
    cmd.append("@n", db::adInteger, 4, number);
    cmd.append("@testo", db::adLongVarWChar, 0, text);
    cmd.Execute();
}

void storeTemplate(const QString &element, const QString &text)
{
    db::Command cmd;
    cmd.ActiveConnection = De01::instance().Cn01();
    cmd.CommandText = "INSERT INTO Specialita (CodTipologia, CodElemento, DesElemento, Esercizi) "
                      "VALUES ('00009', ?, 'Prova', ?)";
    cmd.append("@el", db::adVarWChar, 5, element);
    cmd.append("@testo", db::adLongVarWChar, 0, text);
    cmd.Execute();
}

// No quality or filter uses WT or KG: what is left to use them is what each case stores.
const char *kFreeUnits = "DELETE FROM EsFiltro WHERE Um IN ('WT', 'KG'); UPDATE TabQualita SET Q_UM = 'UN' "
                         "WHERE Q_UM IN ('WT', 'KG'); DELETE FROM DettaglioAllenamenti WHERE Esercizi LIKE '%#KG#%';"
                         "DELETE FROM Specialita WHERE Esercizi LIKE '%#KG#%'";

const QString kInUse = "Il record non può essere cancellato perché è in uso: ";

struct DeleteCase
{
    const char *name;
    std::function<void()> store; // the stored workouts and templates
    const char *unit;
    QStringList messages; // every box expected, exactly
    QStringList answers;  // the button pressed on each
    bool deleted;
};

const DeleteCase kDeleteCases[] = {
    {"a unit a programme's workout uses in a row is kept",
     [] { storeWorkout(900, storedRows({pancaRow("KG"), pancaRow("WT")})); }, "WT",
     {kInUse + "1 seduta di un programma."}, {"Ok"}, false},
    {"a unit a template uses is kept, its code matched in any case",
     [] { storeTemplate("00001", storedRows({pancaRow("wt")})); }, "WT", {kInUse + "1 modello di specialità."}, {"Ok"},
     false},
    {"workouts and templates are counted, each table apart",
     [] {
         storeWorkout(900, storedRows({pancaRow("WT")}));
         storeWorkout(901, storedRows({pancaRow("UN"), pancaRow(" WT ")}));
         storeTemplate("00001", storedRows({pancaRow("WT")}));
     },
     "WT", {kInUse + "2 sedute dei programmi, 1 modello di specialità."}, {"Ok"}, false},
    {"the code in another field of a row is no use",
     [] {
         storeWorkout(900, storedRows({pancaRow("UN", "WT", "WT")}));
         storeTemplate("00001", storedRows({{"001", "WT", "001", "WT", "020", "WT", "050", "WT", "MT", "WT", "003", "WT"}}));
     },
     "WT", {"Confermi la cancellazione?"}, {"Sì"}, true},
    {"KGX is not KG", [] { storeWorkout(900, storedRows({pancaRow("KGX")})); }, "KG", {"Confermi la cancellazione?"},
     {"Sì"}, true},
    {"a unit nothing uses is deleted beside workouts using others",
     [] {
         storeWorkout(900, storedRows({pancaRow("UN"), pancaRow("MT")}));
         storeTemplate("00001", storedRows({pancaRow("FC")}));
     },
     "WT", {"Confermi la cancellazione?"}, {"Sì"}, true},
};

} // namespace

// "Elimina" on a unit that stored workouts or templates name in their rows refuses, naming what uses
// it, and the unit stays; a unit named nowhere in a unit field is deleted after the confirmation.
TEST(UMWindow, AUnitStoredWorkoutsUseIsNotDeleted)
{
    for (const DeleteCase &c : kDeleteCases) {
        SCOPED_TRACE(c.name);
        ProgramState state;
        ASSERT_TRUE(state.db.exec(kFreeUnits));
        c.store();
        Answers answers;
        frmUM w;
        showActive(w);
        search(w, answers, 0, c.unit, 0);
        ASSERT_EQ(w.iModo(), 2);
        answers.buttons = c.answers;
        click(w, 11);
        EXPECT_EQ(answers.messages, c.messages);
        EXPECT_TRUE(answers.buttons.isEmpty());
        EXPECT_EQ(w.iModo(), c.deleted ? 1 : 2);
        EXPECT_EQ(fieldValues(w)[0], c.deleted ? " " : c.unit);
        EXPECT_EQ(state.db.scalar(QString("SELECT count(*) FROM TabUnitaMisura WHERE CODUM = '%1'").arg(c.unit)),
                  c.deleted ? "0" : "1");
    }
}
