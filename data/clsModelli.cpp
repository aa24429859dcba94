/*
 * Gives clsSpecialita the layout of table Specialita, keyed on typology then element code, and
 * computes a typology's next free code from the largest all-digit code stored under it.
 */
#include "data/clsModelli.h"

using data::Kind;

namespace {
const data::Descriptor kSpecialita{
    "Specialita",
    {{"CodTipologia", Kind::Text, 5}, {"CodElemento", Kind::Text, 5}, {"DesElemento", Kind::Text, 50},
     {"Esercizi", Kind::Memo}, {"UserName", Kind::Text, 20}, {"DataMod", Kind::Date}},
    {0, 1},
    "clsSpecialita"};
} // namespace

clsSpecialita::clsSpecialita(QObject *parent)
    : clsRecordBase(kSpecialita, parent)
{
}

QString clsSpecialita::GetNewCode(const QString &sTable)
{
    // Stays empty when attempt catches a failure, since the lambda never got to assign it.
    QString code;
    // A failure clears pFound (the read's failure path); success leaves the flags alone.
    attempt("GetNewCode", true, [&] {
        // GLOB drops codes holding any non-digit before the CAST; e.g. codes 00007 and 00012 give
        // MaxCod 12 and the code 00013.
        code = nextFiveDigitCode("SELECT MAX(CAST(CodElemento AS INTEGER)) AS MaxCod FROM Specialita"
                                 " WHERE(CodTipologia = ? ) AND CodElemento <> '' AND CodElemento NOT GLOB '*[^0-9]*'",
                                 "Specialita_NewCod",
                                 {db::Parameter{"@CodTipologia", db::adVarChar, db::adParamInput, 5, sTable}});
    });
    return code;
}
