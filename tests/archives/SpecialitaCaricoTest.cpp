// A template's load is one number: what a coach types or pastes into the row editor's load field
// (digits, a decimal comma or point, letters among them) shows in the row once left exactly as the
// template stores it and as a programme the template is applied to reads it.
#include "SpecialitaFixture.h"

#include "DialogAnswers.h"
#include "QStringPrinter.h"
#include "calc/PreparaVisione.h"
#include "calc/TestoEsercizi.h"
#include "data/modStdLoad.h"

#include <QClipboard>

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
        {false, "12x45", "012.45", "012.45", 12.45}, {false, "1a2b3", "001.23", "001.23", 1.23},
        {true, "80,5", "080.50", "080.50", 80.5},  {true, "80.5", "080.50", "080.50", 80.5},
        // Refused: the row keeps its load, and the template, unchanged, its text.
        {true, "12x45", "045.00", "004500", 45},   {true, "1a2b3", "045.00", "004500", 45},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.paste ? "pasted " : "typed ") + c.entered.toStdString());
        ProgramState state;
        Answers answers;
        frmSpecialita w;
        showActive(w);
        showTemplate(w, answers);
        MessageAnswers boxes;
        clickRow(w, 2);
        focusEditor(w, frmSpecialita::kCarico);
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

        click(w, 4); // Salva
        const QString testo = state.db.scalar("SELECT Esercizi FROM Specialita WHERE CodTipologia = '00001' "
                                              "AND CodElemento = '00001'");
        const QString stored = modKorlib::CampiDellaRiga(modKorlib::RigheDelTesto(testo)[2])[9];
        EXPECT_EQ(stored, c.stored);
        // Applied, the row holds the load's six digits; the viewer reads them through the unit.
        const QString applicato = modKorlib::CaricoSeiCifre(stored);
        EXPECT_DOUBLE_EQ(modKorlib::CaricoDiRiferimento(modStd::FormatByUM(applicato, "KG"), "KG"), c.load);
    }
}
