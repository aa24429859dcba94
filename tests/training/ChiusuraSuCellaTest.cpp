// Closing the programme editor while a grid cell still holds what the coach typed: every way of
// closing (F10 in the cell, the close box or Alt+F4, the window's own close that "Esci" runs) hands
// the cell to its row first, by the check that leaving the cell runs, and only then asks. A text the
// cell takes is what "Sì" stores; a text it refuses keeps the editor open, the text and the focus in
// the cell, the refusal saying why, nothing asked and nothing stored.
#include "ProgrammaMostratoFixture.h"
#include "runtime/Val.h"

#include <QWindow>

namespace {

const QString kDomanda = "Alcuni dati sono stati modificati! Vuoi confermare le modifiche effettuate?";

// A text typed into a cell of row 01 and left with Tab: the load row 01 then holds, and the field
// of the stored row the cell writes once "Salva" stored it in place.
struct Riferimento
{
    QString carico, registrato;
};
Riferimento salvatoDopoTab(int colonna, const QString &digitato, int campo)
{
    GridFixture e;
    mostraProgramma(e);
    e.focusCell(1, colonna);
    e.type(digitato);
    e.key(Qt::Key_Tab);
    const QString carico = e.row(0, 1).Carico();
    MessageAnswers boxes({"No"});
    e.press(4);
    EXPECT_EQ(boxes.messages, QStringList{"Salvataggio in data odierna?"});
    return {carico, rigaRegistrata(e).value(campo)};
}

enum Via { F10, CloseBox, Close };

const char *nome(Via via)
{
    switch (via) {
    case F10: return "F10 in the cell";
    case CloseBox: return "the close box";
    default: return "close()";
    }
}

void chiudi(GridFixture &e, Via via)
{
    e.activate();
    switch (via) {
    case F10: QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10); break;
    case CloseBox: e.w->windowHandle()->close(); break; // what the close box and Alt+F4 ask
    case Close: e.w->close(); break;
    }
    settle();
}

} // namespace

TEST(ChiusuraSuCella, TheOpenCellIsHandedOnBeforeTheQuestion)
{
    struct Case
    {
        const char *name;
        int colonna;     // the cell of row 01 typed into
        QString digitato;
        QString rifiuto; // the line the cell's own check refuses the text with; empty when it takes it
        int campo;       // the stored field of the row that the cell writes
    };
    const Case cases[] = {
        {"a load the cell takes", GrigliaAllenamento::Carico, "80", {}, 9},
        {"an equipment number not in the archive", GrigliaAllenamento::AtN, "999", "L'attrezzo 999 non è in archivio.", 2},
    };
    for (const Case &c : cases) {
        const bool rifiutato = !c.rifiuto.isEmpty();
        // Taken, the text is stored as "Salva" stores it after the cell was left; refused, the row
        // keeps what it held.
        const QString atteso =
            rifiutato ? QString("001") : salvatoDopoTab(c.colonna, c.digitato, c.campo).registrato;
        ASSERT_NE(atteso, "006000") << "the typed load is not the stored one";
        for (const Via via : {F10, CloseBox, Close}) {
            SCOPED_TRACE(QString("%1, %2").arg(nome(via), c.name).toStdString());
            GridFixture e;
            mostraProgramma(e);
            e.focusCell(1, c.colonna);
            e.type(c.digitato);
            const QStringList prima = rigaRegistrata(e);

            // Taken: stored in place ("No" to saving as a programme of today) and closed. Refused:
            // the refusal says why, and no question follows it.
            MessageAnswers boxes(rifiutato ? QStringList{"Ok"} : QStringList{"Sì", "No"});
            chiudi(e, via);

            EXPECT_EQ(boxes.messages,
                      rifiutato ? QStringList{c.rifiuto} : QStringList({kDomanda, "Salvataggio in data odierna?"}));
            EXPECT_EQ(e.w->isVisible(), rifiutato);
            const QStringList dopo = rigaRegistrata(e);
            EXPECT_EQ(dopo.value(c.campo).toStdString(), atteso.toStdString());
            if (rifiutato) {
                EXPECT_EQ(dopo, prima) << "nothing stored";
                EXPECT_EQ(e.cell(1, c.colonna)->Value(), c.digitato) << "the text stays for correcting";
                EXPECT_EQ(e.focused(), QString("1,%1").arg(c.colonna));
                EXPECT_EQ(e.w->iModo, frmAllenamenti::Modifica);
            }
        }
    }
}

