#pragma once
// The record class clsSpecialita (kept in this file of the speciality templates, "modelli"): a
// speciality template of table Specialita: a typology, a code within it, a description and the
// template workout of twenty exercise rows as one text.
#include "data/clsRecordBase.h"

class clsSpecialita : public clsRecordBase
{
    Q_OBJECT
public:
    explicit clsSpecialita(QObject *parent = nullptr);

    LUMARO_TEXT_PROPERTY(CodTipologia, 0)
    LUMARO_TEXT_PROPERTY(CodElemento, 1)
    LUMARO_TEXT_PROPERTY(DesElemento, 2)
    LUMARO_TEXT_PROPERTY(Esercizi, 3)
    LUMARO_TEXT_PROPERTY(UserName, 4)
    LUMARO_DATE_PROPERTY(DataMod, 5)

    // The next five-digit speciality code of typology sTable ("00001" for the first); empty on failure.
    QString GetNewCode(const QString &sTable);
};
