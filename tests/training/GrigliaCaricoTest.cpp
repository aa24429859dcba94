// A load in the programme grid is one number: what a coach types or pastes into a load cell (digits,
// a decimal comma or point, letters among them) shows once the cell is left exactly as it is stored
// and as the viewer's computation reads it.
#include "GridFixture.h"
#include "LoadEntry.h"

#include "calc/AllenamentoEspanso.h"
#include "calc/EquipmentTable.h"
#include "calc/PreparaVisione.h"
#include "data/De01.h"
#include "data/modStdLoad.h"

#include <QClipboard>

namespace {

// The reference load of each line the linear viewer computes for programme 1 (periodisation 4),
// from what is stored; `corsa`: the workout holds a running line (a time load).
std::vector<double> caricatiDalVisore(int righe, bool corsa = true)
{
    using namespace modKorlib;
    AllenamentoEspanso = {};
    InizializzaPeriodizzazioni();
    AllenamentoEspanso.CodicePeriodizzazione = 4;
    EXPECT_EQ(EspandiLineare(1, De01::instance().Cn01(), EquipmentTable::read(De01::instance()), {}), corsa);
    std::vector<double> out;
    for (int r = 1; r <= righe; ++r)
        out.push_back(AllenamentoEspanso.CaricoMax[Linea(0, r)]);
    AllenamentoEspanso = {};
    return out;
}

// "Salva" from row 1's exercise ("Salvataggio in data odierna?" answered "No"): the loads rows 1 to
// `righe` of workout 0 store.
std::vector<QString> salvaCarichi(GridFixture &e, int righe)
{
    e.focusCell(1, 1);
    EditorFixture::answer([&] { e.press(4); }, "No");
    const auto salvate = modKorlib::RigheDelTesto(e.state.db.scalar(
        "SELECT Esercizi FROM DettaglioAllenamenti WHERE NumeroAllenamento = 1 AND FlagAllenamento = '0'"));
    std::vector<QString> out;
    for (int r = 1; r <= righe; ++r)
        out.push_back(modKorlib::CampiDellaRiga(salvate.at(size_t(r - 1)))[9]);
    return out;
}

// What the cell shows once left, after the steps of each case in a row of its own under KG holding
// 045.00, is what "Salva" stores (the digits the cell shows) and what the viewer computes.
void caricoDiOgniRiga(const std::vector<LoadEntryCase> &cases)
{
    ASSERT_LE(cases.size(), size_t(20)) << "one grid row a case";
    GridFixture e;
    e.search(0);
    const int righe = int(cases.size());
    for (int r = 1; r <= righe; ++r) {
        const LoadEntryCase &c = cases[size_t(r - 1)];
        SCOPED_TRACE(c.what);
        e.setRow(0, r, 1, "KG", "004500", "Panca piana");
        e.focusCell(r, GrigliaAllenamento::Carico);
        playLoadSteps(c.steps, [&](const QString &text) { e.type(text); },
                      [&](Qt::Key k, Qt::KeyboardModifiers m) { e.key(k, m); });
        e.key(Qt::Key_Tab);
        EXPECT_EQ(e.cell(r, GrigliaAllenamento::Carico)->Text(), c.shown);
    }
    const std::vector<QString> salvati = salvaCarichi(e, righe);
    ASSERT_EQ(e.w->iModo, frmAllenamenti::Visualizzato);
    const std::vector<double> calcolati = caricatiDalVisore(righe, false);
    for (int r = 1; r <= righe; ++r) {
        const LoadEntryCase &c = cases[size_t(r - 1)];
        SCOPED_TRACE(c.what);
        // The grid keeps the digits the cell shows.
        EXPECT_EQ(salvati[size_t(r - 1)], QString(c.shown).remove(u'.'));
        EXPECT_DOUBLE_EQ(calcolati[size_t(r - 1)], c.load);
    }
}

} // namespace