// "Annulla" to the question leaves the editor as it was, the cell's text already in its row: "Salva"
// stores it. A cell only looked at hands nothing on, so the editor closes unasked.
TEST(ChiusuraSuCella, AnnullaKeepsTheHandedCellAndALookAsksNothing)
{
    {
        const Riferimento atteso = salvatoDopoTab(GrigliaAllenamento::Carico, "80", 9);
        GridFixture e;
        mostraProgramma(e);
        e.focusCell(1, GrigliaAllenamento::Carico);
        e.type("80");
        {
            MessageAnswers boxes({"Annulla"});
            chiudi(e, CloseBox);
            EXPECT_EQ(boxes.messages, QStringList{kDomanda});
        }
        EXPECT_TRUE(e.w->isVisible());
        EXPECT_EQ(e.focused(), "1,10");
        EXPECT_EQ(e.w->iModo, frmAllenamenti::Modifica);
        EXPECT_EQ(e.row(0, 1).Carico().toStdString(), atteso.carico.toStdString()) << "in its row already";
        MessageAnswers boxes({"No"});
        e.press(4); // Salva: leaving the cell again hands on what it shows, the same load
        EXPECT_EQ(boxes.messages, QStringList{"Salvataggio in data odierna?"});
        EXPECT_EQ(runtime::Val(rigaRegistrata(e).value(9)), runtime::Val(atteso.registrato));
    }
    // The focus on a load, on an exercise, or on the maximum load of a workout stored with both a
    // maximum and a limit load (leaving it would set the limit to 0).
    const std::function<void(GridFixture &)> guardati[] = {
        [](GridFixture &e) { e.focusCell(1, GrigliaAllenamento::Carico); },
        [](GridFixture &e) { e.focusCell(1, GrigliaAllenamento::EsN); },
        [](GridFixture &e) { e.w->medField[3]->setFocus(Qt::OtherFocusReason); },
    };
    for (const Via via : {F10, CloseBox, Close})
        for (int g = 0; g < 3; ++g) {
            SCOPED_TRACE(QString("%1, field %2").arg(nome(via)).arg(g).toStdString());
            GridFixture e;
            ASSERT_TRUE(e.state.db.exec("UPDATE DettaglioAllenamenti SET CaricoMassimo = 6000, CaricoLimite = 8000"));
            mostraProgramma(e);
            guardati[g](e);
            const QString prima = tables(e);
            MessageAnswers boxes;
            chiudi(e, via);
            EXPECT_FALSE(e.w->isVisible());
            EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.messages.join('|').toStdString();
            EXPECT_EQ(tables(e), prima);
        }
}

// F10 closes from the lists too: right after the editor opens the focus is on the athlete's list.
TEST(ChiusuraSuCella, F10ClosesFromTheLists)
{
    EditorFixture e;
    ASSERT_EQ(e.focus(), "ssCmb0");
    MessageAnswers boxes;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    settle();
    EXPECT_FALSE(e.w->isVisible());
}

// "Annulla" to the close question leaves the load as the coach was typing it. Handing the cell to its
// row before the question lays the same load again; the cell keeps its caret and selection through
// the question (a real box, after which the editor is active again and, changing a programme, moves
// nothing), so the next keys go on where they were: 65,58 typed, closed, "Annulla", BackSpace and 1
// is 065.51, and "Salva" stores it so.
TEST(ChiusuraSuCella, AnnullaKeepsTheCaretWhereTheCoachTyped)
{
    for (const Via via : {F10, CloseBox}) {
        SCOPED_TRACE(nome(via));
        GridFixture e;
        mostraProgramma(e);
        e.focusCell(1, GrigliaAllenamento::Carico);
        auto *cella = qobject_cast<QLineEdit *>(e.cell(1, GrigliaAllenamento::Carico)->focusProxy());
        ASSERT_TRUE(cella);
        e.type("65,58");
        ASSERT_EQ(cella->text().toStdString(), "065.58");
        ASSERT_EQ(cella->cursorPosition(), 6);
        {
            RealMessageAnswers annulla({"Annulla"});
            chiudi(e, via);
            EXPECT_EQ(annulla.messages, QStringList{kDomanda});
        }
        e.activate();
        ASSERT_TRUE(e.w->isVisible());
        EXPECT_EQ(e.focused(), "1,10");
        EXPECT_EQ(cella->cursorPosition(), 6) << "the caret where the coach typed";
        e.key(Qt::Key_Backspace);
        e.type("1");
        EXPECT_EQ(cella->text().toStdString(), "065.51");
        e.key(Qt::Key_Tab);
        MessageAnswers boxes({"No"});
        e.press(4);
        EXPECT_EQ(boxes.messages, QStringList{"Salvataggio in data odierna?"});
        EXPECT_EQ(runtime::Val(rigaRegistrata(e).value(9)), 6551);
    }
}
