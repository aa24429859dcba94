// The page itself (opening, head, closing) and the two picture blocks: the legend and the plate.
#include "output/modHTML.h"

#include "base/modStd.h"
#include "data/De01.h"
#include "data/ReadFailure.h"
#include "data/clsEsercizi.h"
#include "output/HtmlWriter.h"
#include "output/OpzioniStampa.h"
#include "output/modHTMLInterno.h"
#include "runtime/RuntimeError.h"
#include "runtime/Trim.h"
#include "system/FolderFile.h"

#include <exception>
#include <memory>

namespace modHTML {

using modHTMLTesto::esc;
using modHTMLTesto::indirizzoImmagine;

namespace {

// Null whenever no page is open; g_errore holds the last failure text that ErroreHTML reports.
std::unique_ptr<HtmlWriter> g_pagina; // the page being written; the two pages never run together
QString g_errore;

const QString kTitoloPagina = QStringLiteral("Pentavo - Scheda di allenamento");
const QString kLinkIndirizzo = QStringLiteral("https://www.pentavo.example/");
const QString kLinkTesto = QStringLiteral("www.pentavo.example");

// Only a failed writer changes g_errore, so an earlier error stays until ApriFileHTML clears it.
void annotaErrore()
{
    if (g_pagina && !g_pagina->ok())
        g_errore = g_pagina->errore();
}

void scriviSig(HtmlWriter &w)
{
    w.line(u"<center><font face=arial size=2>");
    w.line(QString(QStringLiteral("<p>Sig: ") + esc(modStd::sAtletaStampa) + QStringLiteral("</p>")));
    w.line(u"</font></center>");
}

// The exercise of one legend position, read from the archive; false when the archive does not hold it.
bool leggiEsercizio(clsEsercizi &ese, int p)
{
    // pFound is cleared first, so a lookup that does not set it reads as not found rather than
    // carrying the last exercise over.
    ese.setEsNum(QString::number(modStampa::iEserciziLegenda[p]));
    ese.pFound = false;
    ese.GetData();
    checkRead(ese, QStringLiteral("l'esercizio %1").arg(modStampa::iEserciziLegenda[p]));
    return ese.pFound;
}

void scriviTabellaLegenda(HtmlWriter &w, clsEsercizi &ese, int r, int iPrimo, int iNumero)
{
    bool trovato[5];
    QString immagine[5];
    QString didascalia[5];
    for (int c = 0; c < 5; ++c) {
        // Position p is 5r + iPrimo + c: iPrimo 0, row 2, column 3 gives 13. A position outside 0
        // to iNumero, or one the archive lacks, leaves an empty cell, so every row keeps five
        // cells.
        const int p = 5 * r + iPrimo + c;
        trovato[c] = p >= 0 && p <= iNumero && leggiEsercizio(ese, p);
        if (trovato[c]) {
            // The picture is the trimmed file name inside the image folder, turned into an address
            // for the page.
            immagine[c] = indirizzoImmagine(os::fileInFolder(modStd::sImgPath, runtime::Trim(ese.EsImg())));
            didascalia[c] = esc(runtime::Trim(ese.EsDescrizione()));
        }
    }
    w.line(u"<center>");
    w.line(u"<table border=\"1\" width=\"98%\" height=\"142\">");
    w.line(u"<tr>");
    for (int c = 0; c < 5; ++c) {
        if (trovato[c])
            w.line(QString(QStringLiteral("<td width=\"20%\" height=\"111\" align=\"center\"><img border=\"0\" src=\"") +
                           immagine[c] + QStringLiteral("\" width=\"100\" height=\"109\"></td>")));
        else
            w.line(u"<td width=\"20%\" height=\"111\"></td>");
    }
    w.line(u"</tr>");
    w.line(u"<tr>");
    for (int c = 0; c < 5; ++c) {
        if (trovato[c])
            w.line(QString(QStringLiteral("<td width=\"20%\" height=\"19\" align=\"center\"><font size=\"1\">") +
                           didascalia[c] + QStringLiteral("</font></td>")));
        else
            w.line(u"<td width=\"20%\" height=\"19\"></td>");
    }
    w.line(u"</tr>");
    w.line(u"</table>");
    w.line(u"</center>");
}

} // namespace

namespace interno {

// With no page open, this sets an error and returns false; a page that has already failed gets
// nothing more written. A ReadFailure fails the page and is thrown on to the caller, while any
// other exception only fails the page and makes the return false.
bool scrivi(const std::function<void(HtmlWriter &)> &corpo)
{
    if (!g_pagina) {
        g_errore = QStringLiteral("Nessuna pagina HTML aperta");
        return false;
    }
    if (!g_pagina->ok())
        return false;
    try {
        corpo(*g_pagina);
    } catch (const ReadFailure &) {
        // The job reports what it could not read; the page is dropped with it.
        g_pagina->fail(QStringLiteral("lettura non riuscita"));
        annotaErrore();
        throw;
    } catch (const runtime::RuntimeError &e) {
        g_pagina->fail(e.description());
    } catch (const std::exception &e) {
        g_pagina->fail(QString::fromUtf8(e.what()));
    } catch (...) {
        g_pagina->fail(QStringLiteral("errore imprevisto"));
    }
    annotaErrore();
    return g_pagina->ok();
}

void scriviParagrafoLink(HtmlWriter &w)
{
    // The body is opened before the link paragraph, and both the legend block and the picture
    // block begin through here.
    w.openBody();
    w.line(u"<center><font face=arial size=3>");
    w.line(QString(QStringLiteral("<p><b><a href=\"") + esc(kLinkIndirizzo) + QStringLiteral("\">") + esc(kLinkTesto) +
                   QStringLiteral("</a></b></p>")));
    w.line(u"</font></center>");
}

} // namespace interno

bool ApriFileHTML()
{
    g_pagina.reset(); // a page an earlier job left open is discarded, never appended to
    g_errore.clear();
    // The writer is opened on modStampa::sFileHTML, and a failure to open is recorded at once.
    g_pagina = std::make_unique<HtmlWriter>(modStampa::sFileHTML);
    annotaErrore();
    return g_pagina->ok();
}

bool ChiudiFileHTML()
{
    if (!g_pagina) {
        g_errore = QStringLiteral("Nessuna pagina HTML aperta");
        return false;
    }
    // The commit's result is returned, and the writer is dropped either way, so the next page must
    // be opened afresh.
    const bool fatto = g_pagina->commit();
    annotaErrore();
    g_pagina.reset();
    return fatto;
}

void AnnullaFileHTML()
{
    // The page is dropped without a commit.
    g_pagina.reset();
}

bool FileHTMLAperto()
{
    return g_pagina != nullptr;
}

QString ErroreHTML()
{
    return g_errore;
}

bool ScriviTestaHTML()
{
    return interno::scrivi([](HtmlWriter &w) {
        w.openHtml();
        w.line(u"<head>");
        w.line(u"<meta http-equiv=Content-Type content=\"text/html; charset=utf-8\">");
        w.line(u"<meta name=ProgId content=Korvex.Html.Document>");
        w.line(u"<meta name=Generator content=\"Korvex\">");
        w.line(QString(QStringLiteral("<title>") + esc(kTitoloPagina) + QStringLiteral("</title>")));
        w.line(u"</head>");
    });
}

bool ScriviLegendaHTML(qint16 iPrimo, qint16 iNumero)
{
    return interno::scrivi([iPrimo, iNumero](HtmlWriter &w) {
        clsEsercizi ese;
        ese.setActiveConnection(De01::instance().Cn01());
        interno::scriviParagrafoLink(w);
        scriviSig(w);
        // Positions beyond the list can never be filled.
        const int ultimo = qMin<int>(iNumero, modStampa::kUltimoEsercizioLegenda);
        // Four rows of five cells cover up to 20 positions from iPrimo, each still capped by
        // ultimo.
        for (int r = 0; r < 4; ++r)
            scriviTabellaLegenda(w, ese, r, iPrimo, ultimo);
        w.line(u"<center><p>&nbsp;</p></center>");
        w.line(u"<center><p>&nbsp;</p></center>");
    });
}

bool ScriviImmagineHTML(const QString &sImmagine)
{
    return interno::scrivi([&sImmagine](HtmlWriter &w) {
        interno::scriviParagrafoLink(w);
        scriviSig(w);
        w.line(u"<center>");
        // The picture always goes out at a fixed 539 by 693, whatever its own size.
        w.line(QString(QStringLiteral("<p align=\"center\"><img src=\"") + indirizzoImmagine(sImmagine) +
                       QStringLiteral("\" width=\"539\" height=\"693\"></p>")));
        w.line(u"</center>");
        w.line(u"<center><p>&nbsp;</p></center>");
        w.line(u"<center><p>&nbsp;</p></center>");
    });
}

bool ScriviTabellaHTML(qint16 iPrimaRiga, qint16 iUltimaRiga)
{
    // The table block is the session block over the same range of rows.
    return ScriviSedutaHTML(iPrimaRiga, iUltimaRiga);
}

} // namespace modHTML
