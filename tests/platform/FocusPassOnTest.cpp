// A control taken away while it holds the focus hands the focus on, on a small window of four fields
// in a row (the third in a frame) whose checks take the second away: the focus goes on the way it
// was going, keys typed next reach a field, the window tells one move, and a focus that a click put
// elsewhere stays where it was put.
#include "forms/FieldNavigate.h"
#include "forms/FocusPassOn.h"
#include "forms/FocusValidator.h"
#include "ModalAnswerer.h"
#include "QStringPrinter.h"
#include "kxTBox.h"

#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct RowWindow
{
    QDialog window;
    kxTBox *field[4];
    QFrame *frame;
    FocusValidator *validator;
    QStringList asked, told;
    // What a field's check does to the second field on leaving: "grey" disables it, "hide" hides it
    // (both through the pass-on), "plain grey" disables it and "enable" enables it as a widget does.
    QString action = "grey";

    RowWindow()
    {
        window.resize(420, 80);
        frame = new QFrame(&window);
        frame->setGeometry(200, 0, 100, 40);
        for (int i = 0; i < 4; ++i) {
            field[i] = new kxTBox(i == 2 ? static_cast<QWidget *>(frame) : &window);
            field[i]->setObjectName(QString("field%1").arg(i));
            field[i]->setGeometry(i == 2 ? QRect(5, 5, 90, 24) : QRect(10 + 100 * i, 5, 90, 24));
            QObject::connect(field[i], &kxTBox::KeyDown, field[i], [f = field[i]](qint16 &key, qint16 &) {
                forms::FieldNavigate(f, key);
            });
        }
        validator = new FocusValidator(&window);
        for (kxTBox *f : field)
            validator->addField(f);
        // The first and the third act on the second when they hold "x" (after a message box when they
        // hold "box"); the second refuses "no".
        validator->setHandler([this](QWidget *f, bool &Cancel) {
            asked << f->objectName();
            auto *box = static_cast<kxTBox *>(f);
            Cancel = box == field[1] && box->Value() == "no";
            if ((box == field[0] || box == field[2]) && (box->Value() == "x" || box->Value() == "box")) {
                if (box->Value() == "box")
                    QMessageBox::question(&window, "Riga", "Proseguire?");
                if (action == "grey")
                    forms::setEnabled(field[1], false);
                else if (action == "hide")
                    forms::setVisible(field[1], false);
                else
                    field[1]->setEnabled(action == "enable");
            }
        });
        QObject::connect(validator, &FocusValidator::fieldEntered, [this](QWidget *f) { told << "in " + f->objectName(); });
        QObject::connect(validator, &FocusValidator::fieldLeft, [this](QWidget *f) { told << "out " + f->objectName(); });
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QString focus() const
    {
        QWidget *f = window.focusWidget();
        for (kxTBox *b : field)
            if (f && (f == b || b->isAncestorOf(f)))
                return b->objectName();
        return f ? f->objectName() : QString("nothing");
    }
};

} // namespace

TEST(FocusPassOn, AFieldTakenAwayAsTheFocusComesInHandsItOnTheWayItWasGoing)
{
    struct Case
    {
        const char *name;
        int from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString action;
        QString focus;
        QStringList told;
    };
    const Case cases[] = {
        {"Tab", 0, Qt::Key_Tab, Qt::NoModifier, "grey", "field2", {"out field0", "in field2"}},
        {"Enter", 0, Qt::Key_Return, Qt::NoModifier, "grey", "field2", {"out field0", "in field2"}},
        {"Shift+Tab", 2, Qt::Key_Backtab, Qt::ShiftModifier, "grey", "field0", {"out field2", "in field0"}},
        {"Esc", 2, Qt::Key_Escape, Qt::NoModifier, "grey", "field0", {"out field2", "in field0"}},
        {"Tab, hidden", 0, Qt::Key_Tab, Qt::NoModifier, "hide", "field2", {"out field0", "in field2"}},
        {"Shift+Tab, hidden", 2, Qt::Key_Backtab, Qt::ShiftModifier, "hide", "field0", {"out field2", "in field0"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RowWindow w;
        w.action = c.action;
        w.field[c.from]->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), "x");
        w.asked.clear();
        w.told.clear();
        QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
        EXPECT_EQ(w.focus(), c.focus);
        EXPECT_FALSE(w.field[1]->isEnabled() && w.field[1]->isVisible());
        EXPECT_EQ(w.asked, QStringList({w.field[c.from]->objectName(), "field1"}))
            << "the field taken away is asked as it is left";
        EXPECT_EQ(w.told, c.told) << "one move told, to where the focus rests";
        QTest::keyClicks(QApplication::focusWidget(), "15");
        EXPECT_EQ(w.field[c.focus.back().digitValue()]->Value(), "15");
    }
}

