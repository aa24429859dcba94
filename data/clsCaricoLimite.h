#pragma once
// A limit load of table CaricoLimite (reference data): by qualification code, sex and age bound.
#include "data/clsRecordBase.h"

class clsCaricoLimite : public clsRecordBase
{
    Q_OBJECT
public:
    explicit clsCaricoLimite(QObject *parent = nullptr);

    LUMARO_TEXT_PROPERTY(Codice, 0)
    LUMARO_TEXT_PROPERTY(Tipo, 1)
    LUMARO_TEXT_PROPERTY(AnnoLimite, 2)
    LUMARO_DOUBLE_PROPERTY(CaricoLimite, 3)

    // With Codice, Tipo and the athlete's age in AnnoLimite: reads the row of that code and sex with
    // the smallest age bound above the age (numbers compared as numbers); AnnoLimite then holds the
    // row's bound.
    void GetCLim();
};
