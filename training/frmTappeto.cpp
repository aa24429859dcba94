#include "training/frmTappeto.h"

#include "runtime/RuntimeError.h"
#include "forms/FixedWindow.h"
#include "forms/FocusPassOn.h"
#include "forms/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace {

constexpr int kLarghezza = 8415;
constexpr int kBarraX = 720;
constexpr int kBarraLarghezza = 5880;
constexpr int kBarraAltezza = 330;

std::vector<RigaTappeto> righeAllenamento()
{
    try {
        return CorsaTappeto::RigheAllenamento();
    } catch (const runtime::RuntimeError &) {
        return {}; // no workout computed: nothing to run, the window closes at once
    }
}

QFont carattere(const QString &famiglia, int punti, bool grassetto, bool corsivo)
{
    QFont f(famiglia, punti);
    f.setBold(grassetto);
    f.setItalic(corsivo);
    return f;
}

} // namespace

frmTappeto::frmTappeto(QWidget *parent) : frmTappeto(righeAllenamento(), parent) {}

frmTappeto::frmTappeto(std::vector<RigaTappeto> righe, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_corsa(std::move(righe))
{
    setObjectName("frmTappeto");
    setModal(true);
    setWindowTitle("Korvex - Allenamento al Tappeto Rotolatore");
    setFixedWindowSize(this, QSize(twips(kLarghezza), twips(6630)));
    QPalette grigio = palette();
    grigio.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    setPalette(grigio);
    setAutoFillBackground(true);
    creaControlli();

    Timer = new QTimer(this);
    Timer->setInterval(CorsaTappeto::kPassoMs);
    connect(Timer, &QTimer::timeout, this, &frmTappeto::Timer_Timer);
    mostra();
    Timer->start();
}

QLabel *frmTappeto::etichetta(const QString &nome, const QRect &r, const QFont &font, Qt::Alignment a)
{
    auto *l = new QLabel(this);
    l->setObjectName(nome);
    l->setGeometry(r);
    l->setFont(font);
    l->setAlignment(a | Qt::AlignVCenter);
    return l;
}

void frmTappeto::creaControlli()
{
    // Times New Roman and Lucida Console as this system's fonts resolve them.
    Label1 = etichetta("Label1", twipsRect(120, 60, kLarghezza - 240, 1740),
                       carattere("Liberation Serif", 72, false, true), Qt::AlignHCenter);
    creaBarra(1980, 0, Label3, pBar, Label4);
    Label2 = etichetta("Label2", twipsRect(120, 2700, kLarghezza - 240, 1320),
                       carattere("Liberation Mono", 54, true, true), Qt::AlignRight);
    creaBarra(4320, 1, Label5, pBarTot, Label6);
    Label6->setText(m_corsa.testoTotale());
    pBarTot->setMaximum(m_corsa.barraTotaleMassimo());

    const std::array<const char *, 3> testi{"Start / Stop", "Skip", "Esci"};
    for (int i = 0; i < 3; ++i) {
        Command1[i] = new QPushButton(testi[i], this);
        Command1[i]->setObjectName(QString("Command1_%1").arg(i));
        Command1[i]->setGeometry(twipsRect(1080 + i * 2220, 5400, 1800, 600));
        Command1[i]->setAutoDefault(false);
        connect(Command1[i], &QPushButton::clicked, this, &frmTappeto::Command1_Click);
    }
    // The coach pauses and resumes a recovery with Space on "Start / Stop"; while it is grey the same
    // Space must not reach "Skip" beside it and abandon the line being run. The focus rests on the
    // window, where Space and Enter do nothing, from the opening on (the button is grey until the
    // first recovery), and the button takes it back with each recovery.
    forms::setFocusRest(Command1[0], this);
    setFocus(Qt::OtherFocusReason);
}

// Bar n (0 the effort's, 1 the whole run's) with "0" at its start and a label at its end, framed,
// with ticks at its quarters: labels 3 and 4 or 5 and 6, lines 1 to 7 or 8 to 14.
void frmTappeto::creaBarra(int y, int n, QLabel *&inizio, QProgressBar *&barra, QLabel *&fine)
{
    const QFont normale = font();
    inizio = etichetta(QString("Label%1").arg(3 + 2 * n), twipsRect(120, y, 480, kBarraAltezza), normale,
                       Qt::AlignRight);
    inizio->setText("0");
    barra = new QProgressBar(this);
    barra->setObjectName(n == 0 ? "pBar" : "pBarTot");
    barra->setGeometry(twipsRect(kBarraX, y, kBarraLarghezza, kBarraAltezza));
    barra->setTextVisible(false);
    barra->setRange(0, 1);
    barra->setValue(0);
    fine = etichetta(QString("Label%1").arg(4 + 2 * n),
                     twipsRect(kBarraX + kBarraLarghezza + 120, y, 1500, kBarraAltezza), normale, Qt::AlignLeft);

    const int sinistra = kBarraX - 60, destra = kBarraX + kBarraLarghezza + 60;
    const int sopra = y - 60, sotto = y + kBarraAltezza + 60;
    const std::array<QRect, 7> tratti{
        twipsRect(sinistra, sopra, destra - sinistra, 15), twipsRect(sinistra, sotto, destra - sinistra, 15),
        twipsRect(sinistra, sopra, 15, sotto - sopra),     twipsRect(destra, sopra, 15, sotto - sopra + 15),
        twipsRect(kBarraX + kBarraLarghezza / 4, sotto, 15, 150),
        twipsRect(kBarraX + kBarraLarghezza / 2, sotto, 15, 150),
        twipsRect(kBarraX + kBarraLarghezza * 3 / 4, sotto, 15, 150)};
    for (int i = 0; i < 7; ++i) {
        QFrame *&linea = Line[7 * n + i];
        linea = new QFrame(this);
        linea->setObjectName(QString("Line%1").arg(7 * n + i + 1));
        linea->setGeometry(tratti[i]);
        linea->setStyleSheet("background-color: black;");
    }
}

void frmTappeto::Timer_Timer()
{
    m_corsa.avanza();
    mostra();
    if (m_corsa.finita())
        accept();
}

void frmTappeto::Command1_Click()
{
    const auto indice = std::find(Command1.begin(), Command1.end(), sender()) - Command1.begin();
    switch (indice) {
    case 0: m_corsa.StartStop(); break;
    case 1: m_corsa.Skip(); break;
    default: m_corsa.Esci(); break;
    }
    mostra();
    if (m_corsa.finita())
        accept();
}

void frmTappeto::mostra()
{
    Label1->setText(m_corsa.label1());
    Label2->setText(m_corsa.label2());
    Label4->setText(m_corsa.label4());
    // A bar without a range would show a busy indicator; an effort of no time shows an empty one.
    pBar->setMaximum(std::max(1, m_corsa.barraFaseMassimo()));
    pBar->setValue(std::min(m_corsa.barraFaseValore(), pBar->maximum()));
    pBarTot->setMaximum(std::max(1, m_corsa.barraTotaleMassimo()));
    pBarTot->setValue(m_corsa.barraTotaleValore());
    forms::setEnabled(Command1[0], m_corsa.startStopAbilitato());
}

// Every way of closing stops the run's clock.
void frmTappeto::done(int result)
{
    Timer->stop();
    m_corsa.Esci();
    QDialog::done(result);
}