// A click from the first field: into another field the focus stays where it was put; into the
// field the check greys, it goes on to the next.
TEST(FocusPassOn, AClickLeavesTheFocusWhereItWasPut)
{
    struct Case
    {
        int clicked;
        QString focus;
    };
    for (const Case &c : {Case{3, "field3"}, Case{2, "field2"}, Case{1, "field2"}}) {
        SCOPED_TRACE(c.clicked);
        RowWindow w;
        w.field[0]->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), "x");
        QLineEdit *edit = w.field[c.clicked]->findChild<QLineEdit *>();
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(5, edit->height() / 2));
        EXPECT_EQ(w.focus(), c.focus);
        EXPECT_FALSE(w.field[1]->isEnabled());
    }
}

// A container with the focus inside it, a group taken away at once (the focus passes all of them),
// a field that refuses to be left, a control taken away without the focus (nothing moves), and a
// window with nothing left to take it.
TEST(FocusPassOn, ContainersGroupsRefusalsAndNothingLeft)
{
    RowWindow w;
    w.field[2]->setFocus(Qt::TabFocusReason);
    w.asked.clear();
    forms::setEnabled(w.frame, false);
    EXPECT_EQ(w.focus(), "field3") << "a frame taken away with a field of it holding the focus";
    EXPECT_EQ(w.asked, QStringList{"field2"}) << "the field left is asked, as Tab would ask it";
    forms::setEnabled(w.frame, true);

    w.field[0]->setFocus(Qt::TabFocusReason);
    w.told.clear();
    forms::passFocusOn({w.field[0], w.field[1], w.frame});
    EXPECT_EQ(w.focus(), "field3") << "past every control of the group";
    EXPECT_EQ(w.told, QStringList({"out field0", "in field3"}));

    w.field[1]->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(QApplication::focusWidget(), "no");
    w.asked.clear();
    forms::setEnabled(w.field[1], false);
    EXPECT_EQ(w.asked, QStringList{"field1"});
    EXPECT_EQ(w.focus(), "field2") << "a refusal keeps no focus in a field taken away";
    forms::setEnabled(w.field[1], true);

    forms::setEnabled(w.field[0], false);
    EXPECT_EQ(w.focus(), "field2") << "a control without the focus is simply disabled";
    forms::setEnabled(w.field[0], true);

    w.field[1]->setFocus(Qt::TabFocusReason);
    forms::passFocusOn({w.field[0], w.field[1], w.field[2], w.field[3]});
    EXPECT_EQ(w.window.focusWidget(), nullptr) << "nothing left to take it";
}

