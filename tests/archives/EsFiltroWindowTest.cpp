// The exercise filters window driven as a user does: searched by exercise or by first equipment
// number, a new filter typed with its two-part key, every field filled from the lookup picker, the
// exercise's description beside its number, and its place in the main window.
#include "ArchiveWindowFixture.h"
#include "ModalAnswerer.h"
#include "Screenshot.h"
#include "Settle.h"
#include "archives/ArchiveWindows.h"
#include "archives/frmEsFiltro.h"
#include "core/frmMain.h"
#include "core/frmVisione.h"
#include "data/VisioneQuery.h"
#include "forms/ListBar.h"
#include "forms/Twips.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <functional>

namespace {

const QString kIdle = "10010000000010000";
const QString kIdleWithList = "10010000000011111";
const QString kShown = "11110000000111111";
const QString kIdleAtLast = "10010000000011100";
const QString kShownNoList = "11110000000110000";
const QString kEditing = "00101000000000000";
const QString kBlank = "Il codice è obbligatorio!";
const QString kStored = "Il Codice digitato è già presente in archivio!";
const QStringList kCleared{" ", " ", " ", " ", " ", " "};

// What the picker showed and was handed when it opened.
struct PickerSeen
{
    QString kind, unit;
    QStringList listed;
};

class Filters : public ::testing::Test
{
public:
    ProgramState state;
    Answers answers;
    std::unique_ptr<frmEsFiltro> w;

    void SetUp() override
    {
        w = std::make_unique<frmEsFiltro>();
        showActive(*w);
    }

    QString stored(const QString &where = "1")
    {
        return state.db.scalar("SELECT group_concat(r, ' ') FROM (SELECT EsNum || '/' || DaAt || '/' || AdAt || '/' "
                               "|| DaMd || '/' || AdMd || '/' || Um AS r FROM EsFiltro WHERE "
                               + where + " ORDER BY CAST(EsNum AS INTEGER), CAST(DaAt AS INTEGER))");
    }
    int rows() { return state.db.scalar("SELECT count(*) FROM EsFiltro").toInt(); }

    void focusOn(int field)
    {
        reactivate(*w);
        w->medField[field]->setFocus(Qt::MouseFocusReason);
        settle();
    }

    // Types the pattern into a search field of the idle window and searches with "Ricerca".
    void search(int field, const QString &pattern, int pick)
    {
        focusOn(field);
        w->medField[field]->setValue(QString());
        type(*w, pattern);
        answers.picks << pick;
        click(*w, 3);
        settle();
    }

    // Shows the stored filter of exercise 1.
    void showFirst() { search(0, "1", 0); }

    // Opens the picker on the field with F4 (or a double click) and picks the row, -1 closing it.
    PickerSeen pickFrom(int field, int row, bool doubleClick = false)
    {
        PickerSeen seen;
        ModalAnswerer answer([&](QWidget *m) {
            auto *v = static_cast<frmVisione *>(m);
            seen.kind = modStd::sTipoVisione;
            seen.unit = modStd::sCodUM;
            for (int r = 0; r < v->ssDbgVisione->Rows(); ++r)
                seen.listed << v->ssDbgVisione->cellText(r, 0);
            if (row < 0) {
                v->reject();
                return;
            }
            v->ssDbgVisione->setCurrentRow(row);
            QTest::keyClick(v->ssDbgVisione, Qt::Key_Return);
        }, "frmVisione");
        focusOn(field);
        if (doubleClick)
            QTest::mouseDClick(w->medField[field]->findChild<QLineEdit *>(), Qt::LeftButton);
        else
            press(*w, Qt::Key_F4);
        settle();
        EXPECT_TRUE(answer.answered());
        return seen;
    }

    // Types a value into the field that has the focus and moves on with Enter.
    void enter(const QString &text)
    {
        type(*w, text);
        press(*w, Qt::Key_Return);
    }
};

} // namespace

