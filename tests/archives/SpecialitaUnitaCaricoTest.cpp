// A new unit empties the template row's load: what is typed next in the load field is the load, as
// in a field that was empty, however the unit was changed (typed and left by Tab, Enter or a click,
// picked with F4, pasted, or given by a typed exercise). Checked in the row, the stored template and
// the load a programme it is applied to reads.
#include "SpecialitaFixture.h"

#include "CaretClick.h"
#include "UnitChangeWays.h"
#include "DialogAnswers.h"
#include "QStringPrinter.h"
#include "calc/PreparaVisione.h"
#include "core/frmVisione.h"
#include "data/modStdLoad.h"

#include <QClipboard>

#include <optional>

namespace {

using Via = UnitVia;

// The sample template shown, its row 03 (Lat machine, KG, 045.00) in the row editor.
struct RigaInModifica
{
    ProgramState state;
    Answers answers;
    frmSpecialita w;
    std::optional<MessageAnswers> boxes;

    RigaInModifica()
    {
        EXPECT_TRUE(state.db.exec("INSERT INTO TabUnitaMisura VALUES ('PC', 'Percentuale', 1.0, '###.#')"));
        showActive(w);
        showTemplate(w, answers);
        boxes.emplace();
        clickRow(w, 2);
    }

    // The unit changed the given way; the load field has the focus afterwards.
    void cambiaUnita(Via via, const QString &unita)
    {
        kxTBox *um = editor(w, 6), *carico = editor(w, frmSpecialita::kCarico);
        switch (via) {
        case Via::Tab:
        case Via::Enter:
            focusEditor(w, 6);
            type(w, unita);
            key(w, via == Via::Tab ? Qt::Key_Tab : Qt::Key_Return);
            break;
        case Via::Click: {
            reactivate(w);
            QLineEdit *t = innerEdit(um);
            clickAtPlace(t, int(t->text().size()));
            key(w, Qt::Key_Backspace);
            key(w, Qt::Key_Backspace);
            type(w, unita);
            reactivate(w);
            QTest::mouseClick(innerEdit(carico), Qt::LeftButton, Qt::NoModifier, QPoint(3, carico->height() / 2));
            settle();
            break;
        }
        case Via::F4: {
            focusEditor(w, 6);
            const UnitPick scelta(unita);
            key(w, Qt::Key_F4);
            key(w, Qt::Key_Tab);
            break;
        }
        case Via::Paste:
            focusEditor(w, 6);
            QApplication::clipboard()->setText(unita);
            key(w, Qt::Key_Insert, Qt::ShiftModifier);
            key(w, Qt::Key_Tab);
            break;
        case Via::Exercise:
            // Exercise 10's filter row gives UN; the coach then clicks into the load.
            focusEditor(w, 1);
            type(w, "10");
            key(w, Qt::Key_Tab);
            reactivate(w);
            clickAtPlace(innerEdit(carico), int(innerEdit(carico)->text().size()));
            settle();
            break;
        }
        EXPECT_EQ(um->Text(), unita);
        EXPECT_EQ(focusedEditor(w), frmSpecialita::kCarico);
    }

    // "Salva": the unit and the load the template stores for the row.
    QStringList salva()
    {
        click(w, 4);
        const QString testo = state.db.scalar("SELECT Esercizi FROM Specialita WHERE CodTipologia = '00001' "
                                              "AND CodElemento = '00001'");
        const auto campi = modKorlib::CampiDellaRiga(modKorlib::RigheDelTesto(testo)[2]);
        return {campi[8], campi[9]};
    }
};

} // namespace

TEST(SpecialitaUnitaCarico, WhatIsTypedAfterAUnitChangeIsTheLoad)
{
    struct Case
    {
        const char *unit;
        Via via;
        const char *typed; // into the load field, then Tab
        const char *stored;
        std::optional<double> read; // as a programme the template is applied to reads it
    };
    const Case cases[] = {
        {"UN", Via::Tab, "3", "003", 3},
        {"UN", Via::Enter, "3", "003", 3},
        {"UN", Via::Click, "3", "003", 3},
        {"UN", Via::F4, "3", "003", 3},
        {"UN", Via::Paste, "3", "003", 3},
        {"UN", Via::Exercise, "3", "003", 3},
        {"UN", Via::Tab, ",5", "005", 5},
        {"T", Via::Tab, "3", "0.00.00.3", 0.3},
        {"T", Via::Click, "130", "0.00.13.0", 13},
        {"PC", Via::Enter, ",5", "000.50", 0.5}, // stored as three whole digits and two decimals
        {"PC", Via::Tab, "80,5", "080.50", 80.5},
        {"MT", Via::F4, "400", "00400", 400},
        {"FC", Via::Click, "150", "150", 150},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.unit) + ", " + unitViaName(c.via) + ", then " + c.typed);
        RigaInModifica riga;
        riga.cambiaUnita(c.via, c.unit);
        type(riga.w, c.typed);
        key(riga.w, Qt::Key_Tab);
        EXPECT_EQ(row(riga.w, 2).Carico(), c.stored);
        const QStringList salvati = riga.salva();
        EXPECT_EQ(salvati, QStringList({c.unit, c.stored}));
        if (c.read) {
            const QString applicato = modKorlib::CaricoSeiCifre(c.stored);
            EXPECT_DOUBLE_EQ(modKorlib::CaricoDiRiferimento(modStd::FormatByUM(applicato, c.unit), c.unit), *c.read);
        }
    }
}
