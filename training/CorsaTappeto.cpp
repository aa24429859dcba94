#include "training/CorsaTappeto.h"

#include "calc/AllenamentoEspanso.h"
#include "calc/TempiTesto.h"
#include "calc/VisioneLineare.h"
#include "runtime/Numbers.h"
#include "runtime/RuntimeError.h"
#include "runtime/Val.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

constexpr double kVelocitaCorsa = 6.6;     // km/h from which the athlete runs rather than walks
constexpr double kVelocitaCammino = 4.5;   // km/h of every recovery and pause

bool siCorre(const RigaTappeto &r)
{
    const QString um = r.UM.left(1).toUpper();
    return um == u"T" || um == u"M";
}

double valore(const QString &testo)
{
    try {
        return runtime::Val(testo);
    } catch (const runtime::RuntimeError &) {
        return 0;
    }
}

// The speed's leading number, as a count of seconds to reach it; nothing below zero.
double velocitaLetta(const QString &velocita) { return std::max(0.0, valore(velocita)); }

// Whole seconds of the acceleration; a speed that rounds to 0 has none.
int secondiAccelerazione(const QString &velocita)
{
    return int(runtime::RoundHalfEven(std::min(velocitaLetta(velocita), 86400.0)));
}

// The speed as a number for the choice between running and walking: a plain decimal with either
// separator ("16,70", or "5.00" as walks are written) is read as such, anything else by the locale's
// rules; a text that is no number at all is a walk.
bool siCorreAllaVelocita(const QString &velocita)
{
    static const QRegularExpression decimale(QStringLiteral("^\\d+([.,]\\d+)?$"));
    const QString t = velocita.trimmed();
    double v = 0;
    if (decimale.match(t).hasMatch())
        v = QString(t).replace(u',', u'.').toDouble();
    else if (runtime::IsNumeric(t))
        v = runtime::CDbl(t);
    else
        return false;
    return v >= kVelocitaCorsa;
}

// Seconds of one effort: the load text without its tenths. A text that is no time counts 0.
double secondiSforzo(const QString &testoCarico)
{
    const QString tempo = testoCarico.count(u':') == 3 ? testoCarico.chopped(2) : testoCarico;
    return std::max(0.0, modKorlib::TempoInSecondi(tempo));
}

double secondiRecupero(const QString &testo) { return std::max(0.0, modKorlib::SecondiDaTesto(testo)); }

int ripetizioni(const RigaTappeto &r) { return int(r.Serie) * int(r.Ripetizioni); }

QString testoVelocita(const QString &prima, const QString &velocita)
{
    return prima + velocita.trimmed() + QStringLiteral(" Km/h ..");
}

} // namespace

CorsaTappeto::CorsaTappeto(std::vector<RigaTappeto> righe) : m_righe(std::move(righe))
{
    for (const RigaTappeto &r : m_righe) {
        const int n = ripetizioni(r);
        if (!siCorre(r) || n <= 0)
            continue;
        m_totale += secondiRecupero(r.Recupero) * (n - 1) + secondiRecupero(r.Pausa) +
                    n * secondiSforzo(r.TestoCarico) + velocitaLetta(r.Velocita) * n;
    }
    m_barraTotaleMassimo = int(std::min(runtime::Int(m_totale), 2147483647.0));
    avvia(Totale, 1000);
    avvia(Stato, kPassoMs);
}

std::vector<RigaTappeto> CorsaTappeto::RigheAllenamento()
{
    const auto &a = modKorlib::AllenamentoEspanso;
    std::vector<RigaTappeto> righe;
    for (int L = VisioneLineare::PrimaLinea(); L <= VisioneLineare::UltimaLinea(); ++L)
        righe.push_back({a.UM[L], a.Serie[L], a.Ripetizioni[L], a.TestoCarico[L], a.Recupero[L], a.Pausa[L],
                         a.VelocitaCalcolata[L], a.AttrezzoCalcolato[L]});
    return righe;
}

QString CorsaTappeto::testoTotale() const { return modKorlib::SecondiInTempo(m_totale); }

