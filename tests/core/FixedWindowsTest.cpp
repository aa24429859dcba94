// Every window of a fixed size, opened from the main window as a user opens it, asks the window
// system for no maximise button; the main window neither.
#include "ModalAnswerer.h"
#include "Settle.h"
#include "TempDatabase.h"
#include "TempSettings.h"
#include "base/modStd.h"
#include "core/frmMain.h"
#include "core/modStdAvvio.h"
#include "forms/FixedWindow.h"
#include "print/Printers.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace {

struct Seen
{
    QString title;
    bool fixed = false;
    bool maximise = false;
};

Seen look(const QWidget *w)
{
    return {w->windowTitle(), w->minimumSize() == w->maximumSize(),
            bool(w->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowFullscreenButtonHint))};
}

} // namespace

TEST(FixedWindows, NoFixedWindowOffersToMaximise)
{
    TempSettings settings;
    TempDatabase db{TempDatabase::WithSampleData};
    TempSettings::setValue("dbPath", db.path());
    Printers::instance().setSystemPrinters([] { return QStringList{"Laser"}; }, [] { return QString("Laser"); });
    // The run ends, and the list "Tipologie" and "Qualifiche" chose goes with it, however the test ends.
    struct EndOfRun
    {
        ~EndOfRun()
        {
            modStd::EndRun();
            modStd::sIDTabella.clear();
        }
    } endOfRun;
    ASSERT_EQ(modStd::StartUp(), "");
    frmMain &main = *modStd::mainWindow();
    const Seen principale = look(&main);
    EXPECT_TRUE(principale.fixed);
    EXPECT_FALSE(principale.maximise);
    EXPECT_TRUE(main.windowFlags() & Qt::WindowMinimizeButtonHint) << "the main window still minimises";

    int fixed = 0;
    for (const char *key : {"K11", "K12", "K21", "K22", "K23", "K24", "K25", "K26", "K27", "K28", "K29",
                            "Stampante", "Parametri"}) {
        SCOPED_TRACE(key);
        Seen seen;
        ModalAnswerer answer([&](QWidget *modal) {
            seen = look(modal);
            qobject_cast<QDialog *>(modal)->reject();
        });
        main.OpenByKey(key);
        settle();
        ASSERT_TRUE(answer.answered());
        if (seen.fixed) {
            ++fixed;
            EXPECT_FALSE(seen.maximise) << seen.title.toStdString();
        }
    }
    EXPECT_GE(fixed, 11) << "all but the resizable archive windows";
}

TEST(FixedWindows, AFixedSizeTakesOnlyTheMaximiseButtonAway)
{
    struct Case
    {
        Qt::WindowFlags asked, kept; // the buttons and title asked for, and those the fixed window keeps
    } cases[] = {
        {Qt::Window, Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint},
        {Qt::Dialog, Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint},
        {Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint, Qt::WindowTitleHint},
        {Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint,
         Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint}, // Qt adds the menu
    };
    const Qt::WindowFlags buttons = Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                    | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint
                                    | Qt::WindowFullscreenButtonHint;
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.asked));
        QWidget w(nullptr, c.asked);
        setFixedWindowSize(&w, QSize(300, 200));
        EXPECT_EQ(w.minimumSize(), QSize(300, 200));
        EXPECT_EQ(w.maximumSize(), QSize(300, 200));
        EXPECT_EQ(w.windowFlags() & buttons, c.kept);
        EXPECT_EQ(w.windowFlags() & Qt::WindowType_Mask, c.asked & Qt::WindowType_Mask);
    }
}

// A title the design width cannot show whole widens the window, contents kept in the middle; a
// shorter title later gives the window its design width and the contents their places back.
TEST(FixedWindows, AWideTitleWidensTheWindowAndKeepsItsContentsInTheMiddle)
{
    QWidget w(nullptr, Qt::Dialog);
    auto *child = new QWidget(&w);
    child->setGeometry(10, 20, 30, 40);
    setFixedWindowSize(&w, QSize(120, 80));
    EXPECT_EQ(w.size(), QSize(120, 80));
    EXPECT_EQ(child->pos(), QPoint(10, 20));

    const QString title = "Stampa Allenamento Piramidale";
    w.setWindowTitle(title);
    const int width = titleBarWidth(title);
    ASSERT_GT(width, 120);
    EXPECT_EQ(w.minimumSize(), QSize(width, 80));
    EXPECT_EQ(w.maximumSize(), QSize(width, 80));
    EXPECT_EQ(child->pos(), QPoint(10 + (width - 120) / 2, 20));

    w.setWindowTitle("Ok");
    EXPECT_EQ(w.size(), QSize(std::max(120, titleBarWidth("Ok")), 80));
    EXPECT_EQ(child->pos(), QPoint(10, 20));
}
