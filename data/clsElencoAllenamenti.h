#pragma once
// A programme in the print queue (table ElencoAllenamenti), with its printed flag as it stood when queued.
#include "data/clsRecordBase.h"

class clsElencoAllenamenti : public clsRecordBase
{
    Q_OBJECT
public:
    explicit clsElencoAllenamenti(QObject *parent = nullptr);

    LUMARO_LONG_PROPERTY(NumeroAllenamento, 0)
    LUMARO_TEXT_PROPERTY(Stampato, 1)
};
