// The main window: caption, list bar groups, commands opening their windows modally, and the printer
// put back at the end.
#include "ModalAnswerer.h"
#include "QStringPrinter.h"
#include "Settle.h"
#include "TempDatabase.h"
#include "TempSettings.h"
#include "base/modStd.h"
#include "core/clsMsgBox.h"
#include "core/frmMain.h"
#include "core/modStdAvvio.h"
#include "forms/ListBar.h"
#include "print/Printers.h"
#include "training/TrainingWindows.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A started program on the sample data, with two system printers. The list the main window chose for
// "Tipologie" or "Qualifiche" starts unchosen, as in a program just started, and goes with the run.
struct Running
{
    TempSettings settings;
    TempDatabase db{TempDatabase::WithSampleData};
    Running(const QString &owner = QString())
    {
        modStd::sIDTabella.clear();
        TempSettings::setValue("dbPath", db.path());
        if (!owner.isNull())
            TempSettings::setValue("Owner", owner);
        modStd::setProcessStarter([](const QString &, const QStringList &) { return true; });
        Printers::instance().setSystemPrinters([] { return QStringList{"Laser", "Ufficio"}; },
                                               [] { return QString("Laser"); });
        Printers::instance().setCurrent("Laser");
        EXPECT_EQ(modStd::StartUp(), "");
    }
    ~Running()
    {
        modStd::EndRun();
        modStd::sIDTabella.clear();
    }
    frmMain &window() { return *modStd::mainWindow(); }
};

} // namespace

TEST(MainWindow, SecondGroupComesWithTheFirstActivationOnly)
{
    Running run("  Club Atletico  ");
    frmMain &w = run.window();
    EXPECT_EQ(w.Label1->text(), "Club Atletico");
    EXPECT_EQ(w.lbMenu->groupCount(), 1);
    EXPECT_EQ(w.lbMenu->groupCaption(1), "Anagrafiche");
    EXPECT_EQ(w.lbMenu->itemKeys("K1"), QStringList({"K11", "K12"})) << "no test program: no Test item";
    EXPECT_FALSE(w.action("Test")->isEnabled());

    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_EQ(w.lbMenu->groupCount(), 2);
    EXPECT_EQ(w.lbMenu->groupCaption(2), "Archivi");
    EXPECT_EQ(w.lbMenu->itemKeys("K2"),
              QStringList({"K21", "K22", "K23", "K24", "K25", "K26", "K27", "K28", "K29"}));
    EXPECT_EQ(w.lbMenu->itemText("K28"), "Formule");
    EXPECT_EQ(w.lbMenu->itemText("K29"), "Filtro Esercizi");

    // Coming back from a modal window activates the window again without a third group.
    frmMain::registerWindow("K21", [](QWidget *owner) {
        QDialog d(owner);
        d.exec();
    });
    ModalAnswerer close([](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); });
    w.OpenByKey("K21");
    ASSERT_TRUE(close.answered());
    settle();
    EXPECT_EQ(w.lbMenu->groupCount(), 2);
    frmMain::unregisterWindow("K21");
}

TEST(MainWindow, CommandsOpenTheirWindowsModally)
{
    QStringList opened;
    auto registerStandIn = [&opened](const char *key) {
        frmMain::registerWindow(key, [&opened, key](QWidget *owner) {
            QDialog d(owner);
            d.setWindowTitle(key);
            ModalAnswerer answer([&](QWidget *modal) {
                opened << modal->windowTitle() + (modal->isModal() ? " modale" : "") + " " + modStd::sIDTabella;
                qobject_cast<QDialog *>(modal)->accept();
            });
            d.exec();
        });
    };
    Running run;
    // In place of the windows start-up registered.
    for (const char *key : {"K11", "K24", "K25", "Stampante"})
        registerStandIn(key);
    frmMain &w = run.window();
    EXPECT_TRUE(w.action("Atleti")->isEnabled());
    EXPECT_FALSE(w.action("Sommario")->isEnabled());
    {
        // A main window built while the programme editor is not registered.
        frmMain::unregisterWindow("K12");
        frmMain bare;
        EXPECT_FALSE(bare.action("Allenamenti")->isEnabled()) << "a window not registered stays disabled";
        EXPECT_FALSE(bare.lbMenu->isItemEnabled("K12"));
        bare.lbMenu->chooseItem("K12"); // disabled: nothing
        modStd::registerTrainingWindows();
    }

    w.action("Atleti")->trigger();
    w.action("Tipologie")->trigger();
    w.action("Qualifiche")->trigger();
    w.lbMenu->chooseItem("K11");
    w.action("Scelta Stampante")->trigger();
    EXPECT_EQ(opened, QStringList({"K11 modale ", "K24 modale 001", "K25 modale 002", "K11 modale 002",
                                   "Stampante modale 002"}));
    for (const char *key : {"K11", "K24", "K25", "Stampante"})
        frmMain::unregisterWindow(key);
}

