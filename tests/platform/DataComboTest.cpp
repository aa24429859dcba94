// The combo bound to a list recordset: value and text, a value set by code that is no pick, a user's
// pick, the list opening (F4, DropDown first, only the list columns), rebinding that keeps a value its
// new rows hold and drops one whose row is gone or that belongs to another scope, and a field
// validated on leaving that keeps the list shut when it refuses.
#include "db/RecordsetModel.h"
#include "Settle.h"
#include "forms/DataCombo.h"
#include "forms/FocusValidator.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>
#include <variant>

namespace {

// Athletes as the list command gives them: code, name, a telephone the list does not show.
db::RecordsetPtr athletes(const QList<QStringList> &rows)
{
    auto rs = std::make_shared<db::Recordset>();
    QList<QVector<QVariant>> data;
    for (const QStringList &r : rows)
        data.append({r[0], r[1], r.value(2)});
    rs->open({{"CodiceSoggetto", db::adVarWChar}, {"RagioneSociale", db::adVarWChar}, {"Telefono", db::adVarWChar}},
             data);
    return rs;
}

const QList<QStringList> kThree = {{"00001", "Bianchi Anna", "011"}, {"00002", "Rossi Marco", "012"},
                                   {"00003", "Verdi Luca", "013"}};

struct ComboWindow
{
    QWidget window;
    QLineEdit *field;
    DataCombo *combo;
    FocusValidator *validator;
    bool refuse = false;
    int asked = 0;

