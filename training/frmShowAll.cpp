/*
 * Builds the linear viewer's fixed-size window: a grid, a progress bar that stays hidden, a
 * picture box, the heart-rate label, the 700 ms animation timer, the totals row and the command
 * buttons. The constructor creates every control before Form_Load runs, because Form_Load uses the
 * progress bar and the record objects. Mostra runs one instance modally on the stack, so the
 * window and everything it owns are gone when the user closes it. The grid takes its default
 * column layout first, then a saved layout file, if one is kept, replaces it.
 */
#include "training/frmShowAll.h"

#include "base/modStd.h"
#include "data/clsUltimaSeduta.h"
#include "data/clsVSKORM01.h"
#include "forms/DataGrid.h"
#include "forms/FixedWindow.h"
#include "forms/PictureBox.h"
#include "forms/Twips.h"
#include "system/FolderFile.h"

#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {

// The grid's columns when no layout file is kept for it; the picture name stays out of sight.
GridLayout layoutPredefinito()
{
    // Each entry gives the field, its header, a width in twips and an alignment. The picture
    // column "Img" is the fourteenth, index 13, which the viewer hides and reads by that index.
    return {{"ID", "N.", 450, Qt::AlignRight},          {"Esercizio", "Esercizio", 2050, Qt::AlignLeft},
            {"Attrezzo", "Attrezzo", 900, Qt::AlignLeft},  {"Modalita", "Modalità", 1000, Qt::AlignLeft},
            {"Impugnatura", "Impugn.", 950, Qt::AlignLeft}, {"Um", "UM", 400, Qt::AlignLeft},
            {"Kg", "Carico", 1050, Qt::AlignRight},     {"Ripetizioni", "Rip.", 450, Qt::AlignRight},
            {"Recupero", "Recupero", 950, Qt::AlignLeft},  {"Velocita", "Vel.", 550, Qt::AlignLeft},
            {"Serie", "Serie", 550, Qt::AlignRight},    {"Pausa", "Pausa", 700, Qt::AlignLeft},
            {"Stretch", "Stretch", 750, Qt::AlignLeft},  {"Img", "Img", 900, Qt::AlignLeft}};
}

// The chart windows and the print dialog are offered from the viewer.
constexpr bool kGraficiCollegati = true;
// Both flags are true, so creaPulsanti enables the three chart buttons and the print button.
constexpr bool kStampaCollegata = true;

} // namespace

