// The pyramidal viewer's behaviour: loading the programme, showing three of its lines in the
// blocks with their computed step loads, scrolling, the picture animation, the charts and the print
// job, and closing.
#include "training/frmShowPir.h"

#include "base/modStd.h"
#include "calc/AllenamentoEspanso.h"
#include "calc/CarichiPiramide.h"
#include "calc/PreparaVisione.h"
#include "calc/StatoVisione.h"
#include "core/clsMsgBox.h"
#include "data/CatalogueLookups.h"
#include "data/De01.h"
#include "forms/ControlArray.h"
#include "forms/FocusPassOn.h"
#include "forms/PictureBox.h"
#include "output/StampaAllenamento.h"
#include "output/frmGrpCarico.h"
#include "output/frmGrpQualita.h"
#include "output/frmPrintPir.h"
#include "output/modStampa.h"
#include "runtime/NumberText.h"
#include "runtime/RuntimeError.h"

#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

namespace {

const QString kCaption = QStringLiteral("Visione Allenamento Piramidale - Sig: ");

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
    forms::setVisible(VScroll1, N > 3);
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
