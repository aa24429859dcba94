// The built-in "PDF" printer: one file per document, named after the job, pages as printed, fonts
// as chosen; a folder it can't write to fails the job and leaves nothing behind.
#include "support/PdfText.h"
#include "print/PdfPrintBackend.h"
#include "print/Printer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class PdfPrintTest : public ::testing::Test
{
protected:
    PdfPrintTest()
        : folder(data.filePath("Stampe")), printer(std::make_unique<PdfPrintBackend>(folder))
    {
        printer.setScaleWidth(6000);
        printer.setScaleHeight(12000);
    }

    QStringList filesInFolder() const
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden);
    }

    QTemporaryDir data;
    QString folder;
    Printer printer;
};

TEST_F(PdfPrintTest, EachDocumentIsOneFileWithItsPages)
{
    printer.setJobName("Scheda: Rossi/Mario");
    printer.Print("Prima pagina");
    printer.setCurrentX(3000);
    printer.Print("a destra");
    printer.Line(100, 2000, 5900, 2000);
    printer.NewPage();
    printer.setFontName("Times New Roman");
    printer.Print("Seconda pagina");
    printer.EndDoc();

    const QString file = printer.backend().lastOutputFile();
    EXPECT_EQ(filesInFolder(), QStringList({QFileInfo(file).fileName()}));
    EXPECT_TRUE(QFileInfo(file).fileName().startsWith("Scheda_ Rossi_Mario_"));
    const QStringList pages = pdfPageTexts(file);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains("Prima pagina"));
    EXPECT_TRUE(pages[0].contains("a destra"));
    EXPECT_TRUE(pages[1].contains("Seconda pagina"));
    const QString fonts = pdfFontList(file);
    EXPECT_TRUE(fonts.contains("LiberationSans")) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains("LiberationSerif")) << fonts.toStdString();

    printer.Print("Altro documento"); // same job, same second: a second file, none overwritten
    printer.EndDoc();
    EXPECT_EQ(filesInFolder().size(), 2);
}

TEST_F(PdfPrintTest, ArialIsMeasuredWithItsOwnWidths)
{
    printer.setScaleMode(Printer::Twips);
    printer.setFontName("ARIAL");
    printer.setFontSize(10);
    // A capital A is 1366/2048 of the em; 10 points are 200 twips.
    EXPECT_NEAR(printer.TextWidth("A"), 200.0 * 1366 / 2048, 0.5);
    EXPECT_NEAR(printer.TextWidth(QString(20, 'A')), 20 * printer.TextWidth("A"), 1.0);
    EXPECT_GT(printer.TextHeight(), 200.0);
    EXPECT_LT(printer.TextHeight(), 260.0);
}

TEST_F(PdfPrintTest, FileNamesKeepOnlySafeCharacters)
{
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9));
    EXPECT_EQ(PdfPrintBackend::fileNameFor("Scheda allenamento", when),
              "Scheda allenamento_20240305-140709.pdf");
    EXPECT_EQ(PdfPrintBackend::fileNameFor("../../etc/passwd", when), "______etc_passwd_20240305-140709.pdf");
    EXPECT_EQ(PdfPrintBackend::fileNameFor("  ", when), "Stampa_20240305-140709.pdf");
}

TEST_F(PdfPrintTest, KillDocLeavesNoFile)
{
    printer.Print("da buttare");
    printer.KillDoc();
    EXPECT_TRUE(filesInFolder().isEmpty());
    EXPECT_TRUE(printer.backend().lastOutputFile().isEmpty());
}

TEST_F(PdfPrintTest, AnUnwritableFolderFailsTheJobAndLeavesNoDocument)
{
    QFile blocker(data.filePath("occupato"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    Printer blocked(std::make_unique<PdfPrintBackend>(data.filePath("occupato/Stampe")));
    try {
        blocked.Print("mai stampato");
        FAIL() << "the job should fail";
    } catch (const PrintError &error) {
        EXPECT_TRUE(error.message().contains("Stampe")) << error.message().toStdString();
    }
    EXPECT_FALSE(blocked.DocumentOpen());
    EXPECT_NO_THROW(blocked.EndDoc());
    EXPECT_EQ(QDir(data.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"occupato"}));
}

TEST_F(PdfPrintTest, NoFolderSetIsAClearFailure)
{
    Printer unset(std::make_unique<PdfPrintBackend>(QString()));
    EXPECT_THROW(unset.Print("x"), PrintError);
    EXPECT_FALSE(unset.DocumentOpen());
}

} // namespace
