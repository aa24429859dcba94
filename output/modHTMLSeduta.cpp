// One training block of the linear page: heading, the twelve-column table of the training's lines
// and the totals line, from AllenamentoEspanso as the sheet computed it for that training.
#include "output/modHTML.h"

#include "base/modStd.h"
#include "calc/AllenamentoEspanso.h"
#include "calc/Periodizzazione.h"
#include "output/modHTMLInterno.h"

#include "runtime/Arith.h"
#include "runtime/Format.h"
#include "runtime/NumberText.h"
#include "runtime/Numbers.h"
#include "runtime/Trim.h"

namespace modHTML {

using modHTMLTesto::esc;
using modKorlib::AllenamentoEspanso;

namespace {

// The twelve texts of one table row, in the column order of the heading. celleNormali fills them
// and formeSpeciali may then replace some of them.
struct Celle
{
    QString esercizio, att, mod, imp, um, carico, rip, rec, vel, ser, pau, stretch;
};

// primi cuts each text to the width of its column without splitting a surrogate pair. The exercise
// number is padded to three digits: EsNum 7 gives "007 - " before the description.
Celle celleNormali(int i)
{
    const auto &ae = AllenamentoEspanso;
    Celle c;
    c.esercizio = interno::cifre(ae.EsNum[i], 3) + QStringLiteral(" - ") + interno::primi(ae.EsDescrizione[i], 25);
    c.att = interno::primi(ae.desAtt[i], 5);
    c.mod = interno::primi(ae.AttrezzoCalcolato[i], 6);
    c.imp = interno::primi(ae.ImpugnaturaCalcolata[i], 5);
    c.um = interno::primi(ae.UM[i], 2);
    // The load text is taken as the sheet prepared it, without cutting.
    c.carico = ae.TestoCaricoStampa[i];
    // A width of 0 leaves the cell empty when there are 0 repetitions; the series count below
    // follows the same rule.
    c.rip = interno::cifre(ae.Ripetizioni[i], 0);
    c.rec = interno::primi(ae.Recupero[i], 5);
    c.vel = interno::primi(ae.VelocitaCalcolata[i], 4);
    c.ser = interno::cifre(ae.Serie[i], 0);
    c.pau = interno::primi(ae.Pausa[i], 5);
    c.stretch = interno::primi(ae.EsStretch[i], 5);
    return c;
}

// The pace of a timed run over the metres of the distance it used; the load is the time in seconds,
// taken as the number it is. A speed that rounds to 0 has no pace, and the cell keeps its text.
void passoRigaTempo(int i, Celle &c)
{
    const auto &ae = AllenamentoEspanso;
    const double carico = ae.CaricoCalcolato[i];
    const double metri = ae.MetriCalcolati[i];
    if (carico == 0 || metri == 0)
        return;
    // Metres per second times 3.6 gives km/h, rounded to one decimal, and 60 divided by that speed
    // gives minutes per kilometre. For example, 1000 m in 240 s gives 4.1667 × 3.6 = 15.0 km/h, so
    // the pace is 4 minutes a kilometre. The pace goes in the Imp. column.
    const double v = runtime::Round1(runtime::Mul(runtime::Div(metri, carico), 3.6));
    if (v == 0)
        return;
    c.imp = interno::testoPasso(runtime::Div(60, v));
}

// The three forms are tested in order and only the first that matches applies: a unit starting
// with T in any case, then exercise 110, then a line with blank equipment measured in MT.
void formeSpeciali(int i, Celle &c)
{
    const auto &ae = AllenamentoEspanso;
    const QString um = ae.UM[i].toUpper();
    if (um.startsWith(QLatin1Char('T'))) {
        passoRigaTempo(i, c);
    } else if (ae.EsNum[i] == 110) {
        // A walk at 5 km/h: 12 minutes a kilometre.
        const double carico = ae.CaricoCalcolato[i];
        c.mod = QLatin1Char('m') + runtime::Format(carico, QStringLiteral("####0"));
        c.um = QStringLiteral("T");
        c.vel = QStringLiteral("5.00");
        // The metres of all series and repetitions, at 5000 m an hour, converted to minutes. For
        // example, 1 series of 1 repetition over 2000 m gives 2000 × 3600 / 5000 / 60 = 24
        // minutes.
        c.carico = interno::formatoOre(double(ae.Serie[i]) * carico * ae.Ripetizioni[i] * 3600 / 5000 / 60);
        c.imp = interno::testoPasso(12);
    } else if (runtime::Trim(ae.AttrezzoCalcolato[i]).isEmpty() && um == QLatin1String("MT")) {
        c.mod = QLatin1Char('m') + runtime::Format(ae.CaricoCalcolato[i], QStringLiteral("#####0"));
        c.carico = ae.TempoRiga[i];
        c.um = QStringLiteral("T");
    }
}

// Reads the unit from AllenamentoEspanso, not from the rewritten cells, so the T that
// formeSpeciali writes does not change the answer. A T line with 0 metres does not count as
// running.
bool rigaDiCorsa(int i)
{
    const auto &ae = AllenamentoEspanso;
    const QString um = ae.UM[i].toUpper();
    if (um == QLatin1String("MT"))
        return true;
    return um.startsWith(QLatin1Char('T')) && ae.MetriCalcolati[i] != 0;
}

void scriviCella(HtmlWriter &w, QStringView apertura, const QString &valore)
{
    w.put(apertura);
    w.putEscaped(valore);
    w.line(u"</font></td>");
}

// The five openings differ only in width and alignment. The order of the cells must match the
// heading columns in scriviIntestazione.
void scriviRiga(HtmlWriter &w, const Celle &c)
{
    static constexpr QStringView A = u"    <td width=\"350\" height=\"16\"><font face=\"Arial Narrow\" size=1>";
    static constexpr QStringView B =
        u"    <td width=\"60\" height=\"16\" align=\"center\"><font face=\"Arial Narrow\" size=1>";
    static constexpr QStringView C =
        u"    <td width=\"30\" height=\"16\" align=\"center\"><font face=\"Arial Narrow\" size=1>";
    static constexpr QStringView D =
        u"    <td width=\"70\" height=\"16\" align=\"right\"><font face=\"Arial Narrow\" size=1>";
    static constexpr QStringView E =
        u"    <td width=\"70\" height=\"16\" align=\"center\"><font face=\"Arial Narrow\" size=1>";
    w.line(u"   <tr>");
    scriviCella(w, A, c.esercizio);
    scriviCella(w, B, c.att);
    scriviCella(w, B, c.mod);
    scriviCella(w, B, c.imp);
    scriviCella(w, C, c.um);
    scriviCella(w, D, c.carico);
    scriviCella(w, C, c.rip);
    scriviCella(w, B, c.rec);
    scriviCella(w, B, c.vel);
    scriviCella(w, C, c.ser);
    scriviCella(w, B, c.pau);
    scriviCella(w, E, c.stretch);
    w.line(u"   </tr>");
}

// The table is left open so that ScriviSedutaHTML can add the rows and then close it.
void scriviIntestazione(HtmlWriter &w)
{
    const auto &ae = AllenamentoEspanso;
    const QString titolo = modKorlib::TitoloVisione(ae.AllenamentiPerCodice[ae.CodicePeriodizzazione], ae.NumSedute,
                                                    ae.SedutaCorrente, ae.AllenamentoCorrente, modStd::sAtletaStampa);
    interno::scriviParagrafoLink(w);
    w.line(u"<center><font face=arial size=2>");
    w.line(QString(QStringLiteral("<p>") + esc(titolo) + QStringLiteral("</p>")));
    w.line(u"</font></center>");
    w.line(u"<center>");
    w.line(u"  <table border=\"1\" width=\"640\" height=\"20\">");
    w.line(u"  <tr>");
    static constexpr const char16_t *kTesta[] = {
        u"   <td width=\"350\" height=\"20\" bgcolor=\"#C0C0C0\"><font face=arial size=2><b>Esercizio</b></font></td>",
        u"   <td width=\"60\" height=\"20\" align=\"center\" bgcolor=\"#C0C0C0\"><font face=arial size=2><b>Att.</b></font></td>",
        u"   <td width=\"60\" height=\"20\" align=\"center\" bgcolor=\"#C0C0C0\"><font face=arial size=2><b>Mod.</b></font></td>",
        u"   <td width=\"60\" height=\"20\" align=\"center\" bgcolor=\"#C0C0C0\"><font face=arial size=2><b>Imp.</b></font></td>",
        u"   <td width=\"30\" height=\"20\" align=\"center\" bgcolor=\"#C0C0C0\"><font face=arial size=2><b>UM</b></font></td>",
        u"   <td width=\"70\" height=\"20\" align=\"right\" bgcolor=\"#C0C0C0\"><font face=arial size=2><b>Carico </b></font></td>",
        u"   <td width=\"30\" height=\"20\" align=\"center\" bgcolor=\"#C0C0C0\"><font face=arial size=2><b>Rip.</b></font></td>",
        u"   <td width=\"60\" height=\"20\" align=\"center\" bgcolor=\"#C0C0C0\"><font face=arial size=2><b>Rec.</b></font></td>",
        u"   <td width=\"60\" height=\"20\" align=\"center\" bgcolor=\"#C0C0C0\"><font face=arial size=2><b>Vel.</b></font></td>",
        u"   <td width=\"30\" height=\"20\" align=\"center\" bgcolor=\"#C0C0C0\"><font face=arial size=2><b>Ser.</b></font></td>",
        u"   <td width=\"60\" height=\"20\" align=\"center\" bgcolor=\"#C0C0C0\"><font face=arial size=2><b>Pau.</b></font></td>",
        u"   <td width=\"70\" height=\"20\" align=\"center\" bgcolor=\"#C0C0C0\"><font face=arial size=2><b>Stretch</b></font></td>",
    };
    for (const char16_t *riga : kTesta)
        w.line(QStringView(riga));
    w.line(u"  </tr>");
}

// The metres shown are TotaleMetri[0] minus TotaleMetri[1]. kCal, g (kCal / 9) and Vo2 appear only
// when every line of the block is running. Vo2 is the kilometres times 4, divided by TempoCorsa /
// 60. For example, 5000 m with TempoCorsa 1500 gives 20 / 25 = 0.80. Vo2 is left out when
// TempoCorsa is 0.
void scriviTotali(HtmlWriter &w, bool corsa)
{
    const auto &ae = AllenamentoEspanso;
    const double metri = ae.TotaleMetri[0] - ae.TotaleMetri[1];
    QString t = QStringLiteral("Totale tempo: ") + interno::formatoOre(ae.TotaleTempo) + QStringLiteral(" - ") +
                QStringLiteral("Totale metri: ") + runtime::PrintForm(metri) + QStringLiteral(" - ") +
                QStringLiteral("Totale Kg: ") + runtime::PrintForm(ae.TotaleKg);
    if (corsa) {
        t += QStringLiteral(" - kCal: ") + runtime::Format(ae.TotaleKcal, QStringLiteral("#0.00"));
        t += QStringLiteral(" - g: ") + runtime::Format(ae.TotaleKcal / 9, QStringLiteral("#0.00"));
        if (ae.TempoCorsa != 0) {
            const double vo2 = runtime::Div(metri / 1000 * 4, ae.TempoCorsa / 60);
            t += QStringLiteral(" - Vo2: ") + runtime::Format(vo2, QStringLiteral("#0.00"));
        }
    }
    // The whole line is escaped once, after it is built.
    w.line(esc(t));
}

} // namespace

// The block runs inside scrivi, so an exception or a page that is not open gives false. corsa
// starts true and any line that is not running clears it. An empty range, where the first line is
// past the last, writes only the heading and a totals line that includes the running figures.
bool ScriviSedutaHTML(qint16 iPrimaRiga, qint16 iUltimaRiga)
{
    return interno::scrivi([iPrimaRiga, iUltimaRiga](HtmlWriter &w) {
        scriviIntestazione(w);
        bool corsa = true;
        for (int i = iPrimaRiga; i <= iUltimaRiga; ++i) {
            Celle c = celleNormali(i);
            formeSpeciali(i, c);
            scriviRiga(w, c);
            if (!rigaDiCorsa(i))
                corsa = false;
        }
        w.line(u"</table></center>");
        w.line(u"<p><center><font face=arial size=1>");
        scriviTotali(w, corsa);
        w.line(u"</font></center></p>");
    });
}

} // namespace modHTML
