// A new unit empties the template row's load: what is typed next in the load field is the load, as
// in a field that was empty, however the unit was changed (typed and left by Tab, Enter or a click,
// picked with F4, pasted, or given by a typed exercise). A load typed is stored as typed, one left
// untouched as it was stored. Checked in the row, the stored template and the load a programme it is
// applied to reads.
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

const char *const kModello = "CodTipologia = '00001' AND CodElemento = '00001'";

// The sample template shown, its row 03 (Lat machine, KG, 045.00; or stored under another unit and
// load) in the row editor.
struct RigaInModifica
{
    ProgramState state;
    Answers answers;
    frmSpecialita w;
    std::optional<MessageAnswers> boxes;

    explicit RigaInModifica(const QString &unita = "KG", const QString &carico = "004500")
    {
        EXPECT_TRUE(state.db.exec("INSERT INTO TabUnitaMisura VALUES ('PC', 'Percentuale', 1.0, '###.#')"));
        QString testo = state.db.scalar(QString("SELECT Esercizi FROM Specialita WHERE %1").arg(kModello));
        testo.replace("#KG#004500#", QString("#%1#%2#").arg(unita, carico));
        // As hex, as the sample data writes templates: the empty rows hold the character with code 0.
        EXPECT_TRUE(state.db.exec(QString("UPDATE Specialita SET Esercizi = CAST(X'%1' AS TEXT) WHERE %2")
                                      .arg(QString::fromLatin1(testo.toUtf8().toHex()), kModello)));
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
        const QString testo = state.db.scalar(QString("SELECT Esercizi FROM Specialita WHERE %1").arg(kModello));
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

// A template row stored under a unit whose mask was since given fewer decimals (080.55 under "###.#",
// its field showing 0080.5): a load typed over it is the number the field shows; the field left
// untouched, also after the window wrote it back over a refused load, keeps the load stored.
TEST(SpecialitaUnitaCarico, ALoadTypedIsStoredAsTyped)
{
    struct Case
    {
        const char *typed; // into the load field, then Tab; nothing: left untouched
        QString refusal;   // the line the typed load is refused with; the coach then comes back
                           // to the field with Shift+Tab and leaves it untouched
        const char *stored;
        double read;       // as a programme the template is applied to reads it
    };
    const Case cases[] = {
        {"80,5", {}, "080.50", 80.5},
        {"", {}, "080.55", 80.55},
        {"1234,5", "L'unità PC tiene un carico di al massimo 3 cifre intere e 2 decimali: il carico resta com'era.",
         "080.55", 80.55},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(*c.typed ? c.typed : "untouched");
        RigaInModifica riga("PC", "080.55");
        frmSpecialita &w = riga.w;
        kxTBox *carico = editor(w, frmSpecialita::kCarico);
        focusEditor(w, frmSpecialita::kCarico);
        EXPECT_EQ(carico->Text(), "0080.5");
        type(w, c.typed);
        if (!c.refusal.isEmpty()) {
            riga.boxes.reset();
            MessageAnswers box({"Ok"});
            key(w, Qt::Key_Tab);
            EXPECT_EQ(box.messages, QStringList{c.refusal});
            EXPECT_EQ(row(w, 2).Carico(), "080.55") << "the row keeps its load";
            key(w, Qt::Key_Tab, Qt::ShiftModifier);
            ASSERT_EQ(focusedEditor(w), frmSpecialita::kCarico);
            EXPECT_EQ(carico->Text(), "0080.5");
        }
        key(w, Qt::Key_Tab);
        EXPECT_EQ(row(w, 2).Carico(), QString(c.stored));
        EXPECT_EQ(riga.salva(), QStringList({"PC", c.stored}));
        const QString applicato = modKorlib::CaricoSeiCifre(c.stored);
        EXPECT_DOUBLE_EQ(modKorlib::CaricoDiRiferimento(modStd::FormatByUM(applicato, "PC"), "PC"), c.read);
    }
}
