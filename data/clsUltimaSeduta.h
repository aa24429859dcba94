#pragma once
// The last confirmed training of a programme (table UltimaSeduta).
#include "data/clsRecordBase.h"

class clsUltimaSeduta : public clsRecordBase
{
    Q_OBJECT
public:
    explicit clsUltimaSeduta(QObject *parent = nullptr);

    LUMARO_LONG_PROPERTY(NumeroAllenamento, 0)
    LUMARO_LONG_PROPERTY(UltimaSeduta, 1)
};
