/*
 * Builds a fixed-size modal prompt with one two-digit masked field. The field's KeyPress slot
 * closes the prompt on Esc, and on Enter accepts an in-range number. The dialog's own key handler
 * also closes it on Esc and passes every other key on unhandled, so QDialog's default Enter
 * handling never closes it.
 */
#include "training/frmGetSeduta.h"

#include "forms/FixedWindow.h"
#include "forms/Twips.h"
#include "kxTBox.h"
#include "runtime/Val.h"

#include <QKeyEvent>
#include <QLabel>

frmGetSeduta::frmGetSeduta(qint16 ultima, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_ultima(ultima)
{
    setObjectName("frmGetSeduta");
    setModal(true);
    setWindowTitle("Seduta");
    setFixedWindowSize(this, QSize(twips(2715), twips(615)));

    Label1 = new QLabel("Seduta Numero: ", this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(twipsRect(120, 165, 1680, 285));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    kxTBox1 = new kxTBox(this);
    kxTBox1->InitProperties();
    kxTBox1->setObjectName("kxTBox1");
    kxTBox1->setGeometry(twipsRect(1860, 150, 615, 315));
    kxTBox1->setFieldType(Mascherato);
    kxTBox1->setMask("##");
    kxTBox1->setMaxLength(2);
    connect(kxTBox1, &kxTBox::KeyPress, this, &frmGetSeduta::kxTBox1_KeyPress);
    kxTBox1->setFocus(Qt::OtherFocusReason);
}

void frmGetSeduta::kxTBox1_KeyPress(qint16 &KeyAscii)
{
    // KeyAscii 27 is Esc and 13 is Enter; any other key is left to the field.
    if (KeyAscii == 27) {
        reject();
        return;
    }
    if (KeyAscii != 13)
        return;
    const double v = runtime::Val(kxTBox1->Text());
    // The test keeps v above 0 and below ultima + 1. With `ultima` 12, "12" is accepted, while "0"
    // and "13" leave the prompt open with nothing chosen.
    if (v > 0 && v < m_ultima + 1) {
        m_seduta = qint16(v);
        accept();
    }
}

// The prompt has no other way to close than its field's Enter and Esc.
void frmGetSeduta::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        reject();
    else
        event->ignore();
}
