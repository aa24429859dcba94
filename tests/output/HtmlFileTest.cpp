// The page file: nothing replaces the old file unless the page is complete, every failure reaches
// the caller, and a page a failed job left open never spoils the next export.
#include "HtmlPageFixture.h"
#include "TrainingBuilder.h"

#include <csignal>
#include <cstring>
#include <functional>
#include <sys/resource.h>

using modKorlib::AllenamentoEspanso;

namespace {

class HtmlFile : public HtmlPageFixture
{
protected:
    void SetUp() override
    {
        HtmlPageFixture::SetUp();
        prepare();
    }

    // A training of one line, and an old page in the file.
    void prepare()
    {
        AllenamentoEspanso.CodicePeriodizzazione = 1;
        AllenamentoEspanso.AllenamentiPerCodice[1] = 36;
        AllenamentoEspanso.NumSedute = 1;
        AllenamentoEspanso.AllenamentoCorrente = 1;
        mettiLinea(1, linee::pesi());
        QFile old(pagePath());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(kOld);
    }

    // Only the page itself is left in the folder: no temporary file of an abandoned page.
    QStringList folderEntries() const { return QDir(folder()).entryList(QDir::Files | QDir::Hidden); }

    bool writeWholePage()
    {
        return modHTML::ApriFileHTML() && modHTML::ScriviTestaHTML() && modHTML::ScriviTabellaHTML(1, 1) &&
               modHTML::ChiudiFileHTML();
    }

