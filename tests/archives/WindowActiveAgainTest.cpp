// A coach at an archive window is called away by another program: part of a figure selected with the
// keys, another program's window clicked, then the archive window clicked again on its title bar.
// Coming back is no move of the program's own: the focus, the selection and the caret are where the
// coach left them, in every mode. Delete takes only the selection and "Salva" stores what it left,
// the record's name untouched; a surname typed to search is what "Ricerca" then searches.
#include "DialogAnswers.h"
#include "FocusWays.h"
#include "SpecialitaFixture.h"
#include "archives/frmAnagrafica.h"

#include <QLineEdit>

namespace {

constexpr int kPeso = 17;

QLineEdit *textOf(kxTBox *box)
{
    return qobject_cast<QLineEdit *>(box->focusProxy());
}

// A click into the field, then its last `length` characters selected with Shift+Left.
void selectLast(QLineEdit *edit, int length)
{
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));
    QTest::keyClick(edit, Qt::Key_End);
    for (int i = 0; i < length; ++i)
        QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
}

QString stored(ProgramState &state, const char *sql)
{
    return state.db.scalar(sql);
}

} // namespace

TEST(WindowActiveAgain, AnotherProgramLeavesTheSelectionAndSalvaStoresWhatDeleteLeft)
{
    struct Case
    {
        const char *name;
        // Opens the window on its record and gives the field the coach works in.
        std::function<QLineEdit *(MaintenanceWindow *&, Answers &)> open;
        QString selected, afterDelete;
        const char *storedSql; // the record's name and the figure, as stored after "Salva"
        QString storedAfter;
    };
    std::unique_ptr<MaintenanceWindow> window;
    const auto atleta = [&](bool modifica) {
        return [&window, modifica](MaintenanceWindow *&w, Answers &a) {
            window = std::make_unique<frmAnagrafica>();
            w = window.get();
            showActive(*w);
            a.picks << 0;
            click(*w, 3); // "Ricerca", the first athlete
            if (modifica)
                click(*w, 1);
            QLineEdit *edit = textOf(w->fields[kPeso]);
            selectLast(edit, 4);
            return edit;
        };
    };
    const char *atletaSql = "SELECT RagioneSociale || '|' || Peso FROM Anagrafica WHERE CodiceSoggetto = '00001'";
    const Case cases[] = {
        {"Atleti, an athlete only shown", atleta(false), ",500", "78,000", atletaSql, "Rossi Marco|78.0"},
        {"Atleti, an athlete being changed", atleta(true), ",500", "78,000", atletaSql, "Rossi Marco|78.0"},
        {"Specialità, a template only shown",
         [&window](MaintenanceWindow *&w, Answers &a) {
             auto *s = new frmSpecialita;
             window.reset(s);
             w = s;
             showActive(*s);
             showTemplate(*s, a);
             clickRow(*s, 2); // row 03, Lat machine, 045.00 KG
             focusEditor(*s, frmSpecialita::kCarico);
             QLineEdit *edit = textOf(editor(*s, frmSpecialita::kCarico));
             selectLast(edit, 3);
             return edit;
         },
         ".00", "045.",
         "SELECT Descrizione || '|' || Esercizi FROM Specialita WHERE CodTipologia = '00001' AND CodElemento = "
         "'00001'",
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ProgramState state;
        ASSERT_TRUE(state.db.exec("UPDATE Anagrafica SET Peso = 78.5 WHERE CodiceSoggetto = '00001'"))
            << state.db.lastError().toStdString();
        const QString before = stored(state, c.storedSql);
        Answers answers;
        MaintenanceWindow *w = nullptr;
        QLineEdit *edit = c.open(w, answers);
        ASSERT_TRUE(edit);
        ASSERT_EQ(edit->selectedText().toStdString(), c.selected.toStdString());
        const int mode = w->iModo();

        FocusReasonsSeen seen(edit);
        focusways::anotherProgramAndBack(w);
        EXPECT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); })) << "the focus where the coach left it";
        EXPECT_EQ(seen.out, Qt::ActiveWindowFocusReason);
        EXPECT_EQ(seen.in, Qt::ActiveWindowFocusReason);
        EXPECT_EQ(w->iModo(), mode);
        EXPECT_EQ(edit->selectedText().toStdString(), c.selected.toStdString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        EXPECT_EQ(edit->text().toStdString(), c.afterDelete.toStdString()) << "Delete takes only the selection";
        click(*w, 4); // "Salva"
        settle();
        EXPECT_EQ(w->iModo(), 2) << "saved";
        const QString after = stored(state, c.storedSql);
        EXPECT_EQ(after.section('|', 0, 0).toStdString(), before.section('|', 0, 0).toStdString())
            << "the name kept";
        if (!c.storedAfter.isEmpty()) {
            EXPECT_EQ(after.toStdString(), c.storedAfter.toStdString());
        }
        window.reset();
    }
}

// In the idle mode a surname typed into "Cognome Nome" is a search to run: another program and back
// leaves the focus and the text there, and "Ricerca" lists the athletes it finds, not every athlete.
TEST(WindowActiveAgain, ASurnameTypedToSearchIsWhatRicercaSearches)
{
    ProgramState state;
    Answers answers;
    frmAnagrafica w;
    showActive(w);
    ASSERT_EQ(w.iModo(), 1);
    QLineEdit *nome = textOf(w.fields[1]);
    QTest::mouseClick(nome, Qt::LeftButton, Qt::NoModifier, nome->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return nome->hasFocus(); }));
    QTest::keyClicks(nome, "Bian%");

    focusways::anotherProgramAndBack(&w);
    EXPECT_TRUE(QTest::qWaitFor([&] { return nome->hasFocus(); }));
    EXPECT_EQ(focusedField(w), 1);
    EXPECT_EQ(nome->cursorPosition(), 5) << "the caret after the typed text";
    answers.picks << -1;
    click(w, 3); // "Ricerca"
    ASSERT_EQ(answers.lists.size(), 1);
    EXPECT_EQ(answers.lists[0], QStringList{"00002"}) << "Bianchi Giulia only";
}
