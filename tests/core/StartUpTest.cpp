// Start-up: stored settings and their defaults, the user name, the picture extractor, the companion
// test program, and the end of start-up on a database that can't be opened.
#include "TempDatabase.h"
#include "TempSettings.h"
#include "base/modStd.h"
#include "calc/modStdSedute.h"
#include "core/clsMsgBox.h"
#include "core/frmMain.h"
#include "core/modStdAvvio.h"
#include "print/Printers.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One start as the fake starter saw it: the program path and the argument list, checked by the
// extractor test.
struct StartedProcess
{
    QString program;
    QStringList arguments;
};

// Records the programs start-up starts instead of starting them.
struct FakeStarter
{
    // Every start asked for while this object lives, in call order; tests check that it is empty
    // when nothing should have run.
    QList<StartedProcess> started;
    // The lambda captures this and returns true, so start-up sees each start as a success while
    // nothing runs. It must not outlive the object, so create it before StartUp or UnpackImages
    // and keep it in scope until they return.
    FakeStarter()
    {
        modStd::setProcessStarter([this](const QString &p, const QStringList &a) {
            started.append({p, a});
            return true;
        });
    }
    // Puts back a starter that refuses every start, so no start after this object is gone can
    // reach the captured this.
    ~FakeStarter() { modStd::setProcessStarter([](const QString &, const QStringList &) { return false; }); }
};

// Makes any missing parent folders, then writes a tiny shell script that exits with 0. The open is
// not checked. With executable it adds only the owner's execute bit, which the companion-program
// test needs to tell the two cases apart.
void touch(const QString &path, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("#!/bin/sh\nexit 0\n");
    f.close();
    if (executable)
        f.setPermissions(f.permissions() | QFile::ExeOwner);
}

} // namespace

// On empty settings start-up writes each path default under the temporary data folder. The
// database path names the file; the other folders end with a separator. It then stops with a
// message naming Zandrivo.db and builds no main window.
TEST(StartUp, FirstStartWritesTheDefaultsAndStopsOnAMissingDatabase)
{
    TempSettings settings;
    FakeStarter starter;
    const QString failure = modStd::StartUp();
    EXPECT_FALSE(failure.isEmpty());
    EXPECT_TRUE(failure.contains("Zandrivo.db")) << failure.toStdString();
    EXPECT_EQ(modStd::mainWindow(), nullptr);
    const QString data = settings.dataFolder();
    EXPECT_EQ(TempSettings::value("dbPath"), QDir(data).filePath("Dati/Zandrivo.db"));
    EXPECT_EQ(TempSettings::value("imgPath"), QDir(data).filePath("Immagini") + "/");
    EXPECT_EQ(TempSettings::value("lyoPath"), QDir(data).filePath("Layouts") + "/");
    EXPECT_EQ(TempSettings::value("excelPath"), QDir(data).filePath("Fogli") + "/");
    EXPECT_EQ(TempSettings::value("htmlPath"), QDir(data).filePath("HTML") + "/");
    // The holder has no default: nothing is written for Owner, and the holder stays empty.
    EXPECT_FALSE(TempSettings::contains("Owner"));
    EXPECT_EQ(modStd::sIntestatario, "");
    EXPECT_FALSE(QFile::exists(QDir(data).filePath("Dati/Zandrivo.db"))) << "start-up never creates the database";
    // EndRun follows a failed start-up too, so the shared modStd state does not leak into the next
    // test.
    modStd::EndRun();
}

// A stored dbPath of three blanks is neither replaced by the default nor trimmed when written
// back. Only the holder is trimmed into sIntestatario. The blank path still cannot be opened, so
// StartUp reports a failure.
TEST(StartUp, StoredValuesAreUsedAsTheyAreAndTheHolderTrimmed)
{
    TempSettings settings;
    FakeStarter starter;
    TempSettings::setValue("dbPath", "   ");
    TempSettings::setValue("htmlPath", "/srv/pagine");
    TempSettings::setValue("Owner", "  Società Sportiva Esempio  ");
    EXPECT_FALSE(modStd::StartUp().isEmpty());
    EXPECT_EQ(modStd::sDbPath, "   ");
    EXPECT_EQ(TempSettings::value("dbPath"), "   ");
    EXPECT_EQ(modStd::sHtmlPath, "/srv/pagine");
    EXPECT_EQ(modStd::sIntestatario, "Società Sportiva Esempio");
    modStd::EndRun();
}

