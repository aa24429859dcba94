// The speciality window and the load worked out for each athlete (the placeholder, five nines):
// held as written whatever the row's unit, typed under FC and KG only, never turned into a load of
// its own; a load longer than its unit keeps is refused; the pickers of a row read its exercise as
// the look-up does. Driven as a coach does, with every message box expected by its text.
#include "SpecialitaFixture.h"

#include "DialogAnswers.h"
#include "QStringPrinter.h"
#include "calc/TestoEsercizi.h"

namespace {

// A template whose rows hold the placeholder as stored templates do: five nines under FC, the same
// laid out as a two-decimal load under FC, under KG, as a time; row 05 holds an ordinary heart rate.
const QStringList kRighe = {
    " 99#Corsa su tapis roulant# 6#TAPIS# 0## 0##FC#99999# 8#RAERO#",
    " 99#Corsa su tapis roulant# 6#TAPIS# 0## 0##FC#999.99# 8#RAERO#",
    " 1#Panca piana# 1#BIL# 0## 0##KG#99999# 3#IPERT#",
    " 99#Corsa su tapis roulant# 6#TAPIS# 0## 0##T#0.99.99.9# 8#RAERO#",
    " 99#Corsa su tapis roulant# 6#TAPIS# 0## 0##FC#150# 8#RAERO#",
};

QString testoModello()
{
    QString vuota;
    for (int f = 0; f < 12; ++f)
        vuota += QString(QChar(0)) + "#";
    QString testo;
    for (int r = 0; r < 20; ++r)
        testo += (r < kRighe.size() ? kRighe[r] : vuota) + "^";
    return testo;
}

// The template above as the only one, shown in the window.
void mostraModello(ProgramState &state, frmSpecialita &w, Answers &answers)
{
    ASSERT_TRUE(state.db.exec("DELETE FROM Specialita"));
    // As hex, as the sample data writes templates: the empty rows hold the character with code 0.
    ASSERT_TRUE(state.db.exec(QString("INSERT INTO Specialita VALUES ('00001', '00001', 'Cardio', CAST(X'%1' AS TEXT), "
                                      "'Lumaro', '2026-01-01')")
                                  .arg(QString::fromLatin1(testoModello().toUtf8().toHex()))));
    showActive(w);
    showTemplate(w, answers);
}

QStringList righeSalvate(ProgramState &state)
{
    return state.db.scalar("SELECT Esercizi FROM Specialita WHERE CodElemento = '00001'").split('^');
}

// Types a load into the load editor of a row and leaves it with Tab.
void scriviCarico(frmSpecialita &w, int riga, const QString &carico)
{
    clickRow(w, riga);
    focusEditor(w, frmSpecialita::kCarico);
    type(w, carico);
    key(w, Qt::Key_Tab);
}

const QString kTroppoLungo = "L'unità FC tiene un carico di al massimo 3 cifre: il carico resta com'era.\n"
                             "Con 99999 il carico si calcola per l'atleta quando si applica la specialità.";

} // namespace

// Saved after another row was edited, and after the coach went through the placeholder rows'
// loads, each placeholder row is stored exactly as it was: no heart rate of 999 for every athlete.
TEST(SpecialitaSegnaposto, SurvivesEditingAnotherRow)
{
    ProgramState state;
    Answers answers;
    frmSpecialita w;
    mostraModello(state, w, answers);
    MessageAnswers boxes;
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(w.ssDbgrid[0]->cellText(r, 7), "99999") << "shown as the coach types it";
        clickRow(w, r);
        EXPECT_EQ(w.kxMsk[7]->Value(), r == 3 ? "099999" : "99999");
        focusEditor(w, frmSpecialita::kCarico);
        key(w, Qt::Key_Tab);
    }
    scriviCarico(w, 4, "160");
    EXPECT_EQ(w.iModo(), 8);
    click(w, 4); // Salva
    EXPECT_EQ(w.iModo(), 2);
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.messages.join('|').toStdString();
    const QStringList salvate = righeSalvate(state);
    ASSERT_EQ(salvate.size(), 21);
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(salvate[r], kRighe[r]) << r;
    EXPECT_EQ(salvate[4], " 99#Corsa su tapis roulant# 6#TAPIS# 0## 0##FC#160# 8#RAERO#");
}

