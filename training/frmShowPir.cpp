#include "training/frmShowPir.h"
#include "core/CommandBar.h"

#include "calc/AllenamentoEspanso.h"
#include "calc/CarichiPiramide.h"
#include "calc/PreparaVisione.h"
#include "core/clsMsgBox.h"
#include "core/modStd.h"
#include "data/CatalogueLookups.h"
#include "data/De01.h"
#include "forms/ControlArray.h"
#include "forms/PictureBox.h"
#include "forms/FixedWindow.h"
#include "forms/Twips.h"
#include "kxTBox.h"
#include "output/StampaAllenamento.h"
#include "output/frmGrpCarico.h"
#include "output/frmGrpQualita.h"
#include "output/frmPrintPir.h"
#include "output/modStampa.h"
#include "runtime/NumberText.h"
#include "runtime/RuntimeError.h"
#include "training/StatoVisione.h"

#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace {

const QString kCaption = QStringLiteral("Visione Allenamento Piramidale - Sig: ");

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

void avvisaErroreLettura(const QString &motivo)
{
    modStd::objMsgBox->Show(QString("Impossibile leggere l'allenamento: %1").arg(motivo), 1, 1, 2, modStd::sTitolo);
}

// A read-only box shows its text between its frame and a margin of two pixels on each side.
bool interaInCasella(const QLineEdit &box, const QString &t)
{
    return QFontMetrics(box.font()).horizontalAdvance(t) <= box.width() - 8;
}

QString testo(double value)
{
    return runtime::CStr(value);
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

void frmShowPir::Form_Load()
{
    iFotogramma = 1;
    bAttivato = false;
    setWindowTitle(kCaption + m_programma.RagioneSociale);
    const std::optional<int> codice = CatalogueLookups::PeriodizationCode(m_programma.Periodizzazione);
    if (!codice || *codice < 1 || *codice > modKorlib::kUltimoCodice) {
        // Without a periodisation there is nothing sound to show: say so and close at once.
        m_caricato = false;
        modStd::objMsgBox->Show(QString("La periodizzazione \"%1\" non è in archivio: "
                                        "impossibile visualizzare l'allenamento.")
                                    .arg(m_programma.Periodizzazione.trimmed()),
                                1, 1, 2, modStd::sTitolo);
        return;
    }
    modKorlib::AllenamentoEspanso.CodicePeriodizzazione = qint16(*codice);
    lColoriBlocchi = {kVerde, kArancio};
    ColoraBlocchi(kVerde, kArancio);
    iPrimaRiga = 1;
    iBlocco = 1;
    TimerVS->setInterval(400);
    StatoVisione::sModoVisione = QStringLiteral("Piramidale");
}

void frmShowPir::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_caricato) {
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    if (!bAttivato)
        Form_Activate();
    bAttivato = true;
}

// The first activation loads the programme and shows its first lines with the first picture.
void frmShowPir::Form_Activate()
{
    setWindowTitle(kCaption + m_programma.RagioneSociale);
    PreparaVisionePiramidale();
    const int N = righe();
    {
        const QSignalBlocker quiet(VScroll1);
        VScroll1->setRange(1, qMax(1, N - 2));
        VScroll1->setValue(1);
    }
    // With three lines or fewer every line is in view: there is nothing to scroll.
    VScroll1->setVisible(N > 3);
    MostraBlocchi(1, N);
    SSFrame1_Click(0);
    TimerVS->start();
}

void frmShowPir::PreparaVisionePiramidale()
{
    try {
        modKorlib::CaricaPiramide(m_programma.NumeroAllenamento, De01::instance().Cn01());
    } catch (const runtime::RuntimeError &e) {
        // The lines read before the fault stay in view; the stored programme is untouched.
        avvisaErroreLettura(e.description());
    } catch (const std::exception &e) {
        avvisaErroreLettura(QString::fromUtf8(e.what()));
    }
}

int frmShowPir::righe() const
{
    return modKorlib::AllenamentoEspanso.NumRighe[0];
}

