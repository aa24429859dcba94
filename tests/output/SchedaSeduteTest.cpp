// Training pages of the normal sheet: two trainings to a page in one job, the row slots, totals and
// kilocalorie lines, ruling, the range check, failures and the HTML hand-over.
#include "SchedaFixture.h"
#include "output/SchedaStampa.h"
#include "output/StampaScheda.h"
#include "runtime/RuntimeError.h"

#include <QDate>
#include <QFileInfo>

#include <algorithm>

namespace sheets {
namespace {

// Every test here starts from a cycle with periodisation code 1, one session per training and the
// range 4 to 8. Tests that need another range, programme or hook assign it after this SetUp has
// run.
class SeduteTest : public SchedaTest
{
protected:
    void SetUp() override
    {
        // The shared fixture's SetUp must run first so that these assignments override whatever it
        // left in the globals.
        SchedaTest::SetUp();
        modKorlib::AllenamentoEspanso.CodicePeriodizzazione = 1; // 36 trainings
        modKorlib::AllenamentoEspanso.NumSedute = 1;
        modStampa::iDaSeduta = 4;
        modStampa::iASeduta = 8;
    }
    // at returns the scaled top-left corner of the text found by trova. A missing text is recorded
    // as a failure and yields (-1, -1), so the position checks that follow fail instead of
    // dereferencing null.
    Punto at(const QString &text, std::size_t dopo = 0)
    {
        const Op *op = trova(text, dopo);
        EXPECT_NE(op, nullptr) << text.toStdString();
        return op ? inScala(op->rect.topLeft()) : Punto{-1, -1};
    }
    // titolo builds the exact heading printed for training n. It serves both to locate a
    // training's title and to order titles against the page breaks.
    static QString titolo(int n) { return QStringLiteral("Allenamento N° %1 - Sig: Mario Rossi").arg(n); }
};

TEST_F(SeduteTest, RangeFourToEightTwoToAPageTrainingEightAloneOnTheThird)
{
    workout(0, 3);
    // The current training is set to an unrelated 17 so that the final check can show the job puts
    // it back after printing trainings 4 to 8.
    modKorlib::AllenamentoEspanso.AllenamentoCorrente = 17;
    modStampa::StampaSchedaAllenamento();

    ASSERT_EQ(calcoli.size(), 5u);
    const qint16 passi[] = {3, 4, 4, 5, 6}; // code 1: every third training repeats the step
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(calcoli[k].n, 4 + k);
        EXPECT_EQ(calcoli[k].passo, passi[k]);
        EXPECT_EQ(calcoli[k].primo, 1);
        EXPECT_EQ(calcoli[k].ultimo, 3);
    }
    // Titles centred in size 16, at 1000 on top and 6500 at the bottom of their page.
    const double x = (6000 - 35 * 96) / 2.0;
    // Trainings alternate between the top block and the bottom block, so training 8 opens a third
    // page. For x, the 35 characters of a title at 96 units each take 3360 units, giving (6000 -
    // 3360) / 2 = 1320.
    const double tops[] = {1000, 6500, 1000, 6500, 1000};
    for (int k = 0; k < 5; ++k) {
        const Punto p = at(titolo(4 + k));
        EXPECT_DOUBLE_EQ(p.x, x);
        EXPECT_DOUBLE_EQ(p.y, tops[k]);
    }
    // One job: 4 and 5, break, 6 and 7, break, 8.
    EXPECT_EQ(conta(Kind::Begin), 1);
    // Five trainings two to a page need exactly two page breaks inside one job.
    EXPECT_EQ(conta(Kind::NewPage), 2);
    EXPECT_EQ(conta(Kind::End), 1);
    // Training 5 must come before the first break and training 6 after it; training 7 must come
    // before the second break and training 8 after it.
    const std::size_t break1 = indice(Kind::NewPage, 0), break2 = indice(Kind::NewPage, 1);
    EXPECT_LT(posizione(titolo(5)), break1);
    EXPECT_GT(posizione(titolo(6)), break1);
    EXPECT_LT(posizione(titolo(7)), break2);
    EXPECT_GT(posizione(titolo(8)), break2);
    // Nothing may be drawn after the job ends.
    EXPECT_EQ(device().ops().back().kind, Kind::End);
    // The holder heads each page, not the bottom block.
    const auto printed = texts();
    // Three pages, so the holder is printed three times.
    EXPECT_EQ(std::count_if(printed.begin(), printed.end(), [](const Op &o) { return o.text == "Palestra Prova"; }), 3);
    EXPECT_EQ(modKorlib::AllenamentoEspanso.AllenamentoCorrente, 17);
}

TEST_F(SeduteTest, HeaderRowCellsAndTotalsLineAtTheirPlaces)
{
    workout(0, 3);
    // Only trainings 4 and 5, so both blocks of a single page are filled.
    modStampa::iDaSeduta = 4;
    modStampa::iASeduta = 5;
    modStampa::StampaSchedaAllenamento();

    // Row pitch is 202, so the third row sits at 1607 + 404 = 2011. Training 5's first row is 5500
    // lower in the bottom block, at 6500 + 607.
    const struct { const char *text; double x; double y; } cells[] = {
        // header at B + 600 - H - 20
        {"Nes", 210, 1388}, {"Esercizio", 450, 1388}, {"Att.", 2040, 1388}, {"Mod.", 2430, 1388},
        {"Imp.", 2760, 1388}, {"Um", 3090, 1388}, {"Carico", 3450, 1388}, {"Rp", 3870, 1388},
        {"Rec.", 4080, 1388}, {"Vel.", 4410, 1388}, {"Se", 4650, 1388}, {"Pausa", 4830, 1388},
        // first row at B + 600 + 7
        {"11", 270, 1607}, {"Esercizio 1", 450, 1607}, {"BIL", 2010, 1607}, {"MOD4", 2370, 1607},
        {"PRO", 2730, 1607}, {"KG", 3090, 1607}, {"41,0", 3570, 1607}, {"4", 3930, 1607},
        {"2.00", 4050 + 30, 1607}, {"L", 4410 + 180, 1607}, {"3", 4710, 1607}, {"3.00", 4830 + 30, 1607},
        // third row, and the bottom block's header
        {"43,0", 3570, 1607 + 2 * 202}, {"MOD5", 2370, 6500 + 607}};
    for (const auto &c : cells) {
        const Punto p = at(c.text);
        EXPECT_DOUBLE_EQ(p.x, c.x) << c.text;
        EXPECT_DOUBLE_EQ(p.y, c.y) << c.text;
    }
    // Series of 0 print nothing: row 2 has no series cell.
    const auto printed = texts();
    // The expected count of 4 relies on row 2's zero series adding no "3".
    EXPECT_EQ(std::count_if(printed.begin(), printed.end(), [](const Op &o) { return o.text == "3"; }), 4);

    // Totals from slot 20 (x 200, y 1000 + 600 + 20 x 202), pieces one after the other.
    const QString date = QStringLiteral("Data di stampa: 09/03/2026"); // the fixture's clock
    // The row slot gives y = 1000 + 600 + 20 x 202 = 5640. Each piece starts where the previous
    // one ends, at 60 units a character. For example, 20 blanks from 200 end at 1400, and the
    // 26-character date ends at 2960.
    const struct { QString text; double x; } totals[] = {
        {QString(20, ' '), 200},
        {date, 1400},
        {QString(10, ' '), 1400 + 26 * 60},
        {"    Totale tempo: ore(90.5)", 2960 + 600},
        {"    Totale metri:  1200 ", 3560 + 27 * 60},
        {"    Totale Kg:  50 ", 3560 + 27 * 60 + 24 * 60}};
    for (const auto &t : totals) {
        const Punto p = at(t.text);
        EXPECT_DOUBLE_EQ(p.x, t.x) << t.text.toStdString();
        EXPECT_DOUBLE_EQ(p.y, 5640) << t.text.toStdString();
    }
    // The bottom block lies 5500 lower than the top block, so 5640 + 5500 = 11140.
    EXPECT_DOUBLE_EQ(at("    Totale Kg:  62,5 ").y, 11140); // training 5, bottom block
    EXPECT_EQ(trova("    Totale kCal: 450,00"), nullptr); // a strength programme has no kilocalorie line
}

TEST_F(SeduteTest, RunningProgrammeKilocalorieLineWithAndWithoutVo2)
{
    const struct { const char *name; double tempoCorsa; bool vo2; } cases[] = {
        {"with running time", 25, true}, {"running time 0", 0, false}};
    // Both cases print the kilocalorie line; only the VO2 item depends on a running time being
    // present.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        device().clear();
        workout(0, 2, QStringLiteral("MT"));
        modStampa::iDaSeduta = 1;
        modStampa::iASeduta = 1;
        // The hook computes the training by hand and then forces TempoCorsa, which is the value
        // the VO2 item is taken from.
        modStampa::CalcoloScheda().CalcolaSeduta = [&](qint16 n, qint16, qint16 primo, qint16 ultimo) {
            calcolaAMano(n, primo, ultimo);
            modKorlib::AllenamentoEspanso.TempoCorsa = c.tempoCorsa;
        };
        modStampa::StampaSchedaAllenamento();
        // A line below the totals from x 0: 30 blanks, then the items.
        EXPECT_DOUBLE_EQ(at(QString(30, ' ')).x, 0);
        // The line sits one text height below the totals, 5640 + 192. After 30 blanks at 60 units,
        // items start at 1800, and the 23-character kilocalorie item pushes the next one to 1800 +
        // 1380.
        EXPECT_DOUBLE_EQ(at(QString(30, ' ')).y, 5640 + 192);
        const Punto kcal = at("    Totale kCal: 450,00");
        EXPECT_DOUBLE_EQ(kcal.x, 1800);
        EXPECT_DOUBLE_EQ(kcal.y, 5832);
        EXPECT_DOUBLE_EQ(at("    Grassi consumati: 50,00").x, 1800 + 23 * 60);
        // 1200 m in 25 minutes: (1.2 x 4) / (25 / 60) = 11.52
        EXPECT_EQ(trova("    VO2 : 11,52") != nullptr, c.vo2);
    }
}

