#include "core/clsMsgBox.h"

#include "base/modStd.h"
#include "core/frmMsgBox.h"

#include <QApplication>

namespace modStd {
std::unique_ptr<clsMsgBox> objMsgBox;

bool RifiutaCampo(const std::optional<QString> &motivo, bool &Cancel)
{
    if (!motivo)
        return false;
    Cancel = true;
    if (objMsgBox)
        objMsgBox->Show(*motivo, 1, 1, 2, sTitolo);
    return true;
}
} // namespace modStd

namespace {

// The box opens over the window the coach works in. Between two boxes of one task (the programmes of
// a batch print, one box each) the window manager may not have made that window active again yet;
// the window that holds the input is then the topmost modal one, and every box opens at one place.
QWidget *proprietario()
{
    if (QWidget *attiva = QApplication::activeWindow())
        return attiva;
    return QApplication::activeModalWidget();
}

} // namespace

qint32 clsMsgBox::Show(const QString &Messaggio, qint32 Immagine, qint32 Pulsanti, qint32 PulsantePredefinito,
                       const QString &Titolo)
{
    frmMsgBox box(proprietario());
    box.setWindowTitle(Titolo);
    box.iMessageType = qint16(Pulsanti);
    box.setMessage(Messaggio);
    box.iPictureIndex = qint16(Immagine);
    box.iDefButton = qint16(PulsantePredefinito);
    box.preparaPulsanti();
    if (MostraMessaggio)
        MostraMessaggio(box);
    else
        box.exec();
    return box.RetVal;
}

const QString &clsMsgBox::DomandaModifiche()
{
    static const QString text =
        QStringLiteral("Alcuni dati sono stati modificati! Vuoi confermare le modifiche effettuate?");
    return text;
}