void frmShowPir::MostraBlocchi(int s, int N)
{
    const modKorlib::tAllenamentoEspanso &ae = modKorlib::AllenamentoEspanso;
    for (int a = qMax(s, 1); a <= s + 2 && a <= N; ++a) {
        const int b = a - s + 1;
        auto scrivi = [&](int k, const QString &t) {
            QLineEdit *box = Text1[std::size_t(b * 100 + k)];
            box->setText(t);
            box->setCursorPosition(0); // a text longer than its box shows its beginning
            box->setToolTip(interaInCasella(*box, t) ? QString() : t);
        };
        scrivi(0, QString::number(ae.EsNum[a]) + " - " + ae.EsDescrizione[a]);
        scrivi(1, ae.desAtt[a]);
        scrivi(2, ae.desMod[a]);
        scrivi(3, ae.desImp[a]);
        scrivi(4, ae.EsStretch[a]);
        scrivi(5, ae.UM[a]);
        scrivi(7, ae.Velocita[a]);
        scrivi(30, ae.Recupero[a]);
        scrivi(31, ae.Pausa[a]);
        const modKorlib::tCarichiPiramide carichi = modKorlib::CarichiPiramide(a);
        for (int p = 0; p < modKorlib::kGradiniPiramide; ++p) {
            scrivi(10 + p, testo(carichi.gradino[std::size_t(p)]));
            scrivi(20 + p, testo(ae.RipetizioniPiramide[modKorlib::IndicePiramide(a, p)]));
        }
        scrivi(6, testo(carichi.totale));
    }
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

QString frmShowPir::NomeFotogramma(const QString &esImg, int k)
{
    QString nome = esImg.trimmed();
    nome.replace('\\', '/');
    const int taglio = nome.lastIndexOf('/') + 1;
    const QString cartella = nome.left(taglio);
    QString radice = QFileInfo(nome.mid(taglio)).completeBaseName();
    if (!radice.isEmpty() && radice.back().isLetter() && radice.back().unicode() < 128)
        radice.chop(1);
    if (radice.isEmpty())
        return QString();
    return cartella + radice + QChar(64 + k) + QStringLiteral(".jpg");
}

void frmShowPir::AnimaImmagineBlocco(int k, int riga)
{
    TimerVS->stop();
    // A block past the last line shows no exercise, so it has no picture either.
    const QString esImg = riga >= 1 && riga <= righe() ? modKorlib::AllenamentoEspanso.EsImg[riga] : QString();
    QString file = PictureBox::resolve(modStd::sImgPath, NomeFotogramma(esImg, k));
    if (file.isEmpty()) {
        iFotogramma = 1;
        file = PictureBox::resolve(modStd::sImgPath, NomeFotogramma(esImg, 1));
    } else {
        ++iFotogramma;
    }
    const bool mostrata = !file.isEmpty() && QFileInfo(file).size() != 0 && Image1->LoadPicture(file);
    Image1->setVisible(mostrata);
    TimerVS->start();
}

void frmShowPir::SSFrame1_Click(int index)
{
    iBlocco = index + 1;
    AnimaImmagineBlocco(1, iPrimaRiga + index);
}

void frmShowPir::TimerVS_Timer()
{
    AnimaImmagineBlocco(iFotogramma, iPrimaRiga + iBlocco - 1);
}

void frmShowPir::VScroll1_Change(int value)
{
    const int N = righe();
    if (value > N - 2)
        return;
    iPrimaRiga = value;
    MostraBlocchi(value, N);
    if (value % 2 != 0)
        ColoraBlocchi(lColoriBlocchi[1], lColoriBlocchi[0]);
    else
        ColoraBlocchi(lColoriBlocchi[0], lColoriBlocchi[1]);
}

void frmShowPir::PreparaOpzioniStampa()
{
    modStampa::bStampaConfermata = false;
    modStampa::bStampaFincature = false;
    modStampa::bStampaLegenda = false;
    modStampa::sFileHTML.clear();
}

int frmShowPir::ApriModale(QDialog &finestra)
{
    TimerVS->stop();
    return finestra.exec();
}

void frmShowPir::Command1_Click(int index)
{
    if (index == 4) {
        frmGrpCarico grafico(m_programma, this);
        ApriModale(grafico);
    } else if (index == 5) {
        frmGrpQualita grafico(m_programma, this);
        ApriModale(grafico);
    } else if (index == 6) {
        PreparaOpzioniStampa();
        frmPrintPir dialogo(m_programma, this);
        ApriModale(dialogo);
        if (modStampa::bStampaConfermata)
            modStampa::StampaAllenamento(m_programma.NumeroAllenamento, 0);
    }
}

void frmShowPir::Command2_Click()
{
    close();
}

// A click anywhere in a block, on its headings and boxes too, selects it.
bool frmShowPir::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (QObject *o = watched; o; o = o->parent()) {
            const int index = indexOf(SSFrame1, o);
            if (index >= 0) {
                SSFrame1_Click(index);
                break;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Losing the focus to another window pauses the animation until a block is clicked again.
void frmShowPir::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        TimerVS->stop();
}

void frmShowPir::done(int result)
{
    bAttivato = false;
    TimerVS->stop();
    QDialog::done(result);
}
