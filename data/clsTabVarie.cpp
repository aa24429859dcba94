/*
 * Describes a TabVarie entry keyed by IDTabella and Codice (columns 0 and 1). GetNewCode asks
 * nextFiveDigitCode for the next code of one list.
 */
#include "data/clsTabVarie.h"

using data::Kind;

namespace {
const data::Descriptor kTabVarie{
    "TabVarie",
    {{"IDTabella", Kind::Text, 3}, {"Codice", Kind::Text, 5}, {"Descrizione", Kind::Text, 50},
     {"Numero", Kind::Double}},
    {0, 1},
    "clsTabVarie"};
} // namespace

clsTabVarie::clsTabVarie(QObject *parent)
    : clsRecordBase(kTabVarie, parent)
{
}

QString clsTabVarie::GetNewCode(const QString &sTable)
{
    QString code;
    // A failure clears pFound (the read's failure path); success leaves the flags alone.
    attempt("GetNewCode", true, [&] {
        // The GLOB pattern and the empty-text test leave only all-digit codes for the CAST. Codes
        // "00007" and "A1" give a MAX of 7.
        code = nextFiveDigitCode("SELECT MAX(CAST(Codice AS INTEGER)) AS MaxCod FROM TabVarie WHERE(IDTabella = ? )"
                                 " AND Codice <> '' AND Codice NOT GLOB '*[^0-9]*'",
                                 "TabVarie_NewCod",
                                 {db::Parameter{"@IDTabella", db::adVarChar, db::adParamInput, 3, sTable}});
    });
    return code;
}
