/*
 * Defines the SQL functions bound to every connection: VAL, FORMAT and UCASE call the program's
 * run-time rules, and further functions can be added to a process-wide list guarded by a mutex.
 * RegisterRuntimeFunctions() binds the built-ins first and then a copy of the added list. So an
 * added function with a built-in's name and argument count replaces it on that connection. A
 * RuntimeError thrown by a rule is reported as an SQL error.
 */
#include "db/SqlRuntimeFunctions.h"

#include "runtime/Format.h"
#include "runtime/RuntimeError.h"
#include "runtime/Val.h"

#include <QString>
#include <QVariant>

#include <sqlite3.h>

#include <cmath>
#include <mutex>
#include <vector>

namespace db {

namespace {

// A whole number comes back as an SQL integer so that it shows and compares as one.
void resultNumber(sqlite3_context *context, double x)
{
    // The bound keeps the value below 2^53, where every whole double is exact and fits an int64:
    // 3.0 comes back as 3, while 2.5 stays a double.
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
    // Numbers pass unchanged, with an integer staying an integer. Only text, and any other type
    // the engine hands over, goes through the run-time rule.
    case SQLITE_INTEGER:
        sqlite3_result_int64(context, sqlite3_value_int64(argv[0]));
        return;
    case SQLITE_FLOAT:
        sqlite3_result_double(context, sqlite3_value_double(argv[0]));
        return;
    default:
        try {
            resultNumber(context, runtime::Val(SqlArgumentText(argv[0])));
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
        // Integers reach the run-time rule as doubles, and a NULL mask becomes a null string
        // below.
        value = double(sqlite3_value_int64(argv[0]));
        break;
    case SQLITE_FLOAT:
        value = sqlite3_value_double(argv[0]);
        break;
    default:
        value = SqlArgumentText(argv[0]);
    }
    const QString mask = sqlite3_value_type(argv[1]) == SQLITE_NULL ? QString() : SqlArgumentText(argv[1]);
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
    const QByteArray out = SqlArgumentText(argv[0]).toUpper().toUtf8();
    sqlite3_result_text(context, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

// The functions added by the layers above, read at every opening; guarded, as nothing keeps a
// connection from being opened on another thread.
struct AddedFunctions
{
    std::mutex lock;
    std::vector<SqlFunction> list;
};

AddedFunctions &added()
{
    static AddedFunctions functions;
    return functions;
}

bool define(sqlite3 *connection, const SqlFunction &f)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    return sqlite3_create_function_v2(connection, f.name, f.arguments, flags, nullptr, f.body, nullptr, nullptr,
                                      nullptr)
        == SQLITE_OK;
}

} // namespace

QString SqlArgumentText(sqlite3_value *value)
{
    // Text is fetched before the byte count, so the count is that of the UTF-8 form.
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
    return QString::fromUtf8(text, sqlite3_value_bytes(value));
}

void AddSqlFunction(const SqlFunction &function)
{
    AddedFunctions &functions = added();
    const std::lock_guard<std::mutex> hold(functions.lock);
    // Names match without regard to case, and a replacement keeps its place in the list.
    for (SqlFunction &f : functions.list)
        if (qstricmp(f.name, function.name) == 0 && f.arguments == function.arguments) {
            f = function;
            return;
        }
    functions.list.push_back(function);
}

bool RegisterRuntimeFunctions(sqlite3 *connection)
{
    static const SqlFunction builtIn[] = {{"VAL", 1, sqlVal}, {"FORMAT", 2, sqlFormat}, {"UCASE", 1, sqlUcase}};
    for (const SqlFunction &f : builtIn)
        if (!define(connection, f))
            return false;
    std::vector<SqlFunction> more;
    {
        AddedFunctions &functions = added();
        const std::lock_guard<std::mutex> hold(functions.lock);
        // The list is copied under the lock and defined outside it, so a slow or failing
        // definition does not block adders. The first failure stops the loop, leaving the earlier
        // definitions on the connection.
        more = functions.list;
    }
    for (const SqlFunction &f : more)
        if (!define(connection, f))
            return false;
    return true;
}

} // namespace db