TEST(StartUp, OpensTheDatabaseAndShowsTheMainWindowWithThePrinter)
{
    TempSettings settings;
    FakeStarter starter;
    TempDatabase db(TempDatabase::WithSampleData);
    TempSettings::setValue("dbPath", db.path());
    TempSettings::setValue("imgPath", db.folder() + "/");
    // The sample picture 1a.jpg exists in the pictures folder, so the fake starter must record no
    // extractor run.
    touch(db.folder() + "/1a.jpg");
    // The first callback gives the system printer list and the second the default printer. The
    // caption and sStampanteIniziale take the default, "Ufficio", which appears in the title
    // followed by a blank before the closing parenthesis.
    Printers::instance().setSystemPrinters([] { return QStringList{"Laser", "Ufficio"}; }, [] { return QString("Ufficio"); });
    ASSERT_EQ(modStd::StartUp(), "");
    ASSERT_NE(modStd::mainWindow(), nullptr);
    EXPECT_EQ(modStd::mainWindow()->windowTitle(), "Pentavo - Gestione Allenamenti (Stampante: Ufficio )");
    EXPECT_EQ(modStd::sStampanteIniziale, "Ufficio");
    EXPECT_EQ(modStd::sTitolo, "Pentavo: Gestione Allenamenti");
    EXPECT_FALSE(modStd::sUserName.isEmpty());
    EXPECT_NE(modStd::objMsgBox, nullptr);
    // Start-up must create every entry of objSedute, not just some of them.
    for (const auto &w : modStd::objSedute)
        EXPECT_NE(w, nullptr);
    EXPECT_TRUE(starter.started.isEmpty()) << "the sample picture is there: no extractor";
    modStd::EndRun();
    // EndRun releases the message box and sets the pointer back to null.
    EXPECT_EQ(modStd::objMsgBox, nullptr);
}

// The logo is read while the print system and the picture formats load beside start-up: the window
// still shows the picture of the pictures folder and the caption names the printer.
TEST(StartUp, TheMainWindowShowsTheLogoOfThePicturesFolder)
{
    TempSettings settings;
    FakeStarter starter;
    TempDatabase db(TempDatabase::WithSampleData);
    const QString pictures = db.folder() + "/Immagini";
    // Drawn by another process, so that nothing here has read a picture before start-up.
    ASSERT_EQ(QProcess::execute(LUMARO_PICTURES_TOOL, {pictures, "1a.jpg", "Logo.jpg"}), 0);
    TempSettings::setValue("dbPath", db.path());
    TempSettings::setValue("imgPath", pictures + "/");
    Printers::instance().setSystemPrinters([] { return QStringList{"Laser"}; }, [] { return QString("Laser"); });
    // A current printer set before start-up still shows in the caption as the one that was chosen.
    Printers::instance().setCurrent("Laser");
    ASSERT_EQ(modStd::StartUp(), "");
    const QPixmap logo = modStd::mainWindow()->Image1->pixmap();
    ASSERT_FALSE(logo.isNull());
    EXPECT_EQ(logo.size(), QSize(240, 240));
    // The blue disc of the drawing, left of its yellow bolt.
    const QColor disc = logo.toImage().pixelColor(60, 100);
    // Tolerates lossy JPEG colour. The absolute channel differences from (20, 90, 160) must add up
    // to less than 30; for example (25, 85, 158) gives 5 + 5 + 2 = 12 and passes.
    EXPECT_LT(std::abs(disc.red() - 20) + std::abs(disc.green() - 90) + std::abs(disc.blue() - 160), 30)
        << disc.name().toStdString();
    EXPECT_EQ(modStd::mainWindow()->windowTitle(), "Pentavo - Gestione Allenamenti (Stampante: Laser )");
    modStd::EndRun();
}

// A pictures folder without a readable logo shows the window without a picture, named caption and
// all: the logo read beside start-up gives an empty picture, not a stop.
TEST(StartUp, AMissingOrUnreadableLogoLeavesThePictureEmpty)
{
    // Each case holds a label and the bytes of Logo.jpg. Because an empty array means no file at
    // all, these cases cannot test a zero-byte logo.
    const struct
    {
        const char *name;
        QByteArray logo; // empty: no file
    } cases[] = {{"no logo file", {}}, {"a logo that is not a picture", "not a picture"}};
    for (const auto &c : cases) {
        // Each pass builds its own settings, fake starter and database and ends with EndRun, so
        // the two cases share no state. SCOPED_TRACE tags failures with the case label.
        SCOPED_TRACE(c.name);
        TempSettings settings;
        FakeStarter starter;
        TempDatabase db(TempDatabase::WithSampleData);
        const QString pictures = db.folder() + "/Immagini";
        // The sample picture is present, so no extractor run mixes into the result.
        touch(pictures + "/1a.jpg");
        if (!c.logo.isEmpty()) {
            QFile logo(pictures + "/Logo.jpg");
            ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
            logo.write(c.logo);
        }
        TempSettings::setValue("dbPath", db.path());
        TempSettings::setValue("imgPath", pictures + "/");
        Printers::instance().setSystemPrinters([] { return QStringList{"Laser"}; }, [] { return QString("Laser"); });
        ASSERT_EQ(modStd::StartUp(), "");
        EXPECT_TRUE(modStd::mainWindow()->isVisible());
        EXPECT_TRUE(modStd::mainWindow()->Image1->pixmap().isNull());
        EXPECT_EQ(modStd::mainWindow()->windowTitle(), "Pentavo - Gestione Allenamenti (Stampante: Laser )");
        modStd::EndRun();
    }
}

