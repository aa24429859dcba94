// A row's load re-laid by a new unit is no load the coach typed: what is typed next in the load cell
// starts a new load, as in an empty cell, however the unit was changed (typed and left by Tab, Enter
// or a click, picked with F4, pasted, or given by a typed exercise). Checked in the cell, in what
// "Salva" stores and in what the viewer computes.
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
        // Exercise 10's filter row gives UN; the coach then clicks into the load.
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
    };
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
    };
    GridFixture e;
    // A unit whose mask has one decimal.
    ASSERT_TRUE(e.state.db.exec("INSERT INTO TabUnitaMisura VALUES ('PC', 'Percentuale', 1.0, '###.#')"));
    e.search(0);
    const int righe = int(std::size(cases));
    for (int r = 1; r <= righe; ++r) {
        const Case &c = cases[r - 1];
        SCOPED_TRACE(std::string(c.unit) + ", " + unitViaName(c.via) + ", then " + c.typed);
        e.setRow(0, r, 1, "KG", "06000", "Panca piana");
        cambiaUnita(e, r, c.via, c.unit);
        e.type(c.typed);
        e.key(Qt::Key_Tab);
        EXPECT_EQ(e.cell(r, G::Carico)->Text(), c.shown);
    }

    e.focusCell(1, G::EsN);
    EditorFixture::answer([&] { e.press(4); }, "No");
    ASSERT_EQ(e.w->iModo, frmAllenamenti::Visualizzato);
    const auto salvate = modKorlib::RigheDelTesto(e.state.db.scalar(
        "SELECT Esercizi FROM DettaglioAllenamenti WHERE NumeroAllenamento = 1 AND FlagAllenamento = '0'"));
    const std::vector<double> calcolati = caricatiDalVisore(righe);
    for (int r = 1; r <= righe; ++r) {
        const Case &c = cases[r - 1];
        SCOPED_TRACE(std::string(c.unit) + ", " + unitViaName(c.via) + ", then " + c.typed);
        const auto campi = modKorlib::CampiDellaRiga(salvate.at(size_t(r - 1)));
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
    e.setRow(0, 2, 1, "KG", "06000", "Panca piana");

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
    e.activate();
    clickAtPlace(innerEdit(e.cell(2, G::Carico)), 1);
    e.type("7");
    e.key(Qt::Key_Tab);
    EXPECT_EQ(e.cell(2, G::Carico)->Text(), "007");
    EXPECT_EQ(e.row(0, 2).Carico(), "7");
}