TEST_F(Filters, OpensIdleWithItsLayout)
{
    expectWindow(*w, 1, kIdle, 0, kCleared, false);
    EXPECT_EQ(w->windowTitle(), "Filtro Esercizi");
    EXPECT_EQ(w->size(), QSize(twips(8760), twips(1200)));
    EXPECT_TRUE(w->medField[1]->isEnabled());
    const QRect expected[] = {twipsRect(1440, 480, 795, 255), twipsRect(1440, 840, 795, 255),
                              twipsRect(2280, 840, 795, 255), twipsRect(4680, 840, 795, 255),
                              twipsRect(5520, 840, 795, 255), twipsRect(7920, 840, 795, 255)};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(w->medField[i]->geometry(), expected[i]) << i;
    EXPECT_EQ(w->LblEsercizio->geometry(), twipsRect(2280, 480, 6420, 255));
    EXPECT_EQ(w->labels[0]->text(), "Numero Esercizio ");
    EXPECT_EQ(w->labels[1]->text(), "Da / Ad Attrezzo ");
    EXPECT_EQ(w->labels[3]->text(), "Da / A Modalità ");
    EXPECT_EQ(w->labels[5]->text(), "UM ");
    EXPECT_EQ(w->labels[3]->geometry(), twipsRect(3240, 840, 1395, 255));
    EXPECT_EQ(w->labels[5]->geometry(), twipsRect(6480, 840, 1395, 255));
}

// Both searches list by the numeric exercise, then first equipment number; the pattern is bound as
// it was typed or pasted, so quotes and wildcards are never part of the statement.
TEST_F(Filters, SearchesByExerciseOrFirstEquipment)
{
    struct Case
    {
        const char *name;
        int field;
        QString pattern;
        bool pasted;
        QStringList listed; // the exercise numbers the view shows, empty when it is not shown
    };
    const Case cases[] = {
        {"every filter", 0, "", false, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "99", "100", "110"}},
        {"exercises from 1", 0, "1%", false, {"1", "10", "11", "12", "100", "110"}},
        {"one exercise", 0, "99", false, {"99"}},
        {"a number with leading zeros", 0, "005", false, {"5"}},
        {"leading zeros before a wildcard", 0, "01%", false, {"1", "10", "11", "12", "100", "110"}},
        {"a first equipment with leading zeros", 1, "009", false, {"10", "11", "12"}},
        {"a zero alone stays a zero", 0, "0", false, {}},
        {"by first equipment", 1, "9", false, {"10", "11", "12"}},
        {"first equipment 1", 1, "1", false, {"1", "2", "3", "6", "7"}},
        {"any one-character first equipment", 1, "_", false,
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "99", "100", "110"}},
        {"a pasted quote", 0, "1' OR '1'='1", true, {}},
        {"a pasted quote in the equipment", 1, "%'", true, {}},
        {"a typed quote", 0, "'%", false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        answers.lists.clear();
        answers.messages.clear();
        if (c.pasted) {
            focusOn(c.field);
            w->medField[c.field]->setValue(QString());
            QGuiApplication::clipboard()->setText(c.pattern);
            QTest::keyClick(w->focusWidget(), Qt::Key_V, Qt::ControlModifier);
            answers.picks << -1;
            click(*w, 3);
            settle();
        } else {
            search(c.field, c.pattern, -1);
        }
        if (c.listed.isEmpty()) {
            EXPECT_TRUE(answers.lists.isEmpty());
            answers.picks.clear();
        } else {
            ASSERT_EQ(answers.lists.size(), 1);
            EXPECT_EQ(answers.lists[0].join(' ').toStdString(), c.listed.join(' ').toStdString());
        }
        EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join('|').toStdString();
        EXPECT_EQ(w->iModo(), 1);
        EXPECT_EQ(rows(), 15);
    }
}

// A pick shows the filter with its exercise's description, the key locked and the focus on the last
// equipment number; the navigation buttons step through the list.
TEST_F(Filters, APickShowsTheFilterAndItsExercise)
{
    search(0, "1%", 1);
    expectWindow(*w, 2, kShown, 2, {"10", "9", "9", "20", "21", "UN"}, false);
    EXPECT_FALSE(w->medField[1]->isEnabled());
    EXPECT_EQ(w->LblEsercizio->text(), "Crunch addominale");
    saveScreenshot(w.get(), "frmEsFiltro");
    click(*w, 16);
    EXPECT_EQ(fieldValues(*w).join('|'), "11|9|9|20|21|UN");
    EXPECT_EQ(w->LblEsercizio->text(), "Trazioni alla sbarra");
    click(*w, 17);
    EXPECT_EQ(fieldValues(*w).join('|'), "110|8|8|34|41|MT");
    EXPECT_EQ(w->LblEsercizio->text(), "Corsa in pista");
    click(*w, 2);
    expectWindow(*w, 1, kIdleAtLast, 0, kCleared, false);
    EXPECT_EQ(w->LblEsercizio->text(), "");
}

