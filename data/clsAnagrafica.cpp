/*
 * Binds the athlete record to the columns of Anagrafica, keyed on CodiceSoggetto, and adds code
 * generation on top of the base record's reads and writes.
 */
#include "data/clsAnagrafica.h"

using data::Kind;

namespace {
const data::Descriptor kAnagrafica{
    "Anagrafica",
    {{"CodiceSoggetto", Kind::Text, 5}, {"RagioneSociale", Kind::Text, 50}, {"Indirizzo", Kind::Text, 50},
     {"CAP", Kind::Text, 5}, {"Citta", Kind::Text, 50}, {"Provincia", Kind::Text, 2}, {"Nazione", Kind::Text, 5},
     {"CodiceFiscale", Kind::Text, 16}, {"PartitaIVA", Kind::Text, 20}, {"Telefono", Kind::Text, 30},
     {"TelefonoMobile", Kind::Text, 30}, {"Fax", Kind::Text, 30}, {"Email", Kind::Text, 50},
     {"WebPage", Kind::Text, 50}, {"Ditta", Kind::Text, 50}, {"DataNascita", Kind::Date},
     {"Sesso", Kind::Text, 1}, {"Peso", Kind::Double}, {"Statura", Kind::Double},
     {"Morfologia", Kind::Text, 50}, {"AttivitaSportiva", Kind::Text, 50}, {"AnniAttivita", Kind::Long},
     {"NoteSoggetto", Kind::Memo}, {"UserName", Kind::Text, 20}, {"DataMod", Kind::Date}},
    {0},
    "clsAnagrafica"};
} // namespace

clsAnagrafica::clsAnagrafica(QObject *parent)
    : clsRecordBase(kAnagrafica, parent)
{
}

QString clsAnagrafica::NewCodice()
{
    // The generator leaves every flag alone, a failure included.
    const bool found = pFound;
    QString code;
    attempt("GetNewCode", false, [&] {
        // The maximum is taken only over non-empty codes made of digits alone, so a code such as
        // "A0001" has no effect on the next number.
        code = nextFiveDigitCode("SELECT MAX(CAST(CodiceSoggetto AS INTEGER)) AS MaxCod FROM Anagrafica"
                                 " WHERE CodiceSoggetto <> '' AND CodiceSoggetto NOT GLOB '*[^0-9]*'",
                                 "Anagrafica_newcod", {});
    });
    // This puts back the pFound read before the query, so a caller still sees the result of its
    // last read.
    pFound = found;
    return code;
}
