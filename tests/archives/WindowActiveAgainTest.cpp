// A coach corrects an athlete's weight and is called away by another program: "Atleti", the first
// athlete, "Modifica", ",500" of the weight 78,500 selected with the keys, another program's window
// clicked, then "Atleti" clicked again. The selection is still there, Delete takes only it, and
// "Salva" stores 78.
#include "ArchiveWindowFixture.h"
#include "DialogAnswers.h"
#include "FocusWays.h"
#include "Settle.h"
#include "archives/frmAnagrafica.h"

#include <QLineEdit>

TEST(WindowActiveAgain, TheWeightKeepsItsSelectionAndSalvaStoresWhatDeleteLeft)
{
    ProgramState state;
    ASSERT_TRUE(state.db.exec("UPDATE Anagrafica SET Peso = 78.5 WHERE CodiceSoggetto = '00001'"))
        << state.db.lastError().toStdString();
    MessageAnswers boxes;
    PickAnswers picks;
    frmAnagrafica w;
    showActive(w);
    picks.picks << 0;
    click(w, 3); // "Ricerca", the first row
    click(w, 1); // "Modifica"
    reactivate(w);
    constexpr int kPeso = 17;
    QLineEdit *edit = w.fields[kPeso]->findChild<QLineEdit *>(QStringLiteral("Text1"));
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));
    ASSERT_EQ(edit->text().toStdString(), "78,500");
    QTest::keyClick(edit, Qt::Key_End);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
    ASSERT_EQ(edit->selectedText().toStdString(), ",500");

    FocusReasonsSeen seen(edit);
    focusways::anotherProgramAndBack(&w);
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));
    EXPECT_EQ(seen.out, Qt::ActiveWindowFocusReason);
    EXPECT_EQ(seen.in, Qt::ActiveWindowFocusReason);
    EXPECT_EQ(edit->selectedText().toStdString(), ",500");
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(w.fields[kPeso]->Text().toStdString(), "78,000");
    click(w, 4); // "Salva"
    settle();
    EXPECT_EQ(w.iModo(), 2) << "saved";
    EXPECT_EQ(state.db.scalar("SELECT Peso FROM Anagrafica WHERE CodiceSoggetto = '00001'").toStdString(), "78.0");
}
