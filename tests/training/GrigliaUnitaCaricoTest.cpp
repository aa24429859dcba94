// A row's load re-laid by a new unit is no load the coach typed: what is typed next in the load cell
// starts a new load, as in an empty cell, however the unit was changed (typed and left by Tab, Enter
// or a click, picked with F4, pasted, or given by a typed exercise). A load the new unit's cell cannot
// show exactly is emptied instead of shown cut; a load typed is stored as typed. Checked in the cell,
// in what "Salva" stores and in what the viewer computes.
#include "CaretClick.h"
#include "UnitChangeWays.h"
#include "GridFixture.h"

#include "calc/AllenamentoEspanso.h"
#include "calc/EquipmentTable.h"
#include "calc/PreparaVisione.h"
#include "data/De01.h"

#include <QClipboard>
#include <optional>

namespace {

using G = GrigliaAllenamento;

using Via = UnitVia;

// The unit of row r changed the given way; the load cell has the focus afterwards.
void cambiaUnita(GridFixture &e, int r, Via via, const QString &unita)
{
    kxTBox *um = e.cell(r, G::UM), *carico = e.cell(r, G::Carico);
    switch (via) {
    case Via::Tab:
    case Via::Enter:
        e.focusCell(r, G::UM);
        e.type(unita);
        e.key(via == Via::Tab ? Qt::Key_Tab : Qt::Key_Return);
        break;
    case Via::Click: {
        e.activate();
        QLineEdit *t = innerEdit(um);
        clickAtPlace(t, int(t->text().size()));
        e.key(Qt::Key_Backspace);
        e.key(Qt::Key_Backspace);
        e.type(unita);
        // Into the load, near its left end.
        QTest::mouseClick(innerEdit(carico), Qt::LeftButton, Qt::NoModifier, QPoint(3, carico->height() / 2));
        break;
    }
    case Via::F4: {
        e.focusCell(r, G::UM);
        const UnitPick scelta(unita);
        e.key(Qt::Key_F4);
        e.activate();
        EXPECT_EQ(um->Text(), unita);
        e.key(Qt::Key_Tab);
        break;
    }
    case Via::Paste:
        e.focusCell(r, G::UM);
        QApplication::clipboard()->setText(unita);
        e.key(Qt::Key_Insert, Qt::ShiftModifier);
        e.key(Qt::Key_Tab);
        break;
    case Via::Exercise:
        // Exercise 10's filter row gives the unit (UN in the sample data); the coach then clicks into
        // the load.
        e.focusCell(r, G::EsN);
        e.type("010");
        e.key(Qt::Key_Tab);
        e.activate();
        clickAtPlace(innerEdit(carico), int(innerEdit(carico)->text().size()));
        break;
    }
    EXPECT_EQ(um->Text(), unita);
    EXPECT_TRUE(carico->isAncestorOf(QApplication::focusWidget()));
}

// Units whose masks a coach may make in the "UM" window, with one point in other places than the
// stored load's "###.##".
void unitaConAltreMaschere(GridFixture &e)
{
    ASSERT_TRUE(e.state.db.exec("INSERT INTO TabUnitaMisura VALUES ('DC', 'Decimi', 1.0, '#.##');"
                                "INSERT INTO TabUnitaMisura VALUES ('M3', 'Millesimi', 1.0, '##.###');"
                                "INSERT INTO TabUnitaMisura VALUES ('PC', 'Percentuale', 1.0, '###.#');"
                                "INSERT INTO TabUnitaMisura VALUES ('Q4', 'Quattro cifre', 1.0, '####.#');"))
        << e.state.db.lastError().toStdString();
}

// "Salva" from row 1's exercise ("Salvataggio in data odierna?" answered "No"): the stored rows of
// workout 0, their fields.
std::vector<modKorlib::tCampiRiga> salva(GridFixture &e, int righe)
{
    e.focusCell(1, G::EsN);
    EditorFixture::answer([&] { e.press(4); }, "No");
    const auto salvate = modKorlib::RigheDelTesto(e.state.db.scalar(
        "SELECT Esercizi FROM DettaglioAllenamenti WHERE NumeroAllenamento = 1 AND FlagAllenamento = '0'"));
    std::vector<modKorlib::tCampiRiga> out;
    for (int r = 1; r <= righe; ++r)
        out.push_back(modKorlib::CampiDellaRiga(salvate.at(size_t(r - 1))));
    return out;
}

// The reference load of each line the linear viewer computes for programme 1 from what is stored.
std::vector<double> caricatiDalVisore(int righe)
{
    using namespace modKorlib;
    AllenamentoEspanso = {};
    InizializzaPeriodizzazioni();
    AllenamentoEspanso.CodicePeriodizzazione = 4;
    EspandiLineare(1, De01::instance().Cn01(), EquipmentTable::read(De01::instance()), {});
    std::vector<double> out;
    for (int r = 1; r <= righe; ++r)
        out.push_back(AllenamentoEspanso.CaricoMax[Linea(0, r)]);
    AllenamentoEspanso = {};
    return out;
}

} // namespace

