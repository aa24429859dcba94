// A control taken away while it holds the focus hands the focus on, on a small window of four fields
// in a row (the third in a frame) whose checks take the second away: the focus goes on the way it
// was going, keys typed next reach a field, the window tells one move, and a focus that a click put
// elsewhere stays where it was put.
#include "forms/FieldNavigate.h"
#include "forms/FocusPassOn.h"
#include "forms/FocusValidator.h"
#include "QStringPrinter.h"
#include "kxTBox.h"

#include <QDialog>
#include <QFrame>
#include <QLineEdit>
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
    // What a field's check does to the second field on leaving: "grey" disables it, "hide" hides it.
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
        // The first and the third take the second away when they hold "x"; the second refuses "no".
        validator->setHandler([this](QWidget *f, bool &Cancel) {
            asked << f->objectName();
            auto *box = static_cast<kxTBox *>(f);
            Cancel = box == field[1] && box->Value() == "no";
            if ((box == field[0] || box == field[2]) && box->Value() == "x") {
                if (action == "grey")
                    forms::setEnabled(field[1], false);
                else
                    forms::setVisible(field[1], false);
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
        QWidget *f = QApplication::focusWidget();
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