// A new filter: the exercise number checked when it is left (with the first equipment number as
// it stands, usually blank, so the filter is new), then the rest typed and saved. The record
// classes store numbers without leading zeros.
TEST_F(Filters, ANewFilterWithItsTwoPartKey)
{
    struct Case
    {
        const char *exercise, *equipment;
        QString label, stored;
    };
    const Case cases[] = {
        {"2", "5", "Squat", "2/5/6/20/21/KG"},
        {"005", "007", "Leg press", "5/7/6/20/21/KG"},
        {"77", "1", "", "77/1/6/20/21/KG"}, // no such exercise: no description, saved all the same
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.exercise);
        answers.messages.clear();
        click(*w, 0);
        expectWindow(*w, 4, kEditing, 0, kCleared, false);
        EXPECT_TRUE(w->medField[1]->isEnabled());
        enter(c.exercise);
        EXPECT_EQ(w->iModo(), 4);
        EXPECT_EQ(focusedField(*w), 1);
        EXPECT_EQ(w->LblEsercizio->text(), c.label);
        enter(c.equipment);
        enter("6");
        enter("20");
        enter("21");
        type(*w, "KG");
        click(*w, 4);
        EXPECT_EQ(w->iModo(), 2);
        EXPECT_EQ(enabledButtons(*w), kShownNoList);
        EXPECT_FALSE(w->medField[0]->isEnabled());
        EXPECT_FALSE(w->medField[1]->isEnabled());
        EXPECT_EQ(w->LblEsercizio->text(), c.label);
        EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join('|').toStdString();
        const QString key = QString("EsNum = '%1' AND DaAt = '%2'").arg(c.stored.section('/', 0, 0), c.stored.section('/', 1, 1));
        EXPECT_EQ(stored(key), c.stored);
        EXPECT_EQ(state.db.scalar("SELECT UserName || ' ' || (date(DataMod) = date('now', 'localtime')) FROM EsFiltro WHERE " + key),
                  "Prova 1");
        click(*w, 2);
    }
    EXPECT_EQ(rows(), 18);
}

// A key already stored never replaces the stored filter: typed, the check of the exercise number
// refuses it; picked (a program write, so no check), the save fails with the record's message. In
// both cases what was typed stays for the user to mend.
TEST_F(Filters, AStoredKeyIsRefusedAndTheInputStays)
{
    using Act = std::function<void(Filters &)>;
    struct Case
    {
        const char *name;
        Act act;
        QStringList values;
        QString message; // the start of the one message
        int focus;
    };
    const Case cases[] = {
        {"typed, checked when saving", [](Filters &t) {
             click(*t.w, 0);
             press(*t.w, Qt::Key_Return); // the blank exercise left: a new filter
             t.enter("1");
             type(*t.w, "9");
             press(*t.w, Qt::Key_Escape);
             press(*t.w, Qt::Key_Escape);
             type(*t.w, "1");
             click(*t.w, 4);
         }, {"1", "1", "9", " ", " ", " "}, kStored, 0},
        {"typed, checked when the exercise is left", [](Filters &t) {
             click(*t.w, 0);
             press(*t.w, Qt::Key_Return);
             type(*t.w, "1");
             press(*t.w, Qt::Key_Escape);
             type(*t.w, "1");
             press(*t.w, Qt::Key_Return);
         }, {"1", "1", " ", " ", " ", " "}, kStored, 0},
        {"typed in order, reported when saving", [](Filters &t) {
             click(*t.w, 0);
             t.enter("1");
             t.enter("1");
             type(*t.w, "9");
             click(*t.w, 4);
         }, {"1", "1", "9", " ", " ", " "}, "Insert", -1},
        {"picked", [](Filters &t) {
             click(*t.w, 0);
             t.pickFrom(0, 0);
             t.pickFrom(1, 0);
             t.focusOn(2);
             type(*t.w, "9");
             click(*t.w, 4);
         }, {"001", "001", "9", " ", " ", " "}, "Insert", -1}, // the focus stays on "Salva"
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        w = std::make_unique<frmEsFiltro>();
        showActive(*w);
        answers.messages.clear();
        answers.buttons << "Ok"; // the one refusal
        c.act(*this);
        settle();
        expectWindow(*w, 4, kEditing, c.focus, c.values, false);
        ASSERT_EQ(answers.messages.size(), 1) << answers.messages.join('|').toStdString();
        EXPECT_TRUE(answers.messages[0].startsWith(c.message)) << answers.messages[0].toStdString();
        EXPECT_EQ(stored("EsNum = '1'"), "1/1/2/20/21/KG");
        EXPECT_EQ(rows(), 15);
    }
}

