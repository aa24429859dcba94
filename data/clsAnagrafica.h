/*
 * Each column of Anagrafica appears as a property whose number matches the column's position in
 * the descriptor in clsAnagrafica.cpp. A column added or moved there therefore needs its numbers
 * changed here. NewCodice is the only behaviour added to the base record.
 */
#pragma once
// An athlete of table Anagrafica.
#include "data/clsRecordBase.h"

class clsAnagrafica : public clsRecordBase
{
    Q_OBJECT
public:
    explicit clsAnagrafica(QObject *parent = nullptr);

    // Position 0 is the single key column named in the descriptor.
    LUMARO_TEXT_PROPERTY(CodiceSoggetto, 0)
    LUMARO_TEXT_PROPERTY(RagioneSociale, 1)
    LUMARO_TEXT_PROPERTY(Indirizzo, 2)
    LUMARO_TEXT_PROPERTY(CAP, 3)
    LUMARO_TEXT_PROPERTY(Citta, 4)
    LUMARO_TEXT_PROPERTY(Provincia, 5)
    LUMARO_TEXT_PROPERTY(Nazione, 6)
    LUMARO_TEXT_PROPERTY(CodiceFiscale, 7)
    LUMARO_TEXT_PROPERTY(PartitaIVA, 8)
    LUMARO_TEXT_PROPERTY(Telefono, 9)
    LUMARO_TEXT_PROPERTY(TelefonoMobile, 10)
    LUMARO_TEXT_PROPERTY(Fax, 11)
    LUMARO_TEXT_PROPERTY(Email, 12)
    LUMARO_TEXT_PROPERTY(WebPage, 13)
    LUMARO_TEXT_PROPERTY(Ditta, 14)
    LUMARO_DATE_PROPERTY(DataNascita, 15)
    LUMARO_TEXT_PROPERTY(Sesso, 16)
    LUMARO_DOUBLE_PROPERTY(Peso, 17)
    LUMARO_DOUBLE_PROPERTY(Statura, 18)
    LUMARO_TEXT_PROPERTY(Morfologia, 19)
    LUMARO_TEXT_PROPERTY(AttivitaSportiva, 20)
    LUMARO_LONG_PROPERTY(AnniAttivita, 21)
    LUMARO_TEXT_PROPERTY(NoteSoggetto, 22)
    LUMARO_TEXT_PROPERTY(UserName, 23)
    LUMARO_DATE_PROPERTY(DataMod, 24)

    // The next athlete code, five digits ("00001" for the first); empty on failure.
    QString NewCodice();
};
