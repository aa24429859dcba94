// Legend pages of the normal sheet: exercise table, picture grid with empty frames for missing
// pictures, the stretching plate, all as pages of one print job.
#include "SchedaFixture.h"
#include "output/SchedaStampa.h"
#include "output/StampaScheda.h"

namespace sheets {
namespace {

class LegendaTest : public SchedaTest
{
protected:
    void SetUp() override
    {
        SchedaTest::SetUp();
        modKorlib::AllenamentoEspanso.CodicePeriodizzazione = 1;
        modKorlib::AllenamentoEspanso.NumSedute = 1;
        modStampa::bStampaLegenda = true;
        modStampa::iDaSeduta = 1;
        modStampa::iASeduta = 1;
    }

    void expectAt(const QString &text, double x, double y, double size, std::size_t dopo = 0)
    {
        const Op *op = trova(text, dopo);
        ASSERT_NE(op, nullptr) << text.toStdString();
        const Punto p = inScala(op->rect.topLeft());
        EXPECT_NEAR(p.x, x, 1e-6) << text.toStdString();
        EXPECT_NEAR(p.y, y, 1e-6) << text.toStdString();
        EXPECT_EQ(op->font.size, size) << text.toStdString();
    }
    // The boxes and pictures of one page (between two page breaks), in sheet units.
    std::vector<QRectF> aree(Kind kind, int pagina) const
    {
        std::vector<QRectF> found;
        int page = 0;
        for (const Op &op : device().ops()) {
            if (op.kind == Kind::NewPage)
                ++page;
            else if (op.kind == kind && page == pagina) {
                const Punto a = inScala(op.rect.topLeft());
                const Punto b = inScala(op.rect.bottomRight());
                found.emplace_back(QPointF(a.x, a.y), QPointF(b.x, b.y));
            }
        }
        return found;
    }
    RecordingBackend &device() const { return const_cast<LegendaTest *>(this)->SchedaTest::device(); }
};

TEST_F(LegendaTest, ThreeExercisesTableAndPicturesWithEmptyFramesForMissingOnes)
{
    workout(0, 3);
    modKorlib::AllenamentoEspanso.EsImg[3] = QStringLiteral("  "); // blank: the logo, missing too
    picture(QStringLiteral("11A.JPG"));                            // found whatever the case
    modStampa::StampaSchedaAllenamento();

    // Holder and athlete centred; header row at 1000 - H - 20 with H 192; columns from runs of "A".
    expectAt("Palestra Prova", (6000 - 14 * 60) / 2.0, 100, 10);
    expectAt("Sig: Mario Rossi", (6000 - 16 * 108) / 2.0, 400, 18);
    const struct { const char *text; double x; } headers[] = {
        {"Nes", 380}, {"Esercizio", 620}, {"Imp.", 2450}, {"Um", 2780}, {"MAX", 3320}, {"Qualità", 3680},
        {"Stretch", 4520}};
    for (const auto &h : headers)
        expectAt(h.text, h.x, 788, 10);
    // Rows from 1000, H + 10 apart; cells 7 below the row top.
    const struct { const char *text; double x; double y; } cells[] = {
        {"11", 420, 1007}, {"Esercizio 1", 600, 1007}, {"PRO", 2400, 1007}, {"KG", 2760, 1007},
        {"51,0", 3240, 1007}, {"Forza", 3660, 1007}, {"S1", 4500, 1007},
        {"12", 420, 1209}, {"52,0", 3240, 1209}, {"13", 420, 1411}, {"Esercizio 3", 600, 1411}};
    for (const auto &c : cells)
        expectAt(c.text, c.x, c.y, 10);
    // Captions under the pictures, size 8, the first three cells of the top row.
    const std::size_t afterTable = indice(Kind::Text, 25);
    expectAt("Esercizio 1", 400, 7030, 8, afterTable);
    expectAt("Esercizio 2", 1500, 7030, 8, afterTable);
    expectAt("Esercizio 3", 2600, 7030, 8, afterTable);

    const std::vector<QRectF> images = aree(Kind::Image, 0);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0], QRectF(400, 6010, 800, 1000));
    const std::vector<QRectF> frames = aree(Kind::Box, 0);
    ASSERT_EQ(frames.size(), 2u); // no ruling: only the two missing pictures
    EXPECT_EQ(frames[0], QRectF(1500, 6010, 800, 1000));
    EXPECT_EQ(frames[1], QRectF(2600, 6010, 800, 1000));
    // The plate is missing too: its page holds an empty frame over the whole sheet.
    const std::vector<QRectF> plate = aree(Kind::Box, 1);
    ASSERT_EQ(plate.size(), 1u);
    EXPECT_EQ(plate[0], QRectF(0, 0, 6000, 12000));
    // Legend page, plate and one training page: one job of three pages.
    EXPECT_EQ(conta(Kind::Begin), 1);
    EXPECT_EQ(conta(Kind::NewPage), 2);
    EXPECT_EQ(conta(Kind::End), 1);
    EXPECT_FALSE(printer().DocumentOpen());
}

