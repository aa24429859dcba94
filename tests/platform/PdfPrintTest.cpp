// The built-in "PDF" printer: one file per document, named after the job, pages as printed, fonts
// as chosen; a folder it can't write to fails the job and leaves nothing behind.
#include "support/FileSizeLimit.h"
#include "support/PdfText.h"
#include "support/UnwritableFolder.h"
#include "print/PdfPrintBackend.h"
#include "print/Printer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>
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

TEST_F(PdfPrintTest, FileNamesKeepTheLettersOfAnyScriptAndOnlySafeCharacters)
{
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9));
    const QString time = QStringLiteral("_20240305-140709.pdf");
    const QString longLetters = QString(100, QChar(0x00E8)); // è
    QString mathLetters; // letters outside the basic plane: two UTF-16 units each
    for (int i = 0; i < 100; ++i)
        mathLetters += QString::fromUcs4(U"\U0001D538", 1);
    const struct
    {
        QString job, base;
    } cases[] = {
        {"Scheda allenamento", "Scheda allenamento"},
        {"../../etc/passwd", "______etc_passwd"},
        {"  ", "Stampa"},
        {"Visione Unità di Misura", "Visione Unità di Misura"},
        {"Qualità - Forza massima", "Qualità - Forza massima"},
        {"Ñandú Größe Łódź", "Ñandú Größe Łódź"},
        {"Москва Ελλάδα 日本語 عربي", "Москва Ελλάδα 日本語 عربي"},
        {"Scheda: Rossi/Mario", "Scheda_ Rossi_Mario"},
        {"a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i"},
        {"riga\tdue\nfine", "riga_due_fine"},
        {"Atleta N°1 (prova)", "Atleta N_1 _prova_"},
        {"Perche\u0301 cosi\u0300", "Perché così"},          // accents typed as separate marks
        {"\U0001F3C3 Corsa", "_ Corsa"},                    // a symbol beyond the basic plane: one "_"
        {"Nome\u200Bnascosto", "Nome_nascosto"},           // a format character
        {".nascosto", "_nascosto"},
        {longLetters, longLetters.left(80)},
        {mathLetters, mathLetters.left(160)},                // 80 letters, no half pair
    };
    for (const auto &c : cases) {
        const QString name = PdfPrintBackend::fileNameFor(c.job, when);
        EXPECT_EQ(name, c.base + time) << c.job.toStdString();
    }
}

TEST_F(PdfPrintTest, AnAccentedJobNameIsTheNameOfTheWrittenFile)
{
    printer.setJobName("Visione Unità di Misura");
    printer.Print("Unità");
    printer.EndDoc();
    const QString file = printer.backend().lastOutputFile();
    EXPECT_TRUE(QFileInfo(file).fileName().startsWith("Visione Unità di Misura_")) << file.toStdString();
    EXPECT_EQ(filesInFolder(), QStringList({QFileInfo(file).fileName()}));
    EXPECT_TRUE(QFileInfo::exists(file));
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

// A print folder that cannot be written, as on a share the coach may only read, from before the job
// or from its last page on: the job fails with the reason in Italian and no document is written.
TEST_F(PdfPrintTest, AFolderThatCannotBeWrittenIsToldInItalian)
{
    const struct Case {
        const char *name;
        bool lockedFromTheStart;
        const char *failure;
    } cases[] = {
        {"locked before the job", true, "Impossibile creare il file di stampa '"},
        {"locked before the document is finished", false, "Impossibile scrivere il file di stampa '"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString stampe = data.filePath(c.name);
        ASSERT_TRUE(QDir().mkpath(stampe));
        Printer job(std::make_unique<PdfPrintBackend>(stampe));
        std::optional<UnwritableFolder> locked;
        std::string unavailable;
        auto lock = [&] { return !(unavailable = locked.emplace(stampe).unavailable().toStdString()).empty(); };
        if (c.lockedFromTheStart && lock())
            GTEST_SKIP() << unavailable;
        QString message;
        try {
            job.Print("mai stampato");
            if (!c.lockedFromTheStart && lock())
                GTEST_SKIP() << unavailable;
            job.EndDoc();
        } catch (const PrintError &error) {
            message = error.message();
        }
        EXPECT_TRUE(message.startsWith(c.failure + QDir::toNativeSeparators(stampe))) << message.toStdString();
        EXPECT_TRUE(message.endsWith(".pdf': permesso negato: la cartella o il file non si possono scrivere"))
            << message.toStdString();
        EXPECT_FALSE(job.DocumentOpen());
        EXPECT_TRUE(QDir(stampe).entryList({"*.pdf"}, QDir::Files).isEmpty());
    }
}

// A disk that takes no more bytes, before the document's first bytes or in the middle of it: the
// job fails with the reason in Italian and leaves no document, never a cut PDF reported as printed.
// A file size limit stands in for the full disk.
TEST_F(PdfPrintTest, ADiskThatTakesNoMoreFailsTheDocument)
{
    for (const rlim_t limit : {rlim_t(0), rlim_t(1000), rlim_t(4000), rlim_t(8000)}) {
        SCOPED_TRACE(limit);
        const QString stampe = data.filePath(QString("limite%1").arg(limit));
        ASSERT_TRUE(QDir().mkpath(stampe));
        Printer job(std::make_unique<PdfPrintBackend>(stampe));
        QString message;
        {
            const FileSizeLimit small(limit);
            ASSERT_TRUE(small.set());
            try {
                job.setJobName("Scheda lunga");
                for (int page = 1; page <= 5; ++page) {
                    for (int line = 0; line < 40; ++line)
                        job.Print(QString("Pagina %1, riga %2: Panca piana 4 x 8 al 75%").arg(page).arg(line));
                    if (page < 5)
                        job.NewPage();
                }
                job.EndDoc();
            } catch (const PrintError &error) {
                message = error.message();
            }
        }
        EXPECT_TRUE(message.startsWith("Impossibile scrivere il file di stampa '" + QDir::toNativeSeparators(stampe)))
            << message.toStdString();
        EXPECT_TRUE(message.endsWith(QString(".pdf': errore di scrittura del file (codice di sistema %1)").arg(EFBIG)))
            << message.toStdString();
        EXPECT_FALSE(job.DocumentOpen());
        EXPECT_TRUE(job.backend().lastOutputFile().isEmpty());
        EXPECT_TRUE(QDir(stampe).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
}

TEST_F(PdfPrintTest, NoFolderSetIsAClearFailure)
{
    Printer unset(std::make_unique<PdfPrintBackend>(QString()));
    EXPECT_THROW(unset.Print("x"), PrintError);
    EXPECT_FALSE(unset.DocumentOpen());
}

} // namespace
