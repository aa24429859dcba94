#pragma once
// An exercise of table TabEsercizi: number, description, stretching note, the body-weight factors
// for men and women, picture, notes.
#include "data/clsRecordBase.h"

class clsEsercizi : public clsRecordBase
{
    Q_OBJECT
public:
    explicit clsEsercizi(QObject *parent = nullptr);

    LUMARO_TEXT_PROPERTY(EsNum, 0)
    LUMARO_TEXT_PROPERTY(EsDescrizione, 1)
    LUMARO_TEXT_PROPERTY(EsStretch, 2)
    LUMARO_DOUBLE_PROPERTY(EsPerM, 3)
    LUMARO_DOUBLE_PROPERTY(EsPerF, 4)
    LUMARO_TEXT_PROPERTY(EsImg, 5)
    LUMARO_TEXT_PROPERTY(EsNote, 6)
    LUMARO_TEXT_PROPERTY(UserName, 7)
    LUMARO_DATE_PROPERTY(DataMod, 8)
};
