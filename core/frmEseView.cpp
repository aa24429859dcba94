/*
 * Shows one exercise read-only in a modal window. The constructor builds the toolbar and the
 * fields, then Form_Load reads the record for modStd::sEsNumDettaglio through clsEsercizi on
 * De01's connection. Each time the window is shown, Display fills the fields, the notes and the
 * picture. Every field is disabled and the notes are read-only; only button 12 is enabled. Its
 * click is the only way to close the window, because Escape is swallowed and closeEvent ignores
 * any close while m_closing is false. Load errors are shown in the message box.
 */
#include "core/frmEseView.h"

#include "base/modStd.h"
#include "core/CommandBar.h"
#include "core/clsMsgBox.h"
#include "data/De01.h"
#include "data/clsEsercizi.h"
#include "forms/FixedWindow.h"
#include "forms/PictureBox.h"
#include "forms/Twips.h"
#include "kxTBox.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>

frmEseView::frmEseView(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("frmEseView");
    setModal(true);
    setWindowTitle("Dettaglio Esercizi");
    // 8745 by 4305 twips, turned into pixels by twips().
    setFixedWindowSize(this, QSize(twips(8745), twips(4305)));
    buildToolbar();
    buildFields();
    Form_Load();
}

frmEseView::~frmEseView() = default;

void frmEseView::buildToolbar()
{
    // Positions are in twips. Each button is 450 wide with a step of 480, so button 12 stands at
    // 5820; slot 13 only adds 120, which puts button 14 at 6420.
    int x = 60;
    for (int i = 0; i < 18; ++i) {
        if (!CommandBar::tooltip(i)) {
            x += 120; // a gap between the editing and the moving buttons
            continue;
        }
        ssCmd[i] = new QToolButton(this);
        ssCmd[i]->setObjectName(QString("ssCmd%1").arg(i));
        ssCmd[i]->setGeometry(twipsRect(x, 60, 450, 420));
        ssCmd[i]->setToolTip(CommandBar::tooltip(i));
        ssCmd[i]->setIcon(CommandBar::picture(i, style()));
        ssCmd[i]->setAutoRaise(true);
        connect(ssCmd[i], &QToolButton::clicked, this, [this, i] { ssCmd_Click(i); });
        x += 480;
    }
}

