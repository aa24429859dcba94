#pragma once
// A programme in the chart queue (table GraficoAllenamenti), with its printed flag as it stood when queued.
#include "data/clsRecordBase.h"

class clsGraficoAllenamenti : public clsRecordBase
{
    Q_OBJECT
public:
    explicit clsGraficoAllenamenti(QObject *parent = nullptr);

    LUMARO_LONG_PROPERTY(NumeroAllenamento, 0)
    LUMARO_TEXT_PROPERTY(Stampato, 1)
};
