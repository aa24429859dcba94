// A workout's speciality is the template of its typology that was applied to it: codes restart under
// each typology, so a speciality is the pair (typology, code). A typology the coach changes empties the
// speciality whatever its code, however the typology is picked; what is stored, shown again and
// counted as "in uso" in "Specialità" is that pair.
#include "EditorFixture.h"
#include "archives/ArchiveWindowFixture.h"
#include "archives/frmSpecialita.h"

#include <QTabBar>
#include <QTabWidget>
#include <functional>

namespace {

// One row of strength work, as a template applied to the workout left it.
const char *kRigaForza = "001#Panca piana#001#BIL#020#LIBERA#050#PRONA#KG#006000#003#IPERT#^";

// A template of typology "Ipertrofia" under the code that "Forza" and "Resistenza" use too.
void massaBase(EditorFixture &e)
{
    ASSERT_TRUE(e.state.db.exec("INSERT INTO Specialita VALUES ('00002', '00001', 'Massa base', '', 'Lumaro', "
                                "'2026-01-01')"));
}

void workout(EditorFixture &e, int programme, int t, const QString &tipologia, const QString &specialita)
{
    ASSERT_TRUE(e.state.db.exec(QString("UPDATE DettaglioAllenamenti SET Tipologia = '%1', Specialita = '%2', "
                                        "Esercizi = '%3' WHERE NumeroAllenamento = %4 AND FlagAllenamento = '%5'")
                                    .arg(tipologia, specialita, kRigaForza)
                                    .arg(programme)
                                    .arg(t)));
}

// The typology and speciality stored for a workout.
QString stored(EditorFixture &e, int programme, int t)
{
    return e.state.db.scalar(QString("SELECT Tipologia || '|' || Specialita FROM DettaglioAllenamenti WHERE "
                                     "NumeroAllenamento = %1 AND FlagAllenamento = '%2'")
                                 .arg(programme)
                                 .arg(t));
}

// What tab t's header boxes show.
QString shown(frmAllenamenti &w, int t)
{
    return w.ssCmb[2 * t + 4]->currentText() + '|' + w.ssCmb[2 * t + 5]->currentText();
}

int rowOf(DataCombo *c, const QString &code)
{
    const int column = c->recordsetModel()->fieldColumn("Codice");
    for (int r = 0; r < c->Rows(); ++r)
        if (c->recordsetModel()->data(c->recordsetModel()->index(r, column)).toString() == code)
            return r;
    return -1;
}

void tab(EditorFixture &e, int t)
{
    QTabBar *bar = e.w->SSTab1->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(t).center());
    settle();
}

using Pick = std::function<void(EditorFixture &e, DataCombo *typology)>;

// A click on the closed box opens its list, a click on the row picks it. The list takes a click once
// the double-click time since the click that opened it is over, as a coach's second click comes.
Pick mouse(const QString &code)
{
    return [code](EditorFixture &e, DataCombo *c) {
        QTest::mouseClick(c, Qt::LeftButton);
        QTableView *list = c->listView();
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }));
        const int row = rowOf(c, code);
        ASSERT_GE(row, 0);
        const QPoint at = list->visualRect(list->model()->index(row, 1)).center();
        EXPECT_TRUE(QTest::qWaitFor([&] {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            return !list->isVisible();
        }));
        settle();
        e.activate();
    };
}

// Keys on the closed box: the arrows and a typed first letter pick at once.
Pick keys(const QList<Qt::Key> &typed)
{
    return [typed](EditorFixture &e, DataCombo *c) {
        c->setFocus();
        for (Qt::Key k : typed)
            QTest::keyClick(c, k);
        settle();
        e.activate();
    };
}

// F4 opens the list, the arrows move in it to the row, Enter picks it.
Pick f4(const QString &code)
{
    return [code](EditorFixture &e, DataCombo *c) {
        c->setFocus();
        QTest::keyClick(c, Qt::Key_F4);
        QTableView *list = c->listView();
        ASSERT_TRUE(list->isVisible());
        const int row = rowOf(c, code);
        ASSERT_GE(row, 0);
        for (int n = 0; list->currentIndex().row() != row && n < c->Rows(); ++n)
            QTest::keyClick(list, list->currentIndex().row() < row ? Qt::Key_Down : Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Return);
        settle();
        e.activate();
    };
}

} // namespace

