#pragma once
// SQL functions every connection knows: VAL(x), the leading number of a text, and FORMAT(x, mask),
// a number or a date written by a display mask with the Italian separators.
#include <QString>
#include <QVariant>

struct sqlite3;

namespace db {

void registerSqlFunctions(sqlite3 *db);

// The same rules, callable from C++ (the run-time rules of the program use them too).
double sqlVal(const QString &text);
QString sqlFormat(const QVariant &value, const QString &mask);

} // namespace db
