// "Scelta Stampante" opened from the main window: the printers with "PDF", the current one
// preselected, confirm and cancel.
#include "ModalAnswerer.h"
#include "TempDatabase.h"
#include "TempSettings.h"
#include "base/modStd.h"
#include "core/frmMain.h"
#include "core/frmStampante.h"
#include "core/modStdAvvio.h"
#include "print/Printers.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Started
{
    TempSettings settings;
    TempDatabase db{TempDatabase::WithSampleData};
    Started()
    {
        TempSettings::setValue("dbPath", db.path());
        // The process starter reports success without starting anything.
        modStd::setProcessStarter([](const QString &, const QStringList &) { return true; });
        // Two system printers, "Laser" being both the system default and the current one.
        Printers::instance().setSystemPrinters([] { return QStringList{"Laser", "Ufficio"}; },
                                               [] { return QString("Laser"); });
        Printers::instance().setCurrent("Laser");
        // StartUp gives an empty string when the program starts.
        EXPECT_EQ(modStd::StartUp(), "");
    }
    // The body runs before the members are destroyed, so EndRun still finds the database and
    // settings in place.
    ~Started() { modStd::EndRun(); }
};

struct Seen
{
    QStringList names;
    QString shown;
    QString title;
    QString focused;
};

// Opens the window from the menu; the answer picks a printer (none: as shown) and presses a button.
Seen openAndAnswer(const QString &pick, int button)
{
    Seen seen;
    ModalAnswerer answer([&](QWidget *modal) {
        auto *w = qobject_cast<frmStampante *>(modal);
        // Waiting for the window to become active lets focusWidget report the control the window
        // gives the focus to.
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        for (int i = 0; i < w->cboStampante->count(); ++i)
            seen.names << w->cboStampante->itemText(i);
        seen.shown = w->cboStampante->currentText();
        seen.title = w->windowTitle();
        if (QWidget *f = w->focusWidget())
            seen.focused = f->objectName();
        // An empty pick keeps the printer the window preselected.
        if (!pick.isEmpty())
            w->cboStampante->setCurrentText(pick);
        // cmdTool[0] confirms and cmdTool[1] cancels, as the tests below use them.
        QTest::mouseClick(w->cmdTool[button], Qt::LeftButton);
    }, "frmStampante");
    // The menu action opens the window modally; the answer above runs and closes it before trigger
    // returns.
    modStd::mainWindow()->action("Scelta Stampante")->trigger();
    EXPECT_TRUE(answer.answered());
    return seen;
}

} // namespace

TEST(PrinterWindow, ListsThePrintersAndConfirmChangesTheCurrentOne)
{
    Started run;
    frmMain &main = *modStd::mainWindow();
    ASSERT_TRUE(main.action("Scelta Stampante")->isEnabled());
    ASSERT_TRUE(main.action("Parametri")->isEnabled());

    Seen seen = openAndAnswer("Ufficio", 0);
    EXPECT_EQ(seen.title, "Scelta Stampante");
    // "PDF" comes after the system printers, in their order.
    EXPECT_EQ(seen.names, QStringList({"Laser", "Ufficio", "PDF"}));
    EXPECT_EQ(seen.shown, "Laser");
    EXPECT_EQ(seen.focused, "cmdTool0");
    EXPECT_EQ(modStd::sStampante, "Ufficio");
    EXPECT_EQ(Printers::instance().currentName(), "Ufficio");
    // The caption names the chosen printer, with a space before the closing bracket.
    EXPECT_EQ(main.windowTitle(), "Pentavo - Gestione Allenamenti (Stampante: Ufficio )");

    // Cancel changes nothing; the window shows the current printer again.
    seen = openAndAnswer("PDF", 1);
    EXPECT_EQ(seen.shown, "Ufficio");
    EXPECT_EQ(Printers::instance().currentName(), "Ufficio");
    EXPECT_EQ(main.windowTitle(), "Pentavo - Gestione Allenamenti (Stampante: Ufficio )");

    // Confirming without a change keeps the printer and writes the same caption.
    openAndAnswer(QString(), 0);
    EXPECT_EQ(modStd::sStampante, "Ufficio");
    EXPECT_EQ(main.windowTitle(), "Pentavo - Gestione Allenamenti (Stampante: Ufficio )");

    openAndAnswer("PDF", 0);
    EXPECT_EQ(Printers::instance().currentName(), "PDF");
    EXPECT_EQ(main.windowTitle(), "Pentavo - Gestione Allenamenti (Stampante: PDF )");
    // NomeStampante still holds the printer shown at the first opening, not the later choices.
    EXPECT_EQ(frmStampante::NomeStampante, "Laser") << "the printer of the first opening is kept";
}
