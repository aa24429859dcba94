#pragma once
// Helpers shared by the printed training sheets: the pages of one print job, table cells, centred
// titles, pictures that may be missing, and the failure a sheet reports to its caller.
#include "calc/AllenamentoEspanso.h"

#include <QString>
#include <stdexcept>

class Printer;

namespace modStampa {

// A job refused or failed for a reason the user must read; the job entry shows message().
class ErroreScheda : public std::runtime_error
{
public:
    explicit ErroreScheda(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    QString message() const { return m_message; }

private:
    QString m_message;
};

// Gives AllenamentoCorrente back the value it had, on every way out of a sheet job.
class CorrenteSalvato
{
public:
    CorrenteSalvato() : m_valore(modKorlib::AllenamentoEspanso.AllenamentoCorrente) {}
    ~CorrenteSalvato() { modKorlib::AllenamentoEspanso.AllenamentoCorrente = m_valore; }
    CorrenteSalvato(const CorrenteSalvato &) = delete;
    CorrenteSalvato &operator=(const CorrenteSalvato &) = delete;

private:
    qint16 m_valore;
};

// The printer the sheets print on: the program's current printer, with the sheets' job name, which
// names the athlete (sAtletaStampa) and the programme, so a sheet written to a file tells whose it is.
Printer &StampanteScheda();
// The programme's identifier the next sheets name; the job sets it as it reads the programme.
void ProgrammaScheda(const QString &programma);

// The pages of one sheet, all in one document: the set-up begins the document on its first page,
// each later page is a new page of the same document, and the job ends it once.
class PagineScheda
{
public:
    explicit PagineScheda(Printer &printer) : m_printer(printer) {}
    // Starts the next page; the first one is the page the set-up began.
    void iniziaPagina();
    // The page is complete: the next iniziaPagina() begins a new one.
    void chiudiPagina() { m_chiusa = true; }
    // Ends the document (one print job).
    void fine();

private:
    Printer &m_printer;
    bool m_chiusa = false;
};

// Prints `text` at (x, y) in a box `box` letters "A" wide (0: the text's own length), cut to fit
// and aligned "L", "C" or "R", without a line break.
void Cella(Printer &printer, double x, double y, QString text, const QString &alignment, float box);
// Prints `text` centred across `larghezza` at y, followed by a line break.
void Centrato(Printer &printer, const QString &text, double y, double larghezza);
// Width of a run of n letters "A" in the printer's font.
double LettereA(const Printer &printer, int n);

// Paints the picture `nome` of the pictures folder scaled into the rectangle; an empty name means
// "Logo.jpg". A picture that is missing or unreadable leaves an empty frame in its place.
void Immagine(Printer &printer, const QString &nome, double x, double y, double w, double h);

// The reference load as the legend shows it: h:mm:ss:t for a time unit (seconds), else "0.0" form.
QString TestoCaricoMassimo(const QString &um, double caricoMax);

// The set function of a table, or a failure naming the missing service.
template <class F>
const F &Servizio(const F &f, const char *nome)
{
    if (!f)
        throw ErroreScheda(QStringLiteral("Servizio di stampa non disponibile: %1").arg(QLatin1String(nome)));
    return f;
}

} // namespace modStampa