// Form_Load runs last, after creaControlli, because it works on controls that must already exist.
frmShowAll::frmShowAll(const ProgrammaCorrente &programma, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_programma(programma)
{
    setObjectName("frmShowAll");
    setModal(true);
    setWindowTitle("Visione Allenamenti");
    setFixedWindowSize(this, QSize(twips(14550), twips(6720)));
    creaControlli();
    Form_Load();
}

frmShowAll::~frmShowAll() = default;

void frmShowAll::Mostra(const ProgrammaCorrente &programma, QWidget *parent)
{
    // The viewer lives on the stack, so it is destroyed as soon as exec returns.
    frmShowAll viewer(programma, parent);
    viewer.exec();
}

void frmShowAll::creaControlli()
{
    DBGrid1 = new DataGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setGeometry(twipsRect(120, 120, 11160, 4560));
    DBGrid1->setDefaultLayout(layoutPredefinito());
    // The default layout is set before the file is read, so it applies whenever no saved layout is
    // found.
    DBGrid1->LoadLayout(os::fileInFolder(modStd::sLyoPath, QStringLiteral("ShowAll.grd")));
    // Fixed sections stop the user from changing the loaded column widths.
    DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every change of the current row restarts the picture animation on the new line's exercise.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &frmShowAll::DBGrid1_RowColChange);

    pbPeriod = new QProgressBar(this);
    pbPeriod->setObjectName("pbPeriod");
    // The bar lies across the middle of the grid, which runs from 120 to 4680 twips. It is shown
    // only while the period series is computed.
    pbPeriod->setGeometry(twipsRect(720, 2220, 9960, 330));

    Image1 = new PictureBox(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(twipsRect(11400, 120, 3030, 3030));
    Image1->setStretch(true);
    Image1->setFrameShape(QFrame::Box);

    lblFC = new QLabel("F.C. Max T. :     ", this);
    lblFC->setObjectName("lblFC");
    lblFC->setGeometry(twipsRect(11400, 3270, 3030, 285));

    TimerVS = new QTimer(this);
    // The same 700 ms interval is passed again each time Form_Activate restarts the timer.
    TimerVS->setInterval(700);
    connect(TimerVS, &QTimer::timeout, this, &frmShowAll::TimerVS_Timer);

    creaTotali();
    creaPulsanti();
}

// Every one of the seven Label1 slots gets a label: 4 is "Totali", 0 to 2 hold the values and 3, 5
// and 6 the headings. The naming loop at the end depends on this, because it dereferences every
// slot.
void frmShowAll::creaTotali()
{
    const auto etichetta = [this](const QString &testo, const QRect &r, Qt::Alignment a, bool valore) {
        auto *l = new QLabel(testo, this);
        l->setGeometry(r);
        l->setAlignment(a | Qt::AlignVCenter);
        if (valore)
            l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return l;
    };
    Label1[4] = etichetta("Totali", twipsRect(120, 5100, 900, 285), Qt::AlignLeft, false);
    const std::array<int, 3> totali{0, 1, 2};
    const std::array<int, 3> intestazioni{3, 5, 6};
    const std::array<const char *, 3> testi{"Kg", "M", "T"};
    for (int i = 0; i < 3; ++i) {
        // The three totals columns start at x = 1080, 2640 and 4200.
        const int x = 1080 + i * 1560;
        Label1[intestazioni[i]] = etichetta(testi[i], twipsRect(x, 4800, 1440, 285), Qt::AlignHCenter, false);
        Label1[totali[i]] = etichetta(QString(), twipsRect(x, 5100, 1440, 285), Qt::AlignRight, true);
    }
    const std::array<const char *, 3> corsa{"kCal", "g", "VO\u2082"};
    for (int i = 0; i < 3; ++i) {
        // The running figures use pairs, with the heading in even slot 2i and the value in odd
        // slot 2i + 1, at x = 5880, 6840 and 7800.
        const int x = 5880 + i * 960;
        lblKCal[2 * i] = etichetta(corsa[i], twipsRect(x, 4800, 900, 285), Qt::AlignHCenter, false);
        lblKCal[2 * i + 1] = etichetta(QString(), twipsRect(x, 5100, 900, 285), Qt::AlignRight, true);
    }
    for (std::size_t i = 0; i < Label1.size(); ++i)
        Label1[i]->setObjectName(QString("Label1_%1").arg(i));
    for (std::size_t i = 0; i < lblKCal.size(); ++i)
        lblKCal[i]->setObjectName(QString("lblKCal_%1").arg(i));
}

void frmShowAll::creaPulsanti()
{
    // With autoDefault off, pressing Enter in the window never clicks one of these buttons.
    const auto pulsante = [this](const QString &testo, const QString &suggerimento, const QRect &r) {
        auto *b = new QPushButton(testo, this);
        b->setGeometry(r);
        b->setToolTip(suggerimento);
        b->setAutoDefault(false);
        return b;
    };
    // Each group caption sits at y = 5580, just above its buttons.
    const auto gruppo = [this](int i, const QString &testo, int x, int larghezza) {
        Label2[i] = new QLabel(testo, this);
        Label2[i]->setObjectName(QString("Label2_%1").arg(i));
        Label2[i]->setGeometry(twipsRect(x, 5580, larghezza, 255));
    };
    gruppo(0, "Allenamento", 120, 2040);
    Command1[0] = pulsante("\u25C0", "Allenamento precedente", twipsRect(120, 5850, 630, 495));
    Command1[1] = pulsante("N\u00B0", "Vai all'allenamento numero...", twipsRect(810, 5850, 630, 495));
    Command1[2] = pulsante("\u25B6", "Allenamento successivo", twipsRect(1500, 5850, 630, 495));
    gruppo(1, "Grafici", 2400, 3300);
    Command1[3] = pulsante("Periodo", "Grafico del periodo", twipsRect(2400, 5850, 1020, 495));
    Command1[4] = pulsante("Carico", "Grafico del carico", twipsRect(3480, 5850, 1020, 495));
    Command1[5] = pulsante("Qualità", "Grafico delle qualità", twipsRect(4560, 5850, 1020, 495));
    gruppo(2, "Stampa", 5880, 1020);
    Command1[6] = pulsante("Stampa", "Stampa l'allenamento", twipsRect(5880, 5850, 1020, 495));
    gruppo(3, "Tappeto", 7200, 1020);
    cmdCarpet = pulsante("Tappeto", "Allenamento al tappeto", twipsRect(7200, 5850, 1020, 495));
    Command2 = pulsante("Chiudi", "Chiude la visione", twipsRect(13200, 5850, 1230, 495));
    // All seven Command1 buttons share one slot, which tells them apart by their position in the
    // array.
    for (std::size_t i = 0; i < Command1.size(); ++i) {
        Command1[i]->setObjectName(QString("Command1_%1").arg(i));
        connect(Command1[i], &QPushButton::clicked, this, &frmShowAll::Command1_Click);
    }
    // Only indexes 3 to 5, the chart buttons, follow the chart flag.
    for (int i = 3; i <= 5; ++i)
        Command1[i]->setEnabled(kGraficiCollegati);
    Command1[6]->setEnabled(kStampaCollegata);
    cmdCarpet->setObjectName("cmdCarpet");
    Command2->setObjectName("Command2");
    connect(cmdCarpet, &QPushButton::clicked, this, &frmShowAll::cmdCarpet_Click);
    connect(Command2, &QPushButton::clicked, this, &frmShowAll::Command2_Click);
}