CorsaTappeto::Fase CorsaTappeto::fase() const
{
    if (m_finita)
        return Fase::Finita;
    if (bPausa)
        return Fase::Sospesa;
    if (bFaseInCorso && !bRecupero)
        return Fase::Sforzo;
    if (bFaseInCorso)
        return m_ripetizione == ripetizioniRiga() ? Fase::Pausa : Fase::Recupero;
    return m_orologi[Accelerazione].attivo ? Fase::Accelerazione : Fase::Attesa;
}

// ---- the clocks ---------------------------------------------------------------------------------

void CorsaTappeto::avvia(Orologio o, int intervallo) { m_orologi[o] = {true, intervallo, 0}; }

void CorsaTappeto::avanza()
{
    if (m_finita)
        return;
    std::array<bool, NumeroOrologi> dovuti{};
    for (int o = 0; o < NumeroOrologi; ++o) {
        Timer &t = m_orologi[o];
        if (t.attivo)
            t.trascorso += kPassoMs;
        dovuti[o] = t.attivo && t.trascorso >= t.intervallo;
    }
    // A clock stopped or started again by one that went off before it in this step waits its turn.
    for (Orologio o : {Accelerazione, Conto, Stato, Scorrimento, Totale}) {
        const Timer &t = m_orologi[o];
        if (m_finita || !dovuti[o] || !t.attivo || t.trascorso < t.intervallo)
            continue;
        m_orologi[o].trascorso = 0;
        scatta(o);
    }
}

void CorsaTappeto::scatta(Orologio o)
{
    switch (o) {
    case Conto: Timer1_Timer(); break;
    case Scorrimento: Timer2_Timer(); break;
    case Stato: Timer3_Timer(); break;
    case Accelerazione: Timer4_Timer(); break;
    case Totale: Timer5_Timer(); break;
    case NumeroOrologi: break;
    }
}

// ---- the run ------------------------------------------------------------------------------------

void CorsaTappeto::Timer3_Timer()
{
    ferma(Stato);
    const int ultima = int(m_righe.size());
    if (m_riga >= ultima) {
        Esci();
        return;
    }
    if (bFaseInCorso) {
        avvia(Stato, kPassoMs);
        return;
    }
    // Lines that are not run, and lines without repetitions, are passed over.
    while (m_riga < ultima && (!siCorre(corrente()) || ripetizioniRiga() <= 0))
        ++m_riga;
    if (m_riga >= ultima) {
        avvia(Stato, kPassoMs);
        return;
    }
    if (bAccelerazione) {
        const int secondi = secondiAccelerazione(corrente().Velocita);
        if (secondi > 0) {
            m_label1.clear();
            m_label4.clear();
            nuovaScritta(testoVelocita(QStringLiteral("Accelera a "), corrente().Velocita));
            avvia(Scorrimento, 200);
            avvia(Accelerazione, 1000 * secondi);
            return;
        }
        bAccelerazione = false; // a speed of 0 needs no acceleration
    }
    avviaSforzo();
}

void CorsaTappeto::Timer4_Timer()
{
    bAccelerazione = false;
    ferma(Accelerazione);
    ferma(Scorrimento);
    avvia(Stato, kPassoMs);
}

void CorsaTappeto::avviaSforzo()
{
    const RigaTappeto &r = corrente();
    if (m_ripetizione == 0)
        m_ripetizione = 1;
    m_label1 = r.TestoCarico;
    m_label4 = r.AttrezzoCalcolato.mid(1);
    nuovaScritta(testoVelocita(siCorreAllaVelocita(r.Velocita) ? QStringLiteral("Corri a ")
                                                                 : QStringLiteral("Cammina a "),
                               r.Velocita));
    m_secondiFase = secondiSforzo(r.TestoCarico);
    bBarraFase = true;
    m_barraFaseMassimo = int(std::min(m_secondiFase, 2147483647.0));
    m_barraFaseValore = 0;
    bFaseInCorso = true;
    avvia(Conto, 1000);
    avvia(Scorrimento, 200);
    avvia(Stato, kPassoMs);
    if (m_secondiFase <= 0) // an effort of no time is over at once
        fineFase();
}

