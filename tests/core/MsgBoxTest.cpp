// The program's message box, answered with the keyboard and the mouse.
#include "ModalAnswerer.h"
#include "core/clsMsgBox.h"
#include "core/frmMsgBox.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

struct Seen
{
    QStringList visibleButtons;
    QString focused;
    QString message;
    bool closeButton = true;
};

Seen look(QWidget *modal)
{
    auto *box = qobject_cast<frmMsgBox *>(modal);
    Seen seen;
    for (QPushButton *b : box->cmbButt)
        if (b->isVisible())
            seen.visibleButtons << b->text();
    if (auto *f = qobject_cast<QPushButton *>(modal->focusWidget()))
        seen.focused = f->text();
    seen.message = box->lblMessage->text();
    seen.closeButton = box->windowFlags() & Qt::WindowCloseButtonHint;
    return seen;
}

} // namespace

TEST(MsgBox, ButtonSetsDefaultButtonsAndResults)
{
    struct Case
    {
        qint32 buttons, defaultButton;
        QStringList visible;
        QString focused;
        bool useMouse;
        QString pressed; // by mouse, or Enter on the focused one when empty
        qint32 result;
    };
    const Case cases[] = {
        {1, 2, {"Ok"}, "Ok", false, "", 3},
        {2, 0, {"Sì", "No"}, "Sì", false, "", 1},
        {2, 1, {"Sì", "No"}, "No", false, "", 2},
        {2, 1, {"Sì", "No"}, "No", true, "Sì", 1},
        {3, 0, {"Conferma", "Annulla"}, "Conferma", true, "Annulla", 2},
        {3, 0, {"Conferma", "Annulla"}, "Conferma", false, "", 1},
        {4, 0, {"Sì", "No", "Annulla"}, "Sì", false, "", 1},
        {4, 0, {"Sì", "No", "Annulla"}, "Sì", true, "No", 2},
        {4, 0, {"Sì", "No", "Annulla"}, "Sì", true, "Annulla", 3},
    };
    for (const Case &c : cases) {
        Seen seen;
        ModalAnswerer answer([&](QWidget *modal) {
            seen = look(modal);
            // Esc and the window's close request do nothing.
            QTest::keyClick(modal, Qt::Key_Escape);
            modal->close();
            if (c.useMouse) {
                for (QPushButton *b : qobject_cast<frmMsgBox *>(modal)->cmbButt)
                    if (b->isVisible() && b->text() == c.pressed)
                        QTest::mouseClick(b, Qt::LeftButton);
            } else {
                QTest::keyClick(modal->focusWidget(), Qt::Key_Return);
            }
        }, "frmMsgBox");
        clsMsgBox box;
        const qint32 result = box.Show("Domanda?", 2, c.buttons, c.defaultButton, "Pentavo: Gestione Allenamenti");
        ASSERT_TRUE(answer.answered());
        EXPECT_EQ(answer.title(), "Pentavo: Gestione Allenamenti");
        EXPECT_EQ(seen.visibleButtons, c.visible) << c.buttons;
        EXPECT_EQ(seen.focused, c.focused) << c.buttons << "/" << c.defaultButton;
        EXPECT_FALSE(seen.closeButton);
        EXPECT_EQ(result, c.result) << c.buttons << "/" << c.defaultButton;
    }
}

TEST(MsgBox, ALineBreakStartsANewLine)
{
    Seen seen;
    ModalAnswerer answer([&](QWidget *modal) {
        seen = look(modal);
        QTest::keyClick(modal->focusWidget(), Qt::Key_Space);
    }, "frmMsgBox");
    EXPECT_EQ(clsMsgBox().Show("Prima riga\r\nSeconda riga", 1, 1, 2, ""), 3);
    EXPECT_EQ(seen.message.split('\n'), QStringList({"Prima riga", "Seconda riga"}));
}

TEST(MsgBox, EachPictureIsDistinct)
{
    const QImage error = frmMsgBox::picture(1).toImage();
    const QImage question = frmMsgBox::picture(2).toImage();
    const QImage missing = frmMsgBox::picture(3).toImage();
    EXPECT_FALSE(error.isNull());
    EXPECT_NE(error, question);
    EXPECT_NE(question, missing);
    EXPECT_NE(error, missing);
}

// A box shown without a title ("Mancano alcuni dati") has none on screen: the window system would
// put the program's name in an empty title.
TEST(MsgBox, AnUntitledBoxShowsNoProgramName)
{
    QString shown;
    ModalAnswerer answer([&](QWidget *modal) {
        shown = modal->windowHandle()->title();
        QTest::keyClick(modal->focusWidget(), Qt::Key_Space);
    }, "frmMsgBox");
    clsMsgBox().Show("Mancano alcuni dati", 3, 1, 2, QString());
    ASSERT_TRUE(answer.answered());
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.trimmed().isEmpty()) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QCoreApplication::applicationName()));
}
