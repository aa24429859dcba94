/*
 * A modal print-options dialog with two checkboxes (frame lines, legend) and three buttons (print,
 * cancel, print to file), placed at twips positions the caller passes. The constructor records
 * modStampa's two flags and file name so that RipristinaOpzioni can restore them. Each time the
 * dialog is shown, the boxes are reloaded from the flags, and every button reports its index to
 * cmdPrintAll_Click.
 */
#include "output/DialogoStampa.h"
#include "core/CommandBar.h"

#include "forms/Twips.h"
#include "output/ScegliFileHTML.h"
#include "output/modStampa.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

DialogoStampa::DialogoStampa(const ProgrammaCorrente &programma, int lblX, int chkX, int yPulsanti,
                             const std::array<int, 3> &xPulsanti, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_programma(programma),
      m_iniziali{modStampa::bStampaFincature, modStampa::bStampaLegenda,
                 modStampa::sFileHTML}
{
    setModal(true);
    QFont carattere(QStringLiteral("Liberation Sans"));
    carattere.setPointSizeF(9.75);
    const char *testi[2] = {"Stampa Fincature", "Stampa Legenda"};
    for (int i = 0; i < 2; ++i) {
        lblPrnAll[i] = new QLabel(QString::fromUtf8(testi[i]), this);
        lblPrnAll[i]->setObjectName(QString("lblPrnAll_%1").arg(i));
        lblPrnAll[i]->setFont(carattere);
        // The rows start at 120 twips and are 540 apart, so the second row sits at 660.
        lblPrnAll[i]->setGeometry(twipsRect(lblX, 120 + 540 * i, 1935, 315));
        chkBox[i] = new QCheckBox(this);
        chkBox[i]->setObjectName(QString("chkBox_%1").arg(i));
        chkBox[i]->setGeometry(twipsRect(chkX, 120 + 540 * i, 255, 315));
    }
    const char *suggerimenti[3] = {"Stampa", "Annulla", "Stampa su file"};
    const char *figure[3] = {"document-print", "dialog-cancel", "document-save-as"};
    for (int i = 0; i < 3; ++i) {
        auto *b = new QPushButton(this);
        cmdPrintAll[std::size_t(i)] = b;
        b->setObjectName(QString("cmdPrintAll_%1").arg(i));
        b->setToolTip(QString::fromUtf8(suggerimenti[i]));
        b->setIcon(CommandBar::themePicture(QString::fromLatin1(figure[i])));
        b->setIconSize(QSize(twips(420), twips(420)));
        // With autoDefault off, a button that has focus does not become the default that Enter
        // presses.
        b->setAutoDefault(false);
        b->setGeometry(twipsRect(xPulsanti[std::size_t(i)], yPulsanti, 1035, 495));
        // i is captured by value, so the buttons report 0 (print), 1 (cancel) and 2 (file).
        connect(b, &QPushButton::clicked, this, [this, i] { cmdPrintAll_Click(i); });
    }
}

void DialogoStampa::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Runs after the base show on every showing. It enables the file button again and reloads the
    // boxes from the current flags.
    Form_Activate();
}

void DialogoStampa::Form_Activate()
{
    cmdPrintAll[kSuFile]->setEnabled(true);
    chkBox[0]->setChecked(modStampa::bStampaFincature);
    chkBox[1]->setChecked(modStampa::bStampaLegenda);
}

void DialogoStampa::FlagDaCaselle(bool fincature, bool legenda)
{
    // A flag is only ever set here. An unchecked box, or a false argument, leaves the flag as it
    // was.
    if (fincature && chkBox[0]->isChecked())
        modStampa::bStampaFincature = true;
    if (legenda && chkBox[1]->isChecked())
        modStampa::bStampaLegenda = true;
}

void DialogoStampa::ScegliFile()
{
    modStampa::ScegliFileHTML(m_programma, this);
}

void DialogoStampa::RipristinaOpzioni()
{
    // Clears bStampaConfermata and puts back the two flags and the file name held when the dialog
    // was built.
    modStampa::bStampaConfermata = false;
    modStampa::bStampaFincature = m_iniziali.fincature;
    modStampa::bStampaLegenda = m_iniziali.legenda;
    modStampa::sFileHTML = m_iniziali.file;
}
