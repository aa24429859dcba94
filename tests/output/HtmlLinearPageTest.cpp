// The linear page written as the normal sheet writes it: head, legend, plate and a range of three
// trainings (a mixed one, a running one, an empty one), compared with its reviewed golden file.
#include "HtmlPageFixture.h"
#include "TrainingBuilder.h"

using modKorlib::AllenamentoEspanso;

namespace {

// Adds four archive exercises to each linear page test, with a periodisation code and a session
// count that the three trainings stay within.
class HtmlLinearPage : public HtmlPageFixture
{
protected:
    void SetUp() override
    {
        HtmlPageFixture::SetUp();
        // The picture names carry a backslash, surrounding spaces and an inner space;
        // PictureAddressesAreFileUrls expects a slash, a trimmed name and %20 for these.
        addExercise(5, QStringLiteral("Panca piana con bilanciere lar"), QStringLiteral("Panca.jpg"));
        addExercise(101, QStringLiteral("Ripetute in pista"), QStringLiteral("pista\\ripetute.jpg"));
        addExercise(110, QStringLiteral("Camminata veloce"), QStringLiteral(" cammino.jpg "));
        addExercise(120, QStringLiteral("Corsa continua"), QStringLiteral("corsa continua.jpg"));
        // Trainings 1 to 3 written below stay within the 4 given to code 16, and sessions 0 to 2
        // within the 3 set here.
        AllenamentoEspanso.CodicePeriodizzazione = 16;
        AllenamentoEspanso.AllenamentiPerCodice[16] = 4;
        AllenamentoEspanso.NumSedute = 3;
    }

    void training(qint16 n, qint16 seduta)
    {
        AllenamentoEspanso.AllenamentoCorrente = n;
        AllenamentoEspanso.SedutaCorrente = seduta;
    }

    // Three trainings of workouts 0, 1 and 2, as the sheet computes and writes them one by one.
    void writeRange()
    {
        // Runs the same order as the sheet: open, head, legend, plate picture, one table per
        // training, close; each ASSERT stops at the first writer that fails.
        ASSERT_TRUE(modHTML::ApriFileHTML());
        ASSERT_TRUE(modHTML::ScriviTestaHTML());
        setLegend({5, 101, 110, 120});
        // The legend must be set before this call, because its count is passed as the last index.
        ASSERT_TRUE(modHTML::ScriviLegendaHTML(1, modStampa::iNumEserciziLegenda));
        ASSERT_TRUE(modHTML::ScriviImmagineHTML(modStd::sImgPath + "StretchIMG.JPG"));

        training(1, 0);
        mettiLinea(1, linee::pesi());
        mettiLinea(2, linee::corsaTempo());
        mettiLinea(3, linee::cammino());
        mettiLinea(4, linee::corsaMetri());
        mettiTotali(51.75, 7375, 375, 1500, 166.25, 30.6667);
        ASSERT_TRUE(modHTML::ScriviTabellaHTML(1, 4));

        training(2, 1);
        mettiLinea(21, linee::corsaTempo());
        mettiLinea(22, linee::corsaMetri());
        mettiTotali(37.5, 7375, 375, 0, 512.5, 29.1667);
        ASSERT_TRUE(modHTML::ScriviTabellaHTML(21, 22));

        training(3, 2);
        mettiTotali(0, 0, 0, 0, 0, 0);
        // A first index above the last gives the empty training: no line is written, and the call
        // still succeeds.
        ASSERT_TRUE(modHTML::ScriviTabellaHTML(41, 40));
        ASSERT_TRUE(modHTML::ChiudiFileHTML());
    }
};

TEST_F(HtmlLinearPage, RangeOfThreeTrainingsWithLegendMatchesGolden)
{
    writeRange();
    expectGolden(QStringLiteral("lineare-tre-sedute.html"));
    expectValid();
}

TEST_F(HtmlLinearPage, PageIsOneWellFormedDocument)
{
    writeRange();
    const QString text = pageText();
    // The page opens with the html and head tags and closes with body and html, each on its own CR
    // LF line.
    EXPECT_TRUE(text.startsWith(QStringLiteral("<html>\r\n<head>\r\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("</body>\r\n</html>\r\n")));
    EXPECT_EQ(text.count(QStringLiteral("<html>")), 1);
    EXPECT_EQ(text.count(QStringLiteral("<body>")), 1);
    EXPECT_EQ(text.count(QStringLiteral("</body>")), 1);
    EXPECT_EQ(text.count(QStringLiteral("</html>")), 1);
    // The heading appears once for each of the three tables.
    EXPECT_EQ(text.count(QStringLiteral("Visione Allenamenti - Allenamento N°")), 3);
    EXPECT_FALSE(page().contains("\n\n")) << "every line ends with CR LF";
    // With no blank LF pair and every LF counted as part of a CR LF, no line ends with a bare LF.
    EXPECT_EQ(page().count("\n"), page().count("\r\n"));
    EXPECT_TRUE(text.contains(QStringLiteral("charset=utf-8")));
    EXPECT_FALSE(text.contains(QStringLiteral("iso-8859-1")));
}

TEST_F(HtmlLinearPage, PictureAddressesAreFileUrls)
{
    writeRange();
    const QString text = pageText();
    EXPECT_TRUE(text.contains(QStringLiteral("src=\"file:///srv/Zandrivo/Immagini/Panca.jpg\"")));
    EXPECT_TRUE(text.contains(QStringLiteral("src=\"file:///srv/Zandrivo/Immagini/pista/ripetute.jpg\"")));
    EXPECT_TRUE(text.contains(QStringLiteral("src=\"file:///srv/Zandrivo/Immagini/cammino.jpg\"")));
    EXPECT_TRUE(text.contains(QStringLiteral("src=\"file:///srv/Zandrivo/Immagini/corsa%20continua.jpg\"")));
    EXPECT_TRUE(text.contains(QStringLiteral("src=\"file:///srv/Zandrivo/Immagini/StretchIMG.JPG\"")));
    // No backslash is left anywhere in the page, not only in the picture addresses.
    EXPECT_FALSE(text.contains(QLatin1Char('\\')));
}

} // namespace
