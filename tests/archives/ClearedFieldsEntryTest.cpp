// A coach clicks into a cleared field (one blank that shows nothing) and types: what is stored, and
// what the window's searches look for, is exactly what was typed. The click lands in a field that
// already has the focus (the window's own after "Nuovo", "Modifica" or in the idle key field, or a
// first click), so it places the caret beside the blank; the blank must not go into the text. A
// number deleted down to its zero, in any way, is such a cleared field too.
#include "ArchiveWindowFixture.h"
#include "CaretClick.h"
#include "DialogAnswers.h"
#include "Settle.h"
#include "archives/frmAnagrafica.h"
#include "archives/frmEsercizi.h"
#include "archives/frmUM.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>

namespace {

// A click into a field's edit box, by default near its right end, where a coach clicks into an
// empty field; a number field shows its zero there, and a click near the left end puts the caret
// before it.
void clickInto(MaintenanceWindow &w, QWidget *edit, int fromLeft = -1)
{
    reactivate(w);
    const int x = fromLeft >= 0 ? fromLeft : edit->width() - 6;
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(x, edit->height() / 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));
}

QWidget *keys(MaintenanceWindow &w, int field)
{
    return w.fields[field]->findChild<QLineEdit *>(QStringLiteral("Text1"));
}

// A click into a field that has no focus yet, then one more, as a coach who clicks again to be sure.
void clickTwice(MaintenanceWindow &w, int field, int fromLeft = -1)
{
    clickInto(w, keys(w, field), fromLeft);
    clickInto(w, keys(w, field), fromLeft);
}

// Ctrl+V in the field that has the focus, with the text on the clipboard.
void paste(MaintenanceWindow &w, const QString &text)
{
    reactivate(w);
    QApplication::clipboard()->setText(text);
    QTest::keyClick(w.focusWidget(), Qt::Key_V, Qt::ControlModifier);
}

// "Ricerca", the first row of the list, "Modifica", then a click into the field: its value selected.
void modifyFirst(MaintenanceWindow &w, PickAnswers &p, int field)
{
    p.picks << 0;
    click(w, 3);
    click(w, 1);
    clickInto(w, keys(w, field));
}

// Clicks into the key field of the idle window (it has the focus), types a code and searches it.
void searchCode(MaintenanceWindow &w, PickAnswers &p, const QString &code, int pick)
{
    clickInto(w, keys(w, 0));
    type(w, code);
    p.picks << pick;
    press(w, Qt::Key_F4);
}

struct Case
{
    const char *name;
    std::function<std::unique_ptr<MaintenanceWindow>()> open;
    const char *setup; // SQL run before the window opens
    std::function<void(MaintenanceWindow &, PickAnswers &)> act;
    QList<QStringList> lists; // the codes each search listed
    QString query;            // what is stored afterwards; empty for no check
    QString expected;
};

template <typename Window>
std::unique_ptr<MaintenanceWindow> make()
{
    return std::make_unique<Window>();
}

QPlainTextEdit *athleteNotes(MaintenanceWindow &w)
{
    return static_cast<frmAnagrafica &>(w).Text1;
}

// Birth date, weight, height and years of activity as stored.
QString measures(const char *code)
{
    return QStringLiteral("SELECT ifnull(DataNascita, '') || '|' || Peso || '|' || Statura || '|' || AnniAttivita "
                          "FROM Anagrafica WHERE CodiceSoggetto = '%1'").arg(QLatin1String(code));
}

QString athlete(const char *code)
{
    return QStringLiteral("SELECT RagioneSociale || '|' || Sesso || '|' || Ditta || '|' || NoteSoggetto "
                          "FROM Anagrafica WHERE CodiceSoggetto = '%1'").arg(QLatin1String(code));
}

