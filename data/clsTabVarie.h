#pragma once
// An entry of a coded list (table TabVarie): "001" typologies, "002" qualifications,
// "003" periodisations, "004" cyclicities.
#include "data/clsRecordBase.h"

class clsTabVarie : public clsRecordBase
{
    Q_OBJECT
public:
    explicit clsTabVarie(QObject *parent = nullptr);

    LUMARO_TEXT_PROPERTY(IDTabella, 0)
    LUMARO_TEXT_PROPERTY(Codice, 1)
    LUMARO_TEXT_PROPERTY(Descrizione, 2)
    LUMARO_DOUBLE_PROPERTY(Numero, 3)

    // The next five-digit code of list sTable ("00001" for an empty list); empty on failure.
    QString GetNewCode(const QString &sTable);
};
