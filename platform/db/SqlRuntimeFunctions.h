#pragma once
// The SQL functions every connection knows: VAL(x), FORMAT(x, mask) and UCASE(x) with the run-time
// rules, and the functions the layers above add to the list (those that know the stored data live
// with the data, not here).
#include <QString>

struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;

namespace db {

// A deterministic scalar function over UTF-8 text, as the engine calls it.
struct SqlFunction
{
    const char *name; // kept as given: a text that lasts as long as the program (a literal)
    int arguments;
    void (*body)(sqlite3_context *, int, sqlite3_value **);
};

// Adds a function to those registered on every connection opened, or opened again, from now on; one
// of the same name and number of arguments replaces the earlier one, so adding twice changes
// nothing. A handle already open gets it at its next opening.
void AddSqlFunction(const SqlFunction &function);

// Registers VAL, FORMAT, UCASE and every added function on the connection (replacing any earlier
// definition); false on failure. VAL(NULL) and FORMAT(NULL, mask) give NULL; a run-time failure
// (overflow) becomes an SQL error.
bool RegisterRuntimeFunctions(sqlite3 *connection);

// An argument's text as the engine hands it over (UTF-8), for the bodies of added functions.
QString SqlArgumentText(sqlite3_value *value);

} // namespace db