TEST_F(Filters, ABlankKeyIsRefused)
{
    struct Case
    {
        const char *name;
        QString exercise, equipment;
    };
    const Case cases[] = {{"nothing typed", "", ""}, {"no first equipment", "3", ""}, {"no exercise", "", "4"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        answers.messages.clear();
        click(*w, 0);
        enter(c.exercise);
        enter(c.equipment);
        type(*w, "5");
        answers.buttons << "Ok";
        click(*w, 4);
        EXPECT_EQ(w->iModo(), 4);
        EXPECT_EQ(answers.messages, QStringList{kBlank});
        EXPECT_EQ(focusedField(*w), 0);
        EXPECT_EQ(w->medField[2]->Value().trimmed(), "5");
        EXPECT_EQ(rows(), 15);
        click(*w, 2);
    }
}

// F4 or a double click on a field opens the picker on the field's list, the whole list, handed the
// unit in field 5; the code picked is written into the field as if typed: a shown filter becomes
// modified, the key fields excepted.
TEST_F(Filters, ThePickerOfEachField)
{
    struct Case
    {
        int field;
        bool shown, doubleClick;
        QString kind, firstListed, picked;
        int mode;
        int row = 1; // the row picked
    };
    // Picking the unit the record already has changes nothing.
    const Case cases[] = {
        {0, false, false, "1", "001", "002", 1},  {1, false, true, "3", "001", "002", 1},
        {2, true, false, "3", "001", "002", 8},   {3, true, false, "5", "001", "002", 8},
        {4, true, true, "5", "001", "002", 8},    {5, true, false, "9", "FC", "FC", 8, 0},
        {5, true, false, "9", "FC", "KG", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        w = std::make_unique<frmEsFiltro>();
        showActive(*w);
        if (c.shown)
            showFirst();
        const QString unit = w->medField[5]->Value();
        modStd::rngVisione = modStd::NumberRange{5, 6}; // left by someone else: not this window's
        const PickerSeen seen = pickFrom(c.field, c.row, c.doubleClick);
        EXPECT_EQ(seen.kind, c.kind);
        EXPECT_EQ(seen.unit, unit);
        EXPECT_GT(seen.listed.size(), 2);
        EXPECT_EQ(seen.listed.value(0), c.firstListed);
        EXPECT_EQ(w->medField[c.field]->Value(), c.picked);
        EXPECT_TRUE(w->medField[c.field]->Dirty());
        EXPECT_EQ(w->iModo(), c.mode);
        EXPECT_EQ(enabledButtons(*w), c.mode == 8 ? kEditing : c.mode == 2 ? kShown : kIdle);
    }
}

TEST_F(Filters, AClosedPickerChangesNothing)
{
    showFirst();
    pickFrom(3, -1);
    expectWindow(*w, 2, kShown, 2, {"1", "1", "2", "20", "21", "KG"}, false);
    EXPECT_FALSE(w->medField[3]->Dirty());
}

// A picked exercise names its exercise at once, as a typed one does when it is left.
TEST_F(Filters, APickedExerciseIsNamed)
{
    click(*w, 0);
    pickFrom(0, 2);
    EXPECT_EQ(w->medField[0]->Value(), "003");
    EXPECT_EQ(w->LblEsercizio->text(), "Stacco da terra");
}

// The number the picker writes ("005") is what "Ricerca" then finds, stored as "5".
TEST_F(Filters, APickedNumberIsFoundBySearch)
{
    pickFrom(0, 4);
    EXPECT_EQ(w->medField[0]->Value(), "005");
    answers.picks << 0;
    click(*w, 3);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->iModo() == 2; }));
    ASSERT_EQ(answers.lists.size(), 1);
    EXPECT_EQ(answers.lists[0], QStringList({"5"}));
    EXPECT_EQ(w->iModo(), 2);
    EXPECT_EQ(w->medField[0]->Value(), "5");
    EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join('|').toStdString();
}

