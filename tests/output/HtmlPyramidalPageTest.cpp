// The pyramidal page: golden pages of 0, 1 and 11 exercises, and the step values: loads rounded to
// the unit's step (2.5 for a step of 0, written back), numbers below 1 without a leading zero.
#include "HtmlPageFixture.h"

#include <array>

using modKorlib::AllenamentoEspanso;
using modKorlib::IndicePiramide;

namespace {

// Holds one pyramidal exercise as the page reads it; the two arrays give the percentage and the
// repetitions for each of the seven steps.
struct Esercizio
{
    QString descrizione, att, mod, imp, stretch, um, velocita, recupero, pausa;
    double caricoMax = 0;
    double arrotondamento = 0;
    std::array<qint16, 7> percentuali{};
    std::array<qint16, 7> ripetizioni{};
};

// Copies the exercise into slot e of the expanded training, with each step k from 0 to 6 stored at
// IndicePiramide(e, k).
void mettiEsercizio(int e, const Esercizio &x)
{
    auto &ae = AllenamentoEspanso;
    ae.EsDescrizione[e] = x.descrizione;
    ae.desAtt[e] = x.att;
    ae.desMod[e] = x.mod;
    ae.desImp[e] = x.imp;
    ae.EsStretch[e] = x.stretch;
    ae.UM[e] = x.um;
    ae.Velocita[e] = x.velocita;
    ae.Recupero[e] = x.recupero;
    ae.Pausa[e] = x.pausa;
    ae.CaricoMax[e] = x.caricoMax;
    ae.Arrotondamento[e] = x.arrotondamento;
    for (int k = 0; k < 7; ++k) {
        ae.PercentualiPiramide[IndicePiramide(e, k)] = x.percentuali[k];
        ae.RipetizioniPiramide[IndicePiramide(e, k)] = x.ripetizioni[k];
    }
}

Esercizio esercizio(int e)
{
    // Each exercise differs by e in its name, stretch and maximum load (exercise 1 has 50), with
    // percentages rising from 60 to 90, repetitions falling from 12 to 1 and a step of 2.5.
    Esercizio x{QStringLiteral("Esercizio piramidale n. %1").arg(e),
                QStringLiteral("BIL"),
                QStringLiteral("LIBERA"),
                QStringLiteral("PRONA"),
                QStringLiteral("ST%1").arg(e),
                QStringLiteral("KG"),
                QStringLiteral("2"),
                QStringLiteral("1.30"),
                QStringLiteral("3.00"),
                40.0 + 10 * e,
                2.5,
                {60, 65, 70, 75, 80, 85, 90},
                {12, 10, 8, 6, 4, 2, 1}};
    return x;
}

class HtmlPyramidalPage : public HtmlPageFixture
{
protected:
    void SetUp() override
    {
        HtmlPageFixture::SetUp();
        modStd::sAtletaStampa = QStringLiteral("Verdi Anna");
    }
    void exercises(int n)
    {
        // NumRighe[0] holds the exercise count, and exercises fill slots 1 to n.
        AllenamentoEspanso.NumRighe[0] = qint16(n);
        for (int e = 1; e <= n; ++e)
            mettiEsercizio(e, esercizio(e));
    }
    // The cell values of the page's lines that open with the given text.
    QStringList values(const QString &opening) const
    {
        QStringList out;
        for (const QString &l : pageLines())
            if (l.startsWith(opening))
                out << l.mid(opening.size(), l.size() - opening.size() - int(qstrlen("</font></td>")));
        return out;
    }
};

// kW56 opens each step value cell, load or repetitions, and kTotale opens the total cell.
const QString kW56 = QStringLiteral("  <td width=\"56\" height=\"28\"><p align=\"right\"><font face=arial size=1>");
const QString kTotale = QStringLiteral("  <td width=\"74\" height=\"9\"><p align=\"Right\"><font face=arial size=1>");

TEST_F(HtmlPyramidalPage, PagesMatchTheirGoldenFiles)
{
    struct Case
    {
        int exercises;
        bool legend;
        const char *golden;
    };
    // The cases cover no exercise, one without a legend, and eleven with one.
    for (const Case c : {Case{0, true, "piramidale-0.html"}, Case{1, false, "piramidale-1.html"},
                         Case{11, true, "piramidale-11.html"}}) {
        SCOPED_TRACE(c.golden);
        exercises(c.exercises);
        ASSERT_TRUE(modHTML::EsportaPiramidaleHTML(c.legend));
        EXPECT_FALSE(modHTML::FileHTMLAperto());
        expectGolden(QString::fromLatin1(c.golden));
        expectValid();
        const QString text = pageText();
        // Each exercise writes two tables, so a page with no exercise has none.
        EXPECT_EQ(text.count(QStringLiteral("<table ")), 2 * c.exercises);
        // The plate picture appears only when the legend is asked for.
        EXPECT_EQ(text.count(QStringLiteral("StretchIMG.JPG")), c.legend ? 1 : 0);
        EXPECT_TRUE(text.startsWith(QStringLiteral("<html>\r\n<head>\r\n")));
        EXPECT_TRUE(text.endsWith(QStringLiteral("</body>\r\n</html>\r\n")));
        EXPECT_TRUE(text.contains(QStringLiteral("<p>Allenamento Piramidale - Verdi Anna</p>")));
    }
}

TEST_F(HtmlPyramidalPage, SmallLoadsAndTotalsHaveNoLeadingZero)
{
    Esercizio x = esercizio(1);
    x.caricoMax = 1;
    x.arrotondamento = 0.5;
    // With a maximum of 1 and step 0.5, 50% gives 0.5, written ",50", and 100% gives "1,00";
    // values below 1 lose the leading zero.
    x.percentuali = {50, 0, 100, 50, 0, 0, 0};
    x.ripetizioni = {1, 5, 0, 0, 0, 0, 0};
    AllenamentoEspanso.NumRighe[0] = 1;
    mettiEsercizio(1, x);
    ASSERT_TRUE(modHTML::EsportaPiramidaleHTML(false));
    const QStringList cells = values(kW56);
    // The fourteen cells are the seven loads followed by the seven repetitions.
    ASSERT_EQ(cells.size(), 14);
    EXPECT_EQ(cells.mid(0, 7), (QStringList{",50", ",00", "1,00", ",50", ",00", ",00", ",00"}));
    EXPECT_EQ(cells.mid(7, 7), (QStringList{"1", "5", "0", "0", "0", "0", "0"}));
    // The total is the sum of each load times its repetitions: 0.5×1 + 0×5 + 1×0 = 0.5.
    EXPECT_EQ(values(kTotale), QStringList{",50"});
}

TEST_F(HtmlPyramidalPage, RoundingStepOfZeroCountsAsTwoAndAHalfAndIsKept)
{
    Esercizio a = esercizio(1);
    a.caricoMax = 100;
    a.arrotondamento = 0;
    // Exercise a uses step 0, which acts as 2.5: 47 and 48 become 47.5, 51 becomes 50, 9 stays 9
    // because it is below 10, and 100 stays 100.
    a.percentuali = {47, 48, 51, 9, 100, 0, 0};
    a.ripetizioni = {1, 1, 1, 1, 1, 0, 0};
    Esercizio b = esercizio(2);
    b.caricoMax = 100;
    // Exercise b uses step 5: 47 becomes 45, and 48 and 51 become 50.
    b.arrotondamento = 5;
    b.percentuali = {47, 48, 51, 9, 100, 0, 0};
    AllenamentoEspanso.NumRighe[0] = 2;
    mettiEsercizio(1, a);
    mettiEsercizio(2, b);
    ASSERT_TRUE(modHTML::EsportaPiramidaleHTML(false));
    const QStringList cells = values(kW56);
    // Two exercises give 28 cells, so exercise b's loads start at cell 14.
    ASSERT_EQ(cells.size(), 28);
    // Loads below 10 round to units when the step is above 1.
    EXPECT_EQ(cells.mid(0, 7), (QStringList{"47,50", "47,50", "50,00", "9,00", "100,00", ",00", ",00"}));
    EXPECT_EQ(cells.mid(14, 7), (QStringList{"45,00", "50,00", "50,00", "9,00", "100,00", ",00", ",00"}));
    // The total of a is 47.5 + 47.5 + 50 + 9 + 100 = 254, one repetition each.
    EXPECT_EQ(values(kTotale).first(), "254,00");
    // The step of 0 is written back as 2.5, while the step of 5 stays as it was.
    EXPECT_EQ(AllenamentoEspanso.Arrotondamento[1], 2.5);
    EXPECT_EQ(AllenamentoEspanso.Arrotondamento[2], 5);
}

TEST_F(HtmlPyramidalPage, HeaderAndValueRowsKeepTheirOwnWidths)
{
    exercises(1);
    ASSERT_TRUE(modHTML::EsportaPiramidaleHTML(false));
    const QString text = pageText();
    // The header cells use widths 60, 57 and 53, apart from the 56 of the value cells.
    for (const char *w : {"60", "57", "53"})
        EXPECT_TRUE(text.contains(QStringLiteral("<td width=\"%1\" height=\"9\">\r\n").arg(QLatin1String(w))));
    EXPECT_EQ(text.count(QStringLiteral("  <td width=\"57\" height=\"9\"><font face=arial size=1>")), 3);
    EXPECT_TRUE(text.contains(QStringLiteral(">Carico </font></td>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<p align=\"Right\">")));
}

TEST_F(HtmlPyramidalPage, TextsAreEscaped)
{
    modStd::sAtletaStampa = QStringLiteral("Crè <Lia> & C.");
    Esercizio x = esercizio(1);
    x.descrizione = QStringLiteral("Stacco <rumeno> & è");
    x.pausa = QStringLiteral("<2>");
    AllenamentoEspanso.NumRighe[0] = 1;
    mettiEsercizio(1, x);
    ASSERT_TRUE(modHTML::EsportaPiramidaleHTML(true));
    const QByteArray bytes = page();
    // The markup characters become entities, while è is written as its UTF-8 bytes and not as an
    // entity.
    EXPECT_TRUE(bytes.contains("<title>Allenamento Piramidale - Cr\xc3\xa8 &lt;Lia&gt; &amp; C.</title>"));
    EXPECT_TRUE(bytes.contains("<p>Sig: Cr\xc3\xa8 &lt;Lia&gt; &amp; C.</p>"));
    EXPECT_TRUE(bytes.contains(">Stacco &lt;rumeno&gt; &amp; \xc3\xa8</font></td>"));
    EXPECT_TRUE(bytes.contains(">&lt;2&gt;</font></td>"));
    expectValid();
}

} // namespace
