#pragma once
// An exercise filter of table EsFiltro: for an exercise, a range of equipment numbers, a range of
// modality numbers and the default unit of measure.
#include "data/clsRecordBase.h"

class clsEsFiltro : public clsRecordBase
{
    Q_OBJECT
public:
    explicit clsEsFiltro(QObject *parent = nullptr);

    LUMARO_TEXT_PROPERTY(EsNum, 0)
    LUMARO_TEXT_PROPERTY(DaAt, 1)
    LUMARO_TEXT_PROPERTY(AdAt, 2)
    LUMARO_TEXT_PROPERTY(DaMd, 3)
    LUMARO_TEXT_PROPERTY(AdMd, 4)
    LUMARO_TEXT_PROPERTY(UM, 5)
    LUMARO_TEXT_PROPERTY(UserName, 6)
    LUMARO_DATE_PROPERTY(DataMod, 7)

    // Reads the exercise's filter row with the lowest starting equipment number.
    void GetFirst();
};
