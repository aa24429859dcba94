// The field and the ways the focus comes into it (FocusWays.h): entered by the keys or the mouse it
// selects its whole entry; given the focus back by its menu closed, by its window active again or by
// a dialog closed, it keeps the selection the user made and its focus colours.
#include "kxTestHost.h"
#include "FieldMenu.h"
#include "FocusWays.h"

#include <gtest/gtest.h>

TEST(FocusReasons, TheFieldIsEnteredOnlyWhenTheFocusComesIn)
{
    OffscreenMenuNotesMuted quiet;
    for (const FocusWay &way : kFocusWays) {
        SCOPED_TRACE(way.name);
        kxTestHost host(Quantita);
        host.prepare(QStringLiteral("78,5"), -1, 0);
        ASSERT_EQ(host.box->Text(), "78,500");
        QLineEdit *edit = host.text1();
        FieldUnderTest field{host.box, edit, [edit] { return openFieldMenu(edit); }, 4, QStringLiteral("78,000")};
        host.focusBox();
        walkFocusWay(field, way);
    }
}

// A field that did not hold the focus is entered whatever the reason: the first field of a window
// being shown gets the focus by the window's activation.
TEST(FocusReasons, TheFirstFieldOfAWindowShownIsEntered)
{
    kxTestHost host(Quantita, false);
    FocusReasonsSeen seen(host.text1());
    host.window->show();
    ASSERT_TRUE(focusways::activate(host.window.get()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.text1()->hasFocus(); }));
    EXPECT_EQ(seen.in, Qt::ActiveWindowFocusReason);
    EXPECT_EQ(host.text1()->selectedText().toStdString(), "0,000") << "the whole entry a field shown holds";
    EXPECT_EQ(host.box->BackColor(), host.box->BackColorOnFocus());
}

// The focus taken by another window and moved meanwhile to another control of the field's window
// (as a window does after a message it showed) does not come back: the field was left, and takes
// its colours and the usual form of its number.
TEST(FocusReasons, AFieldWhoseFocusWentOnElsewhereMeanwhileIsLeft)
{
    kxTestHost host(Quantita);
    host.prepare(QStringLiteral("100,5"), -1, 0);
    host.focusBox();
    QTest::keyClick(host.text1(), Qt::Key_Home);
    QTest::keyClick(host.text1(), Qt::Key_Delete);
    ASSERT_EQ(host.box->Text().toStdString(), "00,500") << "the places of the digits after it kept";
    QWidget other;
    other.show();
    ASSERT_TRUE(focusways::activate(&other));
    EXPECT_EQ(host.box->BackColor(), host.box->BackColorOnFocus()) << "away for a while, not left";
    host.other->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(focusways::activate(host.window.get()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.other->hasFocus(); }));
    EXPECT_EQ(host.box->Text().toStdString(), "0,500");
    EXPECT_NE(host.box->BackColor(), host.box->BackColorOnFocus());
    EXPECT_EQ(host.text1()->palette().color(QPalette::Base).name().toStdString(),
              kxTBox::toQColor(host.box->BackColor()).name().toStdString());
}
