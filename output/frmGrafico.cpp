/*
 * Builds the common chart window: a modal dialog of fixed size whose chart view comes from
 * CreaGraficoVista. When that view cannot be made, an empty placeholder widget stands in, the
 * reason is shown once, exec returns Rejected without showing anything, and setTitolo, Barre and
 * Linee do nothing. Subclasses place MSChart1 and fill it through Barre or Linee in their own
 * constructors. Stampa grabs the window as an image and prints it at page width between fixed
 * margins.
 */
#include "output/frmGrafico.h"

#include "base/modStd.h"
#include "core/clsMsgBox.h"
#include "forms/FixedWindow.h"
#include "forms/GraficoVista.h"
#include "forms/Twips.h"
#include "print/Printers.h"

#include <QKeyEvent>

namespace {

constexpr double kMargine = 720; // half an inch around the picture on the page

} // namespace

frmGrafico::frmGrafico(const QString &caption, int larghezza, int altezza, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setModal(true);
    setWindowTitle(caption);
    // The size is given in twips and converted to pixels before the window is fixed at it.
    setFixedWindowSize(this, QSize(twips(larghezza), twips(altezza)));
    QString errore;
    m_vista = CreaGraficoVista(this, &errore);
    if (m_vista) {
        MSChart1 = m_vista->widget();
    } else {
        MSChart1 = new QWidget(this);
        if (modStd::objMsgBox)
            modStd::objMsgBox->Show(QStringLiteral("Impossibile disegnare il grafico: ") + errore, 1, 1, 2, modStd::sTitolo);
    }
    MSChart1->setObjectName("MSChart1");
    MSChart1->setFocusPolicy(Qt::NoFocus);
}

frmGrafico::~frmGrafico() = default;

QChart *frmGrafico::chart() const
{
    return m_vista ? m_vista->chart() : nullptr;
}

int frmGrafico::exec()
{
    return m_vista ? QDialog::exec() : int(QDialog::Rejected);
}

void frmGrafico::setTitolo(const QString &titolo)
{
    if (m_vista)
        m_vista->setTitolo(titolo);
}

QString frmGrafico::Titolo(const ProgrammaCorrente &programma)
{
    return QStringLiteral("Allenamento N°") + programma.IDAllenamento + QStringLiteral(" del ") + programma.Data +
           QStringLiteral(" - Sig: ") + programma.RagioneSociale;
}

void frmGrafico::Barre(const std::vector<DatiGrafici::tColonna> &colonne)
{
    // Each column becomes one label and value pair, kept in the columns' order.
    std::vector<std::pair<QString, double>> barre;
    for (const auto &c : colonne)
        barre.emplace_back(c.etichetta, c.valore);
    if (m_vista)
        m_vista->barre(barre);
}

void frmGrafico::Linee(const QStringList &nomi, const std::vector<DatiGrafici::tRiga> &righe)
{
    if (m_vista)
        m_vista->linee(nomi, righe);
}

bool frmGrafico::Stampa()
{
    // The picture is taken before any printer call, so it shows the window exactly as drawn.
    const QImage figura = grab().toImage();
    Printer &p = Printers::instance().printer();
    try {
        p.setJobName(windowTitle());
        p.setScaleMode(Printer::Twips);
        const double larghezza = p.ScaleWidth() - 2 * kMargine;
        // The height keeps the picture's aspect ratio, and the max guards against a zero width.
        // For example, a 11520 twip scale width gives 10080 wide, and an 800 by 500 image then
        // prints 6300 high.
        const double altezza = larghezza * figura.height() / std::max(1, figura.width());
        p.PaintPicture(figura, kMargine, kMargine, larghezza, altezza);
        p.EndDoc();
        return true;
    } catch (const PrintError &e) {
        if (modStd::objMsgBox)
            modStd::objMsgBox->Show(e.message(), 1, 1, 2, modStd::sTitolo);
        return false;
    }
}

void frmGrafico::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F10) {
        Stampa();
    } else if (event->key() == Qt::Key_Escape) {
        close();
    } else {
        // Other keys are ignored and go on to the parent widget rather than to QDialog's own key
        // handling.
        event->ignore();
    }
}
