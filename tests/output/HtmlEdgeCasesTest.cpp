// Edge cases of the linear page: cut lengths, the legend's 20 pictures, empty repetitions and
// series, the special forms of time, walk and distance lines, the running totals, the pace of a
// time line, and texts escaped for the browser.
#include "HtmlPageFixture.h"
#include "TrainingBuilder.h"

using modKorlib::AllenamentoEspanso;

namespace {

// The fixture sets periodisation code 1, with 36 trainings for that code, one session and current
// training 1, before each test writes a page.
class HtmlEdgeCases : public HtmlPageFixture
{
protected:
    void SetUp() override
    {
        HtmlPageFixture::SetUp();
        AllenamentoEspanso.CodicePeriodizzazione = 1;
        AllenamentoEspanso.AllenamentiPerCodice[1] = 36;
        AllenamentoEspanso.NumSedute = 1;
        AllenamentoEspanso.AllenamentoCorrente = 1;
    }

    // One training block of the given lines (1 to n), the page opened and closed around it.
    QString block(const QList<LineaProva> &lines)
    {
        for (int k = 0; k < lines.size(); ++k)
            mettiLinea(k + 1, lines[k]);
        // EXPECT rather than ASSERT lets a failing step still return the page text for the cell
        // checks.
        EXPECT_TRUE(modHTML::ApriFileHTML());
        EXPECT_TRUE(modHTML::ScriviTabellaHTML(1, qint16(lines.size())));
        EXPECT_TRUE(modHTML::ChiudiFileHTML());
        return pageText();
    }

    // The twelve cell values of row k (0-based) of the training table.
    QStringList cells(int k)
    {
        const QStringList all = pageLines();
        QStringList row;
        int seen = -1;
        for (qsizetype i = 0; i < all.size(); ++i) {
            if (all[i] != QLatin1String("   <tr>"))
                continue;
            if (++seen < k)
                continue;
            for (qsizetype j = i + 1; j < all.size() && all[j] != QLatin1String("   </tr>"); ++j) {
                const QString &l = all[j];
                const qsizetype from = l.indexOf(QLatin1String("size=1>")) + 7;
                row << l.mid(from, l.lastIndexOf(QLatin1String("</font></td>")) - from);
            }
            break;
        }
        return row;
    }

