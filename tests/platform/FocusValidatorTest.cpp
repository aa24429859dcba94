// Validation when the focus leaves a field, and Enter/Esc moving between fields, on a small window
// of two text fields, a saving button and a navigation button.
#include "forms/FieldNavigate.h"
#include "forms/FocusValidator.h"
#include "kxTBox.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct SmallWindow
{
    QDialog window;
    kxTBox *field[2];
    QPushButton *save;
    QPushButton *first;
    FocusValidator *validator;
    QStringList asked; // fields asked, by name
    int saved = 0;
    int moved = 0;

    SmallWindow()
    {
        window.resize(300, 120);
        for (int i = 0; i < 2; ++i) {
            field[i] = new kxTBox(&window);
            field[i]->setObjectName(QString("medField%1").arg(i));
            field[i]->setGeometry(10, 10 + 30 * i, 200, 24);
            QObject::connect(field[i], &kxTBox::KeyDown, field[i], [f = field[i]](qint16 &key, qint16 &) {
                forms::FieldNavigate(f, key);
            });
        }
        save = new QPushButton("Salva", &window);
        save->setGeometry(10, 80, 80, 30);
        first = new QPushButton("Primo", &window);
        first->setGeometry(100, 80, 80, 30);
        QObject::connect(save, &QPushButton::clicked, [this] { ++saved; });
        QObject::connect(first, &QPushButton::clicked, [this] { ++moved; });

        validator = new FocusValidator(&window);
        validator->addField(field[0]);
        validator->addField(field[1]);
        validator->setCausesValidation(first, false);
        // The first field refuses "no".
        validator->setHandler([this](QWidget *f, bool &Cancel) {
            asked << f->objectName();
            Cancel = f == field[0] && field[0]->Value() == "no";
        });

        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        field[0]->setFocus();
    }

    bool focusIn(QWidget *w) const
    {
        QWidget *f = window.focusWidget();
        return f && (f == w || w->isAncestorOf(f));
    }
    QWidget *focusTarget() const { return window.focusWidget(); }
};

} // namespace

TEST(FocusValidator, RefusalKeepsTheFocusAndTheRefusedButtonIsNotClicked)
{
    SmallWindow w;
    QTest::keyClicks(w.focusTarget(), "no");
    QTest::keyClick(w.focusTarget(), Qt::Key_Return);
    EXPECT_TRUE(w.focusIn(w.field[0])) << "Enter refused";
    EXPECT_EQ(w.asked, QStringList({"medField0"}));

    QTest::mouseClick(w.save, Qt::LeftButton);
    EXPECT_TRUE(w.focusIn(w.field[0])) << "a click on a validating button refused";
    EXPECT_EQ(w.saved, 0);
    EXPECT_EQ(w.asked.size(), 2);

    QTest::keyClick(w.focusTarget(), Qt::Key_Tab);
    EXPECT_TRUE(w.focusIn(w.field[0])) << "Tab refused";

    // Once acceptable, the field lets the focus go.
    w.field[0]->setValue("si");
    QTest::mouseClick(w.save, Qt::LeftButton);
    EXPECT_EQ(w.saved, 1);
    EXPECT_TRUE(w.focusIn(w.save));
}

TEST(FocusValidator, NavigationButtonDoesNotValidateButTheNextValidatingControlDoes)
{
    SmallWindow w;
    QTest::keyClicks(w.focusTarget(), "no");
    QTest::mouseClick(w.first, Qt::LeftButton);
    EXPECT_EQ(w.moved, 1);
    EXPECT_TRUE(w.asked.isEmpty()) << "a navigation button takes the focus without asking";
    EXPECT_EQ(w.validator->pendingField(), w.field[0]);

    // From the navigation button to the other field: the field left first is asked now.
    w.field[1]->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(w.asked, QStringList({"medField0"}));
    EXPECT_TRUE(w.focusIn(w.field[0]));

    // Back to the same field from a navigation button asks nothing.
    w.field[0]->setValue("ok");
    w.first->setFocus();
    w.field[0]->setFocus();
    EXPECT_EQ(w.asked.size(), 1);
    EXPECT_EQ(w.validator->pendingField(), nullptr);
}

