// A workout's unloading percentage is a whole percentage: the programme editor takes 0 to 100 in
// "% Scarico" and refuses any other figure, one beyond the ends or between two whole percentages, in
// one line, the focus kept in the field on its own tab, however the field is left (a key that turns
// the workout included: the figure then comes back selected for the next one) and at "Salva", which
// checks the workouts the programme reads; what it takes
// is stored as shown and unloads the unloading training. A programme stored with a figure outside the
// range is shown and computed with the nearest end, never with fewer series than none, and is not
// stored again until the figure is mended. The field shows the two decimals of a percentage on every
// tab.
#include "FieldMenu.h"
#include "ProgrammaMostratoFixture.h"
#include "VisioneLineare.h"

#include "calc/AllenamentoEspanso.h"
#include "calc/modKorlib.h"
#include "calc/modStdSedute.h"
#include "forms/DataGrid.h"
#include "training/frmShowAll.h"

#include <QLabel>
#include <QPushButton>

#include <QClipboard>
#include <QTabBar>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

constexpr int kModifica = 1, kAnnulla = 2, kSalva = 4, kCopia = 9, kIncolla = 10;

QString rifiuto(const QString &mostrato, int allenamento = 1)
{
    return QString("Allenamento %1: \"% Scarico\" %2 è fuori dai limiti (da 0 a 100).").arg(allenamento).arg(mostrato);
}

// The line that refuses a figure between two whole percentages.
QString frazione(const QString &mostrato, int allenamento = 1)
{
    return QString("Allenamento %1: \"% Scarico\" %2 non è un numero intero (da 0 a 100).")
        .arg(allenamento)
        .arg(mostrato);
}

QString memorizzato(EditorFixture &e)
{
    return e.state.db.scalar("SELECT PercentualeScarico FROM DettaglioAllenamenti WHERE NumeroAllenamento = 1 "
                             "AND FlagAllenamento = '0'");
}

// What a workout of the programme shown holds as stored, by its number (1 to 7).
QString memorizzatoDi(EditorFixture &e, int allenamento)
{
    return e.state.db.scalar(QString("SELECT PercentualeScarico FROM DettaglioAllenamenti WHERE NumeroAllenamento "
                                     "= %1 AND FlagAllenamento = '%2'")
                                 .arg(e.w->lNumeroAllenamento)
                                 .arg(allenamento - 1));
}

// A click on the tab of workout t (0-6), as the coach turns to it.
void scheda(EditorFixture &e, int t)
{
    QTabBar *bar = e.w->SSTab1->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(t).center());
    settle();
}

// Programme 1 under "3 sedute - Serie crescenti rapide" (training 3 unloads), its first workout one
// stored row of Panca piana at 60 kg that progresses, unloaded by `percentuale`; found and shown.
void mostraConScarico(GridFixture &e, int percentuale)
{
    ASSERT_TRUE(e.state.db.exec(QString("UPDATE TestataAllenamenti SET Periodizzazione = '00013' WHERE "
                                        "NumeroAllenamento = 1; UPDATE DettaglioAllenamenti SET "
                                        "PercentualeScarico = %1 WHERE NumeroAllenamento = 1 AND "
                                        "FlagAllenamento = '0'")
                                    .arg(percentuale)));
    mostraProgramma(e);
}

// Training 3 of the programme as stored with a percentage the editor takes: what 0 and 100 unload.
Allenamento3 conScarico(int percentuale)
{
    GridFixture e;
    Visione v;
    mostraConScarico(e, percentuale);
    return v.apri(e);
}

// The ways the coach leaves "% Scarico" with the keys or the mouse, or stores what it holds.
struct Via
{
    const char *name;
    std::function<void(GridFixture &)> lascia;
    bool esce = true; // the focus leaves the field; "Salva" stores from it
};
const Via kVie[] = {
    {"Tab", [](GridFixture &e) { e.key(Qt::Key_Tab); }},
    {"Enter", [](GridFixture &e) { e.key(Qt::Key_Return); }},
    {"Shift+Tab", [](GridFixture &e) { e.key(Qt::Key_Backtab, Qt::ShiftModifier); }},
    {"a click on a grid cell", [](GridFixture &e) {
         QTest::mouseClick(e.cell(1, GrigliaAllenamento::EsN)->focusProxy(), Qt::LeftButton);
         settle();
     }},
    {"a click on \"Carico Min\"", [](GridFixture &e) {
         QTest::mouseClick(e.edit(2), Qt::LeftButton, Qt::NoModifier, QPoint(3, e.edit(2)->height() / 2));
         settle();
     }},
    {"Salva", [](GridFixture &e) { e.press(kSalva); }, false},
};
// The ways that also turn the workout, in a programme of more than one.
const Via kVieCheGiranoLaScheda[] = {
    {"Ctrl+Tab", [](GridFixture &e) { e.key(Qt::Key_Tab, Qt::ControlModifier); }},
    {"a click on workout 2's tab", [](GridFixture &e) { scheda(e, 1); }},
};