const Case kCases[] = {
    {"athletes: Nuovo, the name, the sex and the notes typed after a click, then found by name",
     make<frmAnagrafica>, "",
     [](MaintenanceWindow &w, PickAnswers &p) {
         click(w, 0); // the name gets the focus
         clickInto(w, keys(w, 1));
         type(w, "Verdi Anna");
         clickTwice(w, 16);
         type(w, "F");
         clickInto(w, athleteNotes(w));
         type(w, "Prova nota");
         click(w, 4);
         click(w, 2); // idle again: the name searched by the window itself
         press(w, Qt::Key_Return);
         clickInto(w, keys(w, 1));
         type(w, "Verdi%");
         p.picks << -1;
         press(w, Qt::Key_F4);
     },
     {{"00003"}}, athlete("00003"), "Verdi Anna|F| |Prova nota"},
    {"athletes: Nuovo, the weight, height and years clicked twice and typed, before or after their zero",
     make<frmAnagrafica>, "",
     [](MaintenanceWindow &w, PickAnswers &) {
         click(w, 0);
         clickInto(w, keys(w, 1));
         type(w, "Verdi Anna");
         clickTwice(w, 17, 3);
         type(w, "58,5");
         press(w, Qt::Key_Tab);
         clickTwice(w, 18);
         type(w, "172");
         clickTwice(w, 21, 3);
         type(w, "12");
         click(w, 4);
     },
     {}, measures("00003"), "|58.5|172.0|12"},
    {"athletes: Nuovo, a birth date and numbers pasted as copied from elsewhere", make<frmAnagrafica>, "",
     [](MaintenanceWindow &w, PickAnswers &) {
         click(w, 0);
         clickInto(w, keys(w, 1));
         type(w, "Verdi Anna");
         clickTwice(w, 15);
         paste(w, "2003-12-25");
         clickTwice(w, 17, 3);
         paste(w, "72.5");
         clickTwice(w, 18);
         paste(w, " 180 ");
         clickTwice(w, 21);
         paste(w, "65.4 kg"); // refused: the years stay 0
         click(w, 4);
     },
     {}, measures("00003"), "2003-12-25|72.5|180.0|0"},
    {"athletes: Modifica, a blank firm typed and undone and a zero weight typed and deleted, then typed",
     make<frmAnagrafica>, "UPDATE Anagrafica SET Ditta = ' ', Peso = 0 WHERE CodiceSoggetto = '00001'",
     [](MaintenanceWindow &w, PickAnswers &p) {
         searchCode(w, p, "00001", 0);
         click(w, 1);
         clickTwice(w, 14);
         type(w, "Rossi");
         QTest::keyClick(w.focusWidget(), Qt::Key_Z, Qt::ControlModifier);
         clickInto(w, keys(w, 14));
         type(w, "Atletica Roma");
         clickTwice(w, 17, 3);
         type(w, "6");
         press(w, Qt::Key_Backspace);
         clickInto(w, keys(w, 17), 3);
         type(w, "58,5");
         click(w, 4);
     },
     {{"00001"}}, "SELECT Ditta || '|' || Peso FROM Anagrafica WHERE CodiceSoggetto = '00001'", "Atletica Roma|58.5"},
    {"athletes: Modifica, the weight deleted with Backspace, clicked before its zero and typed",
     make<frmAnagrafica>, "",
     [](MaintenanceWindow &w, PickAnswers &p) {
         modifyFirst(w, p, 17);
         press(w, Qt::Key_Backspace);
         clickInto(w, keys(w, 17), 3);
         type(w, "64,5");
         click(w, 4);
     },
     {{"00001", "00002"}}, measures("00001"), "1991-04-18|64.5|1.8|8"},
    {"athletes: Modifica, the weight deleted with Delete, End and typed; the height cut, clicked, typed",
     make<frmAnagrafica>, "",
     [](MaintenanceWindow &w, PickAnswers &p) {
         modifyFirst(w, p, 17);
         press(w, Qt::Key_Delete);
         press(w, Qt::Key_End);
         type(w, "64,5");
         clickInto(w, keys(w, 18));
         QTest::keyClick(w.focusWidget(), Qt::Key_X, Qt::ControlModifier);
         clickInto(w, keys(w, 18));
         type(w, "1,75");
         click(w, 4);
     },
     {{"00001", "00002"}}, measures("00001"), "1991-04-18|64.5|1.75|8"},
    {"athletes: Modifica, blanks pasted over the weight and the years, Home and typed; half a kilo pasted",
     make<frmAnagrafica>, "",
     [](MaintenanceWindow &w, PickAnswers &p) {
         modifyFirst(w, p, 17);
         paste(w, "   ");
         press(w, Qt::Key_Home);
         type(w, "64,5");
         clickInto(w, keys(w, 21));
         paste(w, "");
         clickInto(w, keys(w, 21), 3);
         type(w, "12");
         clickInto(w, keys(w, 18));
         paste(w, "0.500");
         click(w, 4);
     },
     {{"00001", "00002"}}, measures("00001"), "1991-04-18|64.5|0.5|12"},
    {"athletes: the idle code field finds the code typed after a click", make<frmAnagrafica>, "",
     [](MaintenanceWindow &w, PickAnswers &p) { searchCode(w, p, "00001", 0); },
     {{"00001"}}, {}, {}},
    {"athletes: Modifica, a stored blank firm and blank notes typed over",
     make<frmAnagrafica>, "UPDATE Anagrafica SET Ditta = ' ', NoteSoggetto = ' ' WHERE CodiceSoggetto = '00001'",
     [](MaintenanceWindow &w, PickAnswers &p) {
         searchCode(w, p, "00001", 0);
         click(w, 1);
         clickTwice(w, 14);
         type(w, "Atletica Roma");
         clickInto(w, athleteNotes(w));
         type(w, "Prova nota");
         click(w, 4);
     },
     {{"00001"}}, athlete("00001"), "Rossi Marco|M|Atletica Roma|Prova nota"},
    {"exercises: the idle number field finds 100, not 10", make<frmEsercizi>, "",
     [](MaintenanceWindow &w, PickAnswers &p) { searchCode(w, p, "100", -1); },
     {{"100"}}, {}, {}},
    {"exercises: Modifica, a stored blank stretch typed over", make<frmEsercizi>,
     "UPDATE TabEsercizi SET EsStretch = ' ' WHERE EsNum = '1'",
     [](MaintenanceWindow &w, PickAnswers &p) {
         searchCode(w, p, "1", 0);
         click(w, 1);
         clickTwice(w, 2);
         type(w, "S09");
         click(w, 4);
     },
     {{"1"}}, "SELECT EsStretch FROM TabEsercizi WHERE EsNum = '1'", "S09"},
    {"exercises: Modifica, % Maschi deleted and 90 typed; % Femmine selected, deleted, 5 after its comma",
     make<frmEsercizi>, "",
     [](MaintenanceWindow &w, PickAnswers &p) {
         modifyFirst(w, p, 3);
         press(w, Qt::Key_Backspace);
         clickInto(w, keys(w, 3), 3);
         type(w, "90");
         clickInto(w, keys(w, 4));
         QTest::keyClick(w.focusWidget(), Qt::Key_A, Qt::ControlModifier);
         press(w, Qt::Key_Delete);
         reactivate(w);
         clickAtPlace(static_cast<QLineEdit *>(keys(w, 4)), 2); // right after the comma
         type(w, "5");
         click(w, 4);
     },
     {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "99", "100", "110"}},
     "SELECT EsPerM || '|' || EsPerF FROM TabEsercizi WHERE EsNum = '1'", "90.0|0.5"},
    {"units: Nuovo, code, description and mask typed after clicks, then found by code", make<frmUM>, "",
     [](MaintenanceWindow &w, PickAnswers &p) {
         click(w, 0); // the code gets the focus
         clickInto(w, keys(w, 0));
         type(w, "ZZ");
         press(w, Qt::Key_Return);
         clickInto(w, keys(w, 1));
         type(w, "Zeta");
         clickTwice(w, 3);
         type(w, "##.#");
         click(w, 4);
         click(w, 2);
         searchCode(w, p, "ZZ", -1);
     },
     {{"ZZ"}}, "SELECT CODUM || '|' || DESUM || '|' || MASKUM FROM TabUnitaMisura WHERE DESUM LIKE '%Zeta%'",
     "ZZ|Zeta|##.#"},
    {"units: Modifica, a stored blank mask typed over", make<frmUM>,
     "UPDATE TabUnitaMisura SET MASKUM = ' ' WHERE CODUM = 'KG'",
     [](MaintenanceWindow &w, PickAnswers &p) {
         searchCode(w, p, "KG", 0);
         click(w, 1);
         clickTwice(w, 3);
         type(w, "#.##");
         click(w, 4);
     },
     {{"KG"}}, "SELECT MASKUM FROM TabUnitaMisura WHERE CODUM = 'KG'", "#.##"},
};

} // namespace

TEST(ClearedFieldsEntry, WhatIsTypedAfterAClickIsWhatIsStoredAndSearched)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        ProgramState state;
        ASSERT_TRUE(state.db.exec(c.setup));
        MessageAnswers boxes;
        PickAnswers picks;
        std::unique_ptr<MaintenanceWindow> w = c.open();
        showActive(*w);
        c.act(*w, picks);
        settle();
        QStringList listed, expectedLists;
        for (const QStringList &l : std::as_const(picks.lists))
            listed << l.join(',');
        for (const QStringList &l : c.lists)
            expectedLists << l.join(',');
        EXPECT_EQ(listed.join('|').toStdString(), expectedLists.join('|').toStdString());
        if (!c.query.isEmpty())
            EXPECT_EQ(state.db.scalar(c.query).toStdString(), c.expected.toStdString());
    }
}
