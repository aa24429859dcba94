/*
 * Prints the normal training sheet, or writes it as HTML. StampaSchedaAllenamento keeps a
 * computation job in force and refuses a range outside the cycle, then takes one of two paths. The
 * printer path measures the columns once and lays out a legend page per workout, the stretching
 * picture and the training pages, all through one PagineScheda. The HTML path writes the head, a
 * legend over the distinct exercises, the picture and one table per training. Each training is
 * computed by CalcolaSedutaScheda, which changes the shared expanded training as it goes.
 */
#include "output/StampaScheda.h"

#include "base/modStd.h"
#include "calc/AllenamentoEspanso.h"
#include "calc/ComputationJob.h"
#include "calc/Periodizzazione.h"
#include "core/modStdPrint.h"
#include "output/SchedaCalcolo.h"
#include "output/SchedaStampa.h"
#include "output/modStampa.h"
#include "print/Printer.h"
#include "runtime/Numbers.h"
#include "system/FolderFile.h"

#include <algorithm>

namespace modStampa {

using modKorlib::AllenamentoEspanso;

namespace {

// Trainings of the cycle of the job's code: trainings per code × workouts per micro-cycle.
int LunghezzaCiclo()
{
    // A code outside 1..kUltimoCodice gives a cycle of 0, and then every range fails the check.
    // Example: 4 trainings per code and 3 workouts give 12.
    const qint16 code = AllenamentoEspanso.CodicePeriodizzazione;
    if (code < 1 || code > modKorlib::kUltimoCodice)
        return 0;
    return AllenamentoEspanso.AllenamentiPerCodice[code] * AllenamentoEspanso.NumSedute;
}

// A first training below 1 or a range beyond the cycle would compute trainings the cycle doesn't
// have: refused before anything is printed or written.
void ControllaIntervallo()
{
    const int ciclo = LunghezzaCiclo();
    // The range must keep 1 ≤ da ≤ a ≤ cycle. With a cycle of 12, 3..12 passes, while 0..5, 7..4
    // and 8..13 are refused.
    if (iDaSeduta < 1 || iDaSeduta > iASeduta || iASeduta > ciclo)
        throw ErroreScheda(QStringLiteral("Sedute da stampare non valide: da %1 a %2 (il ciclo ha %3 sedute).")
                               .arg(iDaSeduta)
                               .arg(iASeduta)
                               .arg(ciclo));
}

void StampaSuStampante()
{
    Printer &printer = StampanteScheda();
    try {
        printer.setScaleHeight(12000);
        printer.setScaleWidth(6000);
        modStd::SetupPrinter(printer);
        printer.setFontName(QStringLiteral("Arial"));
        printer.setFontSize(10);
        // The columns are measured after the font is set, because their widths come from it.
        const tColonne colonne = MisuraColonne(printer);
        PagineScheda pagine(printer);
        if (bStampaLegenda) {
            const qint16 sedute = AllenamentoEspanso.NumSedute;
            // There is one legend page per workout of the micro-cycle. AllenamentoCorrente and the
            // progression step are set for n before SedutaCorrente is read.
            for (qint16 n = 1; n <= sedute; ++n) {
                AllenamentoEspanso.AllenamentoCorrente = n;
                modKorlib::PassoProgressione(n);
                pagine.iniziaPagina();
                PaginaLegenda(printer, colonne, AllenamentoEspanso.SedutaCorrente);
                pagine.chiudiPagina();
            }
            pagine.iniziaPagina();
            Immagine(printer, QStringLiteral("StretchIMG.JPG"), 0, 0, 6000, 12000);
            pagine.chiudiPagina();
        }
        // The training pages follow in the same document.
        PagineSedute(printer, pagine, colonne);
        pagine.fine();
    } catch (...) {
        printer.KillDoc();
        throw;
    }
}

// After a failure: the page being written is dropped, or at least closed, so that a later export
// can open a file again.
void LasciaFileHTML(const tScrittoreHTML &html) noexcept
{
    // Cancelling is preferred when the writer offers it; closing is used only otherwise. Anything
    // thrown here is swallowed, so the caller rethrows the original failure.
    try {
        if (html.AnnullaFileHTML)
            html.AnnullaFileHTML();
        else if (html.ChiudiFileHTML)
            html.ChiudiFileHTML();
    } catch (...) {
        // the failure that brought us here is the one reported
    }
}

void ScriviSuFileHTML()
{
    const tScrittoreHTML &html = ScrittoreHTML();
    // The services are looked up before the file is opened. Only the steps after apri() sit inside
    // the try that drops the page, so a failure of apri itself leaves without LasciaFileHTML.
    const auto &apri = Servizio(html.ApriFileHTML, "ApriFileHTML");
    const auto &testa = Servizio(html.ScriviTestaHTML, "ScriviTestaHTML");
    const auto &legenda = Servizio(html.ScriviLegendaHTML, "ScriviLegendaHTML");
    const auto &immagine = Servizio(html.ScriviImmagineHTML, "ScriviImmagineHTML");
    const auto &tabella = Servizio(html.ScriviTabellaHTML, "ScriviTabellaHTML");
    const auto &chiudi = Servizio(html.ChiudiFileHTML, "ChiudiFileHTML");
    apri();
    try {
        testa();
        if (bStampaLegenda) {
            qint16 count = 0;
            // The legend gets the distinct exercise numbers and their count. The picture's path is
            // built from the image folder.
            const QVector<qint16> elenco = ElencoEserciziLegenda(count);
            legenda(elenco, count);
            immagine(os::fileInFolder(modStd::sImgPath, QStringLiteral("StretchIMG.JPG")));
        }
        const qint16 da = iDaSeduta;
        const qint16 a = iASeduta;
        // Each training is computed and then written as one table, from its first line to its
        // last.
        for (int n = da; n <= a; ++n) {
            qint16 primo = 0, ultimo = 0;
            CalcolaSedutaScheda(qint16(n), primo, ultimo);
            tabella(primo, ultimo);
        }
        chiudi();
    } catch (...) {
        LasciaFileHTML(html);
        throw;
    }
}

} // namespace

void StampaSchedaAllenamento()
{
    CorrenteSalvato corrente;
    // Every training of the sheet or page computed on one reading of the equipment list.
    std::optional<modKorlib::ComputationJob> own;
    // own lives until the end of the call, so whatever inForce places in it stays in force for
    // every training computed below.
    modKorlib::ComputationJob::inForce(own);
    // The range is checked before the computation service is looked up and before any output.
    ControllaIntervallo();
    Servizio(CalcoloScheda().CalcolaSeduta, "CalcolaSeduta");
    // Only the printer path looks up FormatoOre, which the totals line uses.
    if (sFileHTML.isEmpty()) {
        Servizio(CalcoloScheda().FormatoOre, "FormatoOre");
        StampaSuStampante();
    } else {
        ScriviSuFileHTML();
    }
}

tColonne MisuraColonne(const Printer &printer)
{
    // Column starts are widths of runs of letters A. The training table draws T[k] with a 210
    // offset, the legend draws L[k] as it is.
    static constexpr int legenda[7] = {6, 10, 40, 46, 49, 61, 75};
    static constexpr int sedute[11] = {4, 30, 36, 42, 48, 51, 61, 64, 70, 74, 77};
    tColonne colonne{};
    for (int k = 0; k < 7; ++k)
        colonne.L[k] = LettereA(printer, legenda[k]);
    for (int k = 0; k < 11; ++k)
        colonne.T[k] = LettereA(printer, sedute[k]);
    return colonne;
}

void CalcolaSedutaScheda(qint16 n, qint16 &primo, qint16 &ultimo)
{
    // SedutaCorrente is read only after AllenamentoCorrente and PassoProgressione(n) are set for
    // this training.
    AllenamentoEspanso.AllenamentoCorrente = n;
    modKorlib::PassoProgressione(n);
    const qint16 s = AllenamentoEspanso.SedutaCorrente;
    // These are the first and last positions of workout s in the flat line arrays.
    primo = qint16(modKorlib::Linea(s, 1));
    ultimo = qint16(modKorlib::Linea(s, AllenamentoEspanso.NumRighe[s]));
    CalcoloScheda().CalcolaSeduta(n, AllenamentoEspanso.Passo, primo, ultimo);
}

QVector<qint16> ElencoEserciziLegenda(qint16 &count)
{
    // There are kUltimaLinea + 1 slots; slot 0 is unused, and count grows as new numbers arrive.
    QVector<qint16> elenco(modKorlib::kUltimaLinea + 1, 0);
    count = 0;
    const qint16 sedute = AllenamentoEspanso.NumSedute;
    for (qint16 n = 1; n <= sedute; ++n) {
        AllenamentoEspanso.AllenamentoCorrente = n;
        modKorlib::PassoProgressione(n);
        const qint16 s = AllenamentoEspanso.SedutaCorrente;
        for (int r = 1; r <= AllenamentoEspanso.NumRighe[s]; ++r) {
            const qint16 numero = AllenamentoEspanso.EsNum[modKorlib::Linea(s, r)];
            if (numero != 0 && !elenco.mid(1, count).contains(numero))
                elenco[++count] = numero;
        }
    }
    return elenco;
}

void PaginaLegenda(Printer &printer, const tColonne &c, qint16 s)
{
    const auto &ae = AllenamentoEspanso;
    const int primo = modKorlib::Linea(s, 1);
    const int righe = ae.NumRighe[s];
    printer.setFontSize(10);
    Centrato(printer, modStd::sIntestatario, 100, 6000);
    printer.setFontSize(18);
    Centrato(printer, QStringLiteral("Sig: ") + modStd::sAtletaStampa, 400, 6000);
    printer.setFontSize(10);

    const double H = printer.TextHeight(QStringLiteral("Esercizio"));
    const double yh = runtime::RoundHalfEven(1000 - H - 20);
    Cella(printer, c.L[0] + 20, yh, QStringLiteral("Nes"), "L", 0);
    Cella(printer, c.L[1] + 20, yh, QStringLiteral("Esercizio"), "L", 0);
    Cella(printer, c.L[2] + 20, yh, QStringLiteral("Imp."), "C", 5);
    Cella(printer, c.L[3] + 20, yh, QStringLiteral("Um"), "L", 3);
    Cella(printer, c.L[4] + 20, yh, QStringLiteral("MAX"), "R", 9);
    Cella(printer, c.L[5] + 20, yh, QStringLiteral("Qualità"), "L", 0);
    Cella(printer, c.L[6] + 20, yh, QStringLiteral("Stretch"), "L", 0);
    // The ruled rows end at 6000 - 200 unless the "Stretch" caption reaches further with a wide font.
    const double destra = std::max(6000.0 - 200, c.L[6] + 20 + LettereA(printer, 7) + 10);

    for (int k = 0; k < righe; ++k) {
        const int i = primo + k;
        // Rows start at y 1000, each H + 10 high; every row of the workout is drawn, not just the
        // first 20.
        const double yk = runtime::RoundHalfEven(1000 + k * (H + 10));
        if (bStampaFincature)
            printer.Line(runtime::RoundHalfEven(c.L[0] - 10), yk, destra, yk + H + 10, true);
        const double y = yk + 7;
        Cella(printer, c.L[0], y, QString::number(ae.EsNum[i]).left(3), "R", 3);
        Cella(printer, c.L[1], y, ae.EsDescrizione[i].left(30), "L", 30);
        Cella(printer, c.L[2], y, ae.desImp[i].left(5), "L", 6); // "PRONA" is wider than five "A"
        Cella(printer, c.L[3], y, ae.UM[i].left(2), "L", 3);
        // The maximum's text depends on the line's UM.
        Cella(printer, c.L[4], y, TestoCaricoMassimo(ae.UM[i], ae.CaricoMax[i]), "R", 9);
        Cella(printer, c.L[5], y, ae.QMnem[i].left(14), "L", 14);
        Cella(printer, c.L[6], y, ae.EsStretch[i].left(5), "L", 5);
    }

    printer.setFontSize(8);
    // Pictures go five to a row at x 400, 1500, 2600, 3700 and 4800, with rows 1400 apart from
    // 6010. Picture p = 7 lands in row 1, column 2: x 2600, y 7410.
    for (int p = 0; p < 20 && p < righe; ++p) {
        const double x = 400 + 1100 * (p % 5);
        const double y = 6010 + 1400 * (p / 5);
        Immagine(printer, ae.EsImg[primo + p], x, y, 800, 1000);
        Cella(printer, x, y + 1020, ae.EsDescrizione[primo + p].left(25), "L", 25);
    }
    printer.setFontSize(10);
}

} // namespace modStampa
