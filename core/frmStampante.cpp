/*
 * Builds the printer choice dialog: a list of installed printer names with one preselected, and
 * two buttons coloured by an event filter on hover and focus. Confirm applies the chosen printer
 * to the shared printer name, the main window's title and the printer list's current choice.
 * Either button closes the dialog. NomeStampante is static, so it lasts between openings.
 */
#include "core/frmStampante.h"
#include "core/CommandBar.h"

#include "base/modStd.h"
#include "core/frmMain.h"
#include "core/modStdAvvio.h"
#include "forms/FixedWindow.h"
#include "forms/Twips.h"
#include "print/Printers.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

// Shared by every opening; the first load fills it with the current printer's name when it is
// empty.
QString frmStampante::NomeStampante;

namespace {
// Colours as the design gives them (blue, green, red bytes): &HC0FFC0, &HC0C0FF lit, &HFFC0C0 at rest.
const char *kLitColours[2] = {"#C0FFC0", "#FFC0C0"};
// Both buttons share this rest colour; only the lit colour differs by index.
const char *kRestColour = "#C0C0FF";
} // namespace

frmStampante::frmStampante(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("frmStampante");
    setModal(true);
    setFixedWindowSize(this, QSize(twips(5130), twips(1305)));

    pnlTool[1] = new QFrame(this);
    pnlTool[1]->setObjectName("pnlTool1");
    pnlTool[1]->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnlTool[1]->setGeometry(twipsRect(0, 0, 5085, 495));
    const QRect places[2] = {twipsRect(60, 60, 2430, 375), twipsRect(2520, 60, 2490, 375)};
    const char *pictures[2] = {"dialog-ok", "dialog-cancel"};
    for (int i = 0; i < 2; ++i) {
        cmdTool[i] = new QPushButton(pnlTool[1]);
        cmdTool[i]->setObjectName(QString("cmdTool%1").arg(i));
        cmdTool[i]->setGeometry(places[i]);
        cmdTool[i]->setToolTip("Esci");
        cmdTool[i]->setIcon(CommandBar::themePicture(QString::fromLatin1(pictures[i])));
        cmdTool[i]->setAutoDefault(false);
        // The dialog filters both buttons' events to recolour them on focus and hover.
        cmdTool[i]->installEventFilter(this);
        // Each button starts in the rest colour.
        paintButton(i, false);
        connect(cmdTool[i], &QPushButton::clicked, this, [this, i] { cmdTool_Click(i); });
    }

    Picture1 = new QLabel(this);
    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(twipsRect(60, 540, 720, 720));
    Picture1->setPixmap(CommandBar::themePicture(QStringLiteral("printer")).pixmap(twips(720)));

    cboStampante = new QComboBox(this);
    cboStampante->setObjectName("cboStampante");
    cboStampante->setGeometry(twipsRect(900, 720, 4155, 285));
    cboStampante->setEditable(false);

    Form_Load();
}

void frmStampante::Form_Load()
{
    setWindowTitle("Scelta Stampante");
    Printers &printers = Printers::instance();
    cboStampante->clear();
    cboStampante->addItems(printers.names());
    if (NomeStampante.isEmpty())
        NomeStampante = printers.currentName();
    // The list is shown on the preselected printer, then on the current one.
    int row = cboStampante->findText(NomeStampante, Qt::MatchExactly);
    if (row >= 0)
        cboStampante->setCurrentIndex(row);
    // When both names are listed, this second lookup wins; when neither is, the list stays on its
    // first name.
    row = cboStampante->findText(modStd::sStampante, Qt::MatchExactly);
    if (row >= 0)
        cboStampante->setCurrentIndex(row);
}

void frmStampante::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // m_activated limits the focus move to the first activation, so later returns keep the user's
    // focus.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_activated) {
        m_activated = true;
        cmdTool[0]->setFocus(Qt::OtherFocusReason);
    }
}

void frmStampante::paintButton(int index, bool lit)
{
    // Replaces the button's whole style sheet; index 0 and 1 each have their own lit colour.
    cmdTool[index]->setStyleSheet(QString("background-color: %1;").arg(lit ? kLitColours[index] : kRestColour));
}

bool frmStampante::eventFilter(QObject *watched, QEvent *event)
{
    for (int i = 0; i < 2; ++i) {
        if (watched != cmdTool[i])
            continue;
        // Focus and hover share the colour, so a mouse leaving a focused button returns it to
        // rest.
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::Enter:
            paintButton(i, true);
            break;
        case QEvent::FocusOut:
        case QEvent::Leave:
            paintButton(i, false);
            break;
        default:
            break;
        }
    }
    // Never consumes the event; the button still receives it.
    return QDialog::eventFilter(watched, event);
}

void frmStampante::cmdTool_Click(int index)
{
    if (index == 0) {
        Printers &printers = Printers::instance();
        const QString chosen = cboStampante->currentText();
        // Applies the choice only when it matches a listed name, so an empty list changes nothing.
        for (const QString &name : printers.names()) {
            if (name != chosen)
                continue;
            modStd::sStampante = name;
            // The main window's title is updated only when a main window exists.
            if (frmMain *main = modStd::mainWindow())
                main->setPrinterCaption(modStd::sStampante);
            printers.setCurrent(name);
            break;
        }
    }
    // Both buttons close; cancel leaves every printer setting as it was.
    close();
}