TEST(GrigliaUnitaCarico, WhatIsTypedAfterAUnitChangeIsTheLoad)
{
    struct Case
    {
        const char *unit;
        Via via;
        const char *typed; // into the load cell, then Tab
        const char *shown, *stored;
        std::optional<double> computed;
        // The line the typed load is refused with when the cell is left; the coach then types
        // `mended` over it, which gives what the cell shows and the row stores.
        QString refusal = {};
        const char *mended = nullptr;
    };
    const QString quattroCifre =
        "L'unità Q4 tiene un carico di al massimo 3 cifre intere e 2 decimali: il carico resta com'era.";
    const Case cases[] = {
        {"UN", Via::Tab, "3", "003", "3", 3},
        {"UN", Via::Enter, "3", "003", "3", 3},
        {"UN", Via::Click, "3", "003", "3", 3},
        {"UN", Via::F4, "3", "003", "3", 3},
        {"UN", Via::Paste, "3", "003", "3", 3},
        {"UN", Via::Exercise, "3", "003", "3", 3},
        {"UN", Via::Tab, ",5", "005", "5", 5}, // no decimals under UN: the comma is refused
        {"T", Via::Tab, "3", "0.00.00.3", "3", 0.3},
        {"T", Via::Click, "130", "0.00.13.0", "130", 13},
        {"T", Via::F4, "3", "0.00.00.3", "3", 0.3},
        {"PC", Via::Tab, "3", "000.3", "00030", 0.3}, // stored as three whole digits and two decimals
        {"PC", Via::Enter, ",5", "000.5", "00050", 0.5},
        {"PC", Via::Click, "12,5", "012.5", "01250", 12.5},
        {"PC", Via::Tab, "80,5", "080.5", "08050", 80.5},
        {"MT", Via::Tab, "3", "00003", "3", 3},
        {"MT", Via::F4, "400", "00400", "400", 400},
        {"FC", Via::Enter, "3", "003", "3", 3},
        {"FC", Via::Click, "150", "150", "150", 150},
        // A fourth whole digit the row cannot hold is refused, never stored as 234.50.
        {"Q4", Via::Tab, "1234,5", "0123.4", "12340", 123.4, quattroCifre, "123,4"},
    };
    GridFixture e;
    unitaConAltreMaschere(e);
    e.search(0);
    const int righe = int(std::size(cases));
    for (int r = 1; r <= righe; ++r) {
        const Case &c = cases[r - 1];
        SCOPED_TRACE(std::string(c.unit) + ", " + unitViaName(c.via) + ", then " + c.typed);
        e.setRow(0, r, 1, "KG", "06000", "Panca piana");
        cambiaUnita(e, r, c.via, c.unit);
        e.type(c.typed);
        if (c.mended) {
            MessageAnswers box({"Ok"});
            e.key(Qt::Key_Tab);
            EXPECT_EQ(box.messages, QStringList{c.refusal});
            EXPECT_EQ(e.focused(), QString("%1,%2").arg(r).arg(G::Carico)) << "the text stays for mending";
            EXPECT_EQ(e.row(0, r).Carico(), "06000") << "the row keeps its load";
            e.key(Qt::Key_Home);
            e.key(Qt::Key_End, Qt::ShiftModifier);
            e.type(c.mended);
        }
        e.key(Qt::Key_Tab);
        EXPECT_EQ(e.cell(r, G::Carico)->Text(), c.shown);
    }

    const std::vector<modKorlib::tCampiRiga> salvate = salva(e, righe);
    ASSERT_EQ(e.w->iModo, frmAllenamenti::Visualizzato);
    const std::vector<double> calcolati = caricatiDalVisore(righe);
    for (int r = 1; r <= righe; ++r) {
        const Case &c = cases[r - 1];
        SCOPED_TRACE(std::string(c.unit) + ", " + unitViaName(c.via) + ", then " + c.typed);
        const modKorlib::tCampiRiga &campi = salvate[size_t(r - 1)];
        EXPECT_EQ(campi[8], c.unit);
        EXPECT_EQ(campi[9], c.stored);
        if (c.computed)
            EXPECT_DOUBLE_EQ(calcolati[size_t(r - 1)], *c.computed);
    }
}