TEST(GrigliaCarico, TypedOrPastedShownStoredAndComputedAlike)
{
    struct Case
    {
        const char *unit, *before; // the row's unit and the load it held
        bool paste;                // from the clipboard with Shift+Insert (Ctrl+V pastes a workout here)
        QString entered;
        const char *shown, *stored;
        double computed;
    };
    const Case cases[] = {
        {"KG", "", false, "80,5", "080.50", "08050", 80.5},
        {"KG", "", false, "80.5", "080.50", "08050", 80.5},
        {"KG", "", false, ",5", "000.50", "00050", 0.5},
        {"KG", "", false, "80", "000.80", "80", 0.8}, // no separator: the digits read from the right
        {"KG", "", false, "1a2b3", "001.23", "123", 1.23},
        {"KG", "", false, "12x45", "124.50", "12450", 124.5}, // the digits reach the point: read by it
        {"KG", "", true, "80,5", "080.50", "08050", 80.5},
        {"KG", "", true, "80.5", "080.50", "08050", 80.5},
        {"KG", "006000", true, "1a2b3", "060.00", "06000", 60}, // refused: the cell keeps its load
        {"KG", "006000", true, "12x45", "060.00", "06000", 60},
        {"UN", "", false, "80,5", "805", "805", 805},
        {"T", "", false, "1,30", "0.00.13.0", "130", 13},
        {"T", "", true, "0.01.30.5", "0.01.30.5", "001305", 90.5},
    };
    GridFixture e;
    e.search(0);
    const int righe = int(std::size(cases));
    for (int r = 1; r <= righe; ++r) {
        const Case &c = cases[r - 1];
        SCOPED_TRACE(std::string(c.unit) + (c.paste ? " pasted " : " typed ") + c.entered.toStdString());
        e.setRow(0, r, 1, c.unit, c.before, "Panca piana");
        e.focusCell(r, GrigliaAllenamento::Carico);
        if (c.paste) {
            QApplication::clipboard()->setText(c.entered);
            e.key(Qt::Key_Insert, Qt::ShiftModifier);
        } else {
            e.type(c.entered);
        }
        e.key(Qt::Key_Tab);
        EXPECT_EQ(e.cell(r, GrigliaAllenamento::Carico)->Text(), c.shown);
    }
    const std::vector<QString> salvati = salvaCarichi(e, righe);
    ASSERT_EQ(e.w->iModo, frmAllenamenti::Visualizzato);
    const std::vector<double> calcolati = caricatiDalVisore(righe);
    for (int r = 1; r <= righe; ++r) {
        const Case &c = cases[r - 1];
        SCOPED_TRACE(std::string(c.unit) + (c.paste ? " pasted " : " typed ") + c.entered.toStdString());
        EXPECT_EQ(salvati[size_t(r - 1)], c.stored);
        EXPECT_DOUBLE_EQ(calcolati[size_t(r - 1)], c.computed);
        // What the cell shows is what the viewer reads.
        EXPECT_DOUBLE_EQ(modKorlib::CaricoDiRiferimento(c.shown, c.unit), c.computed);
    }
}

// A second decimal separator, typed or pasted, never sends decimals into the whole part, and a paste
// the cell has no room for leaves it as it was: what the cell shows once left is what "Salva" stores
// and what the viewer computes. Row 1 takes the first case of the table, "80,5,".
TEST(GrigliaCarico, ASecondSeparatorOrALongPasteKeepsTheLoad)
{
    caricoDiOgniRiga(loadEntryCases());
}

// A digit deleted (BackSpace, Delete, a selection) keeps the point the cell shows: the load is the
// number the cell showed while edited, once left, stored and computed.
TEST(GrigliaCarico, ADeletionKeepsTheLoadTheCellShows)
{
    caricoDiOgniRiga(loadCorrectionCases());
}

// A load typed with fewer decimals than the mask, its point deleted with other characters: the
// decimals left stay in the places the cell showed them in (080.5 without "080." is 0,50).
TEST(GrigliaCarico, ADeletionOfAShortenedLoadKeepsItsDecimalsInTheirPlaces)
{
    caricoDiOgniRiga(loadShortDecimalsCases());
}

// A whole digit deleted and typed again takes the deleted one's place (090.00, the 9 deleted, 8
// typed: 080.00), shown, stored and computed alike.
TEST(GrigliaCarico, ADigitDeletedAndTypedAgainTakesItsPlace)
{
    caricoDiOgniRiga(loadRetypedCases());
}
