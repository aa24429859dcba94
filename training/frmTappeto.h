#pragma once
// The treadmill runner: guides the athlete through the running lines of the training the linear
// viewer shows, with a big countdown, a scrolling instruction, the effort and whole-run bars and the
// buttons to pause a recovery, skip a line and stop. Opened modally by the viewer's "Tappeto"; it
// only reads the computed training and leaves nothing behind when it closes.
#include "training/CorsaTappeto.h"

#include <QDialog>
#include <array>

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

class frmTappeto : public QDialog
{
    Q_OBJECT
public:
    // The run of the workout computed last in the shared expanded training.
    explicit frmTappeto(QWidget *parent = nullptr);
    frmTappeto(std::vector<RigaTappeto> righe, QWidget *parent = nullptr);

    const CorsaTappeto &corsa() const { return m_corsa; }

    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label6;
    QProgressBar *pBar;
    QProgressBar *pBarTot;
    std::array<QFrame *, 14> Line{};
    std::array<QPushButton *, 3> Command1{};
    // Feeds the run every 100 ms while the window is open.
    QTimer *Timer;

public slots:
    // One step of the run, then the window shows it; the run's end closes the window.
    void Timer_Timer();

protected:
    void done(int result) override;

private slots:
    void Command1_Click();

private:
    void creaControlli();
    void creaBarra(int y, int n, QLabel *&inizio, QProgressBar *&barra, QLabel *&fine);
    QLabel *etichetta(const QString &nome, const QRect &r, const QFont &font, Qt::Alignment a);
    void mostra();

    CorsaTappeto m_corsa;
};
