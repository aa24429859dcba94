// "Parametri Programma": the paths shown, a confirmed new database taking over the connection (a
// record object created before keeps working), a missing database refused with nothing changed,
// and cancel.
#include "ModalAnswerer.h"
#include "ProgramState.h"
#include "core/frmMsgBox.h"
#include "core/frmParametri.h"
#include "data/clsEsercizi.h"
#include "kxTBox.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Shows the window, reads its fields, types the paths given (null: leave) and presses a button;
// a message box on the way is answered and its text kept.
struct Session
{
    QStringList shown;
    QString message;
    bool stillOpen = false;

    // Each of the five entries matches a field in medField order; a null entry leaves that field
    // as it is, and button indexes SSCommand1.
    Session(const std::array<QString, 5> &typed, int button)
    {
        // The answer runs while the window is modal, so everything below happens inside exec()
        // further down.
        ModalAnswerer answer([&](QWidget *modal) {
            auto *w = qobject_cast<frmParametri *>(modal);
            for (kxTBox *f : w->medField)
                shown << f->Value();
            for (int i = 0; i < 5; ++i) {
                if (typed[i].isNull())
                    continue;
                w->medField[i]->setFocus();
                // The field is emptied first so the keys typed replace its value rather than add
                // to it; the keys go to the field's own focus widget.
                w->medField[i]->setValue(QString());
                QTest::keyClicks(w->medField[i]->focusWidget(), typed[i]);
            }
            // Armed before the click so a box raised by the button is answered with cmbButt[2];
            // when no box comes within 2000 ms, message stays empty.
            ModalAnswerer ok([&](QWidget *box) {
                message = qobject_cast<frmMsgBox *>(box)->message();
                QTest::mouseClick(qobject_cast<frmMsgBox *>(box)->cmbButt[2], Qt::LeftButton);
            }, "frmMsgBox", 2000);
            QTest::mouseClick(w->SSCommand1[button], Qt::LeftButton);
            // Read right after the click: a refused confirm leaves the window visible, and
            // SSCommand1[1] then closes it so exec() returns.
            stillOpen = w->isVisible();
            if (stillOpen)
                QTest::mouseClick(w->SSCommand1[1], Qt::LeftButton);
        }, "frmParametri");
        frmParametri window;
        window.exec();
    }
};

} // namespace

TEST(ParametriWindow, ConfirmedDatabaseTakesOverTheConnection)
{
    ProgramState state;
    TempDatabase other(TempDatabase::WithSampleData);
    // A description only the other database has tells, at the end, which file a read went to.
    ASSERT_TRUE(other.exec("UPDATE TabEsercizi SET EsDescrizione = 'Altro database' WHERE EsNum = '1';"));
    modStd::sExcelPath = "/fogli/";
    modStd::sHtmlPath = "/html/";

    clsEsercizi before;
    // Bound to the connection as it was before the change; the test expects this same object to
    // read from the new database afterwards.
    before.setActiveConnection(De01::instance().Cn01());

    // The database and sheet paths carry spaces around them; the checks below expect them stored
    // trimmed.
    Session s({"  " + other.path() + "  ", QString(), QString(), "  /nuovi fogli/ ", QString()}, 0);
    // The fields show the database, images, layouts, sheets and html paths, in that order.
    EXPECT_EQ(s.shown, QStringList({state.db.path(), modStd::sImgPath, modStd::sLyoPath, "/fogli/", "/html/"}));
    EXPECT_TRUE(s.message.isEmpty());
    EXPECT_FALSE(s.stillOpen);

    EXPECT_EQ(De01::instance().Cn01()->path(), other.path());
    EXPECT_EQ(modStd::sDbPath, other.path()) << "the trimmed path is the one in use";
    EXPECT_EQ(modStd::sExcelPath, "/nuovi fogli/");
    EXPECT_EQ(TempSettings::value("dbPath"), other.path());
    EXPECT_EQ(TempSettings::value("excelPath"), "/nuovi fogli/");
    // The html path, left untouched, is written to the settings too.
    EXPECT_EQ(TempSettings::value("htmlPath"), "/html/");

    before.setEsNum("1");
    before.GetData();
    EXPECT_TRUE(before.pFound);
    EXPECT_EQ(before.EsDescrizione(), "Altro database");
}

TEST(ParametriWindow, MissingDatabaseIsRefusedAndNothingChanges)
{
    ProgramState state;
    // Stored first so the check below shows the refused path did not replace it.
    TempSettings::setValue("dbPath", state.db.path());
    const QString missing = state.settings.path() + "/manca.db";

    // A layouts path is typed as well, to show that nothing typed is kept when the database is
    // refused.
    Session s({missing, QString(), "/altri layouts/", QString(), QString()}, 0);
    EXPECT_TRUE(s.message.contains("manca.db")) << s.message.toStdString();
    EXPECT_TRUE(s.stillOpen) << "the window stays for a correction";

    EXPECT_EQ(De01::instance().Cn01()->path(), state.db.path());
    EXPECT_TRUE(De01::instance().Cn01()->isOpen());
    EXPECT_EQ(modStd::sDbPath, state.db.path());
    EXPECT_NE(modStd::sLyoPath, "/altri layouts/");
    EXPECT_EQ(TempSettings::value("dbPath"), state.db.path());
    // Only dbPath was set at the start; none of the other paths may have been written.
    for (const char *key : {"imgPath", "lyoPath", "excelPath", "htmlPath"})
        EXPECT_FALSE(TempSettings::contains(key)) << key;

    // Cancel stores nothing either.
    Session c({QString(), "/immagini/", QString(), QString(), QString()}, 1);
    EXPECT_TRUE(c.message.isEmpty());
    EXPECT_FALSE(TempSettings::contains("imgPath"));
    EXPECT_NE(modStd::sImgPath, "/immagini/");
}
