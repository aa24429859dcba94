// The lookup picker on the sample data: the list of each kind, the equipment list scrolled to the
// modalities and grips, searches by number and by description pattern (quotes and wildcards bound,
// never pasted), the chosen code handed back, and a picked exercise found by the detail window.
#include "ModalAnswerer.h"
#include "ProgramState.h"
#include "core/frmEseView.h"
#include "core/frmMsgBox.h"
#include "core/frmVisione.h"
#include "data/VisioneQuery.h"
#include "data/clsEsercizi.h"
#include "forms/DataGrid.h"
#include "forms/GridLayout.h"
#include "kxTBox.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Sets the global kind and unit before building frmVisione, because the list each case expects
// depends on them. The form is then shown and made active so that key clicks reach it.
struct Picker
{
    std::unique_ptr<frmVisione> w;
    explicit Picker(const QString &kind, const QString &unit = QString())
    {
        modStd::sTipoVisione = kind;
        modStd::sCodUM = unit;
        w = std::make_unique<frmVisione>();
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    DataGrid &grid() const { return *w->ssDbgVisione; }
    // Collects the text of column c in every row. Column 0 holds the code that a choice hands
    // back.
    QStringList column(int c = 0) const
    {
        QStringList values;
        for (int r = 0; r < grid().Rows(); ++r)
            values << grid().cellText(r, c);
        return values;
    }
    // Fills the number field and the pattern field, then clicks Command1. The button starts the
    // search; Enter in a field does not.
    void search(const QString &number, const QString &pattern)
    {
        w->medField[0]->setValue(number);
        w->medField[1]->setValue(pattern);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
    }
    // Selects the row, gives the grid focus and presses Return on whatever has the focus. That
    // ends the picker with the code of that row.
    void choose(int row)
    {
        grid().setCurrentRow(row);
        grid().setFocus();
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    }
};

// Inserts rows from to to, both included, in one transaction. For example 100..400 adds 301 rows,
// "Voce 100" to "Voce 400". A failed ASSERT leaves only this helper, not the test.
void addEquipment(ProgramState &state, int from, int to)
{
    QString sql = "BEGIN;";
    for (int i = from; i <= to; ++i)
        sql += QString("INSERT INTO TabAttrezzi (AtNum, AtDescrizione, AtMnemo) VALUES ('%1', 'Voce %1', 'V%1');").arg(i);
    ASSERT_TRUE(state.db.exec(sql + "COMMIT;")) << state.db.lastError().toStdString();
}

} // namespace

TEST(Visione, ListsEachKind)
{
    ProgramState state;
    struct Case
    {
        QString kind, unit;
        QStringList first; // first column of the first rows
        int rows;
    };
    // Kinds "4" and "0" list nothing. A unit narrows kind 11 from 12 rows to 6 for KG. " mt "
    // still matches MT, giving 009 and 010, so the unit is trimmed and matched whatever its letter
    // case.
    const Case cases[] = {
        {"1", "", {"001", "002", "003"}, 15},
        {"3", "", {"001", "002", "003"}, 36},
        {"5", "", {"001"}, 36},
        {"9", "", {"FC", "KG", "MT", "T", "UN", "WT"}, 6},
        {"11", "", {"001", "002"}, 12},
        {"11", "KG", {"001", "002", "003", "004", "005", "006"}, 6},
        {"11", "  mt ", {"009", "010"}, 2},
        {"4", "", {}, 0},
        {"0", "", {}, 0},
    };
    for (const Case &c : cases) {
        Picker p(c.kind, c.unit);
        EXPECT_EQ(p.grid().Rows(), c.rows) << c.kind.toStdString() << c.unit.toStdString();
        // mid compares only as many leading codes as the case lists; a case with no codes checks
        // just the row count.
        EXPECT_EQ(p.column().mid(0, c.first.size()), c.first) << c.kind.toStdString();
    }
    Picker exercises("1");
    EXPECT_EQ(exercises.column(1).last(), "Corsa in pista");
    EXPECT_EQ(exercises.w->windowTitle(), "Visione");
    // The number field's type depends on the kind: 4 for exercises, and 0 with at most 2
    // characters for units.
    EXPECT_EQ(exercises.w->medField[0]->FieldType(), 4);
    Picker units("9");
    EXPECT_EQ(units.w->medField[0]->FieldType(), 0);
    EXPECT_EQ(units.w->medField[0]->MaxLength(), 2);
}