TEST_F(SeduteTest, RunningFlagReadsEveryLineOfTheFirstWorkout)
{
    auto &ae = modKorlib::AllenamentoEspanso;
    // The metres of each line's modality, as the expansion read them from the archive.
    const struct { const char *um; double metri; bool corsa; } cases[] = {
        {"MT", 0, true}, {"mt", 0, true}, {"T", 400, true}, {"tm", 1200, true}, {"T", 0, false}, {"KG", 400, false}};
    for (const auto &c : cases) {
        workout(0, 2, QStringLiteral("MT"));
        ae.UM[2] = c.um;
        ae.MetriModalita[2] = c.metri;
        EXPECT_EQ(modStampa::ProgrammaDiCorsa(), c.corsa) << c.um << " " << c.metri;
    }
    // With no lines in the first workout, the "KG" line left by the last case is no longer read,
    // and the answer is true.
    ae.NumRighe[0] = 0;
    EXPECT_TRUE(modStampa::ProgrammaDiCorsa());
}

TEST_F(SeduteTest, RulingOnDrawsOneBoxPerExistingLineOffNone)
{
    // With ruling on, each of the five lines gets a box 202 high from x 200 to 5900, starting at
    // 1000 + 600. With ruling off, no box is drawn.
    for (const bool ruling : {false, true}) {
        device().clear();
        workout(0, 5);
        modStampa::bStampaFincature = ruling;
        modStampa::iDaSeduta = 1;
        modStampa::iASeduta = 1;
        modStampa::StampaSchedaAllenamento();
        const auto boxes = device().ops(Kind::Box);
        ASSERT_EQ(boxes.size(), ruling ? 5u : 0u);
        for (std::size_t k = 0; k < boxes.size(); ++k) {
            const Punto a = inScala(boxes[k].rect.topLeft()), b = inScala(boxes[k].rect.bottomRight());
            EXPECT_DOUBLE_EQ(a.x, 200);
            EXPECT_DOUBLE_EQ(a.y, 1600 + 202.0 * k);
            EXPECT_DOUBLE_EQ(b.x, 5900);
            EXPECT_DOUBLE_EQ(b.y, 1600 + 202.0 * k + 202);
        }
    }
}