// How the figure comes into the field.
struct Immissione
{
    const char *name;
    std::function<void(GridFixture &, const QString &)> metti;
};
const Immissione kImmissioni[] = {
    {"typed over the selection", [](GridFixture &e, const QString &t) { QTest::keyClicks(e.edit(5), t); }},
    {"typed after deleting the figure", [](GridFixture &e, const QString &t) {
         QTest::keyClick(e.edit(5), Qt::Key_Delete);
         QTest::keyClick(e.edit(5), Qt::Key_End);
         QTest::keyClicks(e.edit(5), t);
     }},
    {"pasted", [](GridFixture &e, const QString &t) {
         QApplication::clipboard()->setText(t);
         QTest::keyClick(e.edit(5), Qt::Key_V, Qt::ControlModifier);
     }},
};

} // namespace

// The coach types each figure into the stored workout's "% Scarico" and leaves it every way: a figure
// outside 0 to 100, or between two whole percentages, is refused in one line, the focus and the
// figure kept in the field and nothing stored; a whole one inside it is stored by "Salva" as shown and
// unloads training 3 by itself, no series below none.
TEST(PercentualeScarico, TheFieldTakesZeroToAHundredHoweverItIsLeft)
{
    const Allenamento3 senzaScarico = conScarico(0), tuttoScarico = conScarico(100);
    ASSERT_FALSE(senzaScarico.serie.isEmpty());
    EXPECT_NE(senzaScarico.serie, tuttoScarico.serie) << "the stored row progresses, so it unloads";
    for (const QString &s : tuttoScarico.serie)
        EXPECT_EQ(s, "0");

    struct Case
    {
        const char *digitato;
        QString mostrato;    // as the field shows it
        QString memorizzato; // as "Salva" stores it, a whole number; empty: refused
        QString rifiuto;     // the line that refuses it
    };
    const Case cases[] = {
        {"0", "0,00", "0", {}},
        {"100", "100,00", "100", {}},
        {"101", "101,00", "", rifiuto("101,00")},
        {"150", "150,00", "", rifiuto("150,00")},
        {"8000", "8000,00", "", rifiuto("8000,00")},
        {"-20", "-20,00", "", rifiuto("-20,00")},
        {"100,5", "100,50", "", rifiuto("100,50")},
        {"37,5", "37,50", "", frazione("37,50")},
        {"12,5", "12,50", "", frazione("12,50")},
        {"0,5", "0,50", "", frazione("0,50")},
        {"99,99", "99,99", "", frazione("99,99")},
        {"0,01", "0,01", "", frazione("0,01")},
        {"12,00", "12,00", "12", {}},
        {"37", "37,00", "37", {}},
    };
    int giro = 0;
    for (const Case &c : cases)
        for (const Via &via : kVie) {
            // A sign typed over a selection turns the figure selected negative: a negative figure
            // is typed into the emptied field.
            const Immissione &immissione =
                kImmissioni[std::max<std::size_t>(giro++ % std::size(kImmissioni), c.digitato[0] == '-')];
            SCOPED_TRACE(QString("%1 %2, %3").arg(c.digitato, immissione.name, via.name).toStdString());
            GridFixture e;
            Visione v;
            mostraConScarico(e, 10);
            e.press(kModifica);
            e.clickInto(5);
            immissione.metti(e, c.digitato);
            ASSERT_EQ(e.w->medField[5]->Text(), c.mostrato);
            const QString tabelle = instantanea(e);
            if (c.memorizzato.isEmpty()) {
                {
                    Boxes box({"Ok"});
                    via.lascia(e);
                    EXPECT_EQ(box.messages, QStringList{c.rifiuto});
                }
                e.activate();
                EXPECT_EQ(e.focus(), "medField5");
                EXPECT_EQ(e.w->medField[5]->Text(), c.mostrato) << "the figure stays for mending";
                {
                    Boxes box({"Ok"});
                    e.press(kSalva);
                    EXPECT_EQ(box.messages, QStringList{c.rifiuto});
                }
                e.activate();
                EXPECT_EQ(e.focus(), "medField5");
                EXPECT_EQ(e.w->medField[5]->Text(), c.mostrato);
                EXPECT_EQ(instantanea(e), tabelle) << "nothing stored";
                EXPECT_EQ(memorizzato(e), "10");
                continue;
            }
            {
                Boxes box(QString(via.name) == "Salva" ? QStringList{"No"} : QStringList{});
                via.lascia(e);
            }
            if (QString(via.name) != "Salva")
                EXPECT_NE(e.focus(), "medField5");
            if (e.w->iModo != frmAllenamenti::Visualizzato) {
                Boxes box({"No"});
                e.press(kSalva);
                EXPECT_EQ(box.messages, QStringList{"Salvataggio in data odierna?"});
            }
            ASSERT_EQ(e.w->iModo, frmAllenamenti::Visualizzato);
            EXPECT_EQ(memorizzato(e), c.memorizzato);
            EXPECT_EQ(e.w->medField[5]->Text(), c.mostrato) << "what is stored is what the field shows";
            const Allenamento3 visto = v.apri(e);
            for (const qint16 s : visto.calcolate)
                EXPECT_GE(s, 0);
            if (c.memorizzato == "0")
                EXPECT_EQ(visto.serie, senzaScarico.serie);
            if (c.memorizzato == "100")
                EXPECT_EQ(visto.serie, tuttoScarico.serie);
            e.press(kAnnulla);
            cercaProgramma(e);
            EXPECT_EQ(e.w->medField[5]->Text(), c.mostrato) << "the programme reopens with the figure stored";
        }
}

