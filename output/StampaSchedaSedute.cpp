// The training pages of the normal sheet: two trainings to a page, each a twelve-column table of
// 21 row slots, the totals line and, for a running programme, the kilocalorie line.
#include "output/StampaScheda.h"

#include "base/modStd.h"
#include "calc/AllenamentoEspanso.h"
#include "output/SchedaCalcolo.h"
#include "output/SchedaStampa.h"
#include "output/modStampa.h"
#include "print/PrintClock.h"
#include "print/Printer.h"
#include "runtime/Format.h"
#include "runtime/NumberText.h"
#include "runtime/Numbers.h"

#include <QDate>

#include <algorithm>

namespace modStampa {

using modKorlib::AllenamentoEspanso;

namespace {

// Every heading is drawn 210 right of its column start, the same offset Riga uses, so headings
// line up with values. Only the speed heading goes through plain Print instead of a cell.
void Intestazioni(Printer &printer, const tColonne &c, double y)
{
    const double *T = c.T;
    Cella(printer, 210, y, QStringLiteral("Nes"), "L", 0);
    Cella(printer, T[0] + 210, y, QStringLiteral("Esercizio"), "L", 0);
    Cella(printer, T[1] + 210, y, QStringLiteral("Att."), "C", 5);
    Cella(printer, T[2] + 210, y, QStringLiteral("Mod."), "C", 6);
    Cella(printer, T[3] + 210, y, QStringLiteral("Imp."), "C", 5);
    Cella(printer, T[4] + 210, y, QStringLiteral("Um"), "L", 3);
    Cella(printer, T[5] + 210, y, QStringLiteral("Carico"), "R", 9);
    Cella(printer, T[6] + 210, y, QStringLiteral("Rp"), "C", 0);
    Cella(printer, T[7] + 210, y, QStringLiteral("Rec."), "C", 5);
    printer.setCurrentX(T[8] + 210);
    printer.setCurrentY(y);
    printer.Print(QStringLiteral("Vel."));
    Cella(printer, T[9] + 210, y, QStringLiteral("Se"), "C", 0);
    Cella(printer, T[10] + 210, y, QStringLiteral("Pausa"), "C", 0);
}

// Values come from line i of the flat arrays: texts are cut to fit their boxes, and counts go
// through the "##" mask.
void Riga(Printer &printer, const tColonne &c, int i, double y)
{
    const auto &ae = AllenamentoEspanso;
    const double *T = c.T;
    const QString hash2 = QStringLiteral("##");
    Cella(printer, 210, y, QString::number(ae.EsNum[i]).left(3), "R", 3);
    Cella(printer, T[0] + 210, y, ae.EsDescrizione[i].left(25), "L", 25);
    // Five capitals of equipment or grip take up to six "A" in a proportional font ("CORPO",
    // "PRONA"): their box is that wide, so that none loses its last letter.
    Cella(printer, T[1] + 210, y, ae.desAtt[i].left(5), "L", 6);
    // The computed equipment takes six characters, with a box width of 0.
    Cella(printer, T[2] + 210, y, ae.AttrezzoCalcolato[i].left(6), "L", 0);
    Cella(printer, T[3] + 210, y, ae.ImpugnaturaCalcolata[i].left(5), "L", 6);
    Cella(printer, T[4] + 210, y, ae.UM[i].left(2), "L", 3);
    Cella(printer, T[5] + 210, y, ae.TestoCaricoStampa[i], "R", 9);
    Cella(printer, T[6] + 210, y, runtime::Format(double(ae.Ripetizioni[i]), hash2), "R", 2);
    Cella(printer, T[7] + 210, y, ae.Recupero[i].left(5), "C", 5);
    Cella(printer, T[8] + 210, y, ae.VelocitaCalcolata[i].left(4), "R", 4);
    Cella(printer, T[9] + 210, y, runtime::Format(double(ae.Serie[i]), hash2), "R", 2);
    Cella(printer, T[10] + 210, y, ae.Pausa[i].left(5), "C", 5);
}

// Pieces printed one after the other on the current line.
void Pezzi(Printer &printer, const QStringList &pezzi)
{
    for (const QString &pezzo : pezzi)
        printer.Print(pezzo, Printer::SameLine);
}

void Totali(Printer &printer, bool corsa)
{
    const auto &ae = AllenamentoEspanso;
    // Metres printed are the entry at index 0 of TotaleMetri less the entry at index 1.
    const double metri = ae.TotaleMetri[0] - ae.TotaleMetri[1];
    Pezzi(printer, {QString(20, QLatin1Char(' ')),
                    QStringLiteral("Data di stampa: ") + runtime::Format(PrintClock::today(), QStringLiteral("dd/mm/yyyy")),
                    QString(10, QLatin1Char(' ')),
                    QStringLiteral("    Totale tempo: ") + CalcoloScheda().FormatoOre(ae.TotaleTempo),
                    QStringLiteral("    Totale metri: ") + runtime::PrintForm(metri),
                    QStringLiteral("    Totale Kg: ") + runtime::PrintForm(ae.TotaleKg)});
    // A running programme gets a second line: kilocalories, fats as kCal / 9, and VO2 as km × 4 /
    // (TempoCorsa / 60). For example, 5000 metres with TempoCorsa 1200 gives 20 / 20 = 1.00.
    if (corsa) {
        const QString mask = QStringLiteral("#0.00");
        printer.Print();
        QStringList pezzi{QString(30, QLatin1Char(' ')),
                          QStringLiteral("    Totale kCal: ") + runtime::Format(ae.TotaleKcal, mask),
                          QStringLiteral("    Grassi consumati: ") + runtime::Format(ae.TotaleKcal / 9, mask)};
        // When TempoCorsa is 0, VO2 is left out, since it would divide by zero.
        if (ae.TempoCorsa != 0)
            pezzi << QStringLiteral("    VO2 : ") + runtime::Format((metri / 1000 * 4) / (ae.TempoCorsa / 60), mask);
        Pezzi(printer, pezzi);
        printer.Print();
    }
    printer.Print();
}

} // namespace

bool ProgrammaDiCorsa()
{
    // Lines with UM "MT" are passed over. Any other line must have a UM starting with "T" and a
    // non-zero MetriModalita, so a line with MetriModalita 0 gives false. Workout 0 with no lines
    // gives true.
    const auto &ae = AllenamentoEspanso;
    for (int i = 1; i <= ae.NumRighe[0]; ++i) {
        const QString &um = ae.UM[i];
        if (um.compare(QLatin1String("MT"), Qt::CaseInsensitive) == 0)
            continue;
        if (!um.startsWith(QLatin1Char('T'), Qt::CaseInsensitive) || ae.MetriModalita[i] == 0)
            return false;
    }
    return true;
}

void PagineSedute(Printer &printer, PagineScheda &pagine, const tColonne &colonne)
{
    const bool corsa = ProgrammaDiCorsa();
    const qint16 da = iDaSeduta;
    const qint16 a = iASeduta;
    // Each training is computed just before its block is drawn, because the block reads the state
    // that computation leaves in the expanded training.
    for (int n = da; n <= a; ++n) {
        qint16 primo = 0, ultimo = 0;
        CalcolaSedutaScheda(qint16(n), primo, ultimo);
        // b alternates 0, 1 from the first training of the range. A page begins at b 0 and closes
        // after b 1, so an odd count ends with a page not closed here.
        const int b = (n - da) % 2;
        if (b == 0)
            pagine.iniziaPagina();
        BloccoSeduta(printer, colonne, qint16(n), b, corsa);
        if (b == 1)
            pagine.chiudiPagina();
    }
}

void BloccoSeduta(Printer &printer, const tColonne &colonne, qint16 n, int b, bool corsa)
{
    const auto &ae = AllenamentoEspanso;
    // The top block starts at 1000, the bottom one at 6500. The owner's name is printed once per
    // page, above the top block.
    const double B = 1000 + 5500 * b;
    if (b == 0) {
        printer.setFontSize(10);
        Centrato(printer, modStd::sIntestatario, 100, 6000);
    }
    printer.setFontSize(16);
    Centrato(printer, QStringLiteral("Allenamento N° %1 - Sig: ").arg(n) + modStd::sAtletaStampa, B, 6000);
    printer.setFontSize(10);
    const double H = printer.TextHeight(QStringLiteral("Esercizio"));
    // The headings sit just above the first row, which starts at B + 600.
    Intestazioni(printer, colonne, runtime::RoundHalfEven(B + 600 - H - 20));

    const qint16 s = ae.SedutaCorrente;
    const int primo = modKorlib::Linea(s, 1);
    // The ruled rows end at 6000 - 100 unless the pause cell (five letters A from its column) reaches
    // further with a wide font: then they end just past it, so no line runs through its last digit.
    const double destra = std::max(6000.0 - 100, colonne.T[10] + 210 + LettereA(printer, 5) + 10);
    // There are 21 row slots; every slot moves the print position, but only the workout's own rows
    // are ruled and filled.
    for (int k = 0; k <= 20; ++k) {
        const double yk = runtime::RoundHalfEven(B + 600 + k * (H + 10));
        printer.setCurrentX(200);
        printer.setCurrentY(yk);
        if (k >= ae.NumRighe[s])
            continue;
        if (bStampaFincature)
            printer.Line(200, yk, destra, yk + H + 10, true);
        Riga(printer, colonne, primo + k, yk + 7);
    }
    // CurrentY is left at the top of slot 20 whatever the number of rows, so the totals start at
    // the same place in every block.
    printer.setCurrentX(200);
    Totali(printer, corsa);
}

} // namespace modStampa
