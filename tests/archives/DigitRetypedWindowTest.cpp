// A coach corrects a stored figure in an archive window: "Ricerca", the first row,
// "Modifica", a click into the field, the digit deleted (Delete, BackSpace, or selected and cut) and
// another typed in its place. The digits that follow keep their places, zeros included, and what
// "Salva" stores is the figure the coach made.
#include "ArchiveWindowFixture.h"
#include "DialogAnswers.h"
#include "FieldMenu.h"
#include "Settle.h"
#include "archives/frmAnagrafica.h"
#include "archives/frmEsercizi.h"
#include "archives/frmQualita.h"
#include "archives/frmTabelle.h"
#include "archives/frmUM.h"
#include "base/modStd.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <functional>

namespace {

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

struct Case {
    const char *name;
    std::function<std::unique_ptr<MaintenanceWindow>()> open;
    const char *setup; // SQL run before the window opens
    int field;
    QString shown;     // the stored figure as the field shows it
    QList<Key> keys;   // after the click that gave the field the focus
    QString typed, expectText, query, expected;
    QString left = {}; // the text once the field is left by Tab, when other than expectText
    const char *menu = nullptr; // an entry of the field's own menu chosen after the keys
    QString clipboard = {};     // put on the clipboard before the keys (a paste among them)
};

template <typename Window>
std::unique_ptr<MaintenanceWindow> make()
{
    return std::make_unique<Window>();
}

std::unique_ptr<MaintenanceWindow> qualifiche()
{
    modStd::sIDTabella = QStringLiteral("002");
    return std::make_unique<frmTabelle>();
}

const QList<Key> kHomeDelete = {{Qt::Key_Home}, {Qt::Key_Delete}};
const QList<Key> kHomeRightBackspace = {{Qt::Key_Home}, {Qt::Key_Right}, {Qt::Key_Backspace}};
const QList<Key> kFirstCut = {{Qt::Key_Home}, {Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_X, Qt::ControlModifier}};
const QList<Key> kFirstSelected = {{Qt::Key_Home}, {Qt::Key_Right, Qt::ShiftModifier}};
const QList<Key> kSecondSelected = {{Qt::Key_Home}, {Qt::Key_Right}, {Qt::Key_Right, Qt::ShiftModifier}};
const QList<Key> kFirstTwoSelected = {{Qt::Key_Home}, {Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Right, Qt::ShiftModifier}};

// The last `count` characters selected, then `last` (none: a menu entry follows).
QList<Key> lastSelected(int count, QList<Key> last = {})
{
    QList<Key> keys = {{Qt::Key_End}};
    for (int i = 0; i < count; ++i)
        keys << Key{Qt::Key_Left, Qt::ShiftModifier};
    return keys + last;
}

const Case kCases[] = {
    {"Qualifiche, \"Carico Limite\" 9.000: Home, Delete, 8", qualifiche,
     "UPDATE TabVarie SET Numero = 9000 WHERE IDTabella = '002' AND Codice = '00001'", 2, "9.000", kHomeDelete, "8",
     "8.000", "SELECT Numero FROM TabVarie WHERE IDTabella = '002' AND Codice = '00001'", "8000.0"},
    {"Qualifiche, \"Carico Limite\" 1.050: the 1 cut, 2", qualifiche,
     "UPDATE TabVarie SET Numero = 1050 WHERE IDTabella = '002' AND Codice = '00001'", 2, "1.050", kFirstCut, "2",
     "2.050", "SELECT Numero FROM TabVarie WHERE IDTabella = '002' AND Codice = '00001'", "2050.0"},
    {"Atleti, the weight 100,000: Home, Delete, 2", make<frmAnagrafica>,
     "UPDATE Anagrafica SET Peso = 100 WHERE CodiceSoggetto = '00001'", 17, "100,000", kHomeDelete, "2", "200,000",
     "SELECT Peso FROM Anagrafica WHERE CodiceSoggetto = '00001'", "200.0"},
    {"Atleti, the years 105: Home, Right, BackSpace, 2", make<frmAnagrafica>,
     "UPDATE Anagrafica SET AnniAttivita = 105 WHERE CodiceSoggetto = '00001'", 21, "105", kHomeRightBackspace, "2",
     "205", "SELECT AnniAttivita FROM Anagrafica WHERE CodiceSoggetto = '00001'", "205"},
    {"Esercizi, \"% Femmine\" 100,000: Home, Delete, 2", make<frmEsercizi>,
     "UPDATE TabEsercizi SET EsPerF = 100 WHERE EsNum = '1'", 4, "100,000", kHomeDelete, "2", "200,000",
     "SELECT EsPerF FROM TabEsercizi WHERE EsNum = '1'", "200.0"},
    {"Esercizi, \"% Maschi\" 0,500: its 0 deleted, 1", make<frmEsercizi>,
     "UPDATE TabEsercizi SET EsPerM = 0.5 WHERE EsNum = '1'", 3, "0,500", kHomeDelete, "1", "1,500",
     "SELECT EsPerM FROM TabEsercizi WHERE EsNum = '1'", "1.5"},
    {"Unità di Misura, \"Arrotondamento\" 10,00: the 1 cut, 2", make<frmUM>,
     "UPDATE TabUnitaMisura SET ARROTONDAMENTO = 10 WHERE CODUM = (SELECT min(CODUM) FROM TabUnitaMisura)", 2,
     "10,00", kFirstCut, "2", "20,00", "SELECT ARROTONDAMENTO FROM TabUnitaMisura ORDER BY CODUM LIMIT 1", "20.0"},
    // A field filled to its length (eight characters) takes its first digit back, and no more.
    {"Unità di Misura, \"Arrotondamento\" 20000,00: Home, Delete, 99999", make<frmUM>,
     "UPDATE TabUnitaMisura SET ARROTONDAMENTO = 20000 WHERE CODUM = (SELECT min(CODUM) FROM TabUnitaMisura)", 2,
     "20000,00", kHomeDelete, "99999", "90000,00", "SELECT ARROTONDAMENTO FROM TabUnitaMisura ORDER BY CODUM LIMIT 1",
     "90000.0"},
    // A point selected alone holds no digit.
    {"Qualifiche, \"Carico Limite\" 5.100: the point selected alone, Delete", qualifiche,
     "UPDATE TabVarie SET Numero = 5100 WHERE IDTabella = '002' AND Codice = '00001'", 2, "5.100",
     {{Qt::Key_Home}, {Qt::Key_Right}, {Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Delete}}, "", "5.100",
     "SELECT Numero FROM TabVarie WHERE IDTabella = '002' AND Codice = '00001'", "5100.0"},
    // The comma deleted with every decimal leaves the whole part, by every key and by the menu.
    {"Atleti, the weight 78,500: \",500\" selected, Delete", make<frmAnagrafica>,
     "UPDATE Anagrafica SET Peso = 78.5 WHERE CodiceSoggetto = '00001'", 17, "78,500", lastSelected(4, {{Qt::Key_Delete}}),
     "", "78,000", "SELECT Peso FROM Anagrafica WHERE CodiceSoggetto = '00001'", "78.0"},
    {"Atleti, the height 1,800: \",800\" selected, the menu's Elimina", make<frmAnagrafica>,
     "UPDATE Anagrafica SET Statura = 1.8 WHERE CodiceSoggetto = '00001'", 18, "1,800", lastSelected(4), "", "1,000",
     "SELECT Statura FROM Anagrafica WHERE CodiceSoggetto = '00001'", "1.0", {}, kMenuDelete},
    {"Esercizi, \"% Maschi\" 80,000: \",000\" selected, Ctrl+X", make<frmEsercizi>,
     "UPDATE TabEsercizi SET EsPerM = 80 WHERE EsNum = '1'", 3, "80,000",
     lastSelected(4, {{Qt::Key_X, Qt::ControlModifier}}), "", "80,000", "SELECT EsPerM FROM TabEsercizi WHERE EsNum = '1'",
     "80.0"},
    {"Unità di Misura, \"Arrotondamento\" 12,50: \",50\" selected, BackSpace", make<frmUM>,
     "UPDATE TabUnitaMisura SET ARROTONDAMENTO = 12.5 WHERE CODUM = (SELECT min(CODUM) FROM TabUnitaMisura)", 2,
     "12,50", lastSelected(3, {{Qt::Key_Backspace}}), "", "12,00",
     "SELECT ARROTONDAMENTO FROM TabUnitaMisura ORDER BY CODUM LIMIT 1", "12.0"},
    // Delete before the comma of a field full for typing deletes nothing and frees no place.
    {"Unità di Misura, \"Arrotondamento\" 9999,00: Delete before the comma, 1", make<frmUM>,
     "UPDATE TabUnitaMisura SET ARROTONDAMENTO = 9999 WHERE CODUM = (SELECT min(CODUM) FROM TabUnitaMisura)", 2,
     "9999,00", {{Qt::Key_End}, {Qt::Key_Left}, {Qt::Key_Left}, {Qt::Key_Left}, {Qt::Key_Delete}}, "1", "9999,00",
     "SELECT ARROTONDAMENTO FROM TabUnitaMisura ORDER BY CODUM LIMIT 1", "9999.0"},
    // The field's own menu acts on the selection it was opened on.
    {"Atleti, \"Cognome Nome\": \"Ross\" selected, the menu's Elimina", make<frmAnagrafica>,
     "UPDATE Anagrafica SET RagioneSociale = 'Rossi Marco' WHERE CodiceSoggetto = '00001'", 1, "Rossi Marco",
     {{Qt::Key_Home}, {Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Right, Qt::ShiftModifier},
      {Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Right, Qt::ShiftModifier}},
     "", "i Marco", "SELECT RagioneSociale FROM Anagrafica WHERE CodiceSoggetto = '00001'", "i Marco", {}, kMenuDelete},
    {"Qualifiche, \"Carico Limite\" 5.100: the point selected alone, the menu's Elimina", qualifiche,
     "UPDATE TabVarie SET Numero = 5100 WHERE IDTabella = '002' AND Codice = '00001'", 2, "5.100", kSecondSelected, "",
     "5.100", "SELECT Numero FROM TabVarie WHERE IDTabella = '002' AND Codice = '00001'", "5100.0", {}, kMenuDelete},
    {"Qualifiche, \"Carico Limite\" 9.000: the 9 selected, the menu's Taglia, 8", qualifiche,
     "UPDATE TabVarie SET Numero = 9000 WHERE IDTabella = '002' AND Codice = '00001'", 2, "9.000", kFirstSelected, "8",
     "8.000", "SELECT Numero FROM TabVarie WHERE IDTabella = '002' AND Codice = '00001'", "8000.0", {}, kMenuCut},
    // Digits typed over a selection go in in the order typed: the selection deleted, then each digit
    // where the one before left the caret, by the keys or by a double click.
    {"Atleti, the weight 78,500: \"78\" selected, 80", make<frmAnagrafica>,
     "UPDATE Anagrafica SET Peso = 78.5 WHERE CodiceSoggetto = '00001'", 17, "78,500", kFirstTwoSelected, "80",
     "80,500", "SELECT Peso FROM Anagrafica WHERE CodiceSoggetto = '00001'", "80.5"},
    {"Atleti, the weight 78,500: \"50\" of the decimals selected, 25", make<frmAnagrafica>,
     "UPDATE Anagrafica SET Peso = 78.5 WHERE CodiceSoggetto = '00001'", 17, "78,500",
     {{Qt::Key_End}, {Qt::Key_Left}, {Qt::Key_Left, Qt::ShiftModifier}, {Qt::Key_Left, Qt::ShiftModifier}}, "25",
     "78,250", "SELECT Peso FROM Anagrafica WHERE CodiceSoggetto = '00001'", "78.25"},
    {"Atleti, the birth date 18/04/1991: the month selected, 05", make<frmAnagrafica>, "SELECT 1", 15, "18/04/1991",
     {{Qt::Key_Home}, {Qt::Key_Right}, {Qt::Key_Right}, {Qt::Key_Right}, {Qt::Key_Right, Qt::ShiftModifier},
      {Qt::Key_Right, Qt::ShiftModifier}},
     "05", "18/05/1991", "SELECT DataNascita FROM Anagrafica WHERE CodiceSoggetto = '00001'", "1991-05-18"},
    {"Qualifiche, \"Carico Limite\" 5.100: \"5.1\" selected, 62", qualifiche,
     "UPDATE TabVarie SET Numero = 5100 WHERE IDTabella = '002' AND Codice = '00001'", 2, "5.100",
     {{Qt::Key_Home}, {Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Right, Qt::ShiftModifier},
      {Qt::Key_Right, Qt::ShiftModifier}},
     "62", "6.200", "SELECT Numero FROM TabVarie WHERE IDTabella = '002' AND Codice = '00001'", "6200.0"},
    // Digits pasted over part of a date or time go in as the same digits typed: the first ones that
    // fit, the caret after the last; Ctrl+V and the menu's Incolla alike.
    {"Qualità, \"Pausa\" 03.00: \"03\" selected, 0945 pasted", make<frmQualita>, "UPDATE TabQualita SET Q_PAUS = '03.00'", 4,
     "03.00", kFirstTwoSelected + QList<Key>{{Qt::Key_V, Qt::ControlModifier}}, "", "09.00",
     "SELECT Q_PAUS FROM TabQualita ORDER BY Q_NUMB LIMIT 1", "09.00", {}, nullptr, "0945"},
    {"Qualità, \"Pausa\" 03.00: \"03\" selected, 0945 pasted by the menu's Incolla", make<frmQualita>,
     "UPDATE TabQualita SET Q_PAUS = '03.00'", 4, "03.00", kFirstTwoSelected, "", "09.00",
     "SELECT Q_PAUS FROM TabQualita ORDER BY Q_NUMB LIMIT 1", "09.00", {}, kMenuPaste, "0945"},
    {"Qualità, \"Recupero\" 03.45: \"45\" selected, 130 pasted", make<frmQualita>, "UPDATE TabQualita SET Q_CORRE = '03.45'",
     12, "03.45", lastSelected(2, {{Qt::Key_V, Qt::ControlModifier}}), "", "03.13",
     "SELECT Q_CORRE FROM TabQualita ORDER BY Q_NUMB LIMIT 1", "03.13", {}, nullptr, "130"},
    {"Atleti, the birth date 18/04/1991: \"1991\" selected, 200455 pasted", make<frmAnagrafica>, "SELECT 1", 15,
     "18/04/1991", lastSelected(4, {{Qt::Key_V, Qt::ControlModifier}}), "", "18/04/2004",
     "SELECT DataNascita FROM Anagrafica WHERE CodiceSoggetto = '00001'", "2004-04-18", {}, nullptr, "200455"},
    // After a paste the caret stands after the last digit pasted, as after typing them.
    {"Unità di Misura, \"Arrotondamento\" 25,00: \"00\" selected, 75 pasted, 3", make<frmUM>,
     "UPDATE TabUnitaMisura SET ARROTONDAMENTO = 25 WHERE CODUM = (SELECT min(CODUM) FROM TabUnitaMisura)", 2, "25,00",
     lastSelected(2, {{Qt::Key_V, Qt::ControlModifier}}), "3", "25,75",
     "SELECT ARROTONDAMENTO FROM TabUnitaMisura ORDER BY CODUM LIMIT 1", "25.75", {}, nullptr, "75"},
    // A time left before the digits deleted are typed back shows, and stores, zeros in their places.
    {"Qualità, \"Pausa\" 02.30: \"02\" deleted, Tab", make<frmQualita>, "UPDATE TabQualita SET Q_PAUS = '02.30'", 4, "02.30",
     {{Qt::Key_Home}, {Qt::Key_Delete}, {Qt::Key_Delete}}, "", "30",
     "SELECT Q_PAUS FROM TabQualita ORDER BY Q_NUMB LIMIT 1", "00.30", "00.30"},
    {"Qualità, \"Recupero\" 12.30: \"30\" cut, Tab", make<frmQualita>, "UPDATE TabQualita SET Q_CORRE = '12.30'", 12,
     "12.30", lastSelected(2, {{Qt::Key_X, Qt::ControlModifier}}), "", "12",
     "SELECT Q_CORRE FROM TabQualita ORDER BY Q_NUMB LIMIT 1", "12.00", "12.00"},
    // Left while it shows the places kept, with a sign typed there, the field shows its number.
    {"Qualifiche, \"Carico Limite\" 9.000: Home, Delete, -, Tab", qualifiche,
     "UPDATE TabVarie SET Numero = 9000 WHERE IDTabella = '002' AND Codice = '00001'", 2, "9.000", kHomeDelete, "-",
     "-000", "SELECT Numero FROM TabVarie WHERE IDTabella = '002' AND Codice = '00001'", "0.0", "0"},
};

TEST(DigitRetypedWindow, TheDigitsThatFollowKeepTheirPlacesAndSalvaStoresTheFigure)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        ProgramState state;
        ASSERT_TRUE(state.db.exec(c.setup)) << state.db.lastError().toStdString();
        if (!c.clipboard.isNull())
            QApplication::clipboard()->setText(c.clipboard);
        MessageAnswers boxes;
        PickAnswers picks;
        std::unique_ptr<MaintenanceWindow> w = c.open();
        showActive(*w);
        picks.picks << 0;
        click(*w, 3); // "Ricerca", the first row
        click(*w, 1); // "Modifica"
        reactivate(*w);
        QLineEdit *edit = w->fields[c.field]->findChild<QLineEdit *>(QStringLiteral("Text1"));
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(edit->width() / 2, edit->height() / 2));
        ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));
        ASSERT_EQ(w->fields[c.field]->Text().toStdString(), c.shown.toStdString());
        for (const Key &k : c.keys)
            QTest::keyClick(edit, k.key, k.modifiers);
        if (c.menu)
            ASSERT_TRUE(chooseFromFieldMenu(edit, c.menu));
        QTest::keyClicks(edit, c.typed);
        EXPECT_EQ(w->fields[c.field]->Text().toStdString(), c.expectText.toStdString());
        press(*w, Qt::Key_Tab);
        EXPECT_EQ(w->fields[c.field]->Text().toStdString(),
                  (c.left.isNull() ? c.expectText : c.left).toStdString());
        EXPECT_FALSE(w->fields[c.field]->IsNegative());
        click(*w, 4); // "Salva"
        settle();
        EXPECT_EQ(state.db.scalar(c.query).toStdString(), c.expected.toStdString());
    }
}

} // namespace
