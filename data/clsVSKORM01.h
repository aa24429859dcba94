#pragma once
// The scratch table VSKORM01 of the linear viewer: the composed lines of the training it shows.
// Only Insert (one line, texts cut to their columns) and Delete (every line); no key, no read.
#include "data/clsRecordBase.h"

class clsVSKORM01 : public clsRecordBase
{
    Q_OBJECT
public:
    explicit clsVSKORM01(QObject *parent = nullptr);

    LUMARO_LONG_PROPERTY(Id, 0)
    LUMARO_TEXT_PROPERTY(Esercizio, 1)
    LUMARO_TEXT_PROPERTY(Attrezzo, 2)
    LUMARO_TEXT_PROPERTY(Modalita, 3)
    LUMARO_TEXT_PROPERTY(Impugnatura, 4)
    LUMARO_TEXT_PROPERTY(UM, 5)
    LUMARO_TEXT_PROPERTY(Kg, 6)
    LUMARO_SHORT_PROPERTY(Ripetizioni, 7)
    LUMARO_TEXT_PROPERTY(Recupero, 8)
    LUMARO_TEXT_PROPERTY(Velocita, 9)
    LUMARO_SHORT_PROPERTY(Serie, 10)
    LUMARO_TEXT_PROPERTY(Pausa, 11)
    LUMARO_TEXT_PROPERTY(Stretch, 12)
    LUMARO_TEXT_PROPERTY(img, 13)

    // Adds one line; every text is cut to its column's width, the held values stay whole.
    void Insert() override;
    // Empties the table, whatever the held values.
    void Delete() override;

private:
    void Update() override {}
    void GetData() override {}
};
