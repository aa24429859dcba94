// The speciality window closed while the row editor still holds what the coach typed: every way of
// closing (F10 in the editor, the close box or Alt+F4, the window's own close that "Esci" runs)
// hands the editor's text to its row first, as leaving the editor does, and only then asks. A load
// the row takes is what "Sì" stores; one it refuses, or an exercise the archive does not hold, keeps
// the window open with the text, the coach told why.
#include "SpecialitaFixture.h"

#include "DialogAnswers.h"
#include "QStringPrinter.h"
#include "calc/TestoEsercizi.h"
#include "forms/DataCombo.h"

#include <QLineEdit>
#include <QWindow>

namespace {

const QString kDomanda = "Alcuni dati sono stati modificati! Vuoi confermare le modifiche effettuate?";

// The stored row r (0 for "01") of the sample template "Forza generale di base", its fields in order.
QStringList rigaRegistrata(ProgramState &state, int r)
{
    return state.db
        .scalar("SELECT Esercizi FROM Specialita WHERE CodTipologia = '00001' AND CodElemento = '00001'")
        .split('^')
        .value(r)
        .split('#');
}

enum Via { F10, CloseBox, Close };

const char *nome(Via via)
{
    switch (via) {
    case F10: return "F10 in the editor";
    case CloseBox: return "the close box";
    default: return "close()";
    }
}

void chiudi(frmSpecialita &w, Via via)
{
    reactivate(w);
    switch (via) {
    case F10: QTest::keyClick(w.focusWidget(), Qt::Key_F10); break;
    case CloseBox: w.windowHandle()->close(); break; // what the close box and Alt+F4 ask
    case Close: w.close(); break;
    }
    settle();
}

} // namespace

TEST(SpecialitaChiusura, TheOpenEditorIsHandedOnBeforeTheQuestion)
{
    struct Case
    {
        const char *name;
        int riga;           // row 03 is Lat machine, 045.00 KG; row 05 Crunch addominale, 15 UN
        int editore;        // the editor typed into
        QString digitato;
        QString rifiuto;    // the line the row refuses the text with; empty when it takes it
        int campo;          // the stored field the editor writes
        QString registrato; // that field of the stored row afterwards
    };
    const Case cases[] = {
        {"a load the row takes", 2, frmSpecialita::kCarico, "777", {}, 9, "007.77"},
        {"a load longer than its unit keeps", 4, frmSpecialita::kCarico, "1850",
         "L'unità UN tiene un carico di al massimo 3 cifre: il carico resta com'era.", 9, "000015"},
        {"an exercise the archive does not hold", 2, 1, "777", "L'esercizio 777 non è in archivio.", 0, "4"},
    };
    for (const Via via : {F10, CloseBox, Close})
        for (const Case &c : cases) {
            SCOPED_TRACE(QString("%1, %2").arg(nome(via), c.name).toStdString());
            const bool rifiutato = !c.rifiuto.isEmpty();
            ProgramState state;
            Answers answers;
            frmSpecialita w;
            showActive(w);
            showTemplate(w, answers);
            clickRow(w, c.riga);
            focusEditor(w, c.editore);
            type(w, c.digitato);
            const QStringList prima = rigaRegistrata(state, c.riga);

            MessageAnswers boxes({rifiutato ? "Ok" : "Sì"});
            chiudi(w, via);

            EXPECT_EQ(w.isVisible(), rifiutato);
            const QStringList dopo = rigaRegistrata(state, c.riga);
            EXPECT_EQ(dopo.value(c.campo), c.registrato);
            if (!rifiutato) {
                EXPECT_EQ(boxes.messages, QStringList{kDomanda});
                continue;
            }
            // The refusal is the one leaving the editor gives; no question follows it.
            EXPECT_EQ(boxes.messages, QStringList{c.rifiuto});
            EXPECT_EQ(dopo, prima) << "nothing stored";
            EXPECT_EQ(editor(w, c.editore)->Value(), c.digitato) << "the text stays for correcting";
            EXPECT_EQ(focusedEditor(w), c.editore);
            EXPECT_EQ(w.iModo(), MaintenanceWindow::Modify);
        }
}

