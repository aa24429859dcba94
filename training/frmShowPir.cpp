// The pyramidal viewer's controls: three blocks whose columns are measured to the texts they hold,
// with their headings, boxes, seven steps and colours; the scroll bar, the pictures and the buttons.
#include "training/frmShowPir.h"

#include "calc/CarichiPiramide.h"
#include "core/CommandBar.h"
#include "forms/FixedWindow.h"
#include "forms/PictureBox.h"
#include "forms/Twips.h"
#include "kxTBox.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

namespace {

// Headings of a block, in the order of its labels.
const char *const kTitoli[12] = {"Esercizio", "Att.", "Mod.", "Imp.",   "Stretch",  "UM",
                                 "Carico Totale", "V", "Carico", "Ripetizioni", "Recupero", "Pausa"};

// Columns of the first two rows of a block: left and width of headings 0..7 and of boxes 0..7.
const int kColonne[8][2] = {{60, 2400}, {2490, 720}, {3240, 900}, {4170, 840},
                            {5040, 660}, {5730, 480}, {6240, 1020}, {7290, 450}};
constexpr int kRigaTitoli = 60, kRigaDati = 345, kRigaCarico = 690, kRigaRipetizioni = 1005;
constexpr int kAltezza = 285;
constexpr int kGradinoX = 1260, kGradinoPasso = 690, kGradinoL = 660;
constexpr int kRecuperoX = 6120, kRecuperoL = 780, kPausaX = 6930, kPausaL = 810;
constexpr int kBloccoL = 7800, kBloccoH = 1380, kBloccoPasso = 1440;

struct ColonneBlocco
{
    int x[8] = {}, l[8] = {};
    int allarga = 0; // what the block gained over its design width
};

// The columns of a block's first two rows, left and width in twips, grown from their design so that
// each heading and the texts its box usually holds read whole: the exercise box a three-digit number,
// " - " and a description of the archive's 30 characters, the mnemonic boxes six capitals, the
// stretching code five, the unit two, the total load seven digits, the speed four characters. The
// columns keep their design gaps; the block grows by what they gained. A text wider still shows its
// beginning, and its box's tooltip shows it whole.
ColonneBlocco misuraColonne(const QFont &font)
{
    QFont grassetto = font;
    grassetto.setBold(true);
    QFont titoli = font;
    titoli.setPointSizeF(8.25);
    const QFontMetrics fm(grassetto), ft(titoli);
    const double maiuscola = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")) / 26.0;
    constexpr int kMarginiCasella = 12, kMarginiTitolo = 4; // pixels
    const int contenuto[8] = {fm.horizontalAdvance(QStringLiteral("999 - ")) + 30 * fm.averageCharWidth(),
                              int(6 * maiuscola + 0.5), int(6 * maiuscola + 0.5), int(6 * maiuscola + 0.5),
                              int(5 * maiuscola + 0.5), int(2 * maiuscola + 0.5),
                              fm.horizontalAdvance(QStringLiteral("99999,5")), fm.horizontalAdvance(QStringLiteral("16,7"))};
    ColonneBlocco c;
    int x = kColonne[0][0];
    for (int k = 0; k < 8; ++k) {
        const int titolo = ft.horizontalAdvance(QString::fromUtf8(kTitoli[k])) + kMarginiTitolo;
        const int pixel = std::max(titolo, contenuto[k] + kMarginiCasella);
        c.x[k] = x;
        c.l[k] = std::max(kColonne[k][1], pixel * 15);
        c.allarga += c.l[k] - kColonne[k][1];
        if (k < 7)
            x += c.l[k] + kColonne[k + 1][0] - kColonne[k][0] - kColonne[k][1];
    }
    return c;
}

// The first heading of block b (1 to 3): the lowest block holds the lowest numbers.
int primoTitolo(int b)
{
    return (3 - b) * 12;
}

// The window's own picture: a pyramid of seven steps, the widest at the bottom.
QPixmap disegnoPiramide()
{
    QPixmap pixmap(168, 112);
    pixmap.fill(QColor(255, 250, 235));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 80, 30), 1));
    for (int s = 0; s < 7; ++s) {
        const double w = 150 - s * 20, h = 13;
        p.setBrush(QColor::fromHsv(30 + s * 12, 120 + s * 15, 240));
        p.drawRect(QRectF((168 - w) / 2, 100 - (s + 1) * h, w, h));
    }
    p.setPen(QColor(120, 80, 30));
    p.drawText(QRectF(0, 100, 168, 12), Qt::AlignCenter, QStringLiteral("1  2  3  4  5  6  7"));
    return pixmap;
}

} // namespace

