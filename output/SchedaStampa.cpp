/*
 * Supplies the default service tables the sheets call. CalcoloScheda forwards to the training
 * computation, and ScrittoreHTML forwards to modHTML, turning a false result into ErroreScheda
 * with modHTML's reason. Both tables are function-local statics, built on first use and shared by
 * every later caller, so changing an entry changes it for all sheets. The rest are printer
 * helpers: the job name, page sequencing through PagineScheda, cells, centred text, pictures with
 * a fallback frame and the maximum-load text.
 */
#include "output/SchedaStampa.h"
#include "output/SchedaCalcolo.h"
#include "output/modStampa.h"

#include "base/modStd.h"
#include "calc/ArrotondaCarico.h"
#include "calc/CalcolaSeduta.h"
#include "calc/TempiTesto.h"
#include "core/modStdPrint.h"
#include "forms/PictureBox.h"
#include "output/OpzioniStampa.h"
#include "output/modHTML.h"
#include "print/Printer.h"
#include "print/Printers.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"

#include <QFileInfo>
#include <QStringList>
#include <QImageReader>

namespace modStampa {

tCalcoloScheda &CalcoloScheda()
{
    // Built once, on the first call; entries may be replaced later through the returned reference.
    static tCalcoloScheda table{
        [](qint32 numero, qint16 tutto) { PreparaStampa(numero, tutto); },
        [](qint32 numero) { PreparaStampaPiramidale(numero); },
        [](qint16 n, qint16 passo, qint16 primo, qint16 ultimo) { modKorlib::CalcolaSeduta(n, passo, primo, ultimo); },
        [](double minuti) { return modKorlib::FormatoOre(minuti); },
        [](double valore, double segno, double &passo) { return modKorlib::ArrotondaCarico(valore, segno, passo); }};
    return table;
}

namespace {

// The page writers report failure by their result; the sheets expect it thrown, with the reason.
void riuscito(bool ok)
{
    if (!ok)
        throw ErroreScheda(modHTML::ErroreHTML());
}

} // namespace

tScrittoreHTML &ScrittoreHTML()
{
    static tScrittoreHTML table{
        [] { riuscito(modHTML::ApriFileHTML()); },
        [] { riuscito(modHTML::ScriviTestaHTML()); },
        [](const QVector<qint16> &elenco, qint16 count) {
            // The legend list is cleared first, so no exercise of an earlier page remains. Copying
            // stops at count, at the vector's end or at position 140, whichever comes first; for
            // example, count 5 with a 4-element elenco copies positions 1 to 3.
            iEserciziLegenda.fill(0);
            for (int i = 1; i <= count && i < elenco.size() && i <= kUltimoEsercizioLegenda; ++i)
                iEserciziLegenda[i] = elenco[i];
            iNumEserciziLegenda = count;
            riuscito(modHTML::ScriviLegendaHTML(1, count));
        },
        [](const QString &percorso) { riuscito(modHTML::ScriviImmagineHTML(percorso)); },
        [](qint16 primo, qint16 ultimo) { riuscito(modHTML::ScriviTabellaHTML(primo, ultimo)); },
        [] { riuscito(modHTML::ChiudiFileHTML()); },
        [] { modHTML::AnnullaFileHTML(); },
        [](bool legenda) { riuscito(modHTML::EsportaPiramidaleHTML(legenda)); }};
    return table;
}

namespace {

QString g_programmaScheda;

} // namespace

void ProgrammaScheda(const QString &programma)
{
    // The identifier is stored trimmed; StampanteScheda appends it to the job name.
    g_programmaScheda = programma.trimmed();
}

// Every sheet is a job of its own name, never the one an earlier job (a card, a list) left behind.
Printer &StampanteScheda()
{
    Printer &printer = Printers::instance().printer();
    QStringList nome{QStringLiteral("Scheda allenamento")};
    // Empty parts are skipped, so a sheet with no athlete is named "Scheda allenamento" followed
    // by the programme only.
    for (const QString &parte : {modStd::sAtletaStampa.trimmed(), g_programmaScheda})
        if (!parte.isEmpty())
            nome << parte;
    printer.setJobName(nome.join(' '));
    return printer;
}

void PagineScheda::iniziaPagina()
{
    // Only a page closed by chiudiPagina starts a new page. So the first page uses the one the
    // set-up began, and a repeated call without closing adds no blank page.
    if (m_chiusa)
        m_printer.NewPage();
    m_chiusa = false;
}

void PagineScheda::fine()
{
    // After EndDoc the flag is reset, so the next iniziaPagina starts no new page.
    m_printer.EndDoc();
    m_chiusa = false;
}

void Cella(Printer &printer, double x, double y, QString text, const QString &alignment, float box)
{
    float fx = float(x);
    float width = box;
    printer.setCurrentX(x);
    printer.setCurrentY(y);
    modStd::PrintAligned(printer, text, alignment, fx, width);
}

void Centrato(Printer &printer, const QString &text, double y, double larghezza)
{
    // The left edge is half the space the text leaves free: width 100 with a text 40 wide starts
    // at 30, and a text wider than larghezza starts left of 0.
    printer.setCurrentX((larghezza - printer.TextWidth(text)) / 2);
    printer.setCurrentY(y);
    printer.Print(text);
}

double LettereA(const Printer &printer, int n)
{
    // The n letters are measured together; LettereA(p, 3) is the width of "AAA".
    return printer.TextWidth(QString(n, QLatin1Char('A')));
}

void Immagine(Printer &printer, const QString &nome, double x, double y, double w, double h)
{
    const QString trimmed = nome.trimmed();
    // An empty name falls back to Logo.jpg in the pictures folder. When resolve gives an empty
    // path, no read is tried and the fallback frame is drawn.
    const QString path = PictureBox::resolve(modStd::sImgPath, trimmed.isEmpty() ? QStringLiteral("Logo.jpg") : trimmed);
    QImage picture;
    if (!path.isEmpty()) {
        QImageReader reader(path);
        // The format is chosen from the file's content rather than its extension, so a picture
        // with a wrong extension still reads.
        reader.setDecideFormatFromContent(true);
        picture = reader.read();
    }
    if (picture.isNull())
        printer.Line(x, y, x + w, y + h, true);
    else
        printer.PaintPicture(picture, x, y, w, h, QFileInfo(path).fileName());
}

QString TestoCaricoMassimo(const QString &um, double caricoMax)
{
    // Units not starting with T (case ignored) print with one decimal; for example, 82 becomes
    // "82.0".
    if (!um.startsWith(QLatin1Char('T'), Qt::CaseInsensitive))
        return runtime::Format(caricoMax, QStringLiteral("######0.0")).trimmed();
    // Time loads are seconds split into hours, minutes, seconds and tenths. For example, 3725.46
    // gives h 1, mi 2, s 5 and f 5 (4.6 rounded), printed "1:02:05:5".
    const double h = runtime::Int(caricoMax / 3600);
    const double mi = runtime::Int((caricoMax - 3600 * h) / 60);
    const double s = runtime::Int(caricoMax - 3600 * h - 60 * mi);
    const double f = runtime::RoundHalfEven((caricoMax - 3600 * h - 60 * mi - s) * 10);
    return QStringLiteral("%1:%2:%3:%4")
        .arg(qint64(h))
        .arg(qint64(mi), 2, 10, QLatin1Char('0'))
        .arg(qint64(s), 2, 10, QLatin1Char('0'))
        .arg(qint64(f));
}

} // namespace modStampa