// A font whose "A" is wider than its other letters, as in the proportional fonts of a real printer:
// the columns measured in letters A then push the pause cell beyond the usual right end of the rows.
class LettereALarghe : public RecordingBackend
{
public:
    // Each character is 10 units wide, plus 1.7 for each "A", scaled by font size. For example,
    // "AA" at size 10 measures (20 + 3.4) x 10 = 234 instead of 200.
    double textWidth(const QString &text, const PrintFont &font) const override
    {
        return (text.size() * 10.0 + text.count(QLatin1Char('A')) * 1.7) * font.size;
    }
};

TEST_F(SeduteTest, NoRulingLineRunsThroughAPrintedCell)
{
    // A right edge of -1 skips the fixed-edge check: with the wide font, only the rule that no
    // cell crosses the box's right edge is tested.
    const struct { bool larghe; double destra; } cases[] = {{false, 5900}, {true, -1}};
    for (const auto &c : cases) {
        // prima keeps the recording backend that was swapped out, so the end of the loop can
        // restore it for the following tests.
        std::unique_ptr<PrintBackend> prima;
        if (c.larghe)
            prima = printer().setBackend(std::make_unique<LettereALarghe>());
        auto &dev = static_cast<RecordingBackend &>(printer().backend());
        dev.clear();
        workout(0, 3);
        modStampa::bStampaFincature = true;
        modStampa::iDaSeduta = 1;
        modStampa::iASeduta = 1;
        modStampa::StampaSchedaAllenamento();
        const auto boxes = dev.ops(Kind::Box);
        ASSERT_EQ(boxes.size(), 3u);
        // The edge is read in device units, the same units as the text rectangles it is compared
        // with below.
        const double destra = boxes[0].rect.right();
        if (c.destra > 0)
            EXPECT_DOUBLE_EQ(inScala(boxes[0].rect.bottomRight()).x, c.destra);
        int pause = 0;
        for (const Op &t : dev.ops(Kind::Text)) {
            // A text belongs to a row when its top falls inside some box's vertical span.
            const bool riga = std::any_of(boxes.begin(), boxes.end(), [&](const Op &b) {
                return t.rect.top() >= b.rect.top() && t.rect.top() < b.rect.bottom();
            });
            if (t.text == "Pausa" || riga) {
                EXPECT_LT(t.rect.right(), destra) << c.larghe << " '" << t.text.toStdString() << "'";
                pause += t.text == "Pausa";
            }
        }
        // The "Pausa" header must appear exactly once and also end before the box edge.
        EXPECT_EQ(pause, 1);
        if (c.larghe)
            printer().setBackend(std::move(prima));
    }
}

