#pragma once
// A unit of measure (table TabUnitaMisura) with the rounding step and display mask of its loads.
#include "data/clsRecordBase.h"

class clsUM : public clsRecordBase
{
    Q_OBJECT
public:
    explicit clsUM(QObject *parent = nullptr);

    LUMARO_TEXT_PROPERTY(CODUM, 0)
    LUMARO_TEXT_PROPERTY(DESUM, 1)
    LUMARO_DOUBLE_PROPERTY(ARROTONDAMENTO, 2)
    LUMARO_TEXT_PROPERTY(MASKUM, 3)
};
