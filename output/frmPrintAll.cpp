/*
 * Extends the common print dialog with two two-digit fields for the range of sessions. The fields
 * are filled from modStampa::iDaSeduta and iASeduta on each activation, and are written back when
 * the dialog closes. A print or file press closes it only when the range starts at 1 or more, ends
 * no later than the cycle's last training, and has its first number not beyond its last. "Annulla"
 * always closes it, after restoring the options.
 */
#include "output/frmPrintAll.h"

#include "base/modStd.h"
#include "core/clsMsgBox.h"
#include "forms/FixedWindow.h"
#include "forms/Twips.h"
#include "kxTBox.h"
#include "output/modStampa.h"
#include "runtime/Val.h"

#include <QCheckBox>
#include <QLabel>

namespace {

// The number the field's text begins with: a prompt character or an empty field reads 0.
qint16 NumeroCampo(const kxTBox *campo)
{
    // Val reads the leading number of the text, and the result is cut down to qint16.
    return qint16(runtime::Val(campo->Text()));
}

} // namespace

frmPrintAll::frmPrintAll(const ProgrammaCorrente &programma, qint16 allenamenti, QWidget *parent)
    : DialogoStampa(programma, 180, 2340, 1620, {180, 2640, 1440}, parent), m_allenamenti(allenamenti)
{
    setObjectName("frmPrintAll");
    setWindowTitle(QStringLiteral("Stampa Allenamenti"));
    setFixedWindowSize(this, QSize(twips(3870), twips(2265)));
    lblPrnAll[2] = new QLabel(QStringLiteral("Da Seduta a Seduta"), this);
    lblPrnAll[2]->setObjectName("lblPrnAll_2");
    lblPrnAll[2]->setFont(lblPrnAll[0]->font());
    lblPrnAll[2]->setGeometry(twipsRect(180, 1200, 1935, 315));
    for (int i = 0; i < 2; ++i) {
        auto *campo = new kxTBox(this);
        MskBoxSed[std::size_t(i)] = campo;
        campo->InitProperties();
        campo->setObjectName(QString("MskBoxSed_%1").arg(i));
        // The two fields sit side by side, 780 twips apart: the first at x 2340, the second at x
        // 3120.
        campo->setGeometry(twipsRect(2340 + 780 * i, 1140, 555, 375));
        campo->setFieldType(Mascherato);
        campo->setMask(QStringLiteral("##"));
        campo->setMaxLength(2);
    }
    // Tab goes through the two check boxes, then the "from" field, then the "to" field.
    setTabOrder(chkBox[0], chkBox[1]);
    setTabOrder(chkBox[1], MskBoxSed[0]);
    setTabOrder(MskBoxSed[0], MskBoxSed[1]);
}

void frmPrintAll::Form_Activate()
{
    DialogoStampa::Form_Activate();
    MskBoxSed[0]->setValue(QString::number(modStampa::iDaSeduta));
    MskBoxSed[1]->setValue(QString::number(modStampa::iASeduta));
}

void frmPrintAll::cmdPrintAll_Click(int index)
{
    if (index == kStampa) {
        FlagDaCaselle(true, true);
        modStampa::bStampaConfermata = true;
    } else if (index == kSuFile) {
        ScegliFile();
        FlagDaCaselle(false, true);
        // A file export counts as confirmed only when a file name came back from the choice.
        modStampa::bStampaConfermata = !modStampa::sFileHTML.isEmpty();
    }
    const qint16 da = NumeroCampo(MskBoxSed[0]);
    const qint16 a = NumeroCampo(MskBoxSed[1]);
    // With 12 trainings, 3 to 12 passes; 5 to 2 fails because the first is beyond the last, and 0
    // to 4 fails because the first is below 1.
    const bool intervallo = da >= 1 && da <= a && a <= m_allenamenti;
    // "Annulla" closes even with a bad range, and the fields' numbers are stored in that case too.
    if (index == kAnnulla || (modStampa::bStampaConfermata && intervallo)) {
        if (index == kAnnulla)
            RipristinaOpzioni();
        modStampa::iDaSeduta = da;
        modStampa::iASeduta = a;
        done(index == kAnnulla ? QDialog::Rejected : QDialog::Accepted);
        return;
    }
    // A refused press leaves nothing behind for a later "Annulla" or press to act on.
    const bool confermata = modStampa::bStampaConfermata;
    // The message appears only for a confirmed press, so a file choice that was cancelled keeps
    // the dialog open without a word.
    RipristinaOpzioni();
    if (confermata && modStd::objMsgBox)
        modStd::objMsgBox->Show(QStringLiteral("Indicare le sedute da stampare da 1 a %1, la prima non oltre "
                                               "l'ultima.")
                                    .arg(m_allenamenti),
                                3, 1, 2, modStd::sTitolo);
}
