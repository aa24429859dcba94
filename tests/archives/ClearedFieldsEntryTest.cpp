// A coach clicks into a cleared field (one blank that shows nothing) and types: what is stored, and
// what the window's searches look for, is exactly what was typed. The click lands in a field that
// already has the focus (the window's own after "Nuovo", "Modifica" or in the idle key field, or a
// first click), so it places the caret beside the blank; the blank must not go into the text.
#include "ArchiveWindowFixture.h"
#include "DialogAnswers.h"
#include "Settle.h"
#include "archives/frmAnagrafica.h"
#include "archives/frmEsercizi.h"
#include "archives/frmUM.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>

namespace {

// A click near the right end of a field's edit box, where a coach clicks into an empty field.
void clickInto(MaintenanceWindow &w, QWidget *edit)
{
    reactivate(w);
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(edit->width() - 6, edit->height() / 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));
}

QWidget *keys(MaintenanceWindow &w, int field)
{
    return w.fields[field]->findChild<QLineEdit *>(QStringLiteral("Text1"));
}

// A click into a field that has no focus yet, then one more, as a coach who clicks again to be sure.
void clickTwice(MaintenanceWindow &w, int field)
{
    clickInto(w, keys(w, field));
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
