// The row editor of the speciality window, driven as a user does: a click on a grid row, keys typed
// in the editors, look-ups by number and mnemonic, and what the rows hold afterwards.
#include "SpecialitaFixture.h"
#include "Settle.h"
#include "WindowsShown.h"
#include "ModalAnswerer.h"
#include "QStringPrinter.h"
#include "Screenshot.h"
#include "archives/frmSpecialita.h"
#include "calc/TestoEsercizi.h"
#include "core/frmVisione.h"
#include "forms/DataGrid.h"

#include <QLineEdit>

// A click on a row shows the nine editors over it, the exercise number focused and selected; in an
// idle window nothing. Showing a row is no change of the template.
TEST(SpecialitaEditor, ShowsOverTheClickedRow)
{
    struct Case { const char *name; bool shown; bool nuovo; int row; QString label; int mode; };
    const Case cases[] = {
        {"row 5 of a shown template", true, false, 5, "06", 2},
        {"row 0 of a new template", false, true, 0, "01", 4},
        {"an idle window", false, false, 5, "", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ProgramState state;
        Answers answers;
        frmSpecialita w;
        showActive(w);
        if (c.shown)
            showTemplate(w, answers);
        if (c.nuovo)
            click(w, 0);
        clickRow(w, c.row);
        EXPECT_EQ(w.mdFld[1]->isVisible(), !c.label.isEmpty());
        EXPECT_EQ(w.iModo(), c.mode);
        if (c.label.isEmpty())
            continue;
        EXPECT_EQ(w.mdFld[0]->Value(), c.label);
        EXPECT_EQ(focusedEditor(w), 1);
        EXPECT_EQ(w.mdFld[1]->SelLength(), w.mdFld[1]->Text().size());
        DataGrid *grid = w.ssDbgrid[0];
        for (int i = 0; i < frmSpecialita::kColonne; ++i) {
            const QRect cell = grid->visualRect(grid->model()->index(c.row, i));
            EXPECT_EQ(editor(w, i)->geometry(), QRect(grid->viewport()->mapTo(&w, cell.topLeft()), cell.size())) << i;
        }
        EXPECT_FALSE(w.mdFld[0]->isEnabled());
        EXPECT_FALSE(w.mdFld[2]->isEnabled());
        if (c.shown) {
            saveScreenshot(&w, "frmSpecialitaEditor");
            click(w, 3); // a search offers to save nothing: the template was only looked at
            EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join('|').toStdString();
            EXPECT_FALSE(w.mdFld[1]->isVisible()) << "the toolbar takes the editor away";
        }
    }
}

// The keys move the editor between fields and rows; the field left is stored first.
TEST(SpecialitaEditor, MovesWithTheKeys)
{
    struct Case
    {
        const char *name;
        int editor, row;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int toRow, toEditor;
    };
    const Case cases[] = {
        {"Up at row 0 wraps to 19", 1, 0, Qt::Key_Up, {}, 19, 1},
        {"Down at row 19 wraps to 0", 4, 19, Qt::Key_Down, {}, 0, 4},
        {"Enter on the quality of row 19 goes to row 0", 8, 19, Qt::Key_Return, {}, 0, 1},
        {"Esc on the exercise of row 0 goes to row 19", 1, 0, Qt::Key_Escape, {}, 19, 1},
        {"Shift+Tab on the quality stays in the row", 8, 3, Qt::Key_Backtab, Qt::ShiftModifier, 3, 7},
        {"Enter on the exercise stays in the row", 1, 3, Qt::Key_Return, {}, 3, 3},
        {"Tab on the quality goes to the next row", 8, 3, Qt::Key_Tab, {}, 4, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ProgramState state;
        Answers answers;
        frmSpecialita w;
        showActive(w);
        showTemplate(w, answers);
        clickRow(w, c.row);
        focusEditor(w, c.editor);
        key(w, c.key, c.mods);
        EXPECT_EQ(modStd::iRigaCorrente, c.toRow);
        EXPECT_EQ(w.mdFld[0]->Value(), modKorlib::ChiaveRiga(c.toRow + 1));
        EXPECT_EQ(focusedEditor(w), c.toEditor);
        EXPECT_EQ(w.ssDbgrid[0]->currentRow(), c.toRow);
    }
}

// A load typed and left with Down is stored in the display form of the row's unit.
TEST(SpecialitaEditor, TheLoadFollowsTheUnit)
{
    ProgramState state;
    Answers answers;
    frmSpecialita w;
    showActive(w);
    showTemplate(w, answers);
    w.objAllenamento.Item("05").setCarico("000.00");
    w.objAllenamento.Item("03").setCarico("012.50");
    w.AggiornaGriglia();

    clickRow(w, 2);
    EXPECT_EQ(w.kxMsk[7]->Value(), "01250");
    EXPECT_EQ(w.kxMsk[7]->Text(), "012.50");
    EXPECT_EQ(w.lunghezzaCarico(), 5);
    focusEditor(w, 7);
    key(w, Qt::Key_Down);
    EXPECT_EQ(row(w, 2).Carico(), "012.50") << "stored back as it was";
    EXPECT_EQ(focusedEditor(w), 7);
    EXPECT_EQ(modStd::iRigaCorrente, 3);

    clickRow(w, 4); // Crunch addominale, counted in units ("###")
    EXPECT_EQ(w.kxMsk[7]->Value(), "") << "a zero load shows empty";
    EXPECT_EQ(w.lunghezzaCarico(), 5) << "room for the placeholder's five nines";
    focusEditor(w, 7);
    type(w, "045");
    key(w, Qt::Key_Up);
    EXPECT_EQ(row(w, 4).Carico(), "045");
    EXPECT_EQ(w.ssDbgrid[0]->cellText(4, 7), "045");
    EXPECT_EQ(w.iModo(), 8) << "typing a load changes the template";
}

// A load left by any key shows at once what the row keeps and shows again when clicked.
TEST(SpecialitaEditor, ALoadLeftShowsAsTheRowKeepsIt)
{
    ProgramState state;
    Answers answers;
    frmSpecialita w;
    showActive(w);
    showTemplate(w, answers);
    struct Case { const char *typed; Qt::Key leave; const char *shown, *stored; };
    const Case cases[] = {
        {"5555", Qt::Key_Tab, "555.50", "555.50"}, // the digits reach the point: read by it
        {"80", Qt::Key_Tab, "000.80", "000.80"},
        {"12345", Qt::Key_Return, "123.45", "123.45"},
    };
    for (const Case &c : cases) {
        clickRow(w, 2);
        focusEditor(w, 7);
        type(w, c.typed);
        key(w, c.leave);
        EXPECT_EQ(w.kxMsk[7]->Text(), QString(c.shown)) << c.typed;
        EXPECT_EQ(row(w, 2).Carico(), QString(c.stored)) << c.typed;
        clickRow(w, 3);
        clickRow(w, 2);
        EXPECT_EQ(w.kxMsk[7]->Text(), QString(c.shown)) << c.typed << " shown again";
    }
}

// The load editor reads as the grid's load: to the right, borderless, on the button face, over every
// row it is shown on and once the focus has left it; in the focus it takes the focus colour as the
// other editors do.
TEST(SpecialitaEditor, TheLoadEditorKeepsTheGridsLook)
{
    ProgramState state;
    Answers answers;
    frmSpecialita w;
    showActive(w);
    showTemplate(w, answers);
    auto *line = qobject_cast<QLineEdit *>(w.kxMsk[7]->focusProxy());
    ASSERT_TRUE(line);
    const QColor face = kxTBox::toQColor(kxColor::SystemButtonFace);
    auto expectLook = [&](const char *when) {
        EXPECT_TRUE(line->isVisible()) << when;
        EXPECT_EQ(line->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight) << when;
        EXPECT_FALSE(line->hasFrame()) << when;
        EXPECT_EQ(line->palette().color(QPalette::Active, QPalette::Base), face) << when;
    };
    clickRow(w, 2);
    expectLook("shown over a row");
    focusEditor(w, 7);
    EXPECT_EQ(line->palette().color(QPalette::Active, QPalette::Base), kxTBox::toQColor(kxColor::Yellow));
    key(w, Qt::Key_Down);
    focusEditor(w, 8);
    expectLook("after the focus left it");
    clickRow(w, 5);
    expectLook("shown over another row");
    saveScreenshot(&w, "frmSpecialitaLoadEditor");
}

// What an editor holds once left, by number or mnemonic, and what the row then holds.
TEST(SpecialitaEditor, LooksUpWhatIsTyped)
{
    struct Case
    {
        const char *name;
        int editor;
        QString typed;
        QString shown;                          // the editor's text afterwards
        std::function<QString(const clsRecord &)> stored;
        QString expected;
    };
    auto att = [](const clsRecord &r) { return QString("%1 %2").arg(r.numAtt()).arg(r.desAtt()); };
    auto qua = [](const clsRecord &r) { return QString("%1 %2").arg(r.numQua()).arg(r.desQua()); };
    auto um = [](const clsRecord &r) { return r.UM(); };
    const Case cases[] = {
        {"equipment by number", 3, "5", "PANCA", att, "5 PANCA"},
        {"equipment number not in the table", 3, "99", "", att, "0 "},
        {"a long text is a mnemonic", 3, "CORPO", "CORPO", att, "9 CORPO"},
        {"four digits are a mnemonic", 3, "1000", "BIL", att, "1 BIL"},
        {"an unknown mnemonic puts the row's equipment back", 3, "XYZ", "BIL", att, "1 BIL"},
        {"a blank clears the equipment", 3, " ", "", att, "0 "},
        {"quality by number", 8, "2", "FESPL", qua, "2 FESPL"},
        {"quality by mnemonic", 8, "TONIF", "TONIF", qua, "6 TONIF"},
        {"an unknown quality mnemonic puts the row's quality back", 8, "ZZZ", "IPERT", qua, "3 IPERT"},
        {"a quality number not in the table", 8, "77", "", qua, "0 "},
        {"a unit not in the table stays as typed", 6, "ZZ", "ZZ", um, "ZZ"},
        {"a unit takes its stored code", 6, "mt", "MT", um, "MT"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ProgramState state;
        Answers answers;
        frmSpecialita w;
        showActive(w);
        showTemplate(w, answers);
        clickRow(w, 0);
        focusEditor(w, c.editor);
        type(w, c.typed);
        focusEditor(w, 4); // left with the mouse or programmatically: stays in the row
        EXPECT_EQ(editor(w, c.editor)->Value(), c.shown);
        EXPECT_EQ(c.stored(row(w, 0)), c.expected);
        EXPECT_EQ(modStd::iRigaCorrente, 0);
    }
}

// Units: a unit not in the table gives the load "###.##" and five digits; a known one its own mask,
// widened in front to the placeholder's five digits where it holds fewer.
TEST(SpecialitaEditor, UnitSetsTheLoadMask)
{
    struct Case { QString unit; QString mask; int length; };
    const Case cases[] = {{"ZZ", "###.##", 5}, {"MT", "#####", 5}, {"T", "#.##.##.#", 6}, {"UN", "#####", 5},
                          {"FC", "#####", 5}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.unit.toStdString());
        ProgramState state;
        Answers answers;
        frmSpecialita w;
        showActive(w);
        showTemplate(w, answers);
        clickRow(w, 0);
        focusEditor(w, 6);
        type(w, c.unit);
        focusEditor(w, 7);
        EXPECT_EQ(w.kxMsk[7]->Mask(), c.mask);
        EXPECT_EQ(w.lunghezzaCarico(), c.length);
        EXPECT_EQ(w.kxMsk[7]->Value(), "") << "a new unit empties the load";
    }
}

// In a new template a typed exercise brings the unit of its first filter row; a picked one does not.
TEST(SpecialitaEditor, ATypedExerciseTakesItsFilterUnit)
{
    ProgramState state;
    Answers answers;
    frmSpecialita w;
    showActive(w);
    click(w, 0);
    clickRow(w, 0);
    type(w, "99");
    key(w, Qt::Key_Return);
    EXPECT_EQ(row(w, 0).numEse(), 99);
    EXPECT_EQ(row(w, 0).desEse(), "Corsa su tapis roulant");
    EXPECT_EQ(row(w, 0).UM(), "T");
    EXPECT_EQ(w.mdFld[6]->Value(), "T");
    EXPECT_EQ(w.lunghezzaCarico(), 6);
    EXPECT_EQ(row(w, 0).Carico(), "");
    EXPECT_EQ(modStd::sCodUM, "T");

    // Row 1: a unit set by hand, then the exercise picked in the lookup: the unit stays.
    clickRow(w, 1);
    focusEditor(w, 6);
    type(w, "KG");
    focusEditor(w, 1);
    ModalAnswerer pick([](QWidget *m) {
        auto *v = static_cast<frmVisione *>(m);
        v->ssDbgVisione->setCurrentRow(0);
        QTest::keyClick(v->ssDbgVisione, Qt::Key_Return);
    }, "frmVisione");
    key(w, Qt::Key_F4);
    ASSERT_TRUE(pick.answered());
    key(w, Qt::Key_Return);
    EXPECT_EQ(row(w, 1).numEse(), 1) << "a picked number is stored as the exercise";
    EXPECT_EQ(row(w, 1).UM(), "KG");
}

// F4 hands the picker the ranges of the exercise's filter row as numbers, and the row's unit.
TEST(SpecialitaEditor, LookupsAreNarrowedByTheRow)
{
    struct Case { const char *name; int editor; QStringList listed; };
    const Case cases[] = {
        {"equipment of exercise 1", 3, {"001", "002"}},
        {"modalities of exercise 1 on equipment 1", 4, {"020", "021"}},
        {"qualities of the unit KG", 8, {"001", "002", "003", "004", "005", "006"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ProgramState state;
        Answers answers;
        frmSpecialita w;
        showActive(w);
        showTemplate(w, answers);
        clickRow(w, 0);
        focusEditor(w, c.editor);
        QStringList listed;
        ModalAnswerer look([&](QWidget *m) {
            auto *v = static_cast<frmVisione *>(m);
            for (int r = 0; r < v->ssDbgVisione->Rows(); ++r)
                listed << v->ssDbgVisione->cellText(r, 0);
            v->reject();
        }, "frmVisione");
        key(w, Qt::Key_F4);
        ASSERT_TRUE(look.answered());
        EXPECT_EQ(listed, c.listed) << listed.join(",").toStdString();
        EXPECT_EQ(focusedEditor(w), c.editor) << "the focus comes back";
        EXPECT_EQ(w.iModo(), 2) << "a closed picker changes nothing";
    }
}

// F4 in the load editor shows the speed picture for speed and time units only.
TEST(SpecialitaEditor, SpeedPictureForSpeedAndTimeLoads)
{
    struct Case { const char *unit; bool opens; };
    const Case cases[] = {{"T", true}, {"KG", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.unit);
        ProgramState state;
        Answers answers;
        frmSpecialita w;
        showActive(w);
        showTemplate(w, answers);
        clickRow(w, 0);
        focusEditor(w, 6);
        type(w, c.unit);
        focusEditor(w, 7);
        WindowsShown shown;
        ModalAnswerer close([](QWidget *m) { m->close(); }, "frmShowVelTM");
        key(w, Qt::Key_F4);
        settle();
        EXPECT_EQ(shown.count("frmShowVelTM"), c.opens ? 1 : 0);
        EXPECT_EQ(close.answered(), c.opens);
        EXPECT_EQ(focusedEditor(w), 7);
    }
}

// "Corsa aerobica", row 02: Corsa in pista, 0.03.20.0 under T. Another unit picked in the lookup
// (F4 or a double click on the unit) empties the row's load, and what the row shows, in the editor
// and in the grid, is what it holds at once; "Salva" stores it so.
TEST(SpecialitaEditor, AUnitPickedShowsTheEmptiedLoadAtOnce)
{
    for (const bool doppioClic : {false, true}) {
        SCOPED_TRACE(doppioClic ? "double click" : "F4");
        ProgramState state;
        Answers answers;
        frmSpecialita w;
        showActive(w);
        answers.picks << 1;
        click(w, 3);
        ASSERT_EQ(w.medField[1]->Value(), "Corsa aerobica");
        clickRow(w, 1);
        ASSERT_EQ(w.kxMsk[frmSpecialita::kCarico]->Text(), "0.03.20.0");
        focusEditor(w, 6);
        QStringList elencate;
        dialogs::Scoped<std::function<void(frmVisione &)>> scelta(frmVisione::MostraVisione, [&](frmVisione &p) {
            elencate = dialogs::firstColumn(*p.ssDbgVisione);
            dialogs::choose(*p.ssDbgVisione, int(elencate.indexOf("MT")));
        });
        if (doppioClic) {
            QTest::mouseDClick(w.mdFld[6]->focusProxy(), Qt::LeftButton);
            settle();
        } else {
            key(w, Qt::Key_F4);
        }
        ASSERT_TRUE(elencate.contains("MT")) << elencate.join(',').toStdString();

        EXPECT_EQ(w.mdFld[6]->Value(), "MT");
        EXPECT_EQ(row(w, 1).UM(), "MT");
        EXPECT_EQ(row(w, 1).Carico(), "");
        EXPECT_EQ(w.kxMsk[frmSpecialita::kCarico]->Value(), "") << "the editor's load is the row's";
        EXPECT_EQ(w.ssDbgrid[0]->cellText(1, 6), "MT");
        EXPECT_EQ(w.ssDbgrid[0]->cellText(1, 7), "");
        EXPECT_EQ(focusedEditor(w), 6) << "the focus comes back to the unit";
        EXPECT_EQ(w.iModo(), MaintenanceWindow::Modify);

        key(w, Qt::Key_Return); // on to the load, which stays empty
        EXPECT_EQ(focusedEditor(w), frmSpecialita::kCarico);
        EXPECT_EQ(w.kxMsk[frmSpecialita::kCarico]->Value(), "");
        click(w, 4); // Salva
        EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join('|').toStdString();
        const QStringList salvata =
            state.db.scalar("SELECT Esercizi FROM Specialita WHERE CodTipologia = '00003' AND CodElemento = '00001'")
                .split('^')
                .value(1)
                .split('#');
        EXPECT_EQ(salvata.value(8), "MT");
        EXPECT_EQ(salvata.value(9), "");
    }
}