TEST_F(SeduteTest, RangeOutsideTheCycleIsRefusedBeforeAnythingIsPrinted)
{
    workout(0, 3);
    // The cases cover a start below 1, a negative start, an end past training 36, a start past 36
    // and a reversed range. Each one is refused.
    const struct { qint16 da, a; } cases[] = {{0, 3}, {-2, 1}, {30, 37}, {37, 37}, {5, 4}};
    for (const auto &c : cases) {
        modStampa::iDaSeduta = c.da;
        modStampa::iASeduta = c.a;
        EXPECT_THROW(modStampa::StampaSchedaAllenamento(), modStampa::ErroreScheda) << c.da << "-" << c.a;
    }
    // Refusals happen before the device or the computation is touched.
    EXPECT_TRUE(device().ops().empty());
    EXPECT_TRUE(calcoli.empty());
    // Training 36, the last of the cycle, is accepted.
    modStampa::iDaSeduta = 36;
    modStampa::iASeduta = 36;
    EXPECT_NO_THROW(modStampa::StampaSchedaAllenamento());
}

TEST_F(SeduteTest, FailureOnThePrinterOrInTheComputationDropsTheDocument)
{
    workout(0, 3);
    modKorlib::AllenamentoEspanso.AllenamentoCorrente = 9;
    // A text operation fails partway through the range. The document must be aborted, closed, and
    // the current training restored to 9.
    device().failAt(Kind::Text, 60);
    EXPECT_THROW(modStampa::StampaSchedaAllenamento(), PrintError);
    EXPECT_EQ(device().ops().back().kind, Kind::Abort);
    EXPECT_FALSE(printer().DocumentOpen());
    EXPECT_EQ(modKorlib::AllenamentoEspanso.AllenamentoCorrente, 9);

    device().clear();
    // Training 6 fails during computation after trainings 4 and 5 have been handled. The document
    // is aborted rather than ended, and the error type passes out unchanged.
    modStampa::CalcoloScheda().CalcolaSeduta = [](qint16 n, qint16, qint16 primo, qint16 ultimo) {
        if (n == 6)
            throw runtime::RuntimeError::divisionByZero();
        calcolaAMano(n, primo, ultimo);
    };
    EXPECT_THROW(modStampa::StampaSchedaAllenamento(), runtime::RuntimeError);
    EXPECT_EQ(conta(Kind::End), 0);
    EXPECT_EQ(device().ops().back().kind, Kind::Abort);
    EXPECT_FALSE(printer().DocumentOpen());
    EXPECT_EQ(modKorlib::AllenamentoEspanso.AllenamentoCorrente, 9);
}

