#pragma once
// The SQL functions VAL(x), FORMAT(x, mask) and UCASE(x) with the run-time rules, and USA_UM(text, unit)
// that looks into the rows of a stored exercises text, for every connection.

struct sqlite3;

namespace db {

// Registers VAL, FORMAT, UCASE and USA_UM on the connection (replacing any earlier definition); false on failure.
// VAL(NULL) and FORMAT(NULL, mask) give NULL; a run-time failure (overflow) becomes an SQL error.
// USA_UM gives 1 when a row of the text names the unit in its unit field (db::TestoUsaUnita), else
// 0, NULL text or unit included.
bool RegisterRuntimeFunctions(sqlite3 *connection);

} // namespace db