// Programme 1 of Rossi Marco (one workout) or 2 (seven), its workout with a strength template
// applied, shown and changed: the typology picked leaves the speciality box empty unless it is the
// same typology, "Salva" stores that, and the programme shows it so once found again.
TEST(TipologiaSpecialita, ATypologyChangeEmptiesTheSpecialityWhateverItsCode)
{
    struct Stored
    {
        int t;
        QString tipologia, specialita;
    };
    struct Case
    {
        const char *name;
        int programme; // 1 or 2
        std::vector<Stored> workouts;
        int t; // the tab whose typology is picked
        std::vector<Pick> picks;
        QString shown;              // tab t's typology and speciality boxes afterwards
        QStringList stored;         // each stored workout's pair after "Salva", in the order given
    };
    const Case cases[] = {
        {"the list opened and clicked with the mouse", 1, {{0, "00001", "00001"}}, 0, {mouse("00003")},
         "Resistenza|", {"00003|"}},
        {"the first letter typed on the closed box", 1, {{0, "00001", "00001"}}, 0, {keys({Qt::Key_R})},
         "Resistenza|", {"00003|"}},
        {"the arrow on the closed box", 1, {{0, "00002", "00001"}}, 0, {keys({Qt::Key_Down})}, "Resistenza|",
         {"00003|"}},
        {"F4 and the arrows in the list", 1, {{0, "00001", "00001"}}, 0, {f4("00003")}, "Resistenza|",
         {"00003|"}},
        {"back to the typology left: the template is not applied again", 1, {{0, "00001", "00001"}}, 0,
         {keys({Qt::Key_R}), mouse("00001")}, "Forza|", {"00001|"}},
        {"the same typology picked again keeps its template", 1, {{0, "00001", "00001"}}, 0, {mouse("00001")},
         "Forza|Forza generale di base", {"00001|00001"}},
        {"the second workout of seven, the first keeping its own", 2, {{0, "00003", "00001"}, {1, "00001", "00001"}},
         1, {keys({Qt::Key_R})}, "Resistenza|", {"00003|00001", "00003|"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditorFixture e;
        massaBase(e);
        frmAllenamenti &w = *e.w;
        for (const Stored &s : c.workouts)
            workout(e, c.programme, s.t, s.tipologia, s.specialita);
        w.ssCmb[0]->setValue("00001");
        e.search(c.programme - 1);
        ASSERT_EQ(w.lNumeroAllenamento, c.programme);
        e.press(1); // "Modifica"
        tab(e, c.t);
        ASSERT_EQ(w.SSTab1->currentIndex(), c.t);
        for (const Pick &p : c.picks)
            p(e, w.ssCmb[2 * c.t + 4]);
        EXPECT_EQ(shown(w, c.t), c.shown) << "what the coach sees";
        EXPECT_EQ(w.objSeduteMaschera[c.t].Item("01").desEse(), "Panca piana") << "the rows stay the coach's";

        EditorFixture::answer([&] { e.press(4); }, "No"); // "Salva", not as a new programme
        QStringList pairs;
        for (const Stored &s : c.workouts)
            pairs << stored(e, c.programme, s.t);
        EXPECT_EQ(pairs, c.stored);

        e.press(2); // "Annulla"
        e.search(c.programme - 1);
        EXPECT_EQ(shown(w, c.t), c.shown) << "found again";
        if (c.t != 0) {
            EXPECT_EQ(shown(w, 0), "Resistenza|Corsa aerobica");
        }
    }
}

// A new programme composed as the list chain leads: the strength template applied, then "Resistenza"
// typed on the typology; the programme is stored without a speciality.
TEST(TipologiaSpecialita, ANewProgrammeStoresNoTemplateOfTheTypologyLeft)
{
    EditorFixture e;
    frmAllenamenti &w = *e.w;
    e.nuovo();
    for (const auto &[combo, code] :
         std::vector<std::pair<int, QString>>{{0, "00001"}, {1, "00002"}, {2, "1"}, {3, "00004"}, {4, "00001"},
                                              {5, "00001"}})
        scegli(e, combo, code);
    chiudiListe(w);
    e.activate();
    ASSERT_EQ(shown(w, 0), "Forza|Forza generale di base");
    keys({Qt::Key_R})(e, w.ssCmb[4]);
    chiudiListe(w);
    e.activate();
    EXPECT_EQ(shown(w, 0), "Resistenza|");
    e.press(4); // "Salva"
    ASSERT_EQ(w.iModo, frmAllenamenti::Visualizzato);
    EXPECT_EQ(stored(e, w.lNumeroAllenamento, 0), "00003|");
}

// A pair stored or copied shows its own template: "Incolla" of a workout of "Resistenza" into one
// whose list holds the strength templates names "Corsa aerobica", not the strength template of that
// code.
TEST(TipologiaSpecialita, APastedWorkoutShowsTheTemplateOfItsTypology)
{
    EditorFixture e;
    frmAllenamenti &w = *e.w;
    workout(e, 1, 0, "00003", "00001");
    workout(e, 2, 0, "00001", "00001");
    w.ssCmb[0]->setValue("00001");
    e.search(0);
    ASSERT_EQ(shown(w, 0), "Resistenza|Corsa aerobica");
    e.press(9); // "Copia"
    e.search(1);
    ASSERT_EQ(shown(w, 0), "Forza|Forza generale di base");
    e.press(1); // "Modifica"
    e.press(10); // "Incolla"
    EXPECT_EQ(shown(w, 0), "Resistenza|Corsa aerobica");
    EditorFixture::answer([&] { e.press(4); }, "No");
    EXPECT_EQ(stored(e, 2, 0), "00003|00001");
}

// "Specialità" counts as users of a template the workouts stored with it: the typology changed takes
// the programme off the strength template without making it a user of "Corsa aerobica"; the coach
// picking "Corsa aerobica" then makes it one.
TEST(TipologiaSpecialita, TheTemplatesInUseAreThoseStored)
{
    const QString kConferma = "Confermi la cancellazione?";
    const QString kInUso = "Il record non può essere cancellato perché è in uso: 1 seduta di un programma.";
    // What "Elimina" says of each template in "Specialità", found by "Ricerca" over every typology
    // ("Forza generale di base" row 0, "Corsa aerobica" row 1); "No" where it asks.
    const auto elimina = [&](int row) {
        frmSpecialita s;
        showActive(s);
        Answers a;
        a.picks << row;
        click(s, 3); // "Ricerca"
        EXPECT_EQ(s.iModo(), 2);
        a.buttons << dialogs::Reply("No", kConferma);
        a.expectAnyNumberOf(kInUso);
        click(s, 11); // "Elimina"
        a.allowUnusedAnswers(); // a template in use never asks
        return a.messages.join('|');
    };
    EditorFixture e;
    frmAllenamenti &w = *e.w;
    workout(e, 1, 0, "00001", "00001");
    EXPECT_EQ(elimina(0), kInUso) << "the strength template before the change";
    EXPECT_EQ(elimina(1), kConferma);

    w.ssCmb[0]->setValue("00001");
    e.activate();
    e.search(0);
    e.press(1); // "Modifica"
    keys({Qt::Key_R})(e, w.ssCmb[4]);
    EditorFixture::answer([&] { e.press(4); }, "No");
    ASSERT_EQ(stored(e, 1, 0), "00003|");
    EXPECT_EQ(elimina(0), kConferma) << "the strength template after the change";
    EXPECT_EQ(elimina(1), kConferma) << "\"Corsa aerobica\" was never applied";

    e.activate();
    e.press(1);
    scegli(e, 5, "00001");
    chiudiListe(w);
    e.activate();
    EXPECT_EQ(shown(w, 0), "Resistenza|Corsa aerobica");
    EditorFixture::answer([&] { e.press(4); }, "No");
    EXPECT_EQ(elimina(0), kConferma);
    EXPECT_EQ(elimina(1), kInUso) << "\"Corsa aerobica\" applied and stored";
}
