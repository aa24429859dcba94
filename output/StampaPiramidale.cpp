/*
 * Prints the pyramidal training sheet, or hands it to the HTML writer's pyramidal export when
 * sFileHTML is set. On the printer path, StampaSuStampante saves the printer's scale and font,
 * then lays out the optional legend page and the stretching picture on a 6000-wide, 12000-high
 * grid. It then widens the scale to 12000 and lets StampaBlocchiPiramidali lay out the exercise
 * blocks. Every page is opened and closed through one PagineScheda, so all pages land in one
 * document. Column positions come from the widths of runs of the letter A, so they follow the
 * current font.
 */
#include "output/StampaPiramidale.h"

#include "base/modStd.h"
#include "calc/AllenamentoEspanso.h"
#include "core/modStdPrint.h"
#include "output/SchedaCalcolo.h"
#include "output/SchedaStampa.h"
#include "output/modStampa.h"
#include "print/Printer.h"
#include "runtime/Format.h"
#include "runtime/NumberText.h"
#include "runtime/Numbers.h"

namespace modStampa {

using modKorlib::AllenamentoEspanso;

namespace {

// A text at (x, y) as it is, uncut.
void Testo(Printer &printer, double x, double y, const QString &text)
{
    printer.setCurrentX(x);
    printer.setCurrentY(y);
    printer.Print(text, Printer::SameLine);
}

// The scale and font are read before anything changes, so they can be put back at the end. On an
// exception the document is killed and the exception is rethrown, and the restore at the bottom
// does not run.
void StampaSuStampante()
{
    Printer &printer = StampanteScheda();
    const double size = printer.FontSize();
    const QString name = printer.FontName();
    const double altezza = printer.ScaleHeight();
    const double larghezza = printer.ScaleWidth();
    try {
        // The legend page and the stretching picture use a grid 6000 wide and 12000 high; the font
        // is set after SetupPrinter.
        printer.setScaleHeight(12000);
        printer.setScaleWidth(6000);
        modStd::SetupPrinter(printer);
        printer.setFontName(QStringLiteral("Arial"));
        printer.setFontSize(10);
        PagineScheda pagine(printer);
        // With the legend there are two pages: the exercise table, then a page filled by the
        // stretching picture at the full scale. Both are begun and closed through pagine, so the
        // block pages follow in the same document.
        if (bStampaLegenda) {
            pagine.iniziaPagina();
            LegendaPiramidale(printer);
            pagine.chiudiPagina();
            pagine.iniziaPagina();
            Immagine(printer, QStringLiteral("StretchIMG.JPG"), 0, 0, printer.ScaleWidth(), printer.ScaleHeight());
            pagine.chiudiPagina();
        }
        printer.setFontName(QStringLiteral("Arial"));
        printer.setFontSize(10);
        // For the blocks, the width goes to 12000 and the height goes back to the value read on
        // entry, so block pages keep the printer's original vertical scale.
        printer.setScaleWidth(12000);
        printer.setScaleHeight(altezza);
        StampaBlocchiPiramidali(printer, pagine);
        // The document is ended inside the try, so a failure while ending it also kills the
        // document.
        pagine.fine();
    } catch (...) {
        printer.KillDoc();
        throw;
    }
    printer.setScaleHeight(altezza);
    printer.setScaleWidth(larghezza);
    printer.setFontSize(size);
    printer.setFontName(name);
}

} // namespace

void StampaPiramidale()
{
    CorrenteSalvato corrente;
    // A non-empty HTML file name sends the whole sheet, with the legend flag, to the writer's
    // pyramidal export, and nothing is printed.
    if (!sFileHTML.isEmpty()) {
        Servizio(ScrittoreHTML().EsportaPiramidaleHTML, "EsportaPiramidaleHTML")(bStampaLegenda);
        return;
    }
    // The result of this lookup is discarded; StampaBlocchiPiramidali looks up ArrotondaCarico
    // again and calls it for every load.
    Servizio(CalcoloScheda().ArrotondaCarico, "ArrotondaCarico");
    StampaSuStampante();
}

void LegendaPiramidale(Printer &printer)
{
    auto &ae = AllenamentoEspanso;
    const int N = ae.NumRighe[0];
    const double W = printer.ScaleWidth();
    double c[7];
    // Each of the seven columns starts at the width of that many letters A in the current font:
    // Nes at 6, the description at 10, and so on up to Stretch at 75.
    static constexpr int lettere[7] = {6, 10, 40, 46, 49, 61, 75};
    for (int k = 0; k < 7; ++k)
        c[k] = LettereA(printer, lettere[k]);

    printer.setFontSize(10);
    Centrato(printer, modStd::sIntestatario, 100, W);
    printer.setFontSize(18);
    Centrato(printer, QStringLiteral("Sig: ") + modStd::sAtletaStampa, 400, W);
    printer.setFontSize(10);

    // The heading row sits just above y 1000, where the first table row starts: its own height
    // plus 20 above it.
    const double yh = runtime::RoundHalfEven(1000 - printer.TextHeight(QStringLiteral("Esercizio")) - 20);
    Cella(printer, c[0] + 20, yh, QStringLiteral("Nes"), "L", 0);
    Cella(printer, c[1] + 20, yh, QStringLiteral("Esercizio"), "L", 0);
    Cella(printer, c[2] + 20, yh, QStringLiteral("Imp."), "C", 5);
    Cella(printer, c[3] + 20, yh, QStringLiteral("Um"), "L", 3);
    Cella(printer, c[4] + 20, yh, QStringLiteral("MAX"), "R", 9);
    Cella(printer, c[5] + 20, yh, QStringLiteral("Qualità"), "L", 0);
    Cella(printer, c[6] + 20, yh, QStringLiteral("Stretch"), "L", 0);

    // Row height is the height of twenty A's, and each row takes that plus 10. Row i therefore
    // starts at 1000 + (i-1)(h20+10); with h20 = 200, row 3 starts at 1420.
    const double h20 = printer.TextHeight(QString(20, QLatin1Char('A')));
    // At most 20 rows are drawn, and never more than workout 0 has; lines are indexed from 1.
    for (int i = 1; i <= 20 && i <= N; ++i) {
        const double yi = runtime::RoundHalfEven((i - 1) * (h20 + 10) + 1000);
        if (bStampaFincature)
            printer.Line(runtime::RoundHalfEven(c[0] - 10), yi, W - 200, yi + h20 + 10, true);
        const double y = yi + 7;
        Cella(printer, c[0], y, QString::number(ae.EsNum[i]).left(3), "R", 3);
        Cella(printer, c[1], y, ae.EsDescrizione[i].left(30), "L", 30);
        Cella(printer, c[2], y, ae.desImp[i].left(5), "L", 6); // "PRONA" is wider than five "A"
        Cella(printer, c[3], y, ae.UM[i].left(2), "L", 3);
        Cella(printer, c[4], y, runtime::Format(ae.CaricoMax[i], QStringLiteral("######0.0")), "R", 9);
        Cella(printer, c[5], y, ae.QMnem[i].left(14), "L", 14);
        Cella(printer, c[6], y, ae.EsStretch[i].left(5), "L", 5);
    }

    // The picture grid has five columns 1100 apart, starting at x0 = (W - 4400) / 4; with W =
    // 6000, x0 = 400.
    const double x0 = runtime::RoundHalfEven((W - 4400) / 4);
    for (int r = 0; r < 4; ++r) {
        for (int col = 0; col < 5; ++col) {
            // Picture k = 5r + col + 1 fills rows of five, from 1 to 20, and pictures past N are
            // skipped. For example, N = 7 fills the first row and two places of the second.
            const int k = 5 * r + col + 1;
            if (k > N)
                continue;
            const double x = x0 + 1100 * col;
            // Picture rows are 1400 apart from y 6010; each picture is 800 by 1000, with its
            // caption 20 below it.
            const double y = 6010 + 1400 * r;
            Immagine(printer, ae.EsImg[k], x, y, 800, 1000);
            Cella(printer, x, y + 1020, ae.EsDescrizione[k].left(25), "L", 25);
        }
    }
}

void StampaBlocchiPiramidali(Printer &printer, PagineScheda &pagine)
{
    auto &ae = AllenamentoEspanso;
    const double W = printer.ScaleWidth();
    double b[8];
    // Each column starts at the previous start plus the width of lettere[k] letters A plus 25.
    // With A 100 wide this gives b1 = 3425, b2 = 4250, b3 = 5075, b4 = 5900, b5 = 6925, b6 = 7450
    // and b7 = 8475.
    b[0] = 100;
    static constexpr int lettere[8] = {0, 33, 8, 8, 8, 10, 5, 10};
    for (int k = 1; k < 8; ++k)
        b[k] = runtime::RoundHalfEven(b[k - 1] + LettereA(printer, lettere[k]) + 25);
    // The speed (up to four characters) ends inside the block's frame: what it would run past the
    // frame comes off the exercise column, the widest, and the columns after it move left.
    const double oltre = b[7] + LettereA(printer, 4) + 25 - (W - 10);
    // Example: when oltre is 300, every column from b1 to b7 moves 300 to the left, and b0 stays
    // at 100.
    if (oltre > 0)
        for (int k = 1; k < 8; ++k)
            b[k] = runtime::RoundHalfEven(b[k] - oltre);
    double s[9];
    // The first stage column leaves room for "Ripetizioni" plus two A's. The other six follow,
    // each a step of the width of "555.55" plus three A's.
    s[0] = runtime::RoundHalfEven(b[0] + printer.TextWidth(QStringLiteral("RipetizioniAA")) + 25);
    const double passo = printer.TextWidth(QStringLiteral("555.55")) + LettereA(printer, 3);
    for (int j = 1; j <= 6; ++j)
        s[j] = runtime::RoundHalfEven(s[0] + j * passo);
    // Recupero and Pausa share the rows with the stages: one at the UM column, the other ten A's
    // after it.
    s[7] = b[5];
    s[8] = runtime::RoundHalfEven(b[5] + LettereA(printer, 10));

    const QString titolo = QStringLiteral("Allenamento Piramidale - ") + modStd::sAtletaStampa;
    const double h = printer.TextHeight(titolo);
    const int N = ae.NumRighe[0];
    const auto &arrotonda = CalcoloScheda().ArrotondaCarico;
    double y = 0;
    for (int e = 1; e <= N; ++e) {
        // A page begins at exercise 1 and at exercise 11, and closes after 10 and after 20. Its
        // number is e/10 + 2 in integer division: 2 for exercise 1, 3 for exercise 11.
        if (e == 1 || e == 11) {
            pagine.iniziaPagina();
            IntestazionePaginaPiramidale(printer, titolo, qint16(e / 10 + 2));
            // Blocks start two letter heights below where the heading left the print position.
            y = printer.CurrentY() + 2 * printer.TextHeight(QStringLiteral("A"));
        }
        double carico[7];
        qint16 ripetizioni[7];
        double totale = 0;
        // Each exercise has seven stages. A stage's load is its pyramid percentage of the exercise
        // maximum, rounded to the exercise's rounding by ArrotondaCarico; 80 percent of 100.0
        // gives 80 before rounding. The total sums repetitions times load.
        for (int st = 0; st < 7; ++st) {
            const int p = modKorlib::IndicePiramide(e, st);
            carico[st] = arrotonda(ae.PercentualiPiramide[p] * ae.CaricoMax[e] / 100, 1, ae.Arrotondamento[e]);
            ripetizioni[st] = ae.RipetizioniPiramide[p];
            totale += ripetizioni[st] * carico[st];
        }

        // Each block has three boxes across the page, 10 in from each side: labels, values, and a
        // box three lines high for loads and repetitions. y moves past each box.
        printer.Line(10, y, W - 10, y + h + 50, true);
        const QString etichette[8] = {"Esercizio", "Attr.", "Modal", "Impug.", "Stretch", "UM", "CaricoTotale", "V"};
        for (int k = 0; k < 8; ++k)
            Testo(printer, b[k], y + 25, etichette[k]);
        y += h + 50;

        printer.Line(10, y, W - 10, y + h + 50, true);
        const QString valori[8] = {ae.EsDescrizione[e], ae.desAtt[e], ae.desMod[e], ae.desImp[e],
                                   ae.EsStretch[e], ae.UM[e], runtime::PrintForm(totale), ae.Velocita[e]};
        for (int k = 0; k < 8; ++k)
            Testo(printer, b[k], y + 25, valori[k]);
        y += h + 50;

        printer.Line(10, y, W - 10, y + 3 * h + 50, true);
        Testo(printer, b[0], y + 50, QStringLiteral("Carico"));
        // The repetitions line sits 1.5 line heights plus 25 below the loads, inside the 3h + 50
        // box.
        Testo(printer, b[0], y + 75 + 1.5 * h, QStringLiteral("Ripetizioni"));
        for (int st = 0; st < 7; ++st) {
            Testo(printer, s[st], y + 50, runtime::PrintForm(carico[st]));
            Testo(printer, s[st], y + 75 + 1.5 * h, runtime::PrintForm(double(ripetizioni[st])));
        }
        Testo(printer, s[7], y + 50, QStringLiteral("Recupero"));
        Testo(printer, s[8], y + 50, QStringLiteral("Pausa"));
        Testo(printer, s[7], y + 75 + 1.5 * h, ae.Recupero[e]);
        Testo(printer, s[8], y + 75 + 1.5 * h, ae.Pausa[e]);
        // The step of 4h + 75 is the box's 3h + 50 plus a gap of h + 25 before the next block.
        y += 75 + 4 * h;

        if (e == 10 || e == 20)
            pagine.chiudiPagina();
    }
}

void IntestazionePaginaPiramidale(const QString &sIntestazione, qint16 iPagina)
{
    // Draws on the sheet's shared printer.
    IntestazionePaginaPiramidale(StampanteScheda(), sIntestazione, iPagina);
}

void IntestazionePaginaPiramidale(Printer &printer, const QString &sIntestazione, qint16 iPagina)
{
    const QString name = printer.FontName();
    // The saved size is rounded half-even before it is put back at the end.
    const double size = runtime::RoundHalfEven(printer.FontSize());
    printer.setFontName(QStringLiteral("Arial"));
    printer.setFontSize(12);
    // The heading sits two A heights from the top. The title is aligned left, three A's in, and
    // "Pg." with the page number is aligned right at 10000 on the 12000-wide block scale.
    printer.setCurrentY(2 * printer.TextHeight(QStringLiteral("A")));
    QString titolo = sIntestazione;
    float x = float(printer.TextWidth(QStringLiteral("AAA")));
    float box = 0;
    modStd::PrintAligned(printer, titolo, QStringLiteral("L"), x, box);
    QString pagina = QStringLiteral("Pg. %1").arg(iPagina);
    float xp = 10000;
    float boxp = 0;
    modStd::PrintAligned(printer, pagina, QStringLiteral("R"), xp, boxp);
    printer.setFontName(name);
    printer.setFontSize(size);
}

} // namespace modStampa