// A figure refused, then deleted: the empty field is no unloading, and leaving it goes on.
TEST(PercentualeScarico, ARefusedFigureDeletedLeavesNoUnloading)
{
    for (const Qt::Key via : {Qt::Key_Tab, Qt::Key_Return}) {
        GridFixture e;
        mostraConScarico(e, 10);
        e.press(kModifica);
        e.clickInto(5);
        QTest::keyClicks(e.edit(5), "150");
        {
            Boxes box({"Ok"});
            e.key(via);
            EXPECT_EQ(box.messages, QStringList{rifiuto("150,00")});
        }
        e.activate();
        ASSERT_EQ(e.focus(), "medField5");
        e.w->medField[5]->setSelStart(0);
        e.w->medField[5]->setSelLength(99);
        QTest::keyClick(e.edit(5), Qt::Key_Delete);
        EXPECT_EQ(e.w->medField[5]->Text(), "0,00");
        e.key(via);
        EXPECT_NE(e.focus(), "medField5");
        Boxes box({"No"});
        e.press(kSalva);
        EXPECT_EQ(box.messages, QStringList{"Salvataggio in data odierna?"});
        EXPECT_EQ(memorizzato(e), "0");
    }
}

// A figure refused comes back selected however the coach left the field, a key or a click that turns
// the workout included: the figure typed next replaces it (150 refused, then 20 is 20,00 and stored as
// 20), never goes in beside it. A programme of two workouts, being composed.
TEST(PercentualeScarico, ARefusedFigureComesBackSelectedHoweverTheFieldWasLeft)
{
    std::vector<Via> vie(std::begin(kVieCheGiranoLaScheda), std::end(kVieCheGiranoLaScheda));
    std::copy_if(std::begin(kVie), std::end(kVie), std::back_inserter(vie), [](const Via &v) { return v.esce; });
    for (const Via &via : vie) {
        SCOPED_TRACE(via.name);
        GridFixture e;
        compose(e);
        ASSERT_TRUE(e.w->SSTab1->isTabEnabled(1));
        e.clickInto(5);
        QTest::keyClick(e.edit(5), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e.edit(5), "150");
        ASSERT_EQ(e.w->medField[5]->Text(), "150,00");
        {
            Boxes box({"Ok"});
            via.lascia(e);
            EXPECT_EQ(box.messages, QStringList{rifiuto("150,00")});
        }
        e.activate();
        ASSERT_EQ(e.focus(), "medField5");
        EXPECT_EQ(e.w->SSTab1->currentIndex(), 0) << "the workout stays where its figure is";
        EXPECT_EQ(e.edit(5)->selectedText().toStdString(), "150,00") << "the whole figure selected";
        QTest::keyClicks(e.edit(5), "20");
        EXPECT_EQ(e.w->medField[5]->Text().toStdString(), "20,00");
        {
            Boxes nessuno;
            e.press(kSalva);
        }
        ASSERT_EQ(e.w->iModo, frmAllenamenti::Visualizzato);
        EXPECT_EQ(memorizzatoDi(e, 1), "20");
    }
}