TEST(FieldNavigate, EnterAndEscMoveUpAndDownAreSwallowed)
{
    SmallWindow w;
    QTest::keyClick(w.focusTarget(), Qt::Key_Return);
    EXPECT_TRUE(w.focusIn(w.field[1]));
    QTest::keyClick(w.focusTarget(), Qt::Key_Escape);
    EXPECT_TRUE(w.focusIn(w.field[0]));
    QTest::keyClick(w.focusTarget(), Qt::Key_Down);
    QTest::keyClick(w.focusTarget(), Qt::Key_Up);
    EXPECT_TRUE(w.focusIn(w.field[0]));

    struct Case { qint16 key; qint16 after; };
    for (const Case c : {Case{13, 0}, Case{27, 0}, Case{38, 0}, Case{40, 0}, Case{65, 65}, Case{9, 9}}) {
        qint16 key = c.key;
        forms::FieldNavigate(w.field[0], key);
        EXPECT_EQ(key, c.after) << c.key;
    }
    EXPECT_EQ(w.asked, QStringList({"medField0", "medField1", "medField0", "medField1"}))
        << "every move by the keys asks the field it leaves";
}

TEST(FocusValidator, EnteringAndLeavingAreToldOnlyForMovesThatHappen)
{
    SmallWindow w;
    QStringList told;
    QObject::connect(w.validator, &FocusValidator::fieldEntered, [&](QWidget *f) { told << "in " + f->objectName(); });
    QObject::connect(w.validator, &FocusValidator::fieldLeft, [&](QWidget *f) { told << "out " + f->objectName(); });

    QTest::keyClick(w.focusTarget(), Qt::Key_Return);
    EXPECT_EQ(told, QStringList({"out medField0", "in medField1"}));

    told.clear();
    QTest::keyClick(w.focusTarget(), Qt::Key_Escape);
    QTest::keyClicks(w.focusTarget(), "no");
    QTest::keyClick(w.focusTarget(), Qt::Key_Return);
    EXPECT_EQ(told, QStringList({"out medField1", "in medField0"})) << "a refused move tells nothing";

    told.clear();
    QTest::mouseClick(w.first, Qt::LeftButton);
    EXPECT_EQ(told, QStringList({"out medField0"})) << "left for a navigation button at once";
    told.clear();
    w.field[1]->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(told.isEmpty()) << "the field still pending refuses, so nothing moved";
}

// A window closing over a field asks the field as leaving it would, the focus staying put: the field
// with the focus, else the one left for a navigation button. A refusal puts the focus in the field.
TEST(FocusValidator, TheFieldWithTheFocusIsAskedInPlace)
{
    struct Case
    {
        const char *name;
        QString typed;      // into the first field
        bool toNavigation;  // then the navigation button takes the focus
        bool accepted;
        QStringList asked;
    };
    const Case cases[] = {
        {"an acceptable field", "si", false, true, {"medField0"}},
        {"a refused field", "no", false, false, {"medField0"}},
        {"a refused field left for a navigation button", "no", true, false, {"medField0"}},
        {"an acceptable field left for a navigation button", "si", true, true, {"medField0"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SmallWindow w;
        QTest::keyClicks(w.focusTarget(), c.typed);
        if (c.toNavigation)
            QTest::mouseClick(w.first, Qt::LeftButton);
        int refused = 0;
        QObject::connect(w.validator, &FocusValidator::refused, [&] { ++refused; });

        EXPECT_EQ(w.validator->validateFocused(), c.accepted);
        EXPECT_EQ(w.asked, c.asked);
        EXPECT_EQ(refused, c.accepted ? 0 : 1);
        EXPECT_TRUE(w.focusIn(c.accepted && c.toNavigation ? static_cast<QWidget *>(w.first) : w.field[0]));
        EXPECT_EQ(w.validator->pendingField(), nullptr) << "nothing left to ask";
        EXPECT_EQ(w.field[0]->Value(), c.typed);
    }
    // No field concerned: the focus on a plain button, or on a field the window leaves out, asks
    // nothing.
    SmallWindow left;
    QTest::keyClicks(left.focusTarget(), "no");
    EXPECT_TRUE(left.validator->validateFocused([](QWidget *) { return false; }));
    EXPECT_TRUE(left.asked.isEmpty());
    SmallWindow w;
    w.save->setFocus();
    w.asked.clear();
    EXPECT_TRUE(w.validator->validateFocused());
    EXPECT_TRUE(w.asked.isEmpty());
}