    // Returns the first line starting "Totale tempo: ", or an empty string when the page has no
    // totals.
    QString totals()
    {
        const QStringList all = pageLines();
        for (const QString &l : all)
            if (l.startsWith(QLatin1String("Totale tempo: ")))
                return l;
        return {};
    }
};

// The twelve columns in the order cells() returns them, used as indexes into that list.
enum Cell { Esercizio, Att, Mod, Imp, Um, Carico, Rip, Rec, Vel, Ser, Pau, Stretch };

// Each text is cut to its cell's width. The 30-character description keeps 25 after "005 - ", the
// equipment keeps 6, the unit 2 and the speed 4; the load is shown whole.
TEST_F(HtmlEdgeCases, TextsAreCutToTheirCellLengths)
{
    LineaProva l = linee::pesi();
    l.descrizione = QStringLiteral("Distensioni su panca inclinata"); // 30 characters
    l.att = QStringLiteral("ABCDEFG");
    l.attrezzo = QStringLiteral("1234567");
    l.imp = QStringLiteral("IMPUGNA");
    l.um = QStringLiteral("KGX");
    l.caricoStampa = QStringLiteral("1234567,5");
    l.recupero = QStringLiteral("10.30.5");
    l.velocita = QStringLiteral("12345");
    l.pausa = QStringLiteral("20.00.9");
    l.stretch = QStringLiteral("STRETC");
    block({l});
    EXPECT_EQ(cells(0), (QStringList{"005 - Distensioni su panca incl", "ABCDE", "123456", "IMPUG", "KG", "1234567,5",
                                     "10", "10.30", "1234", "3", "20.00", "STRET"}));
}

// A count of zero is printed as an empty cell, not as "0".
TEST_F(HtmlEdgeCases, ZeroRepetitionsAndSeriesAreEmptyCells)
{
    LineaProva l = linee::pesi();
    l.ripetizioni = 0;
    l.serie = 0;
    block({l});
    EXPECT_EQ(cells(0)[Rip], QString());
    EXPECT_EQ(cells(0)[Ser], QString());
}

TEST_F(HtmlEdgeCases, PaceOfATimeLine)
{
    // The modality used as the computation leaves it: its description and its row's metres.
    struct Case
    {
        const char *name;
        double load;
        const char *modality;
        double metres;
        const char *imp;
    };
    // The pace is minutes per kilometre: 240 s over 1000 m is 4'00'' and 200 s is 3'20''. Where no
    // pace is computed the cell keeps the line's own value, 4'00'.
    const Case cases[] = {
        {"m1000 in 240 seconds is 15 km/h", 240, "m1000", 1000, "4'00''"},
        {"18 km/h", 200, "m1000", 1000, "3'20''"},
        {"a load below 1 is a load, not 0", 0.8, "m1000", 1000, "0'01''"},
        {"a speed rounding to 0 keeps the cell", 100000, "m1", 1, "4'00'"},
        {"no load, no pace", 0, "m1000", 1000, "4'00'"},
        {"a row that is no distance", 240, "m1200", 0, "4'00'"},
        {"a distance described otherwise (a stored row at 121 to 160)", 240, "1000 m", 1000, "4'00''"},
    };
    // Each case writes a fresh page of one time line, and the pace cell is compared as it stands.
    for (const Case &c : cases) {
        block({linee::corsaTempo(c.load, QString::fromLatin1(c.modality), c.metres)});
        EXPECT_EQ(cells(0)[Imp].toStdString(), c.imp) << c.name;
    }
}

TEST_F(HtmlEdgeCases, SpecialFormsOfWalkAndDistanceLines)
{
    LineaProva walkOnTime = linee::cammino();
    walkOnTime.um = QStringLiteral("t");
    walkOnTime.attrezzo = QStringLiteral("LIBERA");
    LineaProva walk = linee::cammino();
    walk.serie = 2;
    walk.ripetizioni = 3;
    walk.carico = 2500;
    LineaProva distanceWithModality = linee::corsaMetri();
    distanceWithModality.attrezzo = QStringLiteral("m400");
    // Rows 0 to 3 of the page are, in order, the walk on a time unit, the plain walk, the distance
    // line and the distance line with a modality.
    block({walkOnTime, walk, linee::corsaMetri(), distanceWithModality});

    // Exercise 110 on a time unit is a time line: nothing of the walk form.
    EXPECT_EQ(cells(0)[Mod], "LIBERA");
    EXPECT_EQ(cells(0)[Um], "t");
    EXPECT_EQ(cells(0)[Carico], "1000,0");
    // Exercise 110 otherwise walks at 5 km/h: 2 × 2500 × 3 metres take 3:00:00.
    EXPECT_EQ(cells(1)[Mod], "m2500");
    EXPECT_EQ(cells(1)[Um], "T");
    EXPECT_EQ(cells(1)[Vel], "5.00");
    EXPECT_EQ(cells(1)[Carico], "3:00:00");
    // At 5 km/h one kilometre takes 60 / 5 = 12 minutes, hence 12'00''.
    EXPECT_EQ(cells(1)[Imp], "12'00''");
    // An "MT" line without a modality shows its metres and its time.
    EXPECT_EQ(cells(2)[Mod], "m5000");
    EXPECT_EQ(cells(2)[Carico], "0:22:30");
    EXPECT_EQ(cells(2)[Um], "T");
    // With a modality it keeps the plain cells.
    EXPECT_EQ(cells(3)[Mod], "m400");
    EXPECT_EQ(cells(3)[Carico], "5000,0");
    EXPECT_EQ(cells(3)[Um], "MT");
}

// The kCal, g and Vo2 tail is appended only when every line of the block counts as running. A
// running time of 0 drops only Vo2.
TEST_F(HtmlEdgeCases, RunningTotalsNeedEveryLineRunning)
{
    // Whether a time line runs is told by the row the computation used, whatever its mnemonic.
    LineaProva distanceOfTheCoach = linee::corsaTempo(240, QStringLiteral("m1200"), 1200);
    distanceOfTheCoach.mod = QStringLiteral("PISTA12");
    LineaProva mnemonicNotADistance = linee::corsaTempo(240, QStringLiteral("PISTA12"), 0);
    mnemonicNotADistance.mod = QStringLiteral("m1200");
    LineaProva timeNoMetres = linee::corsaTempo(240, QStringLiteral("mx"), 0);
    struct Case
    {
        const char *name;
        QList<LineaProva> lines;
        double runningMinutes;
        const char *tail;
    };
    // The first case passes 90.5 minutes of total time, printed as 1:30:30. Each case must end
    // with exactly the given tail.
    const Case cases[] = {
        {"running lines", {linee::corsaTempo(), linee::corsaMetri()}, 30, " - kCal: 450,00 - g: 50,00 - Vo2: 12,00"},
        {"no running time drops only Vo2", {linee::corsaMetri()}, 0, " - kCal: 450,00 - g: 50,00"},
        {"an empty block is running", {}, 30, " - kCal: 450,00 - g: 50,00 - Vo2: 12,00"},
        {"one weight line drops all three", {linee::corsaMetri(), linee::pesi()}, 30, ""},
        {"a time line over a distance under another mnemonic", {distanceOfTheCoach}, 30,
         " - kCal: 450,00 - g: 50,00 - Vo2: 12,00"},
        {"a time line whose mnemonic reads as metres over a row that is no distance", {mnemonicNotADistance}, 30, ""},
        {"a time line without metres", {timeNoMetres}, 30, ""},
    };
    for (const Case &c : cases) {
        // The totals are set again before each block so that one case's values do not carry into
        // the next.
        mettiTotali(90.5, 1600, 100, 0, 450, c.runningMinutes);
        block(c.lines);
        EXPECT_EQ(totals().toStdString(),
                  std::string("Totale tempo: 1:30:30 - Totale metri:  1500  - Totale Kg:  0 ") + c.tail)
            << c.name;
    }
}

TEST_F(HtmlEdgeCases, NumbersOfTheTotalsInTheLocaleForm)
{
    mettiTotali(0.5, -250.5, 0, 1234.25, 0, 0);
    block({linee::pesi()});
    // Decimals take a comma: 0.5 minutes prints as 0:00:30, −250.5 as -250,5 and 1234.25 as
    // 1234,25. The minus takes the place a positive value gives to a blank.
    EXPECT_EQ(totals(), "Totale tempo: 0:00:30 - Totale metri: -250,5  - Totale Kg:  1234,25 ");
}

// Twenty-two archive exercises, each with its own picture, let the cases list more entries than
// the legend's twenty places.
TEST_F(HtmlEdgeCases, LegendShowsTwentyPicturesAtMost)
{
    for (int n = 1; n <= 22; ++n)
        addExercise(n, QStringLiteral("Esercizio numero %1").arg(n), QStringLiteral("e%1.jpg").arg(n));
    struct Case
    {
        int listed;
        int pictures;
    };
    for (const Case c : {Case{22, 20}, Case{3, 3}, Case{0, 0}, Case{20, 20}}) {
        QList<int> numbers;
        for (int n = 1; n <= c.listed; ++n)
            numbers << n;
        setLegend(numbers);
        ASSERT_TRUE(modHTML::ApriFileHTML());
        ASSERT_TRUE(modHTML::ScriviLegendaHTML(1, modStampa::iNumEserciziLegenda));
        ASSERT_TRUE(modHTML::ChiudiFileHTML());
        const QString text = pageText();
        // The legend always writes four tables and twenty picture places: the places without a
        // picture become empty cells, 111 high in the picture rows and 19 high in the caption
        // rows.
        EXPECT_EQ(text.count(QStringLiteral("<table ")), 4) << c.listed;
        EXPECT_EQ(text.count(QStringLiteral("<img ")), c.pictures) << c.listed;
        EXPECT_EQ(text.count(QStringLiteral("<td width=\"20%\" height=\"111\"></td>")), 20 - c.pictures) << c.listed;
        EXPECT_EQ(text.count(QStringLiteral("<td width=\"20%\" height=\"19\"></td>")), 20 - c.pictures) << c.listed;
        EXPECT_EQ(text.contains(QStringLiteral("e20.jpg")), c.listed >= 20);
        EXPECT_FALSE(text.contains(QStringLiteral("e21.jpg")));
    }
}

TEST_F(HtmlEdgeCases, LegendCellOfAnExerciseTheArchiveLacksIsEmpty)
{
    addExercise(7, QStringLiteral("Squat"), QStringLiteral("squat.jpg"));
    // Exercise 999 is not in the archive, so its picture cell and caption cell are written empty
    // between the two Squat cells.
    setLegend({7, 999, 7});
    ASSERT_TRUE(modHTML::ApriFileHTML());
    ASSERT_TRUE(modHTML::ScriviLegendaHTML(1, modStampa::iNumEserciziLegenda));
    ASSERT_TRUE(modHTML::ChiudiFileHTML());
    const QStringList lines = pageLines();
    const qsizetype first = lines.indexOf(QStringLiteral("<tr>"));
    ASSERT_GT(first, 0);
    EXPECT_TRUE(lines[first + 1].contains(QStringLiteral("squat.jpg")));
    EXPECT_EQ(lines[first + 2], QStringLiteral("<td width=\"20%\" height=\"111\"></td>"));
    EXPECT_TRUE(lines[first + 3].contains(QStringLiteral("squat.jpg")));
    // The caption row follows the picture row, so this is the caption of the second, missing
    // exercise.
    EXPECT_EQ(lines[first + 9], QStringLiteral("<td width=\"20%\" height=\"19\"></td>"));
}

TEST_F(HtmlEdgeCases, TextsAreEscapedAndWrittenInUtf8)
{
    // The athlete name, exercise name, file name, description, equipment and rest hold <, >, &, "
    // and è, so every way texts reach the page is checked for escaping.
    modStd::sAtletaStampa = QStringLiteral("Crè <Lia> & C.");
    addExercise(9, QStringLiteral("Salto <alto> & lungo è"), QStringLiteral("a&b.jpg"));
    setLegend({9});
    LineaProva l = linee::pesi();
    l.descrizione = QStringLiteral("Tirata <b> & è");
    l.att = QStringLiteral("<&>");
    l.recupero = QStringLiteral("1\"30");
    mettiLinea(1, l);
    ASSERT_TRUE(modHTML::ApriFileHTML());
    ASSERT_TRUE(modHTML::ScriviTestaHTML());
    ASSERT_TRUE(modHTML::ScriviLegendaHTML(1, 1));
    ASSERT_TRUE(modHTML::ScriviImmagineHTML(modStd::sImgPath + "StretchIMG.JPG"));
    ASSERT_TRUE(modHTML::ScriviTabellaHTML(1, 1));
    ASSERT_TRUE(modHTML::ChiudiFileHTML());

    const QByteArray bytes = page();
    // The athlete's name appears in two "<p>Sig:" paragraphs and once after the title's dash, with
    // è written as its two UTF-8 bytes.
    EXPECT_EQ(bytes.count("<p>Sig: Cr\xc3\xa8 &lt;Lia&gt; &amp; C.</p>"), 2);
    EXPECT_TRUE(bytes.contains("- Sig: Cr\xc3\xa8 &lt;Lia&gt; &amp; C.</p>"));
    EXPECT_TRUE(bytes.contains("<font size=\"1\">Salto &lt;alto&gt; &amp; lungo \xc3\xa8</font>"));
    EXPECT_TRUE(bytes.contains("src=\"file:///srv/Zandrivo/Immagini/a&amp;b.jpg\""));
    EXPECT_TRUE(bytes.contains(">005 - Tirata &lt;b&gt; &amp; \xc3\xa8</font>"));
    EXPECT_TRUE(bytes.contains(">&lt;&amp;&gt;</font>"));
    EXPECT_TRUE(bytes.contains(">1&quot;30</font>"));
    EXPECT_FALSE(bytes.contains("<Lia>"));
    // A lone byte 0xE8 would mean è was written in a single-byte code page.
    EXPECT_FALSE(bytes.contains("\xe8")) << "no single-byte code page";
    expectValid();
}

} // namespace

