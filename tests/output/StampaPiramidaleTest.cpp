// The pyramidal sheet: legend page, plate and blocks of ten exercises with their page headings,
// all in one print job; the printer's scale and font given back.
#include "SchedaFixture.h"
#include "output/StampaPiramidale.h"
#include "print/PdfPrintBackend.h"
#include "support/PdfText.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace sheets {
namespace {

class PiramidaleTest : public SchedaTest
{
protected:
    void SetUp() override
    {
        SchedaTest::SetUp();
        modKorlib::AllenamentoEspanso.CodicePeriodizzazione = 14;
    }
    // N exercises with steps of 60 % + 5 % per step and 7 - step repetitions, reference load 100.
    void piramide(int N)
    {
        workout(0, N);
        auto &ae = modKorlib::AllenamentoEspanso;
        for (int e = 1; e <= N; ++e) {
            ae.CaricoMax[e] = 100;
            ae.Arrotondamento[e] = 2.5;
            for (int s = 0; s < 7; ++s) {
                ae.PercentualiPiramide[modKorlib::IndicePiramide(e, s)] = qint16(60 + 5 * s);
                ae.RipetizioniPiramide[modKorlib::IndicePiramide(e, s)] = qint16(7 - s);
            }
        }
    }
    // Position in block-page units (12000 wide, 15000 high: the twips height the job began with).
    Punto blocco(const QString &text, std::size_t dopo = 0)
    {
        const Op *op = trova(text, dopo);
        EXPECT_NE(op, nullptr) << text.toStdString();
        return op ? inScala(op->rect.topLeft(), 12000, 15000) : Punto{-1, -1};
    }
};

TEST_F(PiramidaleTest, ElevenExercisesMakeTwoBlockPagesNumberedTwoAndThree)
{
    piramide(11);
    printer().setFontName(QStringLiteral("Courier New"));
    printer().setFontSize(9);
    modKorlib::AllenamentoEspanso.AllenamentoCorrente = 5;
    modStampa::StampaPiramidale();

    const QString titolo = QStringLiteral("Allenamento Piramidale - Mario Rossi");
    // Heading in Arial 12 two lines down; "Pg. n" right-aligned in its own box from 10000.
    const Op *heading = trova(titolo);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->font.size, 12);
    EXPECT_DOUBLE_EQ(blocco(titolo).x, 3 * 144);
    EXPECT_DOUBLE_EQ(blocco(titolo).y, 2 * 288);
    EXPECT_DOUBLE_EQ(blocco("Pg. 2").x, 10000);
    EXPECT_DOUBLE_EQ(blocco("Pg. 2").y, 576);
    const std::size_t page2 = indice(Kind::NewPage, 0);
    EXPECT_GT(posizione("Pg. 3"), page2);
    EXPECT_DOUBLE_EQ(blocco("Pg. 3").x, 10000);
    EXPECT_EQ(conta(Kind::Begin), 1);
    EXPECT_EQ(conta(Kind::NewPage), 1);
    EXPECT_EQ(conta(Kind::End), 1);

    // First block from 576 + 2 x 240: labels, values, then loads and repetitions at the step edges.
    const double y = 1056;
    const struct { QString text; double x; double y; } cells[] = {
        {"Esercizio", 100, y + 25}, {"Attr.", 4085, y + 25}, {"Modal", 5070, y + 25}, {"Impug.", 6055, y + 25},
        {"Stretch", 7040, y + 25}, {"UM", 8265, y + 25}, {"CaricoTotale", 8890, y + 25}, {"V", 10115, y + 25},
        {"Esercizio 1", 100, y + 315}, {"BIL", 4085, y + 315}, {"m400", 5070, y + 315}, {"PRO", 6055, y + 315},
        {"S1", 7040, y + 315}, {" 1960 ", 8890, y + 315}, {"L", 10115, y + 315},
        {"Carico", 100, y + 580 + 50}, {" 60 ", 1685, y + 630}, {" 65 ", 2765, y + 630}, {" 90 ", 8165, y + 630},
        {"Recupero", 8265, y + 630}, {"Pausa", 9465, y + 630},
        {"Ripetizioni", 100, y + 580 + 75 + 360}, {" 7 ", 1685, y + 1015}, {" 1 ", 8165, y + 1015},
        {"2.00", 8265, y + 1015}, {"3.00", 9465, y + 1015}};
    for (const auto &c : cells) {
        const Punto p = blocco(c.text);
        EXPECT_DOUBLE_EQ(p.x, c.x) << c.text.toStdString();
        EXPECT_DOUBLE_EQ(p.y, c.y) << c.text.toStdString();
    }
    // Three boxes a block, the next block 6h + 175 lower; exercise 11 at the top of page 3.
    const auto boxes = device().ops(Kind::Box);
    ASSERT_EQ(boxes.size(), 33u);
    EXPECT_DOUBLE_EQ(inScala(boxes[3].rect.topLeft(), 12000, 15000).y, y + 1615);
    EXPECT_DOUBLE_EQ(inScala(boxes[2].rect.bottomRight(), 12000, 15000).x, 11990);
    EXPECT_DOUBLE_EQ(blocco("Esercizio 11", page2).y, y + 315);

    // The job gives back the scale, the font and the current training.
    EXPECT_EQ(printer().ScaleMode(), Printer::User);
    EXPECT_DOUBLE_EQ(printer().ScaleWidth(), 10000);
    EXPECT_DOUBLE_EQ(printer().ScaleHeight(), 15000);
    EXPECT_EQ(printer().FontName(), "Courier New");
    EXPECT_EQ(printer().FontSize(), 9);
    EXPECT_EQ(modKorlib::AllenamentoEspanso.AllenamentoCorrente, 5);
}