// Surrounding blanks are dropped. Exactly 20 characters are kept and 21 become "User", so the
// limit is inclusive at 20. The real name is only checked for being non-empty.
TEST(StartUp, UserNamesLongerThanTwentyCharactersBecomeUser)
{
    EXPECT_EQ(modStd::UserNameFrom("  allenatore  "), "allenatore");
    EXPECT_EQ(modStd::UserNameFrom(QString(20, 'a')), QString(20, 'a'));
    EXPECT_EQ(modStd::UserNameFrom(QString(21, 'a')), "User");
    EXPECT_FALSE(modStd::GetWinUserName().isEmpty());
}

// The archive is extracted only when an archive esercizi.rar exists and no file is named exactly
// 1a.jpg. The program is the unrar found on PATH.
TEST(StartUp, TheExtractorRunsOnlyWhenTheSamplePictureIsMissing)
{
    TempSettings settings;
    QTemporaryDir pictures;
    QTemporaryDir bin;
    touch(bin.filePath("unrar"), true);
    const QByteArray oldPath = qgetenv("PATH");
    // Prepends the temporary bin folder with a colon, the POSIX PATH separator, so the fake unrar
    // is found before any real one. PATH is restored at the end.
    qputenv("PATH", bin.path().toUtf8() + ":" + oldPath);
    TempSettings::setValue("imgPath", pictures.path() + "/");

    {
        // A separate FakeStarter in each block counts only the starts of that one call.
        FakeStarter starter;
        modStd::UnpackImages();
        EXPECT_TRUE(starter.started.isEmpty()) << "no archive, nothing to extract";
    }
    touch(pictures.filePath("esercizi.rar"));
    {
        FakeStarter starter;
        modStd::UnpackImages();
        ASSERT_EQ(starter.started.size(), 1);
        // The started program is the full path resolved through PATH, not the bare name. The first
        // argument is "e", and the archive path is among the arguments.
        EXPECT_EQ(starter.started[0].program, bin.filePath("unrar"));
        EXPECT_TRUE(starter.started[0].arguments.contains(pictures.filePath("esercizi.rar")));
        EXPECT_EQ(starter.started[0].arguments.first(), "e");
    }
    // A name that differs only in letter case does not count as the sample, so the extractor still
    // runs once.
    touch(pictures.filePath("1A.jpg"));
    {
        FakeStarter starter;
        modStd::UnpackImages();
        EXPECT_EQ(starter.started.size(), 1) << "the name must match exactly, letter case included";
    }
    touch(pictures.filePath("1a.jpg"));
    {
        FakeStarter starter;
        modStd::UnpackImages();
        // Once the exact name exists, no extraction happens even though the archive is still
        // there.
        EXPECT_TRUE(starter.started.isEmpty());
    }
    qputenv("PATH", oldPath);
}

// The program "Quenti" is looked for in the folder above the database's own folder. For
// root/Dati/Archivio.db that is root/Quenti. sTestPath changes only when an executable is found
// there.
TEST(StartUp, TheCompanionProgramIsFoundAboveTheDatabaseFolder)
{
    TempSettings settings;
    QTemporaryDir root;
    TempSettings::setValue("dbPath", root.filePath("Dati/Archivio.db"));
    modStd::sTestPath = "prima";
    EXPECT_FALSE(modStd::FindTestProgram());
    EXPECT_EQ(modStd::sTestPath, "prima");
    touch(root.filePath("Quenti"), false);
    EXPECT_FALSE(modStd::FindTestProgram()) << "not executable";
    touch(root.filePath("Quenti"), true);
    EXPECT_TRUE(modStd::FindTestProgram());
    EXPECT_EQ(modStd::sTestPath, root.filePath("Quenti"));
    // A database at the top of the file system has no folder above its own: not found, no failure.
    TempSettings::setValue("dbPath", "/x.db");
    EXPECT_FALSE(modStd::FindTestProgram());
}

#include "data/De01.h"
#include "data/modStdLoad.h"

// The units masks are read from the database, so Cn01 must be open before FormatByUM and closed
// afterwards. An unknown unit falls back to ###.##, which gives the same "045.00" as KG.
TEST(LoadDisplay, FormatByUMReadsTheUnitsMask)
{
    TempDatabase db(TempDatabase::WithSampleData);
    De01::instance().Cn01()->Open(db.path());
    EXPECT_EQ(modStd::FormatByUM("004500", "KG"), "045.00");
    EXPECT_EQ(modStd::FormatByUM("000015", "UN"), "015");
    EXPECT_EQ(modStd::FormatByUM("001500", "MT"), "01500");
    EXPECT_EQ(modStd::FormatByUM("015000", "T"), "0.15.00.0");
    EXPECT_EQ(modStd::FormatByUM("004500", "ZZ"), "045.00") << "an unknown unit shows as ###.##";
    De01::instance().Cn01()->Close();
}