// "Annulla" leaves the window as it was, the editor's text already in its row; an editor only looked
// at hands nothing on, so the window closes unasked.
TEST(SpecialitaChiusura, AnnullaKeepsTheHandedEditorAndALookAsksNothing)
{
    {
        ProgramState state;
        Answers answers;
        frmSpecialita w;
        showActive(w);
        showTemplate(w, answers);
        clickRow(w, 2);
        focusEditor(w, frmSpecialita::kCarico);
        type(w, "777");
        {
            MessageAnswers boxes({"Annulla"});
            chiudi(w, CloseBox);
            EXPECT_EQ(boxes.messages, QStringList{kDomanda});
        }
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(focusedEditor(w), frmSpecialita::kCarico);
        EXPECT_EQ(row(w, 2).Carico(), "007.77");
        click(w, 4); // Salva
        EXPECT_EQ(rigaRegistrata(state, 2).value(9), "007.77");
    }
    for (const Via via : {F10, CloseBox, Close}) {
        SCOPED_TRACE(nome(via));
        ProgramState state;
        const QString prima = state.db.scalar("SELECT group_concat(Esercizi) FROM Specialita");
        Answers answers;
        frmSpecialita w;
        showActive(w);
        showTemplate(w, answers);
        clickRow(w, 2);
        focusEditor(w, frmSpecialita::kCarico);
        MessageAnswers boxes;
        chiudi(w, via);
        EXPECT_FALSE(w.isVisible());
        EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.messages.join('|').toStdString();
        EXPECT_EQ(state.db.scalar("SELECT group_concat(Esercizi) FROM Specialita"), prima);
    }
}

// "Annulla" to the close question leaves the row editor's load as the coach was typing it: handing it
// to the row lays the same load again, and the editor keeps its caret and selection through the
// question (a real box, after which the window, a template being changed, moves nothing), so the next
// keys go on where they were: 45,55 typed, closed, "Annulla", BackSpace and 1 is 045.51, stored so.
TEST(SpecialitaChiusura, AnnullaKeepsTheCaretWhereTheCoachTyped)
{
    for (const Via via : {F10, CloseBox}) {
        SCOPED_TRACE(nome(via));
        ProgramState state;
        Answers answers;
        frmSpecialita w;
        showActive(w);
        showTemplate(w, answers);
        clickRow(w, 2);
        focusEditor(w, frmSpecialita::kCarico);
        auto *carico = qobject_cast<QLineEdit *>(editor(w, frmSpecialita::kCarico)->focusProxy());
        ASSERT_TRUE(carico);
        type(w, "45,55");
        ASSERT_EQ(carico->text().toStdString(), "045.55");
        ASSERT_EQ(carico->cursorPosition(), 6);
        {
            // Shown for real, over the answers the window's search took.
            dialogs::Scoped<std::function<void(frmMsgBox &)>> shown(clsMsgBox::MostraMessaggio, {});
            RealMessageAnswers annulla({"Annulla"});
            chiudi(w, via);
            EXPECT_EQ(annulla.messages, QStringList{kDomanda});
        }
        reactivate(w);
        ASSERT_TRUE(w.isVisible());
        EXPECT_EQ(focusedEditor(w), frmSpecialita::kCarico);
        EXPECT_EQ(carico->cursorPosition(), 6) << "the caret where the coach typed";
        key(w, Qt::Key_Backspace);
        type(w, "1");
        EXPECT_EQ(carico->text().toStdString(), "045.51");
        click(w, 4); // Salva
        EXPECT_EQ(w.iModo(), MaintenanceWindow::Shown);
        EXPECT_EQ(rigaRegistrata(state, 2).value(9).toStdString(), "045.51");
    }
}

// F10 closes right after the window opens, the focus on the typology, and from the grid.
TEST(SpecialitaChiusura, F10ClosesFromTheTypologyAndTheGrid)
{
    for (const bool griglia : {false, true}) {
        SCOPED_TRACE(griglia ? "the grid" : "the typology");
        ProgramState state;
        frmSpecialita w;
        showActive(w);
        if (griglia)
            w.ssDbgrid[0]->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(w.focusWidget(), griglia ? static_cast<QWidget *>(w.ssDbgrid[0]) : static_cast<QWidget *>(w.ssCmb[0]));
        MessageAnswers boxes;
        press(w, Qt::Key_F10);
        EXPECT_FALSE(w.isVisible());
    }
}