// A picked value changes a shown filter, which "Salva" stores.
TEST_F(Filters, APickedValueIsSaved)
{
    showFirst();
    pickFrom(5, 0); // FC
    pickFrom(3, 2);
    EXPECT_EQ(w->iModo(), 8);
    click(*w, 4);
    EXPECT_EQ(w->iModo(), 2);
    EXPECT_EQ(stored("EsNum = '1'"), "1/1/2/3/21/FC");
    EXPECT_TRUE(answers.messages.isEmpty());
}

// Fields never take more than their columns hold: the unit two characters, the numbers three.
TEST_F(Filters, TypedValuesAreCappedToTheirColumns)
{
    const qint16 lengths[] = {3, 3, 3, 3, 3, 2};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(w->medField[i]->MaxLength(), lengths[i]) << i;
    showFirst();
    focusOn(5);
    w->medField[5]->setValue(QString());
    type(*w, "MTX");
    focusOn(2);
    w->medField[2]->setValue(QString());
    type(*w, "1234");
    EXPECT_EQ(w->medField[5]->Value(), "MT");
    EXPECT_EQ(w->medField[2]->Value(), "123");
    click(*w, 4);
    EXPECT_EQ(w->iModo(), 2);
    EXPECT_EQ(stored("EsNum = '1'"), "1/1/123/20/21/MT");
    EXPECT_TRUE(answers.messages.isEmpty());
}

// "Stampa" stays disabled in every mode; "Elimina" answered "No" keeps the filter shown.
TEST_F(Filters, StampaNeverAndElimina)
{
    EXPECT_FALSE(w->bar->isEnabled(6));
    showFirst();
    EXPECT_FALSE(w->bar->isEnabled(6));
    answers.buttons << "No";
    click(*w, 11);
    expectWindow(*w, 2, kShown, 2, {"1", "1", "2", "20", "21", "KG"}, false);
    click(*w, 1);
    EXPECT_EQ(w->iModo(), 8);
    EXPECT_FALSE(w->bar->isEnabled(6));
    EXPECT_EQ(focusedField(*w), 2);
    click(*w, 2);
    click(*w, 0);
    EXPECT_FALSE(w->bar->isEnabled(6));
    click(*w, 2);
    showFirst();
    answers.buttons << "Sì";
    click(*w, 11);
    expectWindow(*w, 1, kIdleWithList, 0, kCleared, false);
    EXPECT_EQ(answers.messages, QStringList({"Confermi la cancellazione?", "Confermi la cancellazione?"}));
    EXPECT_EQ(stored("EsNum = '1'"), "");
    EXPECT_EQ(rows(), 14);
}

// F6 puts back the key and the equipment range's first values; on the others it only marks them.
TEST_F(Filters, F6PutsBackOrMarks)
{
    showFirst();
    for (int i : {2, 3, 4, 5}) {
        SCOPED_TRACE(i);
        focusOn(i);
        w->medField[i]->setValue("9");
        press(*w, Qt::Key_F6);
        EXPECT_EQ(w->medField[i]->Value(), i == 2 ? "2" : "9");
        EXPECT_TRUE(w->medField[i]->Dirty());
    }
}

TEST(FiltersReach, TheMainWindowOpensTheFiltersWindow)
{
    ProgramState state;
    modStd::registerArchiveWindows();
    frmMain main;
    main.BuildListBar(2);
    EXPECT_TRUE(main.action("Filtri")->isEnabled());
    EXPECT_TRUE(main.lbMenu->isItemEnabled("K29"));
    QString title;
    ModalAnswerer leave([&](QWidget *w) {
        title = w->windowTitle();
        EXPECT_TRUE(w->isModal());
        static_cast<frmEsFiltro *>(w)->bar->ssCmd[12]->click();
    }, "frmEsFiltro");
    main.OpenByKey("K29");
    EXPECT_TRUE(leave.answered());
    EXPECT_EQ(title, "Filtro Esercizi");
    frmMain::unregisterWindow("K29");
}