TEST_F(LegendaTest, RulingBoxesOneRowPerLineAndPicturesFromTheFolder)
{
    workout(0, 3);
    modStampa::bStampaFincature = true;
    for (const char *name : {"11a.jpg", "12a.jpg", "Logo.jpg", "StretchIMG.JPG"})
        picture(name);
    modKorlib::AllenamentoEspanso.EsImg[3].clear();
    modStampa::StampaSchedaAllenamento();

    const std::vector<QRectF> boxes = aree(Kind::Box, 0);
    ASSERT_EQ(boxes.size(), 3u);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(boxes[k], QRectF(QPointF(350, 1000 + 202 * k), QPointF(5800, 1000 + 202 * k + 202)));
    EXPECT_EQ(aree(Kind::Image, 0).size(), 3u); // the blank name shows the logo
    ASSERT_EQ(aree(Kind::Image, 1).size(), 1u);
    EXPECT_EQ(aree(Kind::Image, 1)[0], QRectF(0, 0, 6000, 12000));
}

TEST_F(LegendaTest, TwentyTwoExercisesOverTwoWorkoutsMakeTwoLegendPagesAndOneList)
{
    auto &ae = modKorlib::AllenamentoEspanso;
    ae.CodicePeriodizzazione = 16;
    ae.NumSedute = 2;
    workout(0, 20);
    workout(1, 2);
    ae.EsDescrizione[modKorlib::Linea(0, 20)] = QString(40, QLatin1Char('x'));
    modStampa::StampaSchedaAllenamento();

    // Page 1: twenty rows and the full 4 x 5 grid; page 2: workout 1 from the top row; then the plate.
    EXPECT_EQ(aree(Kind::Box, 0).size(), 20u);
    EXPECT_EQ(aree(Kind::Box, 0).back(), QRectF(4800, 6010 + 3 * 1400, 800, 1000));
    expectAt("Esercizio 19", 600, 1000 + 18 * 202 + 7, 10);
    expectAt(QString(30, QLatin1Char('x')), 600, 1000 + 19 * 202 + 7, 10); // cut to 30 in the table
    expectAt(QString(25, QLatin1Char('x')), 4800, 6010 + 3 * 1400 + 1020, 8); // and 25 in the caption
    const std::size_t page2 = indice(Kind::NewPage, 0);
    expectAt("Esercizio 21", 600, 1007, 10, page2);
    expectAt("Esercizio 22", 600, 1209, 10, page2);
    // Its caption under its picture: the next "Esercizio 22" on that page.
    const std::size_t row22 = std::size_t(trova("Esercizio 22", page2) - device().ops().data());
    expectAt("Esercizio 22", 1500, 7030, 8, row22 + 1);
    EXPECT_EQ(aree(Kind::Box, 1).size(), 2u);
    EXPECT_EQ(aree(Kind::Box, 2), std::vector<QRectF>{QRectF(0, 0, 6000, 12000)});
    EXPECT_EQ(conta(Kind::NewPage), 3);
    EXPECT_EQ(conta(Kind::End), 1);

    qint16 count = 0;
    const QVector<qint16> elenco = modStampa::ElencoEserciziLegenda(count);
    ASSERT_EQ(count, 22);
    EXPECT_EQ(elenco[0], 0);
    EXPECT_EQ(elenco[1], 11);
    EXPECT_EQ(elenco[22], 32);
}

TEST_F(LegendaTest, DistinctListKeepsFirstComingOrderAndSkipsZero)
{
    auto &ae = modKorlib::AllenamentoEspanso;
    ae.CodicePeriodizzazione = 15;
    ae.NumSedute = 2;
    workout(0, 3);
    workout(1, 3);
    ae.EsNum[modKorlib::Linea(0, 2)] = 0;
    ae.EsNum[modKorlib::Linea(1, 1)] = 13; // already brought by workout 0
    ae.EsNum[modKorlib::Linea(1, 3)] = 11;
    qint16 count = 0;
    const QVector<qint16> elenco = modStampa::ElencoEserciziLegenda(count);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(elenco.mid(0, 5), (QVector<qint16>{0, 11, 13, 32, 0}));
}

TEST_F(LegendaTest, MaximumLoadTextByUnit)
{
    EXPECT_EQ(modStampa::TestoCaricoMassimo("T", 3930.5), "1:05:30:5");
    EXPECT_EQ(modStampa::TestoCaricoMassimo("tm", 59), "0:00:59:0");
    EXPECT_EQ(modStampa::TestoCaricoMassimo("KG", 80), "80,0");
    EXPECT_EQ(modStampa::TestoCaricoMassimo("MT", 0), "0,0");
}

} // namespace
} // namespace sheets
