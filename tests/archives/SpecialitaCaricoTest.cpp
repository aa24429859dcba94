// A template's load is one number: what a coach types or pastes into the row editor's load field
// (digits, a decimal comma or point, letters among them) shows in the row once left exactly as the
// template stores it and as a programme the template is applied to reads it.
#include "SpecialitaFixture.h"

#include "DialogAnswers.h"
#include "LoadEntry.h"
#include "QStringPrinter.h"
#include "calc/PreparaVisione.h"
#include "calc/TestoEsercizi.h"
#include "data/modStdLoad.h"

#include <QClipboard>

#include <optional>

namespace {

// The sample template shown, its row 03 (Lat machine, KG, 045.00) in the row editor with the focus
// on the load field.
struct RigaInModifica
{
    ProgramState state;
    Answers answers;
    frmSpecialita w;
    std::optional<MessageAnswers> boxes;

    RigaInModifica()
    {
        showActive(w);
        showTemplate(w, answers);
        boxes.emplace();
        clickRow(w, 2);
        focusEditor(w, frmSpecialita::kCarico);
    }

    // "Salva": the load the template stores for the row.
    QString salva()
    {
        click(w, 4);
        const QString testo = state.db.scalar("SELECT Esercizi FROM Specialita WHERE CodTipologia = '00001' "
                                              "AND CodElemento = '00001'");
        return modKorlib::CampiDellaRiga(modKorlib::RigheDelTesto(testo)[2])[9];
    }
};

// A stored load as a programme the template is applied to reads it: the row holds the load's six
// digits, and the viewer reads them through the unit.
double letto(const QString &stored)
{
    const QString applicato = modKorlib::CaricoSeiCifre(stored);
    return modKorlib::CaricoDiRiferimento(modStd::FormatByUM(applicato, "KG"), "KG");
}

} // namespace

TEST(SpecialitaCarico, TypedOrPastedShownStoredAndReadAlike)
{
    struct Case
    {
        bool paste; // from the clipboard with Shift+Insert (Ctrl+V pastes a workout here)
        QString entered;
        QString kept;   // by the row, as the grid shows it
        QString stored; // by the template
        double load;    // as a programme reads it once the template is applied
    };
    // Row 03 of the sample template: Lat machine, KG, 045.00.
    const Case cases[] = {
        {false, "80,5", "080.50", "080.50", 80.5}, {false, "80.5", "080.50", "080.50", 80.5},
        {false, ",5", "000.50", "000.50", 0.5},    {false, "80", "000.80", "000.80", 0.8},
        {false, "12x45", "124.50", "124.50", 124.5}, {false, "1a2b3", "001.23", "001.23", 1.23},
        {true, "80,5", "080.50", "080.50", 80.5},  {true, "80.5", "080.50", "080.50", 80.5},
        // Refused: the row keeps its load, and the template, unchanged, its text.
        {true, "12x45", "045.00", "004500", 45},   {true, "1a2b3", "045.00", "004500", 45},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.paste ? "pasted " : "typed ") + c.entered.toStdString());
        RigaInModifica riga;
        frmSpecialita &w = riga.w;
        if (c.paste) {
            QApplication::clipboard()->setText(c.entered);
            key(w, Qt::Key_Insert, Qt::ShiftModifier);
        } else {
            type(w, c.entered);
        }
        key(w, Qt::Key_Tab);
        EXPECT_EQ(row(w, 2).Carico(), c.kept);
        EXPECT_EQ(w.ssDbgrid[0]->cellText(2, 7), c.kept);
        clickRow(w, 2);
        EXPECT_EQ(w.kxMsk[7]->Text(), c.kept) << "shown again from the row";

        const QString stored = riga.salva();
        EXPECT_EQ(stored, c.stored);
        EXPECT_DOUBLE_EQ(letto(stored), c.load);
    }
}

namespace {

// The steps of each case on row 03 (KG, 045.00) of the sample template, the field left by Tab: the
// row, the stored template and a programme it is applied to read the load the field shows.
void caricoDellaRiga(const std::vector<LoadEntryCase> &cases)
{
    for (const LoadEntryCase &c : cases) {
        SCOPED_TRACE(c.what);
        RigaInModifica riga;
        frmSpecialita &w = riga.w;
        playLoadSteps(c.steps, [&](const QString &text) { type(w, text); },
                      [&](Qt::Key k, Qt::KeyboardModifiers m) { key(w, k, m); });
        key(w, Qt::Key_Tab);
        EXPECT_EQ(row(w, 2).Carico(), c.shown);
        EXPECT_EQ(w.ssDbgrid[0]->cellText(2, 7), c.shown);

        const QString stored = riga.salva();
        // A row left as it was keeps the template's own text; an edited one the form it shows.
        EXPECT_TRUE(stored == c.shown || (c.shown == "045.00" && stored == "004500")) << stored.toStdString();
        EXPECT_DOUBLE_EQ(letto(stored), c.load);
    }
}

} // namespace

// The row editor's load field walks the grid's table: a second separator never sends decimals into
// the whole part, and a paste the field has no room for leaves it as it was.
TEST(SpecialitaCarico, ASecondSeparatorOrALongPasteKeepsTheLoad)
{
    caricoDellaRiga(loadEntryCases());
}

// A digit deleted (BackSpace, Delete, a selection) keeps the point the field shows, as in the grid.
TEST(SpecialitaCarico, ADeletionKeepsTheLoadTheFieldShows)
{
    caricoDellaRiga(loadCorrectionCases());
}

// A load typed with fewer decimals than the mask, its point deleted with other characters: the
// decimals left stay in the places the field showed them in, as in the grid.
TEST(SpecialitaCarico, ADeletionOfAShortenedLoadKeepsItsDecimalsInTheirPlaces)
{
    caricoDellaRiga(loadShortDecimalsCases());
}

// A whole digit deleted and typed again takes the deleted one's place (090.00, the 9 deleted, 8
// typed: 080.00), shown, stored and computed alike.
TEST(SpecialitaCarico, ADigitDeletedAndTypedAgainTakesItsPlace)
{
    caricoDellaRiga(loadRetypedCases());
}