    ComboWindow()
    {
        window.resize(400, 120);
        field = new QLineEdit(&window);
        field->setGeometry(10, 10, 150, 24);
        combo = new DataCombo(&window);
        combo->setGeometry(10, 50, 200, 24);
        combo->setColumns("CodiceSoggetto", "RagioneSociale",
                          {{"CodiceSoggetto", "Codice"}, {"RagioneSociale", "Ragione Sociale"}});
        combo->setRecordset(athletes(kThree));
        validator = new FocusValidator(&window);
        validator->addField(field);
        validator->addField(combo);
        validator->setHandler([this](QWidget *w, bool &Cancel) {
            if (w == field) {
                ++asked;
                Cancel = refuse;
            }
        });
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    bool listOpen() const { return combo->listView()->isVisible(); }
    // The offscreen platform leaves the closed list's window active: the window takes it back, as
    // a desktop gives it back.
    void closeList()
    {
        combo->hidePopup();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

} // namespace

TEST(DataCombo, ValueAndTextByCode)
{
    ComboWindow w;
    QSignalSpy clicks(w.combo, &DataCombo::Click);
    struct Case
    {
        QString code, value, text;
    };
    const Case cases[] = {
        {"00002", "00002", "Rossi Marco"},
        {" 00003 ", " 00003 ", "Verdi Luca"}, // blanks around a stored code still find its row
        {"99999", "99999", ""},               // a code the list does not hold: kept, no text
        {"", "", ""},
    };
    for (const Case &c : cases) {
        w.combo->setValue(c.code);
        EXPECT_EQ(w.combo->Value(), c.value) << c.code.toStdString();
        EXPECT_EQ(w.combo->Text(), c.text) << c.code.toStdString();
        EXPECT_EQ(w.combo->currentText(), c.text) << "what the user sees";
    }
    w.combo->setValue("00001");
    EXPECT_EQ(w.combo->columnText("Telefono"), "011") << "a field outside the list is read too";
    EXPECT_EQ(clicks.count(), 0) << "setting by code is never a pick";
}

TEST(DataCombo, UserPickRaisesClickWithTheNewValue)
{
    ComboWindow w;
    w.combo->setValue("00001");
    QString valueAtClick;
    QObject::connect(w.combo, &DataCombo::Click, [&] { valueAtClick = w.combo->Value(); });
    QSignalSpy clicks(w.combo, &DataCombo::Click);

    w.combo->setFocus();
    w.combo->showPopup();
    ASSERT_TRUE(w.listOpen());
    QTableView *list = w.combo->listView();
    list->setCurrentIndex(list->model()->index(2, 0));
    QTest::keyClick(list, Qt::Key_Return);
    settle();
    EXPECT_FALSE(w.listOpen());
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(valueAtClick, "00003") << "the value is the pick's when Click is heard";
    EXPECT_EQ(w.combo->Text(), "Verdi Luca");

    // The arrow keys on the closed combo pick too, unless the owner takes the key.
    QTest::keyClick(w.combo, Qt::Key_Up);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(w.combo->Value(), "00002");
    QObject::connect(w.combo, &DataCombo::KeyDown, [](qint16 &key, qint16 &) {
        if (key == 38)
            key = 0;
    });
    QTest::keyClick(w.combo, Qt::Key_Up);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(w.combo->Value(), "00002");
}

TEST(DataCombo, ListOpensWithF4AfterDropDownShowingOnlyItsColumns)
{
    ComboWindow w;
    int dropDowns = 0;
    bool openAtDropDown = true;
    QObject::connect(w.combo, &DataCombo::DropDown, [&] {
        ++dropDowns;
        openAtDropDown = w.listOpen();
        // The owner binds the list again here: the new rows are the ones shown.
        w.combo->setRecordset(athletes(kThree.mid(0, 2)));
    });
    w.combo->setFocus();
    QTest::keyClick(w.combo, Qt::Key_F4);
    EXPECT_TRUE(w.listOpen());
    EXPECT_EQ(dropDowns, 1);
    EXPECT_FALSE(openAtDropDown);
    QTableView *list = w.combo->listView();
    EXPECT_EQ(list->model()->rowCount(), 2);
    EXPECT_FALSE(list->isColumnHidden(0));
    EXPECT_FALSE(list->isColumnHidden(1));
    EXPECT_TRUE(list->isColumnHidden(2) || list->model()->columnCount() == 2);
    EXPECT_EQ(list->model()->headerData(1, Qt::Horizontal).toString(), "Ragione Sociale");
    EXPECT_GE(list->window()->width(), list->horizontalHeader()->length()) << "both columns in view";
    w.closeList();
}

// Rebinding keeps a value its new rows hold; a value whose row is gone goes with its text, so that a
// box showing nothing holds nothing; a code no rows held before (a stored code the list lacks, a
// code set before the rows) stays as it was set.
TEST(DataCombo, RebindingKeepsTheValueItsNewRowsHold)
{
    struct Case
    {
        const char *name;
        QList<QStringList> before; // the rows bound when the code is set
        QString code;
        std::optional<QList<QStringList>> after; // none: no rows at all
        QString value, text;
    };
    const Case cases[] = {
        {"another order", kThree, "00003", QList<QStringList>{kThree[2], kThree[0]}, "00003", "Verdi Luca"},
        {"renamed", kThree, "00003", QList<QStringList>{{"00003", "Verdi Luca Maria", ""}}, "00003",
         "Verdi Luca Maria"},
        {"its row is gone", kThree, "00003", QList<QStringList>{kThree[0], kThree[1]}, "", ""},
        {"no rows left", kThree, "00003", QList<QStringList>{}, "", ""},
        {"no recordset", kThree, "00003", std::nullopt, "", ""},
        {"a code the rows never held", kThree, "99999", QList<QStringList>{kThree[0]}, "99999", ""},
        {"a code set before its rows", {}, "00002", kThree, "00002", "Rossi Marco"},
        {"a code set before rows that lack it", {}, "00007", kThree, "00007", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ComboWindow w;
        QSignalSpy clicks(w.combo, &DataCombo::Click);
        w.combo->setRecordset(athletes(c.before));
        w.combo->setValue(c.code);
        w.combo->setRecordset(c.after ? athletes(*c.after) : nullptr);
        EXPECT_EQ(w.combo->Value(), c.value);
        EXPECT_EQ(w.combo->Text(), c.text);
        EXPECT_EQ(w.combo->currentText(), c.text) << "what the user sees";
        EXPECT_EQ(w.combo->Rows(), c.after ? c.after->size() : 0);
        EXPECT_EQ(clicks.count(), 0) << "a binding is never a pick";
    }
}

// A list whose codes restart under each value of another (the templates of a typology) is bound with
// that value, its scope: a value is a code under a scope, and rows of another scope drop it whatever
// its code, the same code there being another row; rows of its own scope keep it.
TEST(DataCombo, RowsOfAnotherScopeDropTheValueWhateverItsCode)
{
    const QList<QStringList> forza = {{"00001", "Forza generale di base"}};
    const QList<QStringList> resistenza = {{"00001", "Corsa aerobica"}, {"00002", "Fondo lento"}};
    struct Picked {};
    struct ByCode {};
    struct Binding
    {
        QList<QStringList> rows;
        std::optional<QString> scope; // none: bound without one
    };
    struct Case
    {
        const char *name;
        Binding before;
        // How 00001 comes: picked with the keys, set by code alone, or set with this scope.
        std::variant<Picked, ByCode, QString> how;
        QString textBefore;              // shown once set or picked
        std::vector<Binding> after;
        QString value, text;
    };
    const Case cases[] = {
        {"picked, then rows of another scope holding its code", {forza, "A"}, Picked{},
         "Forza generale di base", {{resistenza, "B"}}, "", ""},
        {"set by code alone, then rows of another scope", {forza, "A"}, ByCode{}, "Forza generale di base",
         {{resistenza, "B"}}, "", ""},
        {"rows of its own scope again", {forza, "A"}, Picked{}, "Forza generale di base", {{forza, "A"}},
         "00001", "Forza generale di base"},
        {"rows bound without a scope keep the one the list has", {forza, "A"}, Picked{},
         "Forza generale di base", {{forza, std::nullopt}}, "00001", "Forza generale di base"},
        {"back to the first scope: dropped is dropped", {forza, "A"}, Picked{}, "Forza generale di base",
         {{resistenza, "B"}, {forza, "A"}}, "", ""},
        {"a scope compared as a code", {forza, "A"}, Picked{}, "Forza generale di base", {{forza, " a "}},
         "00001", "Forza generale di base"},
        {"a pair set before the rows of its scope shows no row of another", {forza, "A"}, QString("B"), "",
         {{resistenza, "B"}}, "00001", "Corsa aerobica"},
        {"a pair its scope's rows lack is kept as stored", {forza, "A"}, QString("B"), "",
         {{resistenza.mid(1), "B"}}, "00001", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ComboWindow w;
        QSignalSpy clicks(w.combo, &DataCombo::Click);
        w.combo->setValue(QString());
        w.combo->setRecordset(athletes(c.before.rows), *c.before.scope);
        const bool picked = std::holds_alternative<Picked>(c.how);
        if (picked) {
            w.combo->setFocus();
            QTest::keyClick(w.combo, Qt::Key_Down);
            ASSERT_EQ(clicks.count(), 1);
        } else if (std::holds_alternative<ByCode>(c.how)) {
            w.combo->setValue("00001");
        } else {
            w.combo->setValue("00001", std::get<QString>(c.how));
        }
        EXPECT_EQ(w.combo->currentText(), c.textBefore);
        for (const Binding &b : c.after) {
            if (b.scope)
                w.combo->setRecordset(athletes(b.rows), *b.scope);
            else
                w.combo->setRecordset(athletes(b.rows));
        }
        EXPECT_EQ(w.combo->Value(), c.value);
        EXPECT_EQ(w.combo->Text(), c.text);
        EXPECT_EQ(w.combo->currentText(), c.text) << "what the user sees";
        EXPECT_EQ(clicks.count(), picked ? 1 : 0) << "a binding is never a pick";
    }
}

TEST(DataCombo, FieldRefusedOnLeavingKeepsTheListShut)
{
    for (bool refuse : {true, false}) {
        ComboWindow w;
        w.refuse = refuse;
        w.field->setFocus();
        QTest::mouseClick(w.combo, Qt::LeftButton);
        settle();
        EXPECT_EQ(w.asked, 1) << refuse;
        EXPECT_EQ(w.listOpen(), !refuse) << refuse;
        EXPECT_EQ(w.field->hasFocus(), refuse) << refuse;
        if (refuse)
            continue;
        // Opening and closing the list moves the focus in and out of its own window: no field left.
        w.closeList();
        w.combo->showPopup();
        w.closeList();
        EXPECT_EQ(w.asked, 1);
        EXPECT_TRUE(w.combo->hasFocus());
    }
}