// A programme stored with a figure outside the range, from before the editor refused one: shown with
// it, viewed with the nearest end of the range (no series below none, none above the step's), and
// stored again only once the coach mends it; the field left with it is refused as a typed one is.
TEST(PercentualeScarico, AStoredFigureOutsideTheRangeIsComputedAtItsNearestEndAndMended)
{
    const Allenamento3 senzaScarico = conScarico(0), tuttoScarico = conScarico(100);
    struct Case
    {
        int stored;
        QString mostrato;
        const Allenamento3 &come;
    };
    const Case cases[] = {
        {101, "101,00", tuttoScarico},  {150, "150,00", tuttoScarico},
        {8000, "8000,00", tuttoScarico}, {-20, "-20,00", senzaScarico},
        {32767, "32767,00", tuttoScarico},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        GridFixture e;
        Visione v;
        mostraConScarico(e, c.stored);
        EXPECT_EQ(e.w->medField[5]->Text(), c.mostrato);
        const QString tabelle = instantanea(e);

        const Allenamento3 visto = v.apri(e);
        EXPECT_EQ(visto.serie, c.come.serie);
        EXPECT_EQ(visto.kg, c.come.kg);
        for (const qint16 s : visto.calcolate)
            EXPECT_GE(s, 0);

        e.press(kModifica);
        {
            Boxes box({"Ok"});
            e.press(kSalva);
            EXPECT_EQ(box.messages, QStringList{rifiuto(c.mostrato)});
        }
        e.activate();
        EXPECT_EQ(e.focus(), "medField5");
        EXPECT_EQ(instantanea(e), tabelle);
        {
            Boxes box({"Ok"});
            e.key(Qt::Key_Tab);
            EXPECT_EQ(box.messages, QStringList{rifiuto(c.mostrato)});
        }
        e.activate();
        EXPECT_EQ(e.focus(), "medField5");
        e.w->medField[5]->setSelStart(0);
        e.w->medField[5]->setSelLength(99);
        QTest::keyClicks(e.edit(5), "25");
        e.key(Qt::Key_Tab);
        Boxes box({"No"});
        e.press(kSalva);
        EXPECT_EQ(box.messages, QStringList{"Salvataggio in data odierna?"});
        EXPECT_EQ(memorizzato(e), "25");
    }
}

// Every workout's "% Scarico" is the same field: a percentage with two decimals, refused alike with
// its workout named, by "Salva" from another tab (its tab then shown) as when the coach leaves it; a
// figure beyond the ends and one between two whole percentages alike.
TEST(PercentualeScarico, EveryWorkoutShowsTwoDecimalsAndRefusesAlike)
{
    struct Figura
    {
        const char *messa; // put into the field unchecked, however it came there
        QString mostrataMessa;
        const char *digitata; // typed into the emptied field
        QString mostrataDigitata;
        QString (*rifiuto)(const QString &mostrato, int allenamento);
    };
    const Figura figure[] = {
        {"150", "150,00", "-20", "-20,00", rifiuto},
        {"12,5", "12,50", "0,5", "0,50", frazione},
    };
    for (const Figura &f : figure)
        for (int t = 0; t < 7; ++t) {
            SCOPED_TRACE(QString("%1, workout %2").arg(f.messa).arg(t + 1).toStdString());
            GridFixture e;
            compose(e);
            kxTBox *field = e.w->medField[4 * t + 5];
            field->setValue("10");
            EXPECT_EQ(field->Text(), "10,00");
            field->setValue(f.messa);
            {
                Boxes box({"Ok"});
                e.press(kSalva);
                EXPECT_EQ(box.messages, QStringList{f.rifiuto(f.mostrataMessa, t + 1)});
            }
            EXPECT_EQ(e.w->SSTab1->currentIndex(), t);
            e.activate();
            EXPECT_EQ(e.focus(), QString("medField%1").arg(4 * t + 5));
            field->setSelStart(0);
            field->setSelLength(99);
            QTest::keyClick(e.edit(4 * t + 5), Qt::Key_Delete);
            QTest::keyClicks(e.edit(4 * t + 5), f.digitata);
            {
                Boxes box({"Ok"});
                e.key(Qt::Key_Tab);
                EXPECT_EQ(box.messages, QStringList{f.rifiuto(f.mostrataDigitata, t + 1)});
            }
            e.activate();
            EXPECT_EQ(e.focus(), QString("medField%1").arg(4 * t + 5));
            EXPECT_EQ(count(e, "SELECT count(*) FROM TestataAllenamenti"), 3);
        }
}

