// The programme grid and the speciality row editor follow one set of row rules: the same load,
// typed under the same unit, shows the same in both and reads back the same.
#include "GridFixture.h"
#include "Settle.h"
#include "archives/SpecialitaFixture.h"

namespace {

// Types a load under a unit in the speciality editor's first row and leaves it with Tab; returns
// the load editor's mask and text, and the load the row keeps.
QStringList caricoNelModello(const QString &unita, const QString &carico)
{
    Answers answers;
    frmSpecialita w;
    showActive(w);
    showTemplate(w, answers);
    clickRow(w, 0);
    w.mdFld[6]->setFocus(Qt::OtherFocusReason);
    settle();
    type(w, unita);
    w.kxMsk[7]->setFocus(Qt::OtherFocusReason);
    settle();
    type(w, carico);
    press(w, Qt::Key_Tab);
    const QString carico0 = w.objAllenamento.Item("01").Carico();
    clickRow(w, 1);
    clickRow(w, 0); // shown again from the row
    return {w.kxMsk[7]->Mask(), w.kxMsk[7]->Text(), carico0};
}

} // namespace

// A time unit whose archive mask is not a time's: both editors lay its load as a time. The template's
// load field takes five digits at least, room for the placeholder, so a three-digit unit's mask
// grows there; the load shows the same.
TEST(RigheCondivise, BothEditorsShowATimeLoadAlike)
{
    struct Case { QString unit, typed, shown, templateMask; };
    const Case cases[] = {
        {"TR", "013050", "0.13.05.0", "#.##.##.#"},
        {"T", "013050", "0.13.05.0", "#.##.##.#"},
        {"KG", "5555", "555.50", "###.##"}, // the digits reach the point: read by it
        {"UN", "45", "045", "#####"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.unit.toStdString());
        GridFixture e;
        ASSERT_TRUE(e.state.db.exec("INSERT INTO TabUnitaMisura VALUES ('TR', 'Recupero', 5.0, '###.##')"));
        e.search(0);
        e.setRow(0, 1, 99, c.unit, "");
        e.focusCell(1, 10);
        e.type(c.typed);
        e.key(Qt::Key_Tab);
        const QString griglia = e.cell(1, 10)->Mask() + " " + e.cell(1, 10)->Text();
        e.w->AggiornaGriglia();
        EXPECT_EQ(e.cell(1, 10)->Mask() + " " + e.cell(1, 10)->Text(), griglia) << "shown again";

        const QStringList modello = caricoNelModello(c.unit, c.typed);
        EXPECT_EQ(griglia, e.cell(1, 10)->Mask() + " " + c.shown);
        EXPECT_EQ(modello.value(0) + " " + modello.value(1), c.templateMask + " " + c.shown);
        EXPECT_EQ(RegoleRiga::cifreCarico(modello.value(2), e.cell(1, 10)->Mask()),
                  RegoleRiga::cifreCarico(e.row(0, 1).Carico(), e.cell(1, 10)->Mask()))
            << "the two rows read back alike";
    }
}