// Left without a key, the re-laid load stays as the cell shows it and as the row holds it; a key
// typed wherever a click put the caret still starts a new load.
TEST(GrigliaUnitaCarico, AReLaidLoadLeftAloneStaysAsShown)
{
    GridFixture e;
    e.search(0);
    e.setRow(0, 1, 1, "KG", "06000", "Panca piana");
    e.setRow(0, 2, 1, "KG", "00045", "Panca piana"); // 000.45, which UN shows as 045

    e.focusCell(1, G::UM);
    e.type("T");
    e.key(Qt::Key_Tab);
    EXPECT_EQ(e.cell(1, G::Carico)->Text(), "0.06.00.0");
    EXPECT_EQ(e.cell(1, G::Carico)->SelText(), "0.06.00.0") << "the re-laid load is selected";
    e.key(Qt::Key_Tab);
    EXPECT_EQ(e.cell(1, G::Carico)->Text(), "0.06.00.0");
    EXPECT_EQ(e.row(0, 1).Carico(), "006000");

    e.focusCell(2, G::UM);
    e.type("UN");
    e.key(Qt::Key_Tab);
    EXPECT_EQ(e.cell(2, G::Carico)->Text(), "045");
    e.activate();
    clickAtPlace(innerEdit(e.cell(2, G::Carico)), 1);
    e.type("7");
    e.key(Qt::Key_Tab);
    EXPECT_EQ(e.cell(2, G::Carico)->Text(), "007");
    EXPECT_EQ(e.row(0, 2).Carico(), "7");
}

// The number a load cell shows is the number its row stores and the viewer computes, under every
// unit mask a coach can make. A unit change the load's cell cannot show exactly (060.00 under "#.##"
// would show 0.00, 123.45 under "##.###" 23.450) empties the load, in the row and in the cell, and
// the next digit starts a new one; a load the new cell shows exactly stays. A load typed is stored as
// typed, also over a stored load finer than its cell; one left untouched keeps what was stored.
TEST(GrigliaUnitaCarico, TheCellShowsTheLoadTheRowStores)
{
    struct Case
    {
        const char *unit, *load;    // the row's, as stored
        std::optional<Via> via;     // how the unit is changed; none: the coach goes to the load
        const char *newUnit;
        const char *arrived;        // what the load cell shows then (and the row holds: empty or `load`)
        const char *typed;          // into the load cell (nothing: left untouched), then Tab
        const char *shown, *stored; // by the cell once left; by "Salva"
        double computed;
    };
    const Case cases[] = {
        {"KG", "06000", Via::Tab, "DC", "", "", "", "", 0},
        {"KG", "06000", Via::Enter, "DC", "", "3", "0.03", "00003", 0.03},
        {"KG", "08050", Via::Tab, "DC", "", "", "", "", 0},
        {"KG", "08050", Via::Click, "DC", "", "3", "0.03", "00003", 0.03},
        {"KG", "06000", Via::F4, "DC", "", "3", "0.03", "00003", 0.03},
        {"KG", "08050", Via::Paste, "DC", "", "", "", "", 0},
        {"KG", "08050", Via::Exercise, "DC", "", "3", "0.03", "00003", 0.03},
        {"KG", "12345", Via::Tab, "M3", "", "", "", "", 0},
        {"KG", "12345", Via::Click, "M3", "", "12,5", "12.500", "01250", 12.5},
        {"KG", "08055", Via::Tab, "PC", "", "80,5", "080.5", "08050", 80.5},
        // Shown exactly: the load stays, selected, and a digit typed starts a new one.
        {"KG", "00150", Via::Tab, "DC", "1.50", "", "1.50", "00150", 1.5},
        {"KG", "00150", Via::Click, "DC", "1.50", "3", "0.03", "00003", 0.03},
        {"KG", "06000", Via::F4, "PC", "060.0", "", "060.0", "06000", 60},
        // A stored load finer than its unit's mask: typed over, the number the cell shows; left
        // untouched, the load stored, also when the coach tabs through the row with its unit typed
        // again unchanged.
        {"PC", "08055", std::nullopt, "", "080.5", "80,5", "080.5", "08050", 80.5},
        {"PC", "08055", std::nullopt, "", "080.5", "", "080.5", "08055", 80.55},
        {"PC", "08055", Via::Tab, "PC", "080.5", "", "080.5", "08055", 80.55},
    };
    GridFixture e;
    unitaConAltreMaschere(e);
    // The typed exercise brings the unit of its filter row.
    ASSERT_TRUE(e.state.db.exec("UPDATE EsFiltro SET Um = 'DC' WHERE EsNum = '10'"));
    e.search(0);
    const int righe = int(std::size(cases));
    const auto traccia = [](const Case &c) {
        return std::string(c.unit) + " " + c.load
               + (c.via ? std::string(" to ") + c.newUnit + ", " + unitViaName(*c.via) : std::string(" kept"))
               + ", then " + (*c.typed ? c.typed : "untouched");
    };
    for (int r = 1; r <= righe; ++r) {
        const Case &c = cases[r - 1];
        SCOPED_TRACE(traccia(c));
        e.setRow(0, r, 1, c.unit, c.load, "Panca piana");
        if (c.via)
            cambiaUnita(e, r, *c.via, c.newUnit);
        else
            e.focusCell(r, G::Carico);
        kxTBox *carico = e.cell(r, G::Carico);
        EXPECT_EQ(carico->Text(), QString(c.arrived));
        EXPECT_EQ(e.row(0, r).Carico(), QString(*c.arrived ? c.load : ""));
        if (c.via != Via::Click && c.via != Via::Exercise) { // a click puts the caret where it falls
            EXPECT_EQ(carico->SelText(), QString(c.arrived)) << "what the cell shows is held for what is typed next";
        }
        e.type(c.typed);
        e.key(Qt::Key_Tab);
        EXPECT_EQ(carico->Text(), QString(c.shown));
    }

    const std::vector<modKorlib::tCampiRiga> salvate = salva(e, righe);
    ASSERT_EQ(e.w->iModo, frmAllenamenti::Visualizzato);
    const std::vector<double> calcolati = caricatiDalVisore(righe);
    e.search(0); // the programme opened again
    for (int r = 1; r <= righe; ++r) {
        const Case &c = cases[r - 1];
        SCOPED_TRACE(traccia(c));
        EXPECT_EQ(salvate[size_t(r - 1)][8], QString(c.via ? c.newUnit : c.unit));
        EXPECT_EQ(salvate[size_t(r - 1)][9], QString(c.stored));
        EXPECT_DOUBLE_EQ(calcolati[size_t(r - 1)], c.computed);
        EXPECT_EQ(e.cell(r, G::Carico)->Text(), QString(c.shown)) << "shown again from what is stored";
    }
}

