#pragma once
// The linear viewer: one training of the current programme's cycle at a time, computed from the
// stored programme, with its lines in a grid, the totals, the running figures of a running workout,
// the athlete's maximum heart rate and the animated picture of the chosen line's exercise. The user
// steps through the cycle, jumps to a training by number, charts, prints and runs the treadmill;
// a run ends with "Confermi l'allenamento ?", which records the training as the last one done.
// Opened modally by the programme editor for programmes whose cyclicity is not the pyramidal one.
#include "calc/ComputationJob.h"
#include "calc/ProgrammaCorrente.h"

#include <QDialog>
#include <array>
#include <memory>
#include <optional>

class DataGrid;
class PictureBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class clsError;
class clsUltimaSeduta;
class clsVSKORM01;

class frmShowAll : public QDialog
{
    Q_OBJECT
public:
    frmShowAll(const ProgrammaCorrente &programma, QWidget *parent = nullptr);
    ~frmShowAll() override;

    // Opens the viewer modally over `parent` on the editor's programme.
    static void Mostra(const ProgrammaCorrente &programma, QWidget *parent);

    // ---- what the print, chart and treadmill windows use ----
    const ProgrammaCorrente &programma() const { return m_programma; }
    // The training shown (1 to the trainings of the cycle; 0 before the first one is shown).
    qint16 allenamento() const { return m_n; }
    // The workout of the shown training is a running workout (treadmill run, kilocalories).
    bool corsa() const { return bCorsa; }
    // Computes and shows training n again: grid, totals and running figures; false, with a message
    // and the last good training shown, when the computation fails.
    bool MostraAllenamento();
    // Fills the period series of the whole cycle, then shows the viewer's own training again.
    bool SeriePeriodo();
    // Sets the print options of a whole-cycle print of the programme.
    void PreparaOpzioniStampa();
    // "Stampa Allenamenti" over the viewer, then the job when it comes back confirmed.
    void Stampa();
    // "Confermi l'allenamento ?": "Sì" records the shown training as the programme's last one done.
    void ConfermaAllenamento();
    // The picture of the current line at frame k (1 is "A"); the frame counter moves on when found.
    void AnimaImmagine(qint16 &k);

    DataGrid *DBGrid1;
    std::array<QPushButton *, 7> Command1{};
    QPushButton *cmdCarpet;
    QPushButton *Command2;
    PictureBox *Image1;
    QLabel *lblFC;
    std::array<QLabel *, 7> Label1{};
    std::array<QLabel *, 4> Label2{};
    std::array<QLabel *, 6> lblKCal{};
    QProgressBar *pbPeriod;
    QTimer *TimerVS;

    qint16 iFotogramma = 1;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void done(int result) override;

private slots:
    void Command1_Click();
    void Command2_Click();
    void cmdCarpet_Click();
    void TimerVS_Timer();
    void DBGrid1_RowColChange();
    void objVSKORM01_onError(clsError &oErr);
    void objUltSed_onError(clsError &oErr);

private:
    void creaControlli();
    void creaTotali();
    void creaPulsanti();
    void Form_Load();
    void Form_Activate();
    void PrimaAttivazione();
    void Form_Deactivate();
    void Form_Unload();
    void chiudiConMessaggio(const QString &messaggio);
    bool calcola(qint16 n);
    bool riempiVisione();
    void collegaGriglia();
    void mostraTotali();
    void mostraFigureCorsa();
    void aggiornaTitolo();
    void abilitaCorsa();
    void SvuotaVisione();
    std::optional<qint32> ultimaConfermata();
    void messaggio(const QString &testo);
    // Runs a modal window opened from the viewer with the animation paused, as the window's
    // deactivation and activation around it would.
    template <class F> void modale(F apertura);

    ProgrammaCorrente m_programma;
    std::unique_ptr<clsVSKORM01> objVSKORM01;
    std::unique_ptr<clsUltimaSeduta> objUltSed;
    // Every training the window computes, shown or charted, in one job: one reading of the
    // equipment list and of the formulas for the whole session.
    std::optional<modKorlib::ComputationJob> m_job;
    qint16 m_n = 0;          // the training shown
    qint16 m_ultimoBuono = 0; // the last training computed without a fault
    bool bAttivato = false;
    bool bCorsa = false;
    QString m_erroreApertura;
    QString m_erroreRecord;  // the first failure a record object reported during one operation
};