TEST(MainWindow, ClosingPutsBackTheStartUpPrinter)
{
    Running run;
    frmMain &w = run.window();
    ASSERT_TRUE(Printers::instance().setCurrent("Ufficio"));
    modStd::sStampante = "Ufficio";
    w.setPrinterCaption("Ufficio");
    EXPECT_EQ(w.windowTitle(), "Pentavo - Gestione Allenamenti (Stampante: Ufficio )");
    w.action("Uscita")->trigger();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(Printers::instance().currentName(), "Laser");
    EXPECT_EQ(modStd::objMsgBox, nullptr) << "shared objects released";
}

TEST(MainWindow, AboutBoxNamesTheProgram)
{
    Running run;
    QString text;
    ModalAnswerer answer([&](QWidget *modal) {
        for (QLabel *l : modal->findChildren<QLabel *>())
            text += l->text();
        qobject_cast<QDialog *>(modal)->accept();
    });
    run.window().action("Informazioni")->trigger();
    EXPECT_TRUE(text.contains("Pentavo"));
    EXPECT_TRUE(text.contains("Gestione Allenamenti"));
}

TEST(MainWindow, TheTestProgramStartsAndTheWindowMinimises)
{
    TempSettings settings;
    TempDatabase db(TempDatabase::WithSampleData);
    // The database two levels down, the companion program above its folder.
    QDir(db.folder()).mkpath("Dati");
    QFile::copy(db.path(), db.folder() + "/Dati/Zandrivo.db");
    QFile quenti(db.folder() + "/Quenti");
    quenti.open(QIODevice::WriteOnly);
    quenti.close();
    quenti.setPermissions(quenti.permissions() | QFile::ExeOwner);
    TempSettings::setValue("dbPath", db.folder() + "/Dati/Zandrivo.db");
    QStringList started;
    modStd::setProcessStarter([&](const QString &p, const QStringList &) {
        started << p;
        return true;
    });
    ASSERT_EQ(modStd::StartUp(), "");
    frmMain &w = *modStd::mainWindow();
    EXPECT_EQ(w.lbMenu->itemKeys("K1"), QStringList({"K11", "K12", "K13"}));
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_TRUE(w.action("Test")->isEnabled());
    w.lbMenu->chooseItem("K13");
    EXPECT_EQ(started, QStringList{db.folder() + "/Quenti"});
    EXPECT_TRUE(w.isMinimized());
    modStd::EndRun();
}

// The list bar driven by a coach: a click into the items of "Anagrafiche", then on the header
// "Archivi" (a press that leaves the focus where it was, as a header that takes no focus on a click
// does), whose items take the place of the others: the focus goes on to the items shown, never stays
// in the items that went, and the arrows move in them. By keys, Shift+Tab passes the items hidden and
// Space on a header shows its items.
TEST(MainWindow, TheListBarsGroupsTakeTheFocusTheCoachGivesThem)
{
    Running run;
    frmMain &w = run.window();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_EQ(w.lbMenu->groupCount(), 2);
    auto header = [&](const QString &caption) {
        for (QPushButton *b : w.lbMenu->findChildren<QPushButton *>())
            if (b->text() == caption)
                return b;
        return static_cast<QPushButton *>(nullptr);
    };
    auto list = [&](const QString &key) { return w.lbMenu->findChild<QListWidget *>(key); };
    // The focus as the coach sees it: a header by its caption, a group's items by its key.
    auto focus = [] {
        QWidget *f = QApplication::focusWidget();
        if (auto *b = qobject_cast<QPushButton *>(f))
            return b->text().toStdString();
        return (f ? f->objectName() : QString("nothing")).toStdString();
    };
    ASSERT_NE(header("Archivi"), nullptr);

    QTest::mouseClick(list("K1")->viewport(), Qt::LeftButton, {}, QPoint(5, list("K1")->viewport()->height() - 5));
    ASSERT_EQ(focus(), "K1");
    QTest::mouseClick(header("Archivi"), Qt::LeftButton);
    settle();
    EXPECT_FALSE(list("K1")->isVisible());
    EXPECT_TRUE(list("K2")->isVisible());
    EXPECT_EQ(focus(), "K2");
    list("K2")->setCurrentRow(0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(list("K2")->currentItem()->text(), "Esercizi");

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focus(), "Archivi");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focus(), "Anagrafiche") << "the hidden items are passed";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    settle();
    EXPECT_TRUE(list("K1")->isVisible());
    EXPECT_FALSE(list("K2")->isVisible());
    EXPECT_EQ(focus(), "Anagrafiche");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focus(), "K1");
}