frmShowPir::frmShowPir(const ProgrammaCorrente &programma, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_programma(programma)
{
    setObjectName("frmShowPir");
    setModal(true);
    const ColonneBlocco colonne = misuraColonne(font());
    m_allarga = colonne.allarga;
    std::copy(std::begin(colonne.x), std::end(colonne.x), m_colonneX.begin());
    std::copy(std::begin(colonne.l), std::end(colonne.l), m_colonneL.begin());
    setFixedWindowSize(this, QSize(twips(10920 + m_allarga), twips(5250)));
    for (int b = 1; b <= 3; ++b)
        buildBlock(b);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName("VScroll1");
    VScroll1->setGeometry(twipsRect(7920 + m_allarga, 60, 255, 3 * kBloccoPasso - 60));
    connect(VScroll1, &QScrollBar::valueChanged, this, &frmShowPir::VScroll1_Change);
    buildPictures();
    buildButtons();
    TimerVS = new QTimer(this);
    TimerVS->setObjectName("TimerVS");
    connect(TimerVS, &QTimer::timeout, this, &frmShowPir::TimerVS_Timer);
    Form_Load();
}

frmShowPir::~frmShowPir() = default;

void frmShowPir::buildBlock(int b)
{
    QFrame *frame = new QFrame(this);
    SSFrame1[std::size_t(b - 1)] = frame;
    frame->setObjectName(QString("SSFrame1_%1").arg(b - 1));
    frame->setGeometry(twipsRect(60, 60 + (b - 1) * kBloccoPasso, kBloccoL + m_allarga, kBloccoH));
    frame->setFrameStyle(QFrame::Box | QFrame::Raised);
    frame->setAutoFillBackground(true);
    frame->installEventFilter(this);

    auto titolo = [&](int i, const QRect &r) {
        QLabel *l = new QLabel(QString::fromUtf8(kTitoli[i]), frame);
        Label1[std::size_t(primoTitolo(b) + i)] = l;
        l->setObjectName(QString("Label1_%1").arg(primoTitolo(b) + i));
        l->setGeometry(r);
        l->setAlignment(i == 8 || i == 9 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        QFont f = l->font();
        f.setPointSizeF(8.25);
        l->setFont(f);
        l->setAutoFillBackground(true);
        l->installEventFilter(this);
    };
    auto casella = [&](int k, const QRect &r, Qt::Alignment a) {
        QLineEdit *t = new QLineEdit(frame);
        Text1[std::size_t(b * 100 + k)] = t;
        t->setObjectName(QString("Text1_%1").arg(b * 100 + k));
        t->setGeometry(r);
        t->setReadOnly(true);
        t->setAlignment(a | Qt::AlignVCenter);
        QFont f = t->font();
        f.setBold(true);
        t->setFont(f);
        t->installEventFilter(this);
    };
    for (int k = 0; k < 8; ++k) {
        const int x = m_colonneX[std::size_t(k)], l = m_colonneL[std::size_t(k)];
        titolo(k, twipsRect(x, kRigaTitoli, l, kAltezza));
        const Qt::Alignment a = k == 0 ? Qt::AlignLeft : (k == 6 ? Qt::AlignRight : Qt::AlignHCenter);
        casella(k, twipsRect(x, kRigaDati, l, kAltezza), a);
    }
    titolo(8, twipsRect(60, kRigaCarico, kGradinoX - 90, kAltezza));
    titolo(9, twipsRect(60, kRigaRipetizioni, kGradinoX - 90, kAltezza));
    // The seven steps share the added width, so recovery and pause stay under speed and total load.
    const int passo = kGradinoPasso + m_allarga / modKorlib::kGradiniPiramide;
    const int gradino = kGradinoL + m_allarga / modKorlib::kGradiniPiramide;
    for (int p = 0; p < modKorlib::kGradiniPiramide; ++p) {
        const int x = kGradinoX + p * passo;
        casella(10 + p, twipsRect(x, kRigaCarico, gradino, kAltezza), Qt::AlignHCenter);
        casella(20 + p, twipsRect(x, kRigaRipetizioni, gradino, kAltezza), Qt::AlignHCenter);
    }
    titolo(10, twipsRect(kRecuperoX + m_allarga, kRigaCarico, kRecuperoL, kAltezza));
    titolo(11, twipsRect(kPausaX + m_allarga, kRigaCarico, kPausaL, kAltezza));
    casella(30, twipsRect(kRecuperoX + m_allarga, kRigaRipetizioni, kRecuperoL, kAltezza), Qt::AlignHCenter);
    casella(31, twipsRect(kPausaX + m_allarga, kRigaRipetizioni, kPausaL, kAltezza), Qt::AlignHCenter);
}

void frmShowPir::buildPictures()
{
    Image1 = new PictureBox(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(twipsRect(8280 + m_allarga, 60, 2520, 2520));
    Image1->setStretch(true);
    Image1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Image1->setVisible(false);

    Image2 = new PictureBox(this);
    Image2->setObjectName("Image2");
    Image2->setGeometry(twipsRect(8280 + m_allarga, 2640, 2520, 1680));
    Image2->setStretch(true);
    Image2->setPixmap(disegnoPiramide());
}

void frmShowPir::buildButtons()
{
    struct Gruppo
    {
        const char *titolo;
        int x, primo, ultimo;
    };
    const Gruppo gruppi[3] = {{"Allenamento", 60, 0, 3}, {"Grafici", 2160, 4, 5}, {"Stampa", 3300, 6, 6}};
    const char *suggerimenti[7] = {"Allenamento precedente", "Allenamento numero", "Allenamento seguente",
                                   "Grafico del periodo", "Grafico dei carichi", "Grafico delle qualità",
                                   "Stampa"};
    const char *figure[7] = {"go-previous",     "go-jump",          "go-next",       "office-chart-area",
                             "office-chart-bar", "office-chart-line", "document-print"};
    for (int g = 0; g < 3; ++g) {
        const Gruppo &gr = gruppi[g];
        Label2[std::size_t(g)] = new QLabel(gr.titolo, this);
        Label2[std::size_t(g)]->setObjectName(QString("Label2_%1").arg(g));
        Label2[std::size_t(g)]->setGeometry(twipsRect(gr.x, 4440, (gr.ultimo - gr.primo + 1) * 480 + 480, 255));
        for (int i = gr.primo; i <= gr.ultimo; ++i) {
            QToolButton *c = new QToolButton(this);
            Command1[std::size_t(i)] = c;
            c->setObjectName(QString("Command1_%1").arg(i));
            c->setGeometry(twipsRect(gr.x + (i - gr.primo) * 480, 4710, 450, 420));
            c->setToolTip(QString::fromUtf8(suggerimenti[i]));
            c->setIcon(CommandBar::themePicture(QString::fromLatin1(figure[i])));
            // The training buttons have nothing to step through in a programme of one workout.
            c->setEnabled(i >= 4);
            connect(c, &QToolButton::clicked, this, [this, i] { Command1_Click(i); });
        }
    }
    Command2 = new QPushButton("Esci", this);
    Command2->setObjectName("Command2");
    Command2->setGeometry(twipsRect(9480 + m_allarga, 4710, 1320, 420));
    Command2->setIcon(CommandBar::themePicture(QStringLiteral("application-exit")));
    connect(Command2, &QPushButton::clicked, this, &frmShowPir::Command2_Click);
}

void frmShowPir::ColoraBlocchi(kxOleColor c1, kxOleColor c2)
{
    const kxOleColor colori[3] = {c1, c2, c1};
    for (int b = 1; b <= 3; ++b) {
        const QColor colore = kxTBox::toQColor(colori[b - 1]);
        QList<QWidget *> parti{SSFrame1[std::size_t(b - 1)]};
        for (int i = 0; i < 12; ++i)
            parti << Label1[std::size_t(primoTitolo(b) + i)];
        for (QWidget *w : parti) {
            QPalette pal = w->palette();
            pal.setColor(QPalette::Window, colore);
            w->setPalette(pal);
        }
    }
}