// A unit deleted from a row is a change of unit too: the load cell lays the load anew under the
// places a row without unit shows ("###.##"), so that what it shows, what the row keeps once the
// cell is left and what the viewer computes are one number.
TEST(GrigliaUnitaCarico, AUnitDeletedLaysTheLoadAnew)
{
    struct Case { const char *unit, *load, *before, *after; double computed; };
    const Case cases[] = {
        {"PC", "08050", "080.5", "080.50", 80.5},
        {"DC", "00150", "1.50", "001.50", 1.5},
        {"KG", "12345", "123.45", "123.45", 123.45},
    };
    GridFixture e;
    unitaConAltreMaschere(e);
    e.search(0);
    const int righe = int(std::size(cases));
    for (int r = 1; r <= righe; ++r) {
        const Case &c = cases[r - 1];
        SCOPED_TRACE(std::string(c.unit) + " " + c.load);
        e.setRow(0, r, 1, c.unit, c.load, "Panca piana");
        EXPECT_EQ(e.cell(r, G::Carico)->Text(), QString(c.before));
        e.focusCell(r, G::UM);
        e.key(Qt::Key_Delete);
        e.key(Qt::Key_Tab);
        EXPECT_EQ(e.cell(r, G::Carico)->Text(), QString(c.after));
        e.key(Qt::Key_Tab);
        EXPECT_EQ(e.cell(r, G::Carico)->Text(), QString(c.after));
        EXPECT_EQ(e.row(0, r).UM(), "");
        EXPECT_EQ(e.row(0, r).Carico(), QString(c.load));
    }
    const std::vector<modKorlib::tCampiRiga> salvate = salva(e, righe);
    ASSERT_EQ(e.w->iModo, frmAllenamenti::Visualizzato);
    const std::vector<double> calcolati = caricatiDalVisore(righe);
    for (int r = 1; r <= righe; ++r) {
        const Case &c = cases[r - 1];
        SCOPED_TRACE(std::string(c.unit) + " " + c.load);
        EXPECT_EQ(salvate[size_t(r - 1)][8], "");
        EXPECT_EQ(salvate[size_t(r - 1)][9], QString(c.load));
        EXPECT_DOUBLE_EQ(calcolati[size_t(r - 1)], c.computed);
    }
}