    const QByteArray kOld = QByteArrayLiteral("<html>pagina precedente</html>\r\n");
};

TEST_F(HtmlFile, AFolderThatDoesNotExistIsReported)
{
    modStampa::sFileHTML = folder() + "/manca/scheda.html";
    EXPECT_FALSE(modHTML::ApriFileHTML());
    EXPECT_TRUE(modHTML::ErroreHTML().contains(QStringLiteral("manca/scheda.html")));
    EXPECT_FALSE(modHTML::ScriviTestaHTML());
    EXPECT_FALSE(modHTML::ChiudiFileHTML());
    EXPECT_FALSE(QFile::exists(modStampa::sFileHTML));

    modStampa::sFileHTML.clear();
    EXPECT_FALSE(modHTML::ApriFileHTML());
    EXPECT_FALSE(modHTML::ErroreHTML().isEmpty());
}

TEST_F(HtmlFile, AFailureInsideAPageKeepsTheOldFile)
{
    struct Case
    {
        const char *name;
        std::function<void()> spoil;
        qint16 last;
    };
    const Case cases[] = {
        {"a periodisation code outside the table", [] { AllenamentoEspanso.CodicePeriodizzazione = 30; }, 1},
        {"a total time beyond the hours' range", [] { AllenamentoEspanso.TotaleTempo = 1e12; }, 1},
        {"a line outside the expanded training", [] {}, 141},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prepare();
        c.spoil();
        ASSERT_TRUE(modHTML::ApriFileHTML());
        ASSERT_TRUE(modHTML::ScriviTestaHTML());
        EXPECT_FALSE(modHTML::ScriviTabellaHTML(1, c.last));
        EXPECT_FALSE(modHTML::ErroreHTML().isEmpty());
        EXPECT_FALSE(modHTML::ScriviTestaHTML()) << "a failed page takes nothing more";
        EXPECT_FALSE(modHTML::ChiudiFileHTML());
        EXPECT_FALSE(modHTML::FileHTMLAperto());
        EXPECT_EQ(page(), kOld);
        EXPECT_EQ(folderEntries(), QStringList{"scheda.html"});
    }
}

TEST_F(HtmlFile, TheNextExportAfterAFailureSucceeds)
{
    AllenamentoEspanso.CodicePeriodizzazione = 30;
    ASSERT_TRUE(modHTML::ApriFileHTML());
    EXPECT_FALSE(modHTML::ScriviTabellaHTML(1, 1));
    // The job gives up without closing the page.
    AllenamentoEspanso.CodicePeriodizzazione = 1;
    ASSERT_TRUE(writeWholePage());
    EXPECT_TRUE(modHTML::ErroreHTML().isEmpty());
    EXPECT_TRUE(pageText().contains(QStringLiteral("Panca piana")));
}

TEST_F(HtmlFile, APageLeftOpenIsDiscardedNotContinued)
{
    modStd::sAtletaStampa = QStringLiteral("Vecchio");
    ASSERT_TRUE(modHTML::ApriFileHTML());
    ASSERT_TRUE(modHTML::ScriviTestaHTML());
    ASSERT_TRUE(modHTML::ScriviTabellaHTML(1, 1));
    EXPECT_EQ(page(), kOld) << "nothing reaches the file before the page is closed";

    modStd::sAtletaStampa = QStringLiteral("Nuovo");
    ASSERT_TRUE(writeWholePage());
    const QString text = pageText();
    EXPECT_FALSE(text.contains(QStringLiteral("Vecchio")));
    EXPECT_EQ(text.count(QStringLiteral("<head>")), 1);
    EXPECT_EQ(folderEntries(), QStringList{"scheda.html"});
}

TEST_F(HtmlFile, AJobThatCancelsLeavesTheOldFile)
{
    ASSERT_TRUE(modHTML::ApriFileHTML());
    ASSERT_TRUE(modHTML::ScriviTestaHTML());
    modHTML::AnnullaFileHTML();
    EXPECT_FALSE(modHTML::FileHTMLAperto());
    EXPECT_EQ(page(), kOld);
    EXPECT_EQ(folderEntries(), QStringList{"scheda.html"});
    modHTML::AnnullaFileHTML(); // harmless twice
}

// A disk that takes no more bytes, as a full one: the page fails with the system's reason, never an
// unknown error, and the old page stays. A file size limit stands in for the full disk.
// The coach reads the reason in Italian, not in the system's English.
TEST_F(HtmlFile, ACommonFailureIsExplainedInItalian)
{
    QFile notAFolder(folder() + "/documento");
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    const struct
    {
        QString path;
        QString reason;
    } cases[] = {
        {folder() + "/manca/scheda.html", "la cartella non esiste"},
        {folder() + "/documento/scheda.html", "la cartella non esiste"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        modStampa::sFileHTML = c.path;
        EXPECT_FALSE(modHTML::ApriFileHTML());
        EXPECT_TRUE(modHTML::ErroreHTML().endsWith(": " + c.reason)) << modHTML::ErroreHTML().toStdString();
    }
}

TEST_F(HtmlFile, ADiskThatTakesNoMoreGivesTheSystemsReason)
{
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    for (const rlim_t limit : {rlim_t(0), rlim_t(300), rlim_t(70000)}) {
        SCOPED_TRACE(limit);
        prepare();
        for (int k = 2; k <= 20; ++k) // a page larger than one chunk of the writer
            mettiLinea(k, linee::pesi());
        rlimit small = previous;
        small.rlim_cur = limit;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        bool whole = modHTML::ApriFileHTML() && modHTML::ScriviTestaHTML();
        for (int i = 0; whole && i < 40; ++i)
            whole = modHTML::ScriviTabellaHTML(1, 20);
        whole = modHTML::ChiudiFileHTML() && whole;
        setrlimit(RLIMIT_FSIZE, &previous);
        EXPECT_FALSE(whole);
        const QString error = modHTML::ErroreHTML();
        // A number the program has no words of its own for still reads in Italian, with the number.
        EXPECT_TRUE(error.endsWith(QString(": errore di scrittura del file (codice di sistema %1)").arg(EFBIG)))
            << error.toStdString();
        EXPECT_FALSE(error.contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << error.toStdString();
        EXPECT_FALSE(error.contains(QStringLiteral("Unknown error"))) << error.toStdString();
        EXPECT_FALSE(modHTML::FileHTMLAperto());
        EXPECT_EQ(page(), kOld);
        EXPECT_EQ(folderEntries(), QStringList{"scheda.html"});
    }
    std::signal(SIGXFSZ, previousHandler);
}

TEST_F(HtmlFile, WritersWithoutAPageFail)
{
    EXPECT_FALSE(modHTML::ScriviTestaHTML());
    EXPECT_FALSE(modHTML::ScriviLegendaHTML(1, 0));
    EXPECT_FALSE(modHTML::ScriviImmagineHTML(QStringLiteral("/x.jpg")));
    EXPECT_FALSE(modHTML::ScriviTabellaHTML(1, 1));
    EXPECT_FALSE(modHTML::ChiudiFileHTML());
    EXPECT_FALSE(modHTML::ErroreHTML().isEmpty());
    EXPECT_EQ(page(), kOld);
}

TEST_F(HtmlFile, AFailedPyramidalPageKeepsTheOldFile)
{
    AllenamentoEspanso.NumRighe[0] = 25; // more exercises than the pyramid holds
    EXPECT_FALSE(modHTML::EsportaPiramidaleHTML(true));
    EXPECT_FALSE(modHTML::ErroreHTML().isEmpty());
    EXPECT_FALSE(modHTML::FileHTMLAperto());
    EXPECT_EQ(page(), kOld);
    EXPECT_EQ(folderEntries(), QStringList{"scheda.html"});
}

} // namespace