// The placeholder typed as five nines into a row: the load editor takes five digits even where the
// unit's mask holds three, so that it is never cut; under FC and KG the row keeps a form that still
// reads as the placeholder, under any other unit (where nothing would be worked out for the athlete)
// the coach is told so and the row keeps its load, emptied by the new unit.
TEST(SpecialitaSegnaposto, TypedUnderFCAndKGOnly)
{
    const QString soloFCKG = " il carico 99999 non si calcola per l'atleta: il carico resta com'era.\n"
                             "Con 99999 il carico si calcola per l'atleta solo con le unità FC e KG.";
    struct Case { QString unit, typed, mask, kept, refusal; };
    const Case cases[] = {
        {"FC", "99999", "#####", "99999", {}},
        {"KG", "99999", "###.##", "999.99", {}},
        {"UN", "99999", "#####", "", "Con l'unità UN" + soloFCKG},
        {"T", "099999", "#.##.##.#", "", "Con l'unità T" + soloFCKG},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.unit.toStdString());
        ProgramState state;
        Answers answers;
        frmSpecialita w;
        mostraModello(state, w, answers);
        MessageAnswers boxes(c.refusal.isEmpty() ? QStringList{} : QStringList{"Ok"});
        clickRow(w, 4);
        focusEditor(w, 6);
        type(w, c.unit);
        focusEditor(w, frmSpecialita::kCarico);
        EXPECT_EQ(w.kxMsk[7]->Mask(), c.mask);
        type(w, c.typed);
        key(w, Qt::Key_Tab);
        EXPECT_EQ(boxes.messages, c.refusal.isEmpty() ? QStringList{} : QStringList{c.refusal});
        EXPECT_EQ(row(w, 4).Carico(), c.kept);
        EXPECT_EQ(w.ssDbgrid[0]->cellText(4, 7), c.kept.isEmpty() ? "" : "99999");
        clickRow(w, 4);
        EXPECT_EQ(w.kxMsk[7]->Value(), c.kept.isEmpty() ? "" : c.typed) << "shown again from the row";
        click(w, 4); // Salva
        EXPECT_EQ(righeSalvate(state).value(4), " 99#Corsa su tapis roulant# 6#TAPIS# 0## 0##" + c.unit + "#" + c.kept + "# 8#RAERO#");
    }
}

// A load with more digits than the unit keeps would lose its first ones: the coach is told, and the
// row keeps its load, whichever way the load editor is left.
TEST(SpecialitaSegnaposto, ALoadLongerThanItsUnitIsRefused)
{
    for (const Qt::Key uscita : {Qt::Key_Tab, Qt::Key_Down}) {
        SCOPED_TRACE(int(uscita));
        ProgramState state;
        Answers answers;
        frmSpecialita w;
        mostraModello(state, w, answers);
        MessageAnswers boxes({"Ok"});
        clickRow(w, 4);
        focusEditor(w, frmSpecialita::kCarico);
        type(w, "1850");
        key(w, uscita);
        EXPECT_EQ(boxes.messages, QStringList{kTroppoLungo});
        EXPECT_EQ(row(w, 4).Carico(), "150");
        EXPECT_EQ(w.ssDbgrid[0]->cellText(4, 7), "150");
        clickRow(w, 4);
        EXPECT_EQ(w.kxMsk[7]->Value(), "150");
    }
}

// F4 on the equipment lists the range of the exercise the row looks up: "5.6" is exercise 6, as its
// description shows, not exercise 5.
TEST(SpecialitaSegnaposto, EquipmentPickerFollowsTheExerciseLookedUp)
{
    struct Case { QString typed; QStringList listed; QString description; };
    const Case cases[] = {
        {"5.6", {"001", "002"}, "Curl con bilanciere"},
        {"5", {"003"}, "Leg press"},
        {"5.4", {"003"}, "Leg press"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        ProgramState state;
        Answers answers;
        frmSpecialita w;
        showActive(w);
        showTemplate(w, answers);
        clickRow(w, 5);
        type(w, c.typed);
        focusEditor(w, 3);
        EXPECT_EQ(row(w, 5).desEse(), c.description);
        PickAnswers picker({-1});
        key(w, Qt::Key_F4);
        ASSERT_EQ(picker.lists.size(), 1);
        EXPECT_EQ(picker.lists[0], c.listed) << picker.lists[0].join(',').toStdString();
    }
}
