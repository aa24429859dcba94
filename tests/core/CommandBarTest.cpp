// The command bar: places and tooltips, the width of "Esci", clicks by index, and the focus rules
// that keep Enter and Esc between the fields and let the navigation buttons skip validation.
#include "core/CommandBar.h"
#include "forms/FieldNavigate.h"
#include "forms/FocusValidator.h"
#include "kxTBox.h"

#include <QDialog>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

TEST(CommandBar, ButtonsStandAtTheirPlacesWithTheirTooltips)
{
    struct Case { int index; const char *tip; int left; };
    // Lefts are given in twips, 15 to a pixel: 60 → 4 and 7500 → 500. The navigation buttons 14–17
    // stand between Grafico and Taglia, and index 13 holds no button.
    const Case cases[] = {{0, "Nuovo", 60},    {1, "Modifica", 480}, {2, "Annulla", 900},    {3, "Ricerca", 1440},
                          {4, "Salva", 1860},  {5, "Visione", 2400}, {6, "Stampa", 2820},    {7, "Grafico", 3240},
                          {14, "Primo", 3780}, {15, "Precedente", 4200}, {16, "Seguente", 4620}, {17, "Ultimo", 5040},
                          {8, "Taglia", 5580}, {9, "Copia", 6000},   {10, "Incolla", 6420},  {11, "Elimina", 6960},
                          {12, "Esci", 7500}};
    QDialog window;
    window.setFixedSize(583, 100);
    CommandBar bar(&window);
    // The bar spans the window's full width at a height of 29 pixels.
    EXPECT_EQ(bar.geometry(), QRect(0, 0, 583, 29));
    EXPECT_EQ(bar.ssCmd[13], nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tip);
        ASSERT_NE(bar.ssCmd[c.index], nullptr);
        EXPECT_EQ(bar.ssCmd[c.index]->toolTip(), c.tip);
        EXPECT_EQ(bar.ssCmd[c.index]->geometry(),
                  QRect(qRound(c.left / 15.0), 2, c.index == 12 ? 81 : 25, 25));
    }
    // The second argument is the width of Esci in twips: 3315/15 = 221 pixels.
    CommandBar wide(&window, 3315);
    EXPECT_EQ(wide.ssCmd[12]->width(), 221);
}

TEST(CommandBar, ClicksTellTheirIndexAndOnlyEnabledButtonsClick)
{
    QDialog window;
    window.resize(583, 100);
    CommandBar bar(&window);
    QList<int> clicked;
    QObject::connect(&bar, &CommandBar::clicked, [&](int i) { clicked << i; });
    window.show();
    // A disabled button emits nothing when clicked, which is why 4 is missing from the clicks.
    // Enabling 13, which has no button, changes nothing, and isEnabled(13) stays false.
    bar.setEnabled(4, false);
    bar.setEnabled(13, true); // no such button: ignored
    for (int i : {0, 4, 12, 17})
        QTest::mouseClick(bar.ssCmd[i], Qt::LeftButton);
    EXPECT_EQ(clicked, QList<int>({0, 12, 17}));
    EXPECT_FALSE(bar.isEnabled(4));
    EXPECT_FALSE(bar.isEnabled(13));
    window.resize(700, 100);
    EXPECT_EQ(bar.width(), 700) << "the panel keeps the window's width";
}

TEST(CommandBar, EnterSkipsTheButtonsAndNavigationButtonsDoNotValidate)
{
    QDialog window;
    window.resize(583, 120);
    CommandBar bar(&window);
    // Each field passes its keys to FieldNavigate, so Return moves between the fields. The
    // validator counts each time it is asked about a field that has been left.
    kxTBox *field[2];
    for (int i = 0; i < 2; ++i) {
        field[i] = new kxTBox(&window);
        field[i]->setGeometry(136, 32 + 24 * i, 100, 17);
        QObject::connect(field[i], &kxTBox::KeyDown, field[i], [f = field[i]](qint16 &key, qint16 &) {
            forms::FieldNavigate(f, key);
        });
    }
    FocusValidator validator(&window);
    validator.addField(field[0]);
    validator.addField(field[1]);
    int asked = 0;
    validator.setHandler([&](QWidget *, bool &) { ++asked; });
    // Registers with the validator the buttons that skip validation, which are the navigation
    // buttons and, as the end of the test shows, Annulla.
    bar.markNotValidating(validator);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field[0]->setFocus();

    // Focus may rest on a child of a field or button, so an ancestor counts as holding it.
    auto focusIn = [&](QWidget *w) { return w == window.focusWidget() || w->isAncestorOf(window.focusWidget()); };
    QTest::keyClick(window.focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(focusIn(field[1]));
    QTest::keyClick(window.focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(focusIn(field[0])) << "Enter wraps to the first field, never onto a button";
    asked = 0;
    for (int i = 14; i <= 17; ++i) {
        QTest::mouseClick(bar.ssCmd[i], Qt::LeftButton);
        EXPECT_TRUE(focusIn(bar.ssCmd[i])) << "a click gives the button the focus";
    }
    EXPECT_EQ(asked, 0) << "navigation buttons do not validate";
    // Salva validates: clicking it asks about the field left once.
    QTest::mouseClick(bar.ssCmd[4], Qt::LeftButton);
    EXPECT_EQ(asked, 1) << "the field left is asked when a validating button is clicked";

    // "Annulla" gives up what the fields hold: the field left for it is never asked.
    field[0]->setFocus();
    asked = 0;
    // Clicking Annulla takes the focus but leaves no field pending, so moving on to field[1] asks
    // nothing.
    QTest::mouseClick(bar.ssCmd[2], Qt::LeftButton);
    EXPECT_TRUE(focusIn(bar.ssCmd[2]));
    field[1]->setFocus();
    EXPECT_EQ(asked, 0) << "a field left for \"Annulla\" is not asked afterwards";
    EXPECT_EQ(validator.pendingField(), nullptr);
}

// Every command shows a picture of its own, on every machine (they come with the program), and a
// disabled button shows it grey and faint.
TEST(CommandBar, EachCommandHasItsOwnPictureAndDisabledOnesLookDisabled)
{
    QDialog window;
    window.setFixedSize(583, 100);
    CommandBar bar(&window);
    QList<QImage> seen;
    // Every index but the empty 13 must have an icon that no other command shares.
    for (int i = 0; i < CommandBar::kButtons; ++i) {
        if (i == 13)
            continue;
        SCOPED_TRACE(CommandBar::tooltip(i));
        QToolButton *b = bar.ssCmd[i];
        // Pixmaps of 22 pixels are converted to ARGB32, so that each pixel can be read with its
        // alpha.
        const QImage normal = b->icon().pixmap(22, QIcon::Normal).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage disabled = b->icon().pixmap(22, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(normal.isNull());
        EXPECT_FALSE(seen.contains(normal)) << "the same picture as another command";
        seen << normal;
        // strength sums the normal icon's alpha. For the disabled icon, saturation weighted by
        // alpha must total zero (grey) and the alpha must total under half of strength (faint).
        double strength = 0, fadedColour = 0, fadedStrength = 0;
        for (int y = 0; y < normal.height(); ++y)
            for (int x = 0; x < normal.width(); ++x) {
                const QColor n = QColor::fromRgba(normal.pixel(x, y));
                const QColor d = QColor::fromRgba(disabled.pixel(x, y));
                strength += n.alpha();
                fadedColour += d.hsvSaturation() * d.alpha();
                fadedStrength += d.alpha();
            }
        EXPECT_EQ(fadedColour, 0);
        EXPECT_LT(fadedStrength, strength * 0.5);
    }
}
