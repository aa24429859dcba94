/*
 * Sets up the common print dialog for the pyramidal programme at its own size. Any button closes
 * it, with Accepted only when the press confirmed the job.
 */
#include "output/frmPrintPir.h"

#include "forms/FixedWindow.h"
#include "forms/Twips.h"
#include "output/modStampa.h"

frmPrintPir::frmPrintPir(const ProgrammaCorrente &programma, QWidget *parent)
    : DialogoStampa(programma, 240, 2400, 1320, {240, 2700, 1500}, parent)
{
    setObjectName("frmPrintPir");
    setWindowTitle(QStringLiteral("Stampa Allenamento Piramidale"));
    setFixedWindowSize(this, QSize(twips(3975), twips(1845)));
}

void frmPrintPir::cmdPrintAll_Click(int index)
{
    if (index == kStampa) {
        FlagDaCaselle(true, true);
        modStampa::bStampaConfermata = true;
    } else if (index == kSuFile) {
        FlagDaCaselle(true, true);
        ScegliFile();
        // For the file, the press is confirmed only when a file name came back; any other button
        // closes with whatever bStampaConfermata already held.
        modStampa::bStampaConfermata = !modStampa::sFileHTML.isEmpty();
    }
    done(modStampa::bStampaConfermata ? QDialog::Accepted : QDialog::Rejected);
}