// Only spaces are blanks: a tab in an archive text is kept, and a modality of a tab is a modality.
TEST_F(HtmlEdgeCases, TabsAreNotBlanks)
{
    const struct
    {
        QString attrezzo;
        QString mod, um;
    } cases[] = {
        {QStringLiteral("   "), QStringLiteral("m5000"), QStringLiteral("T")},
        {QStringLiteral("\t"), QStringLiteral("\t"), QStringLiteral("MT")},
        {QStringLiteral(" \t "), QStringLiteral(" \t "), QStringLiteral("MT")},
    };
    // A field of spaces is blank, so the line falls back to its metres form (m5000, T). A field
    // containing a tab is a modality, so the line keeps its MT cells.
    for (const auto &c : cases) {
        LineaProva linea = linee::corsaMetri();
        linea.attrezzo = c.attrezzo;
        block({linea});
        EXPECT_EQ(cells(0)[Mod], c.mod) << c.attrezzo.toStdString();
        EXPECT_EQ(cells(0)[Um], c.um) << c.attrezzo.toStdString();
    }

    // In the legend the spaces around the texts are dropped but the tabs stay: the tab in the file
    // name becomes %09 in the link, and the name keeps its trailing tab.
    addExercise(7, QStringLiteral("  Squat\t "), QStringLiteral(" \tsquat.jpg  "));
    setLegend({7});
    ASSERT_TRUE(modHTML::ApriFileHTML());
    ASSERT_TRUE(modHTML::ScriviLegendaHTML(1, modStampa::iNumEserciziLegenda));
    ASSERT_TRUE(modHTML::ChiudiFileHTML());
    const QString text = pageText();
    EXPECT_TRUE(text.contains(QStringLiteral("Immagini/%09squat.jpg\""))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(">Squat\t<"))) << text.toStdString();
}
