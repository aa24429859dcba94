// The pyramidal page: head, the plate when asked for, a heading and two tables per exercise of
// workout 0 (its texts and total load; the seven step loads and repetitions).
#include "output/modHTML.h"

#include "base/modStd.h"
#include "calc/AllenamentoEspanso.h"
#include "output/modHTMLInterno.h"

#include "runtime/Format.h"
#include "system/FolderFile.h"

#include <array>

namespace modHTML {

using modHTMLTesto::esc;
using modKorlib::AllenamentoEspanso;

namespace {

// The seven step loads and repetitions of one exercise and the load they add up to. They are
// computed once per exercise and handed to both tables, so the total in the first table and the
// step cells in the second show the same rounded figures.
struct Gradini
{
    std::array<double, 7> carico{};
    std::array<qint16, 7> ripetizioni{};
    double totale = 0;
};

// For step k, the pyramid percentage is applied to the exercise's maximum load and rounded with
// segno 1 to the exercise's own step. The reference is not const because arrotondaCarico takes
// Arrotondamento[e] by reference and writes 2.5 back where it was 0.
Gradini calcolaGradini(int e)
{
    auto &ae = AllenamentoEspanso;
    Gradini g;
    for (int k = 0; k < 7; ++k) {
        // IndicePiramide maps exercise e and step k to the slot that both pyramid tables share, so
        // the percentage and the repetitions come from the same place.
        const int idx = modKorlib::IndicePiramide(e, k);
        g.carico[k] = interno::arrotondaCarico(ae.PercentualiPiramide[idx] * ae.CaricoMax[e] / 100, 1,
                                               ae.Arrotondamento[e]);
        g.ripetizioni[k] = ae.RipetizioniPiramide[idx];
        // The total adds the loads after rounding, so it matches the cells shown. For example, 10
        // repetitions at 60 and 8 at 70 add 600 + 560 = 1160.
        g.totale += g.ripetizioni[k] * g.carico[k];
    }
    return g;
}

// The opening written here must leave a font element open, because the closing line ends both the
// font and the cell. Only the value is escaped; the opening is written as it stands.
void cella(HtmlWriter &w, QStringView apertura, const QString &valore)
{
    w.put(apertura);
    w.putEscaped(valore);
    w.line(u"</font></td>");
}

// The title is escaped because it carries the athlete's name. The head is written without the
// body, which EsportaPiramidaleHTML opens later, after the optional plate.
void scriviTesta(HtmlWriter &w, const QString &titolo)
{
    w.openHtml();
    w.line(u"<head>");
    w.line(u"<meta http-equiv=Content-Type content=\"text/html; charset=utf-8\">");
    w.line(u"<meta name=ProgId content=Korvex.Html.Document>");
    w.line(u"<meta name=Generator content=\"Korvex\">");
    w.line(QString(QStringLiteral("<title>") + esc(titolo) + QStringLiteral("</title>")));
    w.line(u"</head>");
}

// The data row gives its eight cells in the same order as the heading row: description, Att.,
// Mod., Imp., Stretch, UM, total load, V.
void scriviPrimaTabella(HtmlWriter &w, int e, const Gradini &g)
{
    static constexpr const char16_t *kTesta[] = {
        u"<div align=\"center\">",
        u"<center>",
        u"<table border=\"1\" width=\"640\" height=\"18\">",
        u"<tr>",
        u"  <td width=\"191\" height=\"9\">",
        u"    <p align=\"center\"><font face=arial size=1>Esercizio</font></td>",
        u"  <td width=\"60\" height=\"9\">",
        u"    <p align=\"center\"><font face=arial size=1>Att.</font></td>",
        u"  <td width=\"57\" height=\"9\">",
        u"    <p align=\"center\"><font face=arial size=1>Mod.</font></td>",
        u"  <td width=\"53\" height=\"9\">",
        u"    <p align=\"center\"><font face=arial size=1>Imp.</font></td>",
        u"  <td width=\"73\" height=\"9\">",
        u"    <p align=\"center\"><font face=arial size=1>Stretch</font></td>",
        u"  <td width=\"34\" height=\"9\">",
        u"    <p align=\"center\"><font face=arial size=1>UM</font></td>",
        u"</center>",
        u"<td width=\"74\" height=\"9\">",
        u"  <p align=\"right\"><font face=arial size=1>Carico </font></td>",
        u"<center>",
        u"<td width=\"20\" height=\"9\">",
        u"  <p align=\"center\"><font face=arial size=1>V</font></td>",
        u"</tr>",
    };
    for (const char16_t *riga : kTesta)
        w.line(QStringView(riga));

    const auto &ae = AllenamentoEspanso;
    w.line(u"<tr>");
    cella(w, u"  <td width=\"191\" height=\"9\"><font face=arial size=1>", ae.EsDescrizione[e]);
    cella(w, u"  <td width=\"57\" height=\"9\"><font face=arial size=1>", ae.desAtt[e]);
    cella(w, u"  <td width=\"57\" height=\"9\"><font face=arial size=1>", ae.desMod[e]);
    cella(w, u"  <td width=\"57\" height=\"9\"><font face=arial size=1>", ae.desImp[e]);
    cella(w, u"  <td width=\"73\" height=\"9\"><p align=\"center\"><font face=arial size=1>", ae.EsStretch[e]);
    cella(w, u"  <td width=\"34\" height=\"9\"><p align=\"center\"><font face=arial size=1>", ae.UM[e]);
    // The total of all seven steps, formatted with the mask "#.00".
    cella(w, u"  <td width=\"74\" height=\"9\"><p align=\"Right\"><font face=arial size=1>",
          runtime::Format(g.totale, QStringLiteral("#.00")));
    cella(w, u"  <td width=\"20\" height=\"9\"><p align=\"center\"><font face=arial size=1>", ae.Velocita[e]);
    w.line(u"</tr>");
    w.line(u"</table>");
    w.line(u"</center>");
    w.line(u"</div>");
}

// The repetitions row puts Recupero and Pausa under the headings that end the loads row, after a
// blank spacer cell in each row.
void scriviSecondaTabella(HtmlWriter &w, int e, const Gradini &g)
{
    static constexpr QStringView W56 = u"  <td width=\"56\" height=\"28\"><p align=\"right\"><font face=arial size=1>";
    static constexpr QStringView W85 = u"  <td width=\"85\" height=\"28\"><p align=\"center\"><font face=arial size=1>";
    const auto &ae = AllenamentoEspanso;
    w.line(u"<div align=\"center\">");
    w.line(u"<center>");
    w.line(u"<table border=\"1\" width=\"640\" height=\"28\">");
    w.line(u"<tr>");
    w.line(u"  <td width=\"73\" height=\"28\"><font face=arial size=1>&nbsp;Carico:</font></td>");
    for (double carico : g.carico)
        cella(w, W56, runtime::Format(carico, QStringLiteral("#.00")));
    w.line(u"  <td width=\"29\" height=\"28\"></td>");
    w.line(u"  <td width=\"85\" height=\"28\">");
    w.line(u"    <p align=\"center\"><font face=arial size=1>Recupero</font></td>");
    w.line(u"  <td width=\"85\" height=\"28\">");
    w.line(u"    <p align=\"center\"><font face=arial size=1>Pausa</font></td>");
    w.line(u"</tr>");
    w.line(u"<tr>");
    w.line(u"  <td width=\"73\" height=\"28\"><font face=arial size=1>&nbsp;Ripetizioni:</font></td>");
    // A width of 1 makes a step with 0 repetitions show "0" rather than an empty cell.
    for (qint16 rip : g.ripetizioni)
        cella(w, W56, interno::cifre(rip, 1));
    w.line(u"  <td width=\"29\" height=\"28\"></td>");
    cella(w, W85, ae.Recupero[e]);
    cella(w, W85, ae.Pausa[e]);
    w.line(u"</tr>");
    w.line(u"</table>");
    w.line(u"</center>");
    w.line(u"</div>");
    w.line(u"<p>&nbsp;</p>");
}

} // namespace

// The steps are chained through fatto, so once one fails, no later writer runs. Any failure
// discards the page, which keeps the old file. ChiudiFileHTML runs only when every step has
// succeeded.
bool EsportaPiramidaleHTML(bool bLegenda)
{
    const QString titolo = QStringLiteral("Allenamento Piramidale - ") + modStd::sAtletaStampa;
    bool fatto = ApriFileHTML() && interno::scrivi([&titolo](HtmlWriter &w) { scriviTesta(w, titolo); });
    // When it is asked for, the stretching plate goes between the head and the body.
    if (fatto && bLegenda)
        fatto = ScriviImmagineHTML(os::fileInFolder(modStd::sImgPath, QStringLiteral("StretchIMG.JPG")));
    fatto = fatto && interno::scrivi([&titolo](HtmlWriter &w) {
        w.openBody();
        w.line(u"<center><font face=arial size=2>");
        w.line(QString(QStringLiteral("<p>") + esc(titolo) + QStringLiteral("</p>")));
        w.line(u"</font></center>");
        // Exercises are numbered from 1 to NumRighe[0] of workout 0. When that count is 0, the
        // page has only the head and the heading.
        const int n = AllenamentoEspanso.NumRighe[0];
        for (int e = 1; e <= n; ++e) {
            const Gradini g = calcolaGradini(e);
            scriviPrimaTabella(w, e, g);
            scriviSecondaTabella(w, e, g);
        }
    });
    if (!fatto) {
        AnnullaFileHTML();
        return false;
    }
    return ChiudiFileHTML();
}

} // namespace modHTML