void CorsaTappeto::Timer1_Timer()
{
    m_secondiFase -= 1;
    m_label1 = modKorlib::SecondiInTempo(std::max(0.0, m_secondiFase));
    if (bBarraFase)
        ++m_barraFaseValore;
    // Whole seconds may not hit 0 exactly: a phase ends at zero or below.
    if (m_secondiFase > 0)
        return;
    fineFase();
}

void CorsaTappeto::fineFase()
{
    ferma(Conto);
    ferma(Scorrimento);
    if (bRecupero) {
        bRecupero = false;
        bFaseInCorso = false;
        bAccelerazione = true;
        if (++m_ripetizione > ripetizioniRiga()) {
            m_ripetizione = 0;
            ++m_riga;
        }
        m_startStop = false;
        return;
    }
    bRecupero = true;
    bFaseInCorso = true;
    m_startStop = true;
    AvviaRecupero(testoRecupero());
}

void CorsaTappeto::AvviaRecupero(const QString &testo)
{
    nuovaScritta(QStringLiteral("Cammina a 4,5 Km/h"));
    m_secondiFase = secondiRecupero(testo);
    bBarraFase = false;
    m_label1 = modKorlib::SecondiInTempo(m_secondiFase);
    m_label4 = QString::number(qint64(runtime::RoundHalfEven(m_secondiFase * kVelocitaCammino / 3.6)));
    m_barraFaseValore = 0;
    avvia(Conto, 1000);
    avvia(Scorrimento, 200);
    if (m_secondiFase <= 0) // a recovery of no time is over at once
        fineFase();
}

void CorsaTappeto::AvviaPausa()
{
    nuovaScritta(QStringLiteral(".. Pausa .."));
    bBarraFase = false;
    m_barraFaseValore = 0;
    avvia(Scorrimento, 200);
    ferma(Conto);
}

void CorsaTappeto::RiprendiRecupero()
{
    bFaseInCorso = true;
    AvviaRecupero(testoRecupero());
}

int CorsaTappeto::ripetizioniRiga() const { return ripetizioni(corrente()); }

// The pause after the line's last repetition, the recovery after the others.
QString CorsaTappeto::testoRecupero() const
{
    return m_ripetizione == ripetizioniRiga() ? corrente().Pausa : corrente().Recupero;
}

void CorsaTappeto::Timer5_Timer()
{
    if (m_barraTotaleMassimo > m_barraTotaleValore)
        ++m_barraTotaleValore;
}

// ---- the buttons --------------------------------------------------------------------------------

void CorsaTappeto::StartStop()
{
    if (m_finita || !m_startStop)
        return;
    bPausa = !bPausa;
    if (bPausa)
        AvviaPausa();
    else
        RiprendiRecupero();
}

void CorsaTappeto::Skip()
{
    if (m_finita)
        return;
    ferma(Conto);
    ferma(Scorrimento);
    ferma(Accelerazione);
    bFaseInCorso = false;
    bRecupero = false;
    bPausa = false;
    bAccelerazione = true;
    m_ripetizione = 0;
    ++m_riga;
    m_startStop = false;
    avvia(Stato, kPassoMs);
}

void CorsaTappeto::Esci()
{
    for (Timer &t : m_orologi)
        t.attivo = false;
    m_startStop = false;
    m_finita = true;
}

// ---- the scrolling instruction ------------------------------------------------------------------

void CorsaTappeto::nuovaScritta(const QString &testo)
{
    m_scritta = testo;
    m_inizioScritta = 1;
    m_visibiliScritta = 0;
}

// The text enters from the right one character a step, crosses the label and leaves on the left,
// then starts again: c characters are in sight, from the p-th on, so the label holds 12 − c blanks
// and the text from p, cut at its width.
void CorsaTappeto::Timer2_Timer()
{
    constexpr int W = kLarghezzaScritta;
    const int n = int(m_scritta.size());
    int &p = m_inizioScritta;
    int &c = m_visibiliScritta;
    if (++c > W) {
        c = W;
        ++p;
    }
    if (p > n) {
        p = 1;
        c = 1;
    }
    m_label2 = (QString(W - c, u' ') + m_scritta.mid(p - 1)).left(W).leftJustified(W, u' ');
}
