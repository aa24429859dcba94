/*
 * Draws three one-page cards on a printer scaled to 6000 by 12000 user units. Each card function
 * has two forms: the one without a printer obtains the current printer inside a guard and hands it
 * to the other. That form runs the drawing inside printCard, which ends the document on success or
 * kills it on failure and reports the failure once. Every card starts with frame (job name, scale,
 * centred holder line and rule) and draws text through at and aligned, which cut text at the right
 * margin. Only the athlete's notes can run onto further pages.
 */
#include "archives/SchedeRecord.h"

#include "base/modStd.h"
#include "core/clsMsgBox.h"
#include "core/modStdPrint.h"
#include "data/clsAnagrafica.h"
#include "data/clsEsercizi.h"
#include "print/Printer.h"
#include "print/Printers.h"
#include "runtime/Dates.h"
#include "runtime/Format.h"
#include "runtime/NumberText.h"

#include <cmath>
#include <functional>

namespace {

// Every x and y below is in these user units; kMargin is taken off both sides and the bottom.
constexpr double kWidth = 6000;
constexpr double kHeight = 12000;
constexpr double kMargin = 100;

double W(const Printer &p, const QString &text)
{
    return p.TextWidth(text);
}

// One line's height is the height of "A" in the current font, so it changes with the font size;
// the cards measure it after frame has switched to size 12.
double LH(const Printer &p)
{
    return p.TextHeight(QStringLiteral("A"));
}

// Only the athlete card asks for rounding.
double roundedIf(bool round, double value)
{
    return round ? std::nearbyint(value) : value;
}

// Prints at (x, y) on one line; what would pass the right margin is cut.
void at(Printer &p, double x, double y, const QString &text)
{
    if (text.isEmpty())
        return;
    const double limit = kWidth - kMargin;
    // With the limit at 5900 and x at 5000, text wider than 900 units keeps only the characters
    // that FittingLength says fit in the remaining space.
    const QString shown = W(p, text) + x <= limit ? text : text.left(modStd::FittingLength(p, text, x, limit));
    p.setCurrentX(x);
    p.setCurrentY(y);
    p.Print(shown, Printer::SameLine);
}

// A text centred, or right-aligned, in a box `letters` "A" wide from x, cut from its end to fit.
void aligned(Printer &p, double x, double y, float letters, QString text, const char *alignment)
{
    float fx = float(x);
    // Only y is set here; PrintAligned places the text horizontally from fx.
    p.setCurrentY(y);
    modStd::PrintAligned(p, text, QString::fromLatin1(alignment), fx, letters);
}

void box(Printer &p, double y)
{
    // A frame from margin to margin around one row of text starting at y, one line plus 10 units
    // tall.
    p.Line(kMargin, y, kWidth - kMargin, y + LH(p) + 10, true);
}

// Scale, set-up, centred holder line and rule; leaves Arial 12 in force and returns the rule's y.
double frame(Printer &p, const QString &jobName, bool roundPositions)
{
    p.setJobName(jobName);
    p.setScaleHeight(kHeight);
    p.setScaleWidth(kWidth);
    p.setScaleMode(Printer::User);
    modStd::SetupPrinter(p);
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(10);
    at(p, (kWidth - W(p, modStd::sIntestatario)) / 2, 100, modStd::sIntestatario);
    // The rule's y is measured at size 10, before the switch to 12, and is rounded only when
    // asked.
    const double yR = roundedIf(roundPositions, 100 + LH(p) + 10);
    p.Line(kMargin, yR, kWidth - kMargin, yR);
    p.setFontSize(12);
    return yR;
}

// Runs one card as one document: a failure is shown once and drops whatever was begun.
bool printCard(Printer &p, const std::function<void()> &card)
{
    QString failure;
    try {
        card();
        // EndDoc sits inside the guard, so a failure while finishing also kills the document.
        p.EndDoc();
        return true;
    } catch (const PrintError &e) {
        failure = e.message();
    } catch (const std::exception &e) {
        failure = QString::fromLocal8Bit(e.what());
    }
    p.KillDoc();
    // Without a message box the failure is silent, but the result is still false.
    if (modStd::objMsgBox)
        modStd::objMsgBox->Show(QStringLiteral("La stampa della scheda non è riuscita.\r\n") + failure, 1, 1, 2,
                                modStd::sTitolo);
    return false;
}

// The printer is reached inside the guard: a missing one is a failure like any other.
bool printCard(const std::function<bool(Printer &)> &card)
{
    try {
        // A PrintError from obtaining the printer is reported here; failures while drawing were
        // already reported inside the inner printCard.
        return card(Printers::instance().printer());
    } catch (const PrintError &e) {
        if (modStd::objMsgBox)
            modStd::objMsgBox->Show(QStringLiteral("La stampa della scheda non è riuscita.\r\n") + e.message(), 1, 1,
                                    2, modStd::sTitolo);
        return false;
    }
}

QString withCrLf(QString text)
{
    // Existing CRLF pairs are collapsed first so they are not doubled: "a\r\nb\nc" becomes
    // "a\r\nb\r\nc".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

void cardEsercizio(Printer &p, const clsEsercizi &e, const QImage &picture)
{
    const double yR = frame(p, QStringLiteral("Scheda esercizio ") + e.EsNum().trimmed(), false);
    const double lh = LH(p);
    // The value column starts after the widest label plus the 110 left indent.
    const double xV = W(p, QStringLiteral("% Femmine:  ")) + 110;
    const double y1 = yR + lh + 10, y2 = y1 + lh + 10, y3 = y2 + lh + 10, y4 = y3 + lh + 10;
    // Rows are one line plus 10 apart; the note row and the notes text below it each take two
    // lines.
    const double y5 = y4 + 2 * lh + 10, y6 = y5 + 2 * lh + 10;
    const struct { double y; const char *label; QString value; } rows[] = {
        {y1, "Esercizio:", e.EsNum() + " - " + e.EsDescrizione()},
        {y2, "Stretch:", e.EsStretch()},
        {y3, "% Maschi:", runtime::PrintForm(e.EsPerM())},
        {y4, "% Femmine:", runtime::PrintForm(e.EsPerF())},
        {y5, "Note:", QString()},
    };
    for (const auto &row : rows) {
        at(p, 110, row.y, QString::fromUtf8(row.label));
        at(p, xV, row.y, row.value);
    }
    if (!picture.isNull())
        p.PaintPicture(picture, kWidth - 2000, y1, 1600, 2000);
    p.setCurrentX(110);
    p.setCurrentY(y6);
    // The notes are wrapped from y6 and run no lower than the bottom margin.
    modStd::PrintWrapped(p, withCrLf(e.EsNote()), 110, float(kWidth), float(kHeight - kMargin));
}

QString field(const QStringList &values, int index)
{
    // A missing index prints as empty, so a short list leaves blanks instead of failing.
    return index < values.size() ? values[index] : QString();
}

void cardQualita(Printer &p, const QStringList &v)
{
    const double yR = frame(p, QStringLiteral("Scheda qualità ") + field(v, 0).trimmed(), false);
    const double lh = LH(p);
    const double a = W(p, QStringLiteral("A"));
    // Identity band.
    const double yT = yR + lh + 10;
    const double xD = 110 + W(p, QStringLiteral("QualitàA"));
    // These columns are placed from the right edge by the width of sample strings; longer samples
    // put the column further left, so Mnemonico is left of UM, and UM left of Pausa.
    const double xP = kWidth - 200 - W(p, QStringLiteral("AA:AAA"));
    const double xU = kWidth - 200 - W(p, QStringLiteral("AA:AAAAAA"));
    const double xM = kWidth - 200 - W(p, QStringLiteral("AA:AAAAAAAAAAAAAAAAAA"));
    box(p, yT);
    const struct { double x; const char *label; int field; } identity[] = {
        {110, "Qualità", 0}, {xD, "Descrizione", 1}, {xM, "Mnemonico", 2}, {xU, "UM", 3}, {xP, "Pausa", 4}};
    const double yV = yT + lh + 20;
    for (const auto &col : identity) {
        at(p, col.x, yT, QString::fromUtf8(col.label));
        if (col.field == 0)
            aligned(p, 110, yV, 4, field(v, 0), "R");
        else
            at(p, col.x, yV, field(v, col.field));
    }
    // Progression band: eight columns.
    const double c = (kWidth - 200) / 8;
    // Each of the eight columns is 5800/8 = 725 units wide; n is how many "A" fit in one. "Carico"
    // is centred over the first two columns and "Ripetizioni" over the next three.
    const float n = float(std::floor(c / a));
    const double y0 = yV + lh + 30;
    aligned(p, 100, y0, float(std::floor(2 * c / a)), QStringLiteral("Carico"), "C");
    aligned(p, 100 + 2 * c, y0, float(std::floor(3 * c / a)), QStringLiteral("Ripetizioni"), "C");
    box(p, y0);
    const char *const headings[] = {"Da", "A", "Da", "A", "Incremento", "Serie", "Velocità", "Recupero"};
    const double y1 = y0 + lh + 30, y2 = y1 + lh + 30;
    for (int k = 0; k < 8; ++k)
        aligned(p, 100 + k * c, y0 + lh + 10, n, QString::fromUtf8(headings[k]), "C");
    box(p, y1);
    // Fields 5 to 12 fill the eight progression columns; fields 13 to 28 fill the pyramid, 29
    // fields in all.
    for (int k = 0; k < 8; ++k)
        aligned(p, 100 + k * c, y2, n, field(v, 5 + k), "C");
    // Pyramid band: sixteen columns.
    const double d = (kWidth - 200) / 16;
    const float m = float(std::floor(d / a));
    const double y3 = y2 + lh + 30, y4 = y3 + lh + 30;
    for (int j = 0; j < 16; ++j) {
        // Columns 0 to 13 alternate "%C" and "Rip.", and the last two are "V" and "Rec"; each is
        // 362.5 units wide.
        const QString heading = j == 14 ? QStringLiteral("V") : j == 15 ? QStringLiteral("Rec")
                              : j % 2 == 0 ? QStringLiteral("%C") : QStringLiteral("Rip.");
        aligned(p, 100 + j * d, y3, m, heading, "C");
        aligned(p, 100 + j * d, y4, m, field(v, 13 + j), "C");
    }
    box(p, y3);
}

// The notes from (x, y), one line of the text under the other; a line too long for the page goes
// on below, and what passes the page bottom goes on at the top of a new page.
void notes(Printer &p, double x, double y, const QString &text)
{
    const double lh = LH(p);
    for (QString line : withCrLf(text).split(QStringLiteral("\r\n"))) {
        do {
            // Checked before every printed piece, so a long line can break across pages too.
            if (y + lh > kHeight - kMargin) {
                p.NewPage();
                y = kMargin;
            }
            const qsizetype length = modStd::FittingLength(p, line, x, kWidth - kMargin);
            at(p, x, y, line.left(length));
            // An empty line prints nothing but still advances y once, because the loop body runs
            // before its test.
            line.remove(0, length);
            y += lh;
        } while (!line.isEmpty());
    }
}

QString birthDate(const QDate &date)
{
    // An invalid date or the zero date prints as nothing.
    return !date.isValid() || date == runtime::ZeroDate() ? QString() : runtime::DateText(date);
}

void cardAtleta(Printer &p, const clsAnagrafica &r)
{
    frame(p, QStringLiteral("Scheda atleta ") + r.CodiceSoggetto().trimmed(), true);
    const double lh = LH(p);
    const double xA = std::nearbyint(W(p, QStringLiteral("Cap/Città/Prov/Stato")) + 170);
    const struct { int gap; const char *label; QString value; } rows[] = {
        {0, "Codice", r.CodiceSoggetto()},
        {1, "Sig/ra", r.RagioneSociale()},
        {1, "", r.Ditta()},
        {2, "Indirizzo", r.Indirizzo()},
        {1, "Cap/Città/Prov/Stato", r.CAP() + " " + r.Citta() + " (" + r.Provincia() + ") - " + r.Nazione()},
        {2, "Cod.Fisc./Part.IVA", r.CodiceFiscale() + " - " + r.PartitaIVA()},
        {2, "Tel./Cell./Fax", r.Telefono() + " - " + r.TelefonoMobile() + " - " + r.Fax()},
        {1, "eMail", r.Email()},
        {1, "WebPage", r.WebPage()},
        {2, "Data di nascita", birthDate(r.DataNascita())},
        {1, "Sesso/Peso/Statura", r.Sesso() + " - " + runtime::Format(r.Peso(), QStringLiteral("###.00")) + " - "
                                      + runtime::Format(r.Statura(), QStringLiteral("###.00"))},
        {1, "Morfologia", r.Morfologia()},
        {1, "Attività sportiva", r.AttivitaSportiva()},
        {1, "Anni attività", QString::number(r.AnniAttivita())},
        {2, "Note", QString()},
    };
    // Rows start at 400 rather than below the rule. A gap of g lines moves y down by g line
    // heights plus 10, rounded; the first row has no gap.
    double y = 400;
    for (const auto &row : rows) {
        if (row.gap > 0)
            y = std::nearbyint(y + row.gap * lh + 10);
        at(p, 100, y, QString::fromUtf8(row.label));
        at(p, xA, y, row.value);
    }
    // The notes start on the "Note" row itself, in the value column, since y was not advanced past
    // it.
    notes(p, xA, y, r.NoteSoggetto());
}

} // namespace

// Returns true only when the card reached EndDoc.
bool StampaEsercizio(const clsEsercizi &esercizio, const QImage &picture)
{
    return printCard([&](Printer &p) { return StampaEsercizio(p, esercizio, picture); });
}

bool StampaEsercizio(Printer &printer, const clsEsercizi &esercizio, const QImage &picture)
{
    return printCard(printer, [&] { cardEsercizio(printer, esercizio, picture); });
}

bool StampaQualita(const QStringList &valori)
{
    return printCard([&](Printer &p) { return StampaQualita(p, valori); });
}

bool StampaQualita(Printer &printer, const QStringList &valori)
{
    return printCard(printer, [&] { cardQualita(printer, valori); });
}

bool StampaAtleta(const clsAnagrafica &atleta)
{
    return printCard([&](Printer &p) { return StampaAtleta(p, atleta); });
}

bool StampaAtleta(Printer &printer, const clsAnagrafica &atleta)
{
    return printCard(printer, [&] { cardAtleta(printer, atleta); });
}