// With 301 extra equipment rows, kinds 5 and 7 open scrolled to rows 80 and 160, and kind 3 opens
// at the top. A range of 20..33, both included, gives 14 rows, 020 to 033, shown from the top.
TEST(Visione, EquipmentListScrollsToModalitiesAndGripsUnlessNarrowed)
{
    ProgramState state;
    addEquipment(state, 100, 400);
    struct Case
    {
        QString kind;
        bool narrowed;
        int top;
    };
    for (const Case &c : {Case{"3", false, 0}, Case{"5", false, 80}, Case{"7", false, 160}, Case{"5", true, 0},
                          Case{"7", true, 0}}) {
        if (c.narrowed)
            modStd::rngVisione = modStd::NumberRange{20, 33};
        Picker p(c.kind);
        EXPECT_EQ(p.grid().firstVisibleRow(), c.top) << c.kind.toStdString() << c.narrowed;
        if (c.narrowed) {
            EXPECT_EQ(p.grid().Rows(), 14);
            EXPECT_EQ(p.column().first(), "020");
            EXPECT_EQ(p.column().last(), "033");
        }
        // The picker empties rngVisione once it has opened, so the next case starts unnarrowed.
        EXPECT_FALSE(modStd::rngVisione.has_value()) << "a range holds for one opening";
    }
}