// The programme clipboard carries a workout's figure as the field holds it. "Copia" pressed from the
// field asks it as any control does: a figure refused stays in the field, the focus in it, and nothing
// is copied; one taken is pasted by "Incolla" into another programme and stored as shown. A stored
// programme's figure outside the range, copied as it was shown, is refused at "Salva" in the programme
// it is pasted into, its tab shown and the focus in its field, and nothing is stored.
TEST(PercentualeScarico, TheProgrammeClipboardBringsOnlyAFigureTheFieldTakes)
{
    struct Case
    {
        const char *name;
        int memorizzato;      // what workout 1 of programme 1 holds as stored
        const char *digitata; // typed into its field before "Copia"; none: "Copia" as shown
        QString mostrata;
        QString rifiutoCopia; // the line that refuses leaving the field for "Copia"
        QString rifiutoSalva; // the line "Salva" refuses the pasted figure with
    };
    const Case cases[] = {
        {"12,5 typed", 10, "12,5", "12,50", frazione("12,50"), {}},
        {"150 typed", 10, "150", "150,00", rifiuto("150,00"), {}},
        {"25 typed", 10, "25", "25,00", {}, {}},
        {"150 stored", 150, nullptr, "150,00", {}, rifiuto("150,00")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GridFixture e;
        mostraConScarico(e, c.memorizzato);
        if (c.digitata) {
            e.clickInto(5);
            QTest::keyClick(e.edit(5), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(e.edit(5), c.digitata);
        }
        ASSERT_EQ(e.w->medField[5]->Text(), c.mostrata);
        ASSERT_TRUE(e.w->SSPanel1->isEnabled(kCopia));
        {
            Boxes box(c.rifiutoCopia.isEmpty() ? QStringList{} : QStringList{"Ok"});
            e.press(kCopia);
            EXPECT_EQ(box.messages, c.rifiutoCopia.isEmpty() ? QStringList{} : QStringList{c.rifiutoCopia});
        }
        if (!c.rifiutoCopia.isEmpty()) {
            e.activate();
            EXPECT_EQ(e.focus(), "medField5");
            EXPECT_EQ(e.w->medField[5]->Text(), c.mostrata) << "the figure stays for mending";
        }
        e.press(kAnnulla);
        ASSERT_EQ(e.w->iModo, frmAllenamenti::Inattivo);
        e.search(1);
        ASSERT_EQ(e.w->lNumeroAllenamento, 2);
        e.press(kModifica);
        if (!c.rifiutoCopia.isEmpty()) {
            EXPECT_FALSE(e.w->SSPanel1->isEnabled(kIncolla)) << "nothing copied";
            continue;
        }
        ASSERT_TRUE(e.w->SSPanel1->isEnabled(kIncolla));
        e.press(kIncolla);
        EXPECT_EQ(e.w->medField[5]->Text(), c.mostrata) << "pasted as copied";
        if (!c.rifiutoSalva.isEmpty()) {
            const QString tabelle = instantanea(e);
            {
                Boxes box({"Ok"});
                e.press(kSalva);
                EXPECT_EQ(box.messages, QStringList{c.rifiutoSalva});
            }
            e.activate();
            EXPECT_EQ(e.w->SSTab1->currentIndex(), 0);
            EXPECT_EQ(e.focus(), "medField5");
            EXPECT_EQ(instantanea(e), tabelle) << "nothing stored";
            e.key(Qt::Key_A, Qt::ControlModifier);
            e.type("25");
            e.key(Qt::Key_Tab);
        }
        {
            Boxes box({"No"});
            e.press(kSalva);
            EXPECT_EQ(box.messages, QStringList{"Salvataggio in data odierna?"});
        }
        ASSERT_EQ(e.w->iModo, frmAllenamenti::Visualizzato);
        EXPECT_EQ(memorizzatoDi(e, 1), "25");
    }
}

// The keys that turn the workout from its "% Scarico" never take a refused figure away from its
// field: the refusal is shown, the workout stays on its tab and the focus in the field, where the
// coach types the figure anew; once mended the same key turns the workout, and "Salva" stores it.
TEST(PercentualeScarico, AKeyThatTurnsTheWorkoutLeavesARefusedFigureInItsField)
{
    struct Tasto
    {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int dopo; // the tab workout 2 turns to once the figure is mended; 1: the key turns nothing
    };
    const Tasto tasti[] = {
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, 2},
        {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 0},
        {"Ctrl+Shift+Tab told as Tab", Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 0},
        {"Ctrl+PgDown", Qt::Key_PageDown, Qt::ControlModifier, 1},
        {"Ctrl+PgUp", Qt::Key_PageUp, Qt::ControlModifier, 1},
    };
    struct Figura
    {
        const char *digitata;
        bool primaCifraTolta; // then Home, Delete: the places of the digits after it kept
        QString mostrata;
        QString nelMessaggio; // the figure, in its usual form
        QString (*rifiuto)(const QString &mostrato, int allenamento);
    };
    const Figura figure[] = {{"150", false, "150,00", "150,00", rifiuto},
                             {"12,5", false, "12,50", "12,50", frazione},
                             {"100,5", true, "00,50", "0,50", frazione}};
    for (const Tasto &tasto : tasti)
        for (const Figura &f : figure) {
            SCOPED_TRACE(QString("%1 out of %2").arg(tasto.name, f.digitata).toStdString());
            GridFixture e;
            compose(e);
            scheda(e, 1);
            ASSERT_EQ(e.w->SSTab1->currentIndex(), 1);
            e.clickInto(9);
            QTest::keyClick(e.edit(9), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(e.edit(9), f.digitata);
            if (f.primaCifraTolta) {
                QTest::keyClick(e.edit(9), Qt::Key_Home);
                QTest::keyClick(e.edit(9), Qt::Key_Delete);
            }
            ASSERT_EQ(e.w->medField[9]->Text(), f.mostrata);
            {
                Boxes box(tasto.dopo == 1 ? QStringList{} : QStringList{"Ok"});
                e.key(tasto.key, tasto.modifiers);
                EXPECT_EQ(box.messages,
                          tasto.dopo == 1 ? QStringList{} : QStringList{f.rifiuto(f.nelMessaggio, 2)});
            }
            e.activate();
            EXPECT_EQ(e.w->SSTab1->currentIndex(), 1) << "the workout stays where its figure is";
            EXPECT_EQ(e.focus(), "medField9");
            // Refused, the field comes back as a field left by Tab and refused does: the figure in its
            // usual form, as the message quotes it, selected whole for the figure that mends it. A key
            // that turns nothing asks nothing and leaves the figure as the coach left it (the places
            // a deletion kept included).
            const bool rifiutata = tasto.dopo != 1;
            EXPECT_EQ(e.w->medField[9]->Text(), rifiutata ? f.nelMessaggio : f.mostrata);
            if (rifiutata) {
                EXPECT_EQ(e.edit(9)->selectedText(), f.nelMessaggio);
            }
            // The coach types the figure anew where the keys are.
            e.key(Qt::Key_A, Qt::ControlModifier);
            e.type("25");
            EXPECT_EQ(e.w->medField[9]->Text(), "25,00");
            {
                Boxes nessuno;
                e.key(tasto.key, tasto.modifiers);
            }
            EXPECT_EQ(e.w->SSTab1->currentIndex(), tasto.dopo);
            EXPECT_EQ(count(e, "SELECT count(*) FROM TestataAllenamenti"), 3) << "nothing stored on the way";
            {
                Boxes nessuno;
                e.press(kSalva);
            }
            ASSERT_EQ(e.w->iModo, frmAllenamenti::Visualizzato);
            EXPECT_EQ(memorizzatoDi(e, 2), "25");
        }
}

// "Salva" checks the figures of the workouts the programme reads: a programme of seven workouts
// turned to "Semplice" greys the other six, and what they hold, a stored figure outside the range
// included, is no figure to mend; it is stored again as it was, and the coach stays where he was.
// The figure of the workout read is still refused.
TEST(PercentualeScarico, SalvaChecksOnlyTheWorkoutsTheProgrammeReads)
{
    struct Case
    {
        const char *name;
        int primo; // what workout 1 holds as stored
        QStringList messaggi;
        QStringList risposte;
    };
    const Case cases[] = {
        {"workout 2 greyed", 10, {"Salvataggio in data odierna?"}, {"No"}},
        {"workout 1 read", 130, {rifiuto("130,00")}, {"Ok"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GridFixture e;
        ASSERT_TRUE(e.state.db.exec(QString("UPDATE DettaglioAllenamenti SET PercentualeScarico = CASE FlagAllenamento "
                                            "WHEN '0' THEN %1 WHEN '1' THEN 150 ELSE 20 END WHERE NumeroAllenamento = 2")
                                        .arg(c.primo)));
        e.search(1);
        ASSERT_EQ(e.w->lNumeroAllenamento, 2);
        ASSERT_EQ(e.w->medField[9]->Text(), "150,00");
        scegli(e, 2, "1");
        chiudiListe(*e.w);
        scegli(e, 3, "00004");
        chiudiListe(*e.w);
        e.activate();
        ASSERT_FALSE(e.w->SSTab1->isTabEnabled(1));
        const QString tabelle = instantanea(e);
        {
            Boxes box(c.risposte);
            e.press(kSalva);
            EXPECT_EQ(box.messages, c.messaggi);
        }
        EXPECT_EQ(e.w->SSTab1->currentIndex(), 0) << "no greyed tab opened";
        if (c.primo == 10) {
            ASSERT_EQ(e.w->iModo, frmAllenamenti::Visualizzato);
            EXPECT_EQ(e.state.db.scalar("SELECT Ciclicita FROM TestataAllenamenti WHERE NumeroAllenamento = 2"), "1");
            EXPECT_EQ(memorizzatoDi(e, 1), "10");
            EXPECT_EQ(memorizzatoDi(e, 2), "150") << "stored again as it was";
        } else {
            e.activate();
            EXPECT_EQ(e.focus(), "medField5");
            EXPECT_EQ(instantanea(e), tabelle) << "nothing stored";
        }
    }
}

// A stored figure whose decimals the coach deletes with their comma, by a key, a cut or the field's
// own menu, keeps its whole part: 100,00 is still an unloading of 100 %, not 1 %, and 10,00 is 10,
// not a refused 0,10. "Salva" stores it so, without a word.
TEST(PercentualeScarico, TheDecimalsDeletedWithTheirCommaLeaveTheWholePercentage)
{
    const struct {
        int stored;
        const char *via;
        std::function<void(QLineEdit *)> cancella;
    } cases[] = {
        {100, "Delete", [](QLineEdit *t) { QTest::keyClick(t, Qt::Key_Delete); }},
        {100, "the menu's Elimina", [](QLineEdit *t) { chooseFromFieldMenu(t, kMenuDelete); }},
        {10, "BackSpace", [](QLineEdit *t) { QTest::keyClick(t, Qt::Key_Backspace); }},
        {10, "Ctrl+X", [](QLineEdit *t) { QTest::keyClick(t, Qt::Key_X, Qt::ControlModifier); }},
        {10, "the menu's Taglia", [](QLineEdit *t) { chooseFromFieldMenu(t, kMenuCut); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString("%1,00, \",00\" by %2").arg(c.stored).arg(c.via).toStdString());
        GridFixture e;
        mostraConScarico(e, c.stored);
        e.press(kModifica);
        e.clickInto(5);
        const QString shown = QString("%1,00").arg(c.stored);
        ASSERT_EQ(e.w->medField[5]->Text(), shown);
        QTest::keyClick(e.edit(5), Qt::Key_End);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(e.edit(5), Qt::Key_Left, Qt::ShiftModifier);
        c.cancella(e.edit(5));
        EXPECT_EQ(e.w->medField[5]->Text(), shown);
        {
            Boxes box({"No"});
            e.key(Qt::Key_Tab);
            e.press(kSalva);
            EXPECT_EQ(box.messages, QStringList{"Salvataggio in data odierna?"});
        }
        EXPECT_EQ(e.w->iModo, frmAllenamenti::Visualizzato);
        EXPECT_EQ(memorizzato(e), QString::number(c.stored));
    }
}
