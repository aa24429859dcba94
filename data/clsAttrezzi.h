#pragma once
// An item of table TabAttrezzi: equipment, modality (speed settings, distances) or grip, by number.
#include "data/clsRecordBase.h"

class clsAttrezzi : public clsRecordBase
{
    Q_OBJECT
public:
    explicit clsAttrezzi(QObject *parent = nullptr);

    LUMARO_TEXT_PROPERTY(AtNum, 0)
    LUMARO_TEXT_PROPERTY(AtDescrizione, 1)
    LUMARO_TEXT_PROPERTY(AtMnemo, 2)
    LUMARO_TEXT_PROPERTY(UserName, 3)
    LUMARO_DATE_PROPERTY(DataMod, 4)

    // Reads the row with the held mnemonic (the lowest number when several share it).
    void GetDataMnemo();
};
