#pragma once
// A set of load formulas of table Formule: line quantity and intensity, training totals.
#include "data/clsRecordBase.h"

class clsFormula : public clsRecordBase
{
    Q_OBJECT
public:
    explicit clsFormula(QObject *parent = nullptr);

    LUMARO_TEXT_PROPERTY(Id, 0)
    LUMARO_TEXT_PROPERTY(FQta, 1)
    LUMARO_TEXT_PROPERTY(FInt, 2)
    LUMARO_TEXT_PROPERTY(TotQta, 3)
    LUMARO_TEXT_PROPERTY(TotInt, 4)
};
