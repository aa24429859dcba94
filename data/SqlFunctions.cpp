#include "data/SqlFunctions.h"

#include "data/RigheEsercizi.h"
#include "db/SqlRuntimeFunctions.h"

#include <sqlite3.h>

namespace SqlFunctions {

namespace {

// Whether a stored exercises text names a unit in the unit field of one of its rows, read as the
// workout codec reads it: a damaged row names what the codec would read from it, if anything.
void sqlUsaUm(sqlite3_context *context, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_int(context, 0);
        return;
    }
    const bool uses = RigheEsercizi::TestoUsaUnita(db::SqlArgumentText(argv[0]), db::SqlArgumentText(argv[1]));
    sqlite3_result_int(context, uses ? 1 : 0);
}

} // namespace

void addToConnections()
{
    db::AddSqlFunction({"USA_UM", 2, sqlUsaUm});
}

} // namespace SqlFunctions