TEST(Visione, SearchesByNumberAndByDescriptionOverTheWholeTable)
{
    ProgramState state;
    ASSERT_TRUE(state.db.exec("INSERT INTO TabEsercizi (EsNum, EsDescrizione) VALUES ('0', 'Riscaldamento');"
                              "INSERT INTO TabEsercizi (EsNum, EsDescrizione) VALUES ('13', '');"
                              "INSERT INTO TabEsercizi (EsNum, EsDescrizione) VALUES ('14', 'Curl \"21\" d''Alembert');"
                              "INSERT INTO TabEsercizi (EsNum, EsDescrizione) VALUES ('15', 'Sbarra 100% lenta');"));
    Picker p("1");
    // The sample's 15 rows plus 013, 014 and 015 make 18; 000 is left out of the opening.
    EXPECT_EQ(p.grid().Rows(), 18) << "the opening leaves out 000 but keeps empty descriptions";

    struct Case
    {
        QString number, pattern;
        QStringList numbers;
    };
    // A number search lists rows from that number on. Here 013 is missing, since its description
    // is empty. Patterns match with letter case: "panca" finds nothing, and "Squat" without a
    // wildcard finds only 002. Quotes and SQL fragments are matched as plain text, and "Corsa%"
    // lists 110 before 099.
    const Case cases[] = {
        {"7", "", {"007", "008", "009", "010", "011", "012", "014", "015", "099", "100", "110"}},
        {"", "Panca%", {"001"}},
        {"", "panca", {}},
        {"", "Squat", {"002"}},
        {"", "%\"21\"%", {"014"}},
        {"", "%d'Alembert", {"014"}},
        {"", "x' OR ''='", {}},
        {"", "%'; DROP TABLE TabEsercizi; --", {}},
        {"", "%100%%", {"015"}},
        {"", "Corsa%", {"110", "099"}},
    };
    for (const Case &c : cases) {
        p.search(c.number, c.pattern);
        EXPECT_EQ(p.column(), c.numbers) << c.number.toStdString() << " / " << c.pattern.toStdString();
    }
    // A search from 0 lists 000 but still drops 013, whose description is empty, so the count
    // stays at 18.
    p.search("0", "");
    EXPECT_EQ(p.column().first(), "000") << "with 0 every row with a description, 000 included";
    EXPECT_EQ(p.grid().Rows(), 18);
    // The hostile patterns neither removed nor added rows: 15 sample rows plus the 4 inserted are
    // still 19.
    EXPECT_EQ(state.db.scalar("SELECT count(*) FROM TabEsercizi"), "19");

    // Enter in a search field starts no search; the button does.
    p.w->medField[1]->setFocus();
    p.w->medField[1]->setValue("Squat");
    QTest::keyClick(p.w->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(p.grid().Rows(), 18);

    // A search covers every unit, whatever the opening's unit.
    Picker q("11", "KG");
    // The search ignores the KG unit of the opening and lists all 12 rows of kind 11.
    q.search("0", "");
    EXPECT_EQ(q.grid().Rows(), 12);
    Picker u("9");
    // For units the number field takes a code pattern: "K%" finds KG. The description pattern
    // "%ri%" finds MT.
    u.search("K%", "");
    EXPECT_EQ(u.column(), QStringList({"KG"}));
    u.search("", "%ri%");
    EXPECT_EQ(u.column(), QStringList({"MT"}));
}

TEST(Visione, ChoiceHandsBackTheCodeAndEscHandsBackNothing)
{
    ProgramState state;
    struct Case
    {
        QString kind, unit;
        int row;
        QString code;
    };
    // Exercise and equipment codes come back padded to three digits (row 4 gives 005), and unit
    // codes come back as listed.
    for (const Case &c : {Case{"1", "", 4, "005"}, Case{"3", "", 9, "020"}, Case{"9", "", 1, "KG"},
                          Case{"11", "MT", 0, "009"}}) {
        modStd::bSelezionato = false;
        Picker p(c.kind, c.unit);
        p.choose(c.row);
        EXPECT_TRUE(modStd::bSelezionato) << c.kind.toStdString();
        EXPECT_EQ(modStd::sValoreVisione, c.code) << c.kind.toStdString();
        EXPECT_FALSE(p.w->isVisible());
    }

    // A double click chooses as well.
    Picker d("1");
    // Double-clicks the centre of row 1, column 1 on the viewport, where the mouse events of the
    // grid arrive.
    const QRect cell = d.grid().visualRect(d.grid().model()->index(1, 1));
    QTest::mouseDClick(d.grid().viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(modStd::sValoreVisione, "002");

    // A layout file decides the columns; the first is the code.
    ASSERT_TRUE(forms::writeGridLayout(modStd::sLyoPath + "ViewQu.grd",
                                       {{"Q_NUMB", "Num.", 500, Qt::AlignRight}, {"Q_NAME", "Nome", 3000, Qt::AlignLeft}}));
    Picker q("11");
    EXPECT_EQ(q.grid().Cols(), 2);
    q.choose(4);
    EXPECT_EQ(modStd::sValoreVisione, "5") << "qualities: the first column unchanged";

    // Kind "4" opens empty, yet Escape still closes it. Escape leaves bSelezionato false and
    // sValoreVisione as it was.
    for (const QString kind : {"1", "4"}) {
        modStd::bSelezionato = false;
        modStd::sValoreVisione = "prima";
        Picker e(kind);
        e.grid().setFocus();
        QTest::keyClick(e.w->focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(e.w->isVisible());
        EXPECT_FALSE(modStd::bSelezionato);
        EXPECT_EQ(modStd::sValoreVisione, "prima");
    }
}

TEST(Visione, APickedExerciseIsFoundByItsPaddedNumber)
{
    ProgramState state;
    modStd::sTipoVisione = "1";
    modStd::bSelezionato = false;
    // The answerer runs this lambda on the modal frmVisione once exec opens it. It picks row 4
    // with Return, so exec returns Accepted.
    ModalAnswerer pick([](QWidget *modal) {
        auto *w = qobject_cast<frmVisione *>(modal);
        w->ssDbgVisione->setCurrentRow(4);
        QTest::keyClick(w->ssDbgVisione, Qt::Key_Return);
    }, "frmVisione");
    frmVisione picker;
    EXPECT_EQ(picker.exec(), QDialog::Accepted);
    ASSERT_TRUE(modStd::bSelezionato);
    ASSERT_EQ(modStd::sValoreVisione, "005");

    // The record class finds the row stored as "5".
    clsEsercizi ese;
    ese.setActiveConnection(De01::instance().Cn01());
    ese.setEsNum(modStd::sValoreVisione);
    ese.GetData();
    EXPECT_TRUE(ese.pFound);
    EXPECT_EQ(ese.EsDescrizione(), "Leg press");

    // The detail window takes its number from sEsNumDettaglio, so it must be set before the window
    // is shown.
    modStd::sEsNumDettaglio = modStd::sValoreVisione;
    frmEseView detail;
    detail.show();
    EXPECT_EQ(detail.medField[1]->Value(), "Leg press");
}

// Each statement is built with ? placeholders, and the input goes only into the bound values. So
// the hostile text never appears in the text, and the count of placeholders matches the count of
// values. Kind "2" has no opening.
TEST(VisioneQuery, StatementsCarryNoInput)
{
    const QString hostile = "x' OR 1=1; --";
    for (const QString kind : {"1", "3", "9", "11"}) {
        const auto open = modStd::VisioneOpening(kind, modStd::NumberRange{1, 9}, hostile);
        ASSERT_TRUE(open.has_value());
        EXPECT_FALSE(open->text.contains("OR 1=1"));
        for (const auto &search : {modStd::VisioneSearch(kind, hostile, ""), modStd::VisioneSearch(kind, "", hostile)}) {
            ASSERT_TRUE(search.has_value());
            EXPECT_FALSE(search->text.contains("OR 1=1")) << search->text.toStdString();
            EXPECT_EQ(search->text.count('?'), search->values.size());
        }
    }
    EXPECT_FALSE(modStd::VisioneOpening("2", std::nullopt, "").has_value());
    // Only kind 1 pads the chosen code: "7" becomes "007". Kinds 9 and 11 hand it back as given.
    EXPECT_EQ(modStd::VisioneChoice("1", "7"), "007");
    EXPECT_EQ(modStd::VisioneChoice("9", "KG"), "KG");
    EXPECT_EQ(modStd::VisioneChoice("11", "7"), "7");
}

TEST(Visione, TheLayoutsFolderReadsTheSameWithOrWithoutItsClosingSeparator)
{
    ProgramState state;
    const QString cartella = modStd::sLyoPath; // with its closing separator
    ASSERT_TRUE(forms::writeGridLayout(cartella + "ViewQu.grd",
                                       {{"Q_NUMB", "Num.", 500, Qt::AlignRight}, {"Q_NAME", "Nome", 3000, Qt::AlignLeft}}));
    // chopped(1) drops the closing separator. Both spellings must still find ViewQu.grd and give
    // two columns.
    for (const QString &scritta : {cartella, cartella.chopped(1)}) {
        SCOPED_TRACE(scritta.toStdString());
        modStd::sLyoPath = scritta;
        Picker q("11");
        EXPECT_EQ(q.grid().Cols(), 2);
    }
}
