#pragma once
// A treadmill run of the shown training apart from its window: for every repetition of every running
// line an acceleration to the line's speed, the effort countdown and the walked recovery (the pause
// after the line's last repetition), with a scrolling instruction and two progress bars. Advanced in
// steps of 100 ms by the window's one timer; the five clocks of the run (state, countdown, scrolling,
// acceleration, whole-run bar) are counted here, so the run can be played without waiting.
#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

// One line of the shown workout as the run reads it.
struct RigaTappeto
{
    QString UM;
    qint16 Serie = 0;
    qint16 Ripetizioni = 0;
    QString TestoCarico;        // the viewer's load text, "h:mm:ss:t" for a timed line
    QString Recupero;           // minutes and seconds, "01.30"
    QString Pausa;
    QString Velocita;           // km/h
    QString AttrezzoCalcolato;  // the modality; after its first character a distance or a speed
};

class CorsaTappeto
{
public:
    static constexpr int kPassoMs = 100;
    static constexpr int kLarghezzaScritta = 12;

    // Pausa is the walk after a line's last repetition; Sospesa a recovery the user has paused.
    enum class Fase { Attesa, Accelerazione, Sforzo, Recupero, Pausa, Sospesa, Finita };

    explicit CorsaTappeto(std::vector<RigaTappeto> righe);

    // The lines of the workout computed last in the shared expanded training.
    static std::vector<RigaTappeto> RigheAllenamento();

    // One step of 100 ms.
    void avanza();
    // The three buttons: pause or resume a recovery, abandon the current line, stop the run.
    void StartStop();
    void Skip();
    void Esci();

    // ---- what the window shows ----
    const QString &label1() const { return m_label1; }
    const QString &label2() const { return m_label2; }
    const QString &label4() const { return m_label4; }
    const QString &scritta() const { return m_scritta; }
    int barraFaseMassimo() const { return m_barraFaseMassimo; }
    int barraFaseValore() const { return m_barraFaseValore; }
    int barraTotaleMassimo() const { return m_barraTotaleMassimo; }
    int barraTotaleValore() const { return m_barraTotaleValore; }
    QString testoTotale() const;
    bool startStopAbilitato() const { return m_startStop; }
    bool finita() const { return m_finita; }

    // ---- where the run stands ----
    Fase fase() const;
    double totale() const { return m_totale; }
    int riga() const { return m_riga; }          // index in the lines given; their count once past the last
    int ripetizione() const { return m_ripetizione; }
    double secondiFase() const { return m_secondiFase; }

private:
    enum Orologio { Conto, Scorrimento, Stato, Accelerazione, Totale, NumeroOrologi };
    struct Timer
    {
        bool attivo = false;
        int intervallo = 0;
        int trascorso = 0;
    };

    void avvia(Orologio o, int intervallo);
    void ferma(Orologio o) { m_orologi[o].attivo = false; }
    void scatta(Orologio o);
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    void Timer5_Timer();
    void avviaSforzo();
    void fineFase();
    void AvviaRecupero(const QString &testo);
    void AvviaPausa();
    void RiprendiRecupero();
    void nuovaScritta(const QString &testo);
    const RigaTappeto &corrente() const { return m_righe[std::size_t(m_riga)]; }
    int ripetizioniRiga() const;
    QString testoRecupero() const;

    std::vector<RigaTappeto> m_righe;
    std::array<Timer, NumeroOrologi> m_orologi{};
    bool m_finita = false;
    double m_totale = 0;

    int m_riga = 0;
    int m_ripetizione = 0;
    double m_secondiFase = 0;
    bool bFaseInCorso = false;
    bool bAccelerazione = true;
    bool bRecupero = false;
    bool bPausa = false;
    bool bBarraFase = false;

    QString m_scritta;
    int m_inizioScritta = 1;
    int m_visibiliScritta = 0;

    QString m_label1;
    QString m_label2 = QString(kLarghezzaScritta, u' ');
    QString m_label4;
    int m_barraFaseMassimo = 0;
    int m_barraFaseValore = 0;
    int m_barraTotaleMassimo = 0;
    int m_barraTotaleValore = 0;
    bool m_startStop = false;
};