void frmEseView::buildFields()
{
    struct Place
    {
        const char *caption;
        int top, left, width, maxLength;
    };
    // Entry 4 has no caption and no label. It shares row 1740 with entry 3 and stands right after
    // it (2040 + 1455 + 60 = 3555), so one caption covers both percentages.
    const Place places[6] = {{"Numero Esercizio ", 660, 2040, 735, 3},
                             {"Descrizione ", 1020, 2040, 4335, 30},
                             {"Stretch ", 1380, 2040, 855, 5},
                             {"% Maschi / % Femmine ", 1740, 2040, 1455, 19},
                             {nullptr, 1740, 3555, 1455, 19},
                             {"Immagine ", 2100, 2040, 4335, 255}};
    for (int i = 0; i < 6; ++i) {
        const Place &p = places[i];
        if (p.caption) {
            Label1[i] = new QLabel(p.caption, this);
            Label1[i]->setObjectName(QString("Label1_%1").arg(i));
            Label1[i]->setGeometry(twipsRect(0, p.top, 1995, 285));
            QFont small = Label1[i]->font();
            small.setPointSizeF(i == 3 ? 7.5 : 8.25); // the longest caption fits its label
            Label1[i]->setFont(small);
            Label1[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Label1[i]->setFrameStyle(QFrame::Box | QFrame::Plain);
            Label1[i]->setStyleSheet(i == 1 ? "background-color: #C0FFC0;" : "background-color: #E0E0E0;");
        }
        medField[i] = new kxTBox(this);
        medField[i]->InitProperties(); // the colours of a control placed on a window
        medField[i]->setObjectName(QString("medField%1").arg(i));
        medField[i]->setGeometry(twipsRect(p.left, p.top, p.width, 285));
        // Both percentage fields are quantities shown through the "#,##0.000" mask.
        if (i == 3 || i == 4) {
            medField[i]->setFieldType(Quantita);
            medField[i]->setMask("#,##0.000");
        }
        medField[i]->setMaxLength(qint16(p.maxLength));
        medField[i]->setBackColor(kxColor::LightGrey);
        medField[i]->setBackColorIfDisabled(kxColor::LightGrey);
        // Every field is disabled, so the window only displays the record.
        medField[i]->setEnabled(false);
    }
    Text1[0] = new QPlainTextEdit(this);
    Text1[0]->setObjectName("Text1_0");
    Text1[0]->setGeometry(twipsRect(60, 2460, 6315, 1740));
    Text1[0]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1[0]->setReadOnly(true);

    imgEse = new PictureBox(this);
    imgEse->setObjectName("imgEse");
    imgEse->setGeometry(twipsRect(6600, 660, 1935, 1935));
    imgEse->setStretch(true);
    imgEse->setFrameStyle(QFrame::Box | QFrame::Plain);
}

void frmEseView::Form_Load()
{
    m_ese = std::make_unique<clsEsercizi>();
    // onError is connected before GetData, so a failure during the load already reaches the
    // message box.
    connect(m_ese.get(), &clsEsercizi::onError, this, &frmEseView::objEseView_onError);
    m_ese->setActiveConnection(De01::instance().Cn01());
    m_ese->setUserName(modStd::sUserName);
    m_ese->setEsNum(modStd::sEsNumDettaglio);
    m_ese->GetData();
    m_found = m_ese->pFound;
    // Only button 12 is enabled, and it is the one ssCmd_Click acts on.
    for (int i = 0; i < 18; ++i)
        if (ssCmd[i])
            ssCmd[i]->setEnabled(i == 12);
}

// The fields take their values once they are shown (showing a field sets up its kind).
void frmEseView::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Display();
}

void frmEseView::Display()
{
    // When no record was found, the fields are emptied first and then still set from what m_ese
    // holds.
    if (!m_found)
        for (kxTBox *f : medField)
            f->setValue(QString());
    medField[0]->setValue(m_ese->EsNum());
    medField[1]->setValue(m_ese->EsDescrizione());
    medField[2]->setValue(m_ese->EsStretch());
    // The percentages are formatted by NumeroInLocale before they reach the masked fields.
    medField[3]->setValue(modStd::NumeroInLocale(m_ese->EsPerM()));
    medField[4]->setValue(modStd::NumeroInLocale(m_ese->EsPerF()));
    medField[5]->setValue(m_ese->EsImg());
    Text1[0]->setPlainText(m_ese->EsNote());
    ShowPicture();
}

// A picture that cannot be read keeps the frame as it was; a missing or empty file hides it.
void frmEseView::ShowPicture()
{
    const QString path = PictureBox::resolve(modStd::sImgPath, medField[5]->Value());
    // QFileInfo::size() is 0 for a file that does not exist, so this one test covers both a
    // missing and an empty file.
    if (path.isEmpty() || QFileInfo(path).size() == 0) {
        imgEse->setVisible(false);
        return;
    }
    imgEse->LoadPicture(path);
    imgEse->setVisible(true);
}

void frmEseView::objEseView_onError(clsError &oErr)
{
    if (modStd::objMsgBox)
        modStd::objMsgBox->Show(oErr.Description(), 1, 1, 2, modStd::sTitolo);
}

void frmEseView::ssCmd_Click(int index)
{
    if (index != 12)
        return;
    // The flag is set before close(), so closeEvent lets this close through.
    m_closing = true;
    close();
}

// Only "Esci" closes the window.
void frmEseView::keyPressEvent(QKeyEvent *event)
{
    // Swallowed here, so the dialog's own Escape handling never closes the window.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmEseView::closeEvent(QCloseEvent *event)
{
    if (!m_closing) {
        // Any close that did not come from ssCmd_Click is refused.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
