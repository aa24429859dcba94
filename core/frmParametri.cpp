/*
 * Builds the parameters dialog: five labelled path fields and confirm and cancel buttons. Each
 * show or activation reloads the fields from the stored variables. Confirm passes the typed paths
 * to ApplyParametri and closes only when it returns an empty string; on failure the message is
 * shown and m_keepTyped makes the next activation skip the reload, so the typed text stays.
 */
#include "core/frmParametri.h"
#include "core/CommandBar.h"

#include "base/modStd.h"
#include "core/clsMsgBox.h"
#include "core/modStdParametri.h"
#include "forms/FixedWindow.h"
#include "forms/Twips.h"
#include "kxTBox.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

frmParametri::frmParametri(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("frmParametri");
    setModal(true);
    setWindowTitle("Parametri Programma");
    setFixedWindowSize(this, QSize(twips(8775), twips(2415)));

    const char *captions[5] = {"Path DataBase ", "Path Immagini ", "Path Layouts ", "Path Fogli Excel ",
                               "Path Files HTML "};
    for (int i = 0; i < 5; ++i) {
        // Rows are 360 twips apart: row 0 at 120, row 4 at 1560.
        const int top = 120 + 360 * i;
        Label1[i] = new QLabel(captions[i], this);
        Label1[i]->setObjectName(QString("Label1_%1").arg(i));
        Label1[i]->setGeometry(twipsRect(0, top, 1980, 255));
        Label1[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label1[i]->setFrameStyle(QFrame::Box | QFrame::Plain);
        Label1[i]->setStyleSheet("background-color: #C0FFC0;");

        medField[i] = new kxTBox(this);
        medField[i]->InitProperties(); // the colours of a control placed on a window
        medField[i]->setObjectName(QString("medField%1").arg(i));
        medField[i]->setGeometry(twipsRect(2040, top, 6675, 255));
        medField[i]->setFieldType(Testo);
        medField[i]->setMaxLength(250);
        medField[i]->setBackColor(kxColor::SystemWindow);
        medField[i]->setForeColor(kxColor::SystemWindowText);
        medField[i]->setFont(QFont("MS Sans Serif", 8));
        medField[i]->setDirty(true);
        medField[i]->setEnabled(true);
    }

    const QRect places[2] = {twipsRect(120, 1920, 4935, 495), twipsRect(5160, 1920, 3495, 495)};
    const char *tips[2] = {"Conferma", "Annulla"};
    const char *pictures[2] = {"dialog-ok-apply", "dialog-cancel"};
    for (int i = 0; i < 2; ++i) {
        SSCommand1[i] = new QPushButton(this);
        SSCommand1[i]->setObjectName(QString("SSCommand1_%1").arg(i));
        SSCommand1[i]->setGeometry(places[i]);
        SSCommand1[i]->setToolTip(tips[i]);
        SSCommand1[i]->setIcon(CommandBar::themePicture(QString::fromLatin1(pictures[i])));
        // Neither button becomes default on focus, so Enter in a field neither confirms nor
        // cancels.
        SSCommand1[i]->setAutoDefault(false);
        connect(SSCommand1[i], &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
    }
}

// The fields are shown (and set up by their kind) before the window's own show event.
void frmParametri::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void frmParametri::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // One-shot: the activation that follows the failure message is skipped, then reloads
        // resume.
        if (m_keepTyped)
            m_keepTyped = false;
        else
            Form_Activate();
    }
}

void frmParametri::Form_Activate()
{
    // The five variables come in caption order, matching the field index.
    const auto variables = modStd::ParametriVariables();
    for (int i = 0; i < 5; ++i)
        medField[i]->setValue(*variables[i]);
}

void frmParametri::SSCommand1_Click(int index)
{
    if (index == 0) {
        std::array<QString, 5> typed;
        for (int i = 0; i < 5; ++i)
            typed[i] = medField[i]->Value();
        // An empty result means the paths were stored; any text is the reason they were not.
        const QString failure = modStd::ApplyParametri(typed);
        if (!failure.isEmpty()) {
            // Nothing changed: the user corrects the paths or cancels.
            m_keepTyped = isActiveWindow();
            // With no message box nothing is shown, but the window still stays open.
            if (modStd::objMsgBox)
                modStd::objMsgBox->Show(failure, 1, 1, 2, modStd::sTitolo);
            return;
        }
    }
    // Cancel and a successful confirm both close; cancel leaves the stored paths as they were.
    close();
}