// The HTML writer as the sheet drives it, one entry per call.
class HtmlTest : public SeduteTest
{
protected:
    // Every writer hook is replaced by a logger. The table entry records the current training, the
    // line range and the first line's load text, showing that AllenamentoCorrente is set for each
    // training while its table is written. A non-empty sFileHTML sends the job to the writer.
    void SetUp() override
    {
        SeduteTest::SetUp();
        auto &w = modStampa::ScrittoreHTML();
        w.ApriFileHTML = [this] { log << "apri"; };
        w.ScriviTestaHTML = [this] { log << "testa"; };
        w.ScriviLegendaHTML = [this](const QVector<qint16> &elenco, qint16 count) {
            log << QStringLiteral("legenda %1 %2").arg(count).arg(elenco[1]);
        };
        w.ScriviImmagineHTML = [this](const QString &path) { log << "immagine " + QFileInfo(path).fileName(); };
        w.ScriviTabellaHTML = [this](qint16 primo, qint16 ultimo) {
            log << QStringLiteral("tabella %1 %2-%3 %4")
                       .arg(modKorlib::AllenamentoEspanso.AllenamentoCorrente)
                       .arg(primo)
                       .arg(ultimo)
                       .arg(modKorlib::AllenamentoEspanso.TestoCaricoStampa[primo]);
        };
        w.ChiudiFileHTML = [this] { log << "chiudi"; };
        w.AnnullaFileHTML = [this] { log << "annulla"; };
        modStampa::sFileHTML = QStringLiteral("/tmp/prova.html");
    }
    // The path is cleared so that later tests print to the device again.
    void TearDown() override
    {
        modStampa::sFileHTML.clear();
        SeduteTest::TearDown();
    }
    QStringList log;
};

TEST_F(HtmlTest, OnePageBodyPerTrainingInOrderAndNothingOnThePrinter)
{
    workout(0, 3);
    // Legend on and range 2 to 4. The log must show opening, head, legend, stretch picture, one
    // table per training with the current training equal to its number, and then closing.
    modStampa::bStampaLegenda = true;
    modStampa::iDaSeduta = 2;
    modStampa::iASeduta = 4;
    modStampa::StampaSchedaAllenamento();
    EXPECT_EQ(log, QStringList({"apri", "testa", "legenda 3 11", "immagine StretchIMG.JPG", "tabella 2 1-3 21,0",
                                "tabella 3 1-3 31,0", "tabella 4 1-3 41,0", "chiudi"}));
    EXPECT_TRUE(device().ops().empty());
}

TEST_F(HtmlTest, AFailedPageIsDroppedNotClosed)
{
    workout(0, 3);
    // When the table fails, the file is cancelled instead of closed and the exception reaches the
    // caller.
    modStampa::ScrittoreHTML().ScriviTabellaHTML = [this](qint16, qint16) {
        log << "tabella";
        throw std::runtime_error("disco pieno");
    };
    EXPECT_THROW(modStampa::StampaSchedaAllenamento(), std::runtime_error);
    EXPECT_EQ(log, QStringList({"apri", "testa", "tabella", "annulla"}));
}

} // namespace
} // namespace sheets
