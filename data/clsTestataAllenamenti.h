#pragma once
// A programme header of table TestataAllenamenti.
#include "data/clsRecordBase.h"

class clsTestataAllenamenti : public clsRecordBase
{
    Q_OBJECT
public:
    explicit clsTestataAllenamenti(QObject *parent = nullptr);

    LUMARO_LONG_PROPERTY(NumeroAllenamento, 0)
    LUMARO_TEXT_PROPERTY(CodiceSoggetto, 1)
    LUMARO_TEXT_PROPERTY(IDAllenamento, 2)
    LUMARO_DATE_PROPERTY(DataAllenamento, 3)
    LUMARO_TEXT_PROPERTY(Qualifica, 4)
    LUMARO_TEXT_PROPERTY(Ciclicita, 5)
    LUMARO_TEXT_PROPERTY(Periodizzazione, 6)
    LUMARO_TEXT_PROPERTY(Stampato, 7)
    LUMARO_LONG_PROPERTY(UltimoAllenamento, 8)
    LUMARO_TEXT_PROPERTY(UserName, 9)
    LUMARO_DATE_PROPERTY(DataMod, 10)

    // Update writes every column but the printed flag and UltimoAllenamento.
    void Update() override;
    // Writes the printed flag of the programme NumeroAllenamento, and that column only.
    void AggiornaStampato(const QString &flag);

    // The next programme number without leading zeros ("1" for the first); empty on failure.
    QString NewCodice();
    // The next two-digit identifier among the athlete's programmes ("01" for the first); empty on
    // failure, and a failure when the athlete already has "99".
    QString NewId(const QString &sCode);
};
