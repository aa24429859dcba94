#include "core/clsMsgBox.h"

#include "core/frmMsgBox.h"

#include <QApplication>

qint32 clsMsgBox::Show(const QString &Messaggio, qint32 Immagine, qint32 Pulsanti, qint32 PulsantePredefinito,
                       const QString &Titolo)
{
    frmMsgBox box(QApplication::activeWindow());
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
