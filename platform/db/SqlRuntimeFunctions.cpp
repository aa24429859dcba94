#include "db/SqlRuntimeFunctions.h"

#include "db/RigheEsercizi.h"

#include "runtime/Format.h"
#include "runtime/RuntimeError.h"
#include "runtime/Val.h"

#include <QString>
#include <QVariant>

#include <sqlite3.h>

#include <cmath>

namespace db {

namespace {

QString textOf(sqlite3_value *value)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
    return QString::fromUtf8(text, sqlite3_value_bytes(value));
}

// A whole number comes back as an SQL integer so that it shows and compares as one.
void resultNumber(sqlite3_context *context, double x)
{
    if (x == std::trunc(x) && std::fabs(x) < 9.0e15)
        sqlite3_result_int64(context, sqlite3_int64(x));
    else
        sqlite3_result_double(context, x);
}

void reportFailure(sqlite3_context *context, const runtime::RuntimeError &error)
{
    sqlite3_result_error(context, error.what(), -1);
}

void sqlVal(sqlite3_context *context, int, sqlite3_value **argv)
{
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL:
        sqlite3_result_null(context);
        return;
    case SQLITE_INTEGER:
        sqlite3_result_int64(context, sqlite3_value_int64(argv[0]));
        return;
    case SQLITE_FLOAT:
        sqlite3_result_double(context, sqlite3_value_double(argv[0]));
        return;
    default:
        try {
            resultNumber(context, runtime::Val(textOf(argv[0])));
        } catch (const runtime::RuntimeError &error) {
            reportFailure(context, error);
        }
    }
}

void sqlFormat(sqlite3_context *context, int, sqlite3_value **argv)
{
    QVariant value;
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL:
        sqlite3_result_null(context);
        return;
    case SQLITE_INTEGER:
        value = double(sqlite3_value_int64(argv[0]));
        break;
    case SQLITE_FLOAT:
        value = sqlite3_value_double(argv[0]);
        break;
    default:
        value = textOf(argv[0]);
    }
    const QString mask = sqlite3_value_type(argv[1]) == SQLITE_NULL ? QString() : textOf(argv[1]);
    try {
        const QByteArray out = runtime::Format(value, mask).toUtf8();
        sqlite3_result_text(context, out.constData(), int(out.size()), SQLITE_TRANSIENT);
    } catch (const runtime::RuntimeError &error) {
        reportFailure(context, error);
    }
}

// Upper case as the program folds it (accented letters included), so that a pattern the program
// upper-cased meets the stored text folded the same way; numbers and NULL pass unchanged.
void sqlUcase(sqlite3_context *context, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) != SQLITE_TEXT) {
        sqlite3_result_value(context, argv[0]);
        return;
    }
    const QByteArray out = textOf(argv[0]).toUpper().toUtf8();
    sqlite3_result_text(context, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

// Whether a stored exercises text names a unit in the unit field of one of its rows, read as the
// workout codec reads it: a damaged row names what the codec would read from it, if anything.
// Lets a count of the workouts using a unit run in one statement over the table.
void sqlUsaUm(sqlite3_context *context, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_int(context, 0);
        return;
    }
    sqlite3_result_int(context, TestoUsaUnita(textOf(argv[0]), textOf(argv[1])) ? 1 : 0);
}

} // namespace

bool RegisterRuntimeFunctions(sqlite3 *connection)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    return sqlite3_create_function_v2(connection, "VAL", 1, flags, nullptr, sqlVal, nullptr, nullptr, nullptr)
               == SQLITE_OK
        && sqlite3_create_function_v2(connection, "FORMAT", 2, flags, nullptr, sqlFormat, nullptr, nullptr, nullptr)
               == SQLITE_OK
        && sqlite3_create_function_v2(connection, "UCASE", 1, flags, nullptr, sqlUcase, nullptr, nullptr, nullptr)
               == SQLITE_OK
        && sqlite3_create_function_v2(connection, "USA_UM", 2, flags, nullptr, sqlUsaUm, nullptr, nullptr, nullptr)
               == SQLITE_OK;
}

} // namespace db
