#pragma once
// A stored workout of a programme (table DettaglioAllenamenti): index "0" to "6" and its rows as one text.
#include "data/clsRecordBase.h"

class clsDettaglioAllenamenti : public clsRecordBase
{
    Q_OBJECT
public:
    explicit clsDettaglioAllenamenti(QObject *parent = nullptr);

    LUMARO_LONG_PROPERTY(NumeroAllenamento, 0)
    LUMARO_TEXT_PROPERTY(FlagAllenamento, 1)
    LUMARO_TEXT_PROPERTY(Tipologia, 2)
    LUMARO_TEXT_PROPERTY(Specialita, 3)
    LUMARO_DOUBLE_PROPERTY(CaricoMinimo, 4)
    LUMARO_DOUBLE_PROPERTY(CaricoMassimo, 5)
    LUMARO_DOUBLE_PROPERTY(CaricoLimite, 6)
    LUMARO_SHORT_PROPERTY(PercentualeScarico, 7)
    LUMARO_TEXT_PROPERTY(Esercizi, 8)
    LUMARO_TEXT_PROPERTY(UserName, 9)
    LUMARO_DATE_PROPERTY(DataMod, 10)

    // Tells through pFound whether the held key has a row, copying nothing.
    void FindData();
};
