// The speciality window keeps every row the coach composed: an exercise number the archive does not
// hold is refused where it is typed, and "Salva" refuses a row that holds values but no exercise.
#include "SpecialitaFixture.h"
#include "Settle.h"
#include "archives/frmSpecialita.h"
#include "forms/DataCombo.h"
#include "forms/DataGrid.h"

#include <functional>

namespace {

const char *const kTesto = "SELECT Esercizi FROM Specialita WHERE CodTipologia = '00001' AND CodElemento = '00001'";

// The sample template shown and 777 typed into the exercise editor of row 02 (Squat); `prima` is the
// stored template before.
struct EsercizioDigitato
{
    ProgramState state;
    Answers answers;
    frmSpecialita w;
    QString prima;

    EsercizioDigitato()
    {
        showActive(w);
        showTemplate(w, answers);
        prima = state.db.scalar(kTesto);
        clickRow(w, 1);
        type(w, "777");
    }
};

} // namespace

// However the exercise editor is left, 777 is refused: one line says why, the editor keeps the focus,
// the row and the number typed, the row keeps its exercise and nothing is stored. Mended, the row
// takes the exercise and "Salva" stores it.
TEST(SpecialitaRighe, AnUnknownExerciseIsRefusedWhereItIsTyped)
{
    struct Case { const char *name; std::function<void(frmSpecialita &)> lascia; };
    const Case cases[] = {
        {"Tab", [](frmSpecialita &w) { key(w, Qt::Key_Tab); }},
        {"Enter", [](frmSpecialita &w) { key(w, Qt::Key_Return); }},
        {"Esc, back to the row before", [](frmSpecialita &w) { key(w, Qt::Key_Escape); }},
        {"Shift+Tab", [](frmSpecialita &w) { key(w, Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"Down", [](frmSpecialita &w) { key(w, Qt::Key_Down); }},
        {"Up", [](frmSpecialita &w) { key(w, Qt::Key_Up); }},
        {"a click on another row", [](frmSpecialita &w) { clickRow(w, 4); }},
        {"a click on the equipment", [](frmSpecialita &w) {
             QTest::mouseClick(w.mdFld[3]->focusProxy(), Qt::LeftButton);
             settle();
         }},
        {"a click on the description", [](frmSpecialita &w) {
             QTest::mouseClick(w.medField[1]->focusProxy(), Qt::LeftButton);
             settle();
         }},
        {"Salva", [](frmSpecialita &w) { click(w, 4); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EsercizioDigitato d;
        auto &[state, answers, w, prima] = d;
        answers.buttons << "Ok";
        c.lascia(w);
        settle();
        EXPECT_EQ(answers.messages, QStringList{"L'esercizio 777 non è in archivio."});
        EXPECT_EQ(focusedEditor(w), 1);
        EXPECT_EQ(modStd::iRigaCorrente, 1);
        EXPECT_EQ(w.mdFld[0]->Value(), "02");
        EXPECT_EQ(w.mdFld[1]->Value(), "777");
        EXPECT_EQ(w.mdFld[2]->Value(), "Squat");
        EXPECT_EQ(row(w, 1).numEse(), 2);
        EXPECT_EQ(row(w, 1).desEse(), "Squat");
        EXPECT_EQ(w.ssDbgrid[0]->cellText(1, 1), "2");
        EXPECT_EQ(w.iModo(), 8);
        EXPECT_EQ(state.db.scalar(kTesto), prima);

        reactivate(w);
        w.mdFld[1]->setSelStart(0);
        w.mdFld[1]->setSelLength(999);
        type(w, "5");
        key(w, Qt::Key_Return);
        EXPECT_EQ(row(w, 1).desEse(), "Leg press");
        click(w, 4);
        EXPECT_EQ(answers.messages.size(), 1) << answers.messages.join('|').toStdString();
        EXPECT_EQ(w.iModo(), 2);
        EXPECT_TRUE(state.db.scalar(kTesto).contains("^ 5#Leg press#")) << state.db.scalar(kTesto).toStdString();
    }
}

// "Annulla" gives up what was typed, an exercise being refused included: no refusal, the window
// cleared with its row editor put away, nothing stored. The template found again shows the stored row.
TEST(SpecialitaRighe, AnnullaGivesTheRefusedExerciseUp)
{
    for (const bool giaRifiutato : {false, true}) {
        SCOPED_TRACE(giaRifiutato ? "refused once already" : "typed");
        EsercizioDigitato d;
        auto &[state, answers, w, prima] = d;
        if (giaRifiutato) {
            answers.buttons << "Ok";
            key(w, Qt::Key_Tab);
            ASSERT_EQ(answers.messages.size(), 1);
        }
        click(w, 2); // Annulla
        EXPECT_EQ(answers.messages.size(), giaRifiutato ? 1 : 0) << answers.messages.join('|').toStdString();
        EXPECT_EQ(w.iModo(), MaintenanceWindow::Idle);
        EXPECT_FALSE(w.mdFld[1]->isVisible());
        EXPECT_EQ(w.ssDbgrid[0]->cellText(1, 1), "");
        EXPECT_EQ(w.focusWidget(), static_cast<QWidget *>(w.ssCmb[0]));
        EXPECT_EQ(state.db.scalar(kTesto), prima);

        showTemplate(w, answers);
        EXPECT_EQ(w.ssDbgrid[0]->cellText(1, 1), "2");
        EXPECT_EQ(row(w, 1).desEse(), "Squat");
    }
}

// A row whose exercise has left the archive since it was stored keeps it: its editor is left
// without a word and the row stays as stored.
TEST(SpecialitaRighe, AStoredExerciseGoneFromTheArchiveStays)
{
    ProgramState state;
    Answers answers;
    frmSpecialita w;
    showActive(w);
    showTemplate(w, answers);
    ASSERT_TRUE(state.db.exec("DELETE FROM TabEsercizi WHERE EsNum = '2'"));
    clickRow(w, 1);
    EXPECT_EQ(w.mdFld[1]->Value(), "2");
    key(w, Qt::Key_Tab);
    EXPECT_EQ(answers.messages, QStringList{});
    EXPECT_EQ(focusedEditor(w), 3);
    EXPECT_EQ(row(w, 1).numEse(), 2);
    EXPECT_EQ(row(w, 1).desEse(), "Squat");
}

// A blank or 0 stands for no exercise: an empty row, which shows 0, is left without a word.
TEST(SpecialitaRighe, ZeroIsNoExercise)
{
    for (const char *digitato : {"", "0", "000"}) {
        SCOPED_TRACE(digitato);
        ProgramState state;
        Answers answers;
        frmSpecialita w;
        showActive(w);
        showTemplate(w, answers);
        clickRow(w, 7);
        EXPECT_EQ(w.mdFld[1]->Value(), "0");
        if (*digitato)
            type(w, digitato);
        key(w, Qt::Key_Tab);
        EXPECT_EQ(answers.messages, QStringList{});
        EXPECT_EQ(focusedEditor(w), 3);
        EXPECT_EQ(row(w, 7).numEse(), 0);
    }
}

// A row holding values but no exercise would be stored as an empty row: "Salva" refuses it, naming
// it, and the template stays as composed.
TEST(SpecialitaRighe, SalvaRefusesARowWithoutExercise)
{
    struct Case { const char *name; int riga; std::function<void(frmSpecialita &)> componi; };
    const Case cases[] = {
        {"the exercise of a full row cleared", 1, [](frmSpecialita &w) {
             clickRow(w, 1);
             type(w, " ");
             key(w, Qt::Key_Tab);
         }},
        {"equipment, unit and load typed in an empty row", 6, [](frmSpecialita &w) {
             clickRow(w, 6);
             key(w, Qt::Key_Tab);
             type(w, "3");
             key(w, Qt::Key_Tab);
             key(w, Qt::Key_Tab);
             key(w, Qt::Key_Tab);
             type(w, "kg");
             key(w, Qt::Key_Tab);
             type(w, "4500");
             key(w, Qt::Key_Tab);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ProgramState state;
        Answers answers;
        frmSpecialita w;
        showActive(w);
        showTemplate(w, answers);
        const QString prima = state.db.scalar(kTesto);
        c.componi(w);
        EXPECT_EQ(row(w, c.riga).numEse(), 0);
        answers.buttons << "Ok";
        click(w, 4);
        EXPECT_EQ(answers.messages,
                  QStringList{QString("La riga %1 non ha l'esercizio ma contiene altri dati: indicare l'esercizio o "
                                      "svuotare la riga prima di salvare.")
                                  .arg(c.riga + 1, 2, 10, QChar('0'))});
        EXPECT_EQ(w.iModo(), 8);
        EXPECT_EQ(state.db.scalar(kTesto), prima);
        EXPECT_NE(w.ssDbgrid[0]->cellText(c.riga, 3), "");
    }
}
