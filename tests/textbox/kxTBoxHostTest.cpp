// A window using the library as the program's windows do: through the factory and through the class.
#include "kxTestHost.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace {

// A small parameters-like window: a path field and a number field, with F10 closing it.
class SmallWindow : public QDialog
{
public:
    SmallWindow()
    {
        path = qobject_cast<kxTBox *>(kxTextBox_CreateControl("kxTextBox.kxTBox", this));
        path->ReadProperties(kxPropertyBag{{"BackColor", kxColor::SystemWindow}, {"Dirty", true},
                                           {"Enabled", true}, {"ForeColor", kxColor::SystemWindowText},
                                           {"MaxLength", 250}});
        path->setGeometry(10, 10, 200, 22);
        number = new kxTBox(this);
        number->ReadProperties(kxPropertyBag{{"Enabled", true}, {"FieldType", 4}, {"Mask", "#,##0"}, {"MaxLength", 12}});
        number->setGeometry(10, 40, 200, 22);
        connect(number, &kxTBox::KeyFunctionPress, this, [this](qint16 &key) {
            if (key == 10)
                reject();
        });
    }
    kxTBox *path = nullptr;
    kxTBox *number = nullptr;
};

TEST(kxTBoxHost, FactoryKnowsOnlyItsProgramId)
{
    QWidget parent;
    EXPECT_EQ(kxTextBox_CreateControl("kxTextBox.Other", &parent), nullptr);
    EXPECT_EQ(kxTextBox_CreateControl(nullptr, &parent), nullptr);
    EXPECT_NE(qobject_cast<kxTBox *>(kxTextBox_CreateControl("kxTextBox.kxTBox", &parent)), nullptr);
}

TEST(kxTBoxHost, WindowFillsTypesAndReadsItsFields)
{
    SmallWindow w;
    w.show();
    QApplication::setActiveWindow(&w);
    (void)QTest::qWaitForWindowActive(&w);
    w.path->setValue(QStringLiteral("/home/coach/Dati"));
    w.number->setValue(QStringLiteral("1234"));
    EXPECT_EQ(w.number->Text(), QStringLiteral("1.234"));

    QLineEdit *pathText = w.path->findChild<QLineEdit *>(QStringLiteral("Text1"));
    w.path->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pathText, Qt::Key_End);
    QTest::keyClicks(pathText, "/l'anno");
    EXPECT_EQ(w.path->Value(), QStringLiteral("/home/coach/Dati/l`anno"));
    EXPECT_TRUE(w.path->Dirty());

    QLineEdit *numberText = w.number->findChild<QLineEdit *>(QStringLiteral("Text1"));
    w.number->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(numberText, "56");
    EXPECT_EQ(w.number->Text(), QStringLiteral("56"));
    EXPECT_EQ(w.number->Value(), QStringLiteral("56"));
    QTest::keyClick(numberText, Qt::Key_F10);
    EXPECT_EQ(w.result(), int(QDialog::Rejected));
    EXPECT_FALSE(w.isVisible());
}

} // namespace

// A window destroyed while one of its fields has the focus: the focus leaving the field during the
// destruction must not reach the control that is already going away (the sanitizer build checks it).
TEST(kxTBoxHost, AWindowDestroyedWithAFocusedField)
{
    auto *dialog = new QDialog;
    auto *field = new kxTBox(dialog);
    auto *other = new kxTBox(dialog);
    other->move(0, 40);
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    field->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), "abc");
    int changes = 0;
    QObject::connect(field, &kxTBox::Change, [&] { ++changes; });
    const int before = changes;
    delete dialog;
    EXPECT_EQ(changes, before);
}