// A check that enables or greys a field between the field left and where the key had put the focus:
// Tab and Enter (Shift+Tab and Esc backwards) go where the key leads once the check is over, told
// as one move; a click stays where it was put.
TEST(FocusValidator, AKeyGoesWhereItLeadsAsTheWindowStandsAfterTheCheck)
{
    struct Case
    {
        const char *name;
        int from;
        std::function<void(RowWindow &)> leave;
        QString action;
        QString focus;
        QStringList told;
    };
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        return [k, m](RowWindow &) { QTest::keyClick(QApplication::focusWidget(), k, m); };
    };
    const auto click = [](int field) {
        return [field](RowWindow &w) {
            QLineEdit *edit = w.field[field]->findChild<QLineEdit *>();
            QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(5, edit->height() / 2));
        };
    };
    const Case cases[] = {
        {"enabled, Tab", 0, key(Qt::Key_Tab), "enable", "field1", {"out field0", "in field1"}},
        {"enabled, Enter", 0, key(Qt::Key_Return), "enable", "field1", {"out field0", "in field1"}},
        {"enabled, Shift+Tab", 2, key(Qt::Key_Backtab, Qt::ShiftModifier), "enable", "field1",
         {"out field2", "in field1"}},
        {"enabled, Esc", 2, key(Qt::Key_Escape), "enable", "field1", {"out field2", "in field1"}},
        {"enabled, a click past it", 0, click(2), "enable", "field2", {"out field0", "in field2"}},
        {"enabled, a click before it", 2, click(0), "enable", "field0", {"out field2", "in field0"}},
        {"greyed as a widget does, Shift+Tab", 2, key(Qt::Key_Backtab, Qt::ShiftModifier), "plain grey", "field0",
         {"out field2", "in field0"}},
        {"greyed as a widget does, Esc", 2, key(Qt::Key_Escape), "plain grey", "field0",
         {"out field2", "in field0"}},
        {"greyed as a widget does, Tab", 0, key(Qt::Key_Tab), "plain grey", "field2", {"out field0", "in field2"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RowWindow w;
        w.action = c.action;
        w.field[1]->setEnabled(c.action != "enable");
        w.field[c.from]->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), "x");
        w.told.clear();
        c.leave(w);
        EXPECT_EQ(w.focus(), c.focus);
        EXPECT_EQ(w.field[1]->isEnabled(), c.action == "enable");
        EXPECT_EQ(w.told, c.told) << "one move told, to where the focus rests";
        w.field[c.focus.back().digitValue()]->setValue(QString());
        QTest::keyClicks(QApplication::focusWidget(), "15");
        EXPECT_EQ(w.field[c.focus.back().digitValue()]->Value(), "15");
    }
}

// The way a control taken away hands the focus on is the way of the move whose check takes it away,
// whatever keys answered a message box the check showed on the way; a caller that says the way is
// followed, and with no move nor way the focus goes forwards.
TEST(FocusPassOn, TheWayIsTheMovesEvenAfterABoxAnsweredOnTheWay)
{
    struct Case
    {
        const char *name;
        int from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::function<void(QWidget *box)> answer;
        QString focus;
    };
    // The keys go where the box has its focus, its default button.
    const auto keys = [](QWidget *box) { return box->focusWidget() ? box->focusWidget() : box; };
    const auto enter = [keys](QWidget *box) { QTest::keyClick(keys(box), Qt::Key_Return); };
    const auto backThenSpace = [keys](QWidget *box) {
        QTest::keyClick(keys(box), Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(keys(box), Qt::Key_Space);
    };
    const Case cases[] = {
        {"Shift+Tab, the box answered by Enter", 2, Qt::Key_Backtab, Qt::ShiftModifier, enter, "field0"},
        {"Esc, the box answered by Enter", 2, Qt::Key_Escape, Qt::NoModifier, enter, "field0"},
        {"Tab, the box answered by Shift+Tab and Space", 0, Qt::Key_Tab, Qt::NoModifier, backThenSpace, "field2"},
        {"Enter, the box answered by Shift+Tab and Space", 0, Qt::Key_Return, Qt::NoModifier, backThenSpace,
         "field2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RowWindow w;
        w.field[c.from]->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), "box");
        {
            ModalAnswerer box(c.answer, "QMessageBox");
            QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
            EXPECT_TRUE(box.answered());
        }
        // The offscreen platform does not always give the activation back when a box closes.
        w.window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
        EXPECT_FALSE(w.field[1]->isEnabled());
        EXPECT_EQ(w.focus(), c.focus);
    }

    // Outside a check: the caller's way, else forwards, whatever key came last.
    RowWindow w;
    w.field[1]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    w.field[1]->setFocus(Qt::TabFocusReason);
    forms::setEnabled(w.field[1], false);
    EXPECT_EQ(w.focus(), "field2") << "no move decides it: forwards";
    forms::setEnabled(w.field[1], true);
    w.field[1]->setFocus(Qt::TabFocusReason);
    forms::setEnabled(w.field[1], false, forms::Going::Backwards);
    EXPECT_EQ(w.focus(), "field0") << "the caller's way";
}
