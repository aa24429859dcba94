#pragma once
// The SQL functions that read the stored data as the program reads it, added to those the platform
// registers on every connection. USA_UM(text, unit) gives 1 when a row of a stored exercises text
// names the unit in its unit field (RigheEsercizi::TestoUsaUnita), else 0, NULL text or unit
// included: a count of the workouts using a unit runs in one statement over a table.

namespace SqlFunctions {

// Adds them to the platform's list, so that every connection opened from now on has them; the
// catalogue does it before its connection first opens. Calling it again changes nothing.
void addToConnections();

} // namespace SqlFunctions
