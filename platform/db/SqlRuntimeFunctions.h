#pragma once
// The SQL functions VAL(x), FORMAT(x, mask) and UCASE(x) with the run-time rules, for every connection.

struct sqlite3;

namespace db {

// Registers VAL, FORMAT and UCASE on the connection (replacing any earlier definition); false on failure.
// VAL(NULL) and FORMAT(NULL, mask) give NULL; a run-time failure (overflow) becomes an SQL error.
bool RegisterRuntimeFunctions(sqlite3 *connection);

} // namespace db
