/*
 * Binds the workout record to DettaglioAllenamenti, keyed on programme number and workout flag,
 * and adds a check that a row exists.
 */
#include "data/clsDettaglioAllenamenti.h"

using data::Kind;

namespace {
const data::Descriptor kDettaglio{
    "DettaglioAllenamenti",
    {{"NumeroAllenamento", Kind::Long}, {"FlagAllenamento", Kind::Text, 1}, {"Tipologia", Kind::Text, 5},
     {"Specialita", Kind::Text, 5}, {"CaricoMinimo", Kind::Double}, {"CaricoMassimo", Kind::Double},
     {"CaricoLimite", Kind::Double}, {"PercentualeScarico", Kind::Short}, {"Esercizi", Kind::Memo},
     {"UserName", Kind::Text, 20}, {"DataMod", Kind::Date}},
    {0, 1},
    "clsDettaglioAllenamenti"};
} // namespace

clsDettaglioAllenamenti::clsDettaglioAllenamenti(QObject *parent)
    : clsRecordBase(kDettaglio, parent)
{
}

void clsDettaglioAllenamenti::FindData()
{
    attempt("FindData", true, [&] {
        const db::RecordsetPtr rs = query(statementText(data::Statement::Select), "DettaglioAllenamenti_sel",
                                          statementParameters(data::Statement::Select));
        // Only the row count is used, so the held values stay as they were, and pDirty is cleared
        // even though nothing was copied.
        pFound = rs->RecordCount() != 0;
        pDirty = false;
    });
}
