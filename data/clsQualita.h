#pragma once
// A training quality of table TabQualita: identity, unit and pause, the COR block (linear
// progression), the LUN block (kept as read) and the PIR block (seven pyramid steps).
#include "data/clsRecordBase.h"

class clsQualita : public clsRecordBase
{
    Q_OBJECT
public:
    explicit clsQualita(QObject *parent = nullptr);

    LUMARO_TEXT_PROPERTY(QNUMB, 0)
    LUMARO_TEXT_PROPERTY(QNAME, 1)
    LUMARO_TEXT_PROPERTY(QMNEM, 2)
    LUMARO_TEXT_PROPERTY(QUM, 3)
    LUMARO_TEXT_PROPERTY(QPAUS, 4)
    LUMARO_DOUBLE_PROPERTY(QCORC1, 5)
    LUMARO_DOUBLE_PROPERTY(QCORC2, 6)
    LUMARO_DOUBLE_PROPERTY(QCORR1, 7)
    LUMARO_DOUBLE_PROPERTY(QCORR2, 8)
    LUMARO_DOUBLE_PROPERTY(QCORSE, 9)
    LUMARO_TEXT_PROPERTY(QCORVE, 10)
    LUMARO_TEXT_PROPERTY(QCORRE, 11)
    LUMARO_DOUBLE_PROPERTY(QLUNC1, 12)
    LUMARO_DOUBLE_PROPERTY(QLUNC2, 13)
    LUMARO_DOUBLE_PROPERTY(QLUNR1, 14)
    LUMARO_DOUBLE_PROPERTY(QLUNR2, 15)
    LUMARO_DOUBLE_PROPERTY(QLUNSE, 16)
    LUMARO_TEXT_PROPERTY(QLUNVE, 17)
    LUMARO_TEXT_PROPERTY(QLUNRE, 18)
    LUMARO_DOUBLE_PROPERTY(QPIRC1, 19)
    LUMARO_DOUBLE_PROPERTY(QPIRC2, 20)
    LUMARO_DOUBLE_PROPERTY(QPIRC3, 21)
    LUMARO_DOUBLE_PROPERTY(QPIRC4, 22)
    LUMARO_DOUBLE_PROPERTY(QPIRC5, 23)
    LUMARO_DOUBLE_PROPERTY(QPIRC6, 24)
    LUMARO_DOUBLE_PROPERTY(QPIRC7, 25)
    LUMARO_DOUBLE_PROPERTY(QPIRR1, 26)
    LUMARO_DOUBLE_PROPERTY(QPIRR2, 27)
    LUMARO_DOUBLE_PROPERTY(QPIRR3, 28)
    LUMARO_DOUBLE_PROPERTY(QPIRR4, 29)
    LUMARO_DOUBLE_PROPERTY(QPIRR5, 30)
    LUMARO_DOUBLE_PROPERTY(QPIRR6, 31)
    LUMARO_DOUBLE_PROPERTY(QPIRR7, 32)
    LUMARO_TEXT_PROPERTY(QPIRVE, 33)
    LUMARO_TEXT_PROPERTY(QPIRRE, 34)
    LUMARO_TEXT_PROPERTY(UserName, 35)
    LUMARO_DATE_PROPERTY(DataMod, 36)

    // Reads the whole row with the held mnemonic (the lowest number when several share it).
    void GetDataMnemo();
    // Read by mnemonic or by number like GetDataMnemo and GetData, copying only number,
    // description and mnemonic; the other properties keep what they hold.
    void GetDataMnemo_1();
    void GetData_1();
};