TEST_F(PiramidaleTest, LegendPagePlateAndBlocksInOneJob)
{
    piramide(3);
    modKorlib::AllenamentoEspanso.Arrotondamento[2] = 0;
    modStampa::bStampaLegenda = true;
    modStampa::bStampaFincature = true;
    picture(QStringLiteral("StretchIMG.JPG"));
    modStampa::StampaPiramidale();

    // Legend: 6000 x 12000, the table of the three lines with ruling, three empty picture frames.
    const Op *sig = trova("Sig: Mario Rossi");
    ASSERT_NE(sig, nullptr);
    EXPECT_DOUBLE_EQ(inScala(sig->rect.topLeft()).y, 400);
    const Op *row3 = trova("Esercizio 3");
    ASSERT_NE(row3, nullptr);
    EXPECT_DOUBLE_EQ(inScala(row3->rect.topLeft()).x, 600);
    EXPECT_DOUBLE_EQ(inScala(row3->rect.topLeft()).y, 1000 + 2 * 202 + 7);
    const auto boxes = device().ops(Kind::Box);
    ASSERT_GE(boxes.size(), 6u);
    EXPECT_DOUBLE_EQ(inScala(boxes[0].rect.topLeft()).x, 350);
    EXPECT_DOUBLE_EQ(inScala(boxes[0].rect.bottomRight()).x, 5800);
    EXPECT_EQ(QRectF(QPointF(inScala(boxes[5].rect.topLeft()).x, inScala(boxes[5].rect.topLeft()).y),
                     QPointF(inScala(boxes[5].rect.bottomRight()).x, inScala(boxes[5].rect.bottomRight()).y)),
              QRectF(2600, 6010, 800, 1000));
    const auto images = device().ops(Kind::Image);
    ASSERT_EQ(images.size(), 1u); // the plate over the whole page
    EXPECT_EQ(images[0].rect, QRectF(0, 0, RecordingBackend::PageWidth, RecordingBackend::PageHeight));
    EXPECT_EQ(conta(Kind::NewPage), 2);
    EXPECT_EQ(conta(Kind::End), 1);
    EXPECT_GT(posizione("Pg. 2"), indice(Kind::NewPage, 1));
    // A zero rounding step becomes 2.5 as the loads are rounded.
    EXPECT_EQ(modKorlib::AllenamentoEspanso.Arrotondamento[2], 2.5);
}

TEST_F(PiramidaleTest, NoExerciseStillEndsTheJobAndHtmlPrintsNothing)
{
    piramide(0);
    modStampa::StampaPiramidale();
    EXPECT_EQ(conta(Kind::Begin), 1);
    EXPECT_EQ(conta(Kind::End), 1);
    EXPECT_EQ(conta(Kind::Text), 0);

    device().clear();
    piramide(2);
    QList<bool> asked;
    modStampa::ScrittoreHTML().EsportaPiramidaleHTML = [&](bool legenda) { asked << legenda; };
    modStampa::sFileHTML = QStringLiteral("/tmp/piramide.html");
    modStampa::bStampaLegenda = true;
    modStampa::StampaPiramidale();
    modStampa::sFileHTML.clear();
    EXPECT_EQ(asked, QList<bool>{true});
    EXPECT_TRUE(device().ops().empty());
}

TEST_F(PiramidaleTest, AFailingBlockDropsTheDocument)
{
    piramide(11);
    modKorlib::AllenamentoEspanso.AllenamentoCorrente = 3;
    device().failAt(Kind::Box, 20);
    EXPECT_THROW(modStampa::StampaPiramidale(), PrintError);
    EXPECT_EQ(device().ops().back().kind, Kind::Abort);
    EXPECT_FALSE(printer().DocumentOpen());
    EXPECT_EQ(modKorlib::AllenamentoEspanso.AllenamentoCorrente, 3);
}

// The right edge of each occurrence of a word on the pages of a PDF, in points, as pdftotext places it.
QList<double> bordiDestri(const QString &file, const QString &parola)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression word(QStringLiteral("<word xMin=\"[0-9.]+\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    QList<double> out;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(2) == parola)
            out << m.captured(1).toDouble();
    }
    return out;
}

TEST_F(PiramidaleTest, ThroughThePdfPrinterGripAndSpeedPrintWholeInsideTheirFrames)
{
    QTemporaryDir folder;
    auto recording = printer().setBackend(std::make_unique<PdfPrintBackend>(folder.path()));
    piramide(2);
    auto &ae = modKorlib::AllenamentoEspanso;
    ae.desImp[1] = QStringLiteral("PRONA");
    ae.desImp[2] = QStringLiteral("NEUTR");
    ae.Velocita[1] = QStringLiteral("16,7");
    modStampa::bStampaLegenda = true;
    modStampa::StampaPiramidale();
    const QString file = printer().backend().lastOutputFile();
    printer().setBackend(std::move(recording));

    const QStringList pages = pdfPageTexts(file);
    ASSERT_EQ(pages.size(), 3); // legend, plate, blocks
    EXPECT_TRUE(pages[0].contains("PRONA")) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains("NEUTR")) << pages[0].toStdString();
    // The blocks' frame ends 10 of the page's 12000 units before the printable width ends: on A4
    // with 5 mm margins, at 14.17 + 566.93 x 11990 / 12000 points.
    const double cornice = 14.17 + 566.93 * 11990.0 / 12000.0;
    const QList<double> velocita = bordiDestri(file, QStringLiteral("16,7"));
    ASSERT_FALSE(velocita.isEmpty());
    for (const double destra : velocita)
        EXPECT_LT(destra, cornice);
}

} // namespace
} // namespace sheets
