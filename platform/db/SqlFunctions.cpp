/*
 * Implements VAL and FORMAT both as C++ functions and as SQLite scalar functions. argument() turns
 * an engine value into a QVariant, and the SQL bodies pass NULL through and otherwise call
 * sqlVal() or sqlFormat(). registerSqlFunctions() binds both by name on one connection. Number
 * masks write a comma before the decimals and dots between thousands.
 */
#include "db/SqlFunctions.h"

#include <QDate>
#include <QLocale>
#include <cmath>
#include <sqlite3.h>

namespace db {

// Collects a sign at the start, ASCII digits and one point, skipping blanks and stopping at
// anything else. For example, " -12 3.5.7x" reads as "-123.5" and gives -123.5. A text with no
// digit gives 0.
double sqlVal(const QString &text)
{
    QString digits;
    bool seenPoint = false;
    bool seenDigit = false;
    for (const QChar c : text) {
        if (c == ' ' || c == '\t')
            continue;
        if ((c == '-' || c == '+') && digits.isEmpty()) {
            digits += c;
        } else if (c.isDigit() && c.unicode() < 128) {
            digits += c;
            seenDigit = true;
        } else if (c == '.' && !seenPoint) {
            digits += c;
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!seenDigit)
        return 0.0;
    bool ok = false;
    const double v = digits.toDouble(&ok);
    return ok ? v : 0.0;
}

namespace {

QString formatDate(const QDate &date, const QString &mask)
{
    QString qtMask = mask;
    // A lone mm is taken as the month, and only right after hh. does it stay minutes, so
    // "dd/mm/yyyy" becomes "dd/MM/yyyy".
    qtMask.replace("mm", "MM").replace("hh.MM", "hh.mm");
    return date.toString(qtMask);
}

QString formatNumber(double value, const QString &mask)
{
    const int point = mask.indexOf('.');
    const QString integerPart = point < 0 ? mask : mask.left(point);
    const int decimals = point < 0 ? 0 : int(mask.size() - point - 1);
    const bool grouping = integerPart.contains(',');
    const int minIntegerDigits = int(integerPart.count('0'));

    // Rounding works on the magnitude, and the sign is added back at the end only when something
    // nonzero remains. With mask "#,##0.00" and -1234.567 there are two decimals, giving 1234.57,
    // which groups as "1.234" and ends as "-1.234,57".
    const double rounded = std::round(std::fabs(value) * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
    QString text = QString::number(rounded, 'f', decimals);
    QString intDigits = decimals > 0 ? text.section('.', 0, 0) : text;
    const QString fraction = decimals > 0 ? text.section('.', 1, 1) : QString();
    // A mask with no 0 before the point drops a zero integer part, so 0.5 with ".00" gives ",50".
    if (intDigits == "0" && minIntegerDigits == 0)
        intDigits.clear();
    while (intDigits.size() < minIntegerDigits)
        intDigits.prepend('0');
    if (grouping)
        for (int i = int(intDigits.size()) - 3; i > 0; i -= 3)
            intDigits.insert(i, '.');
    QString result = intDigits;
    if (decimals > 0)
        result += ',' + fraction;
    if (value < 0 && rounded != 0)
        result.prepend('-');
    return result;
}

} // namespace

QString sqlFormat(const QVariant &value, const QString &mask)
{
    if (value.isNull())
        return QString();
    const QString lower = mask.toLower();
    // Any mask holding yy or dd, in any case, is a date mask. A text value is tried as an ISO date
    // from its first ten characters, and what still is no date comes back as its own text.
    if (lower.contains("yy") || lower.contains("dd")) {
        QDate date = value.toDate();
        if (!date.isValid())
            date = QDate::fromString(value.toString().left(10), Qt::ISODate);
        return date.isValid() ? formatDate(date, mask) : value.toString();
    }
    if (mask.isEmpty())
        return value.toString();
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? formatNumber(number, mask) : value.toString();
}

namespace {

QVariant argument(sqlite3_value *v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_value_int64(v)));
    case SQLITE_FLOAT: return QVariant(sqlite3_value_double(v));
    case SQLITE_NULL: return QVariant();
    default:
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
    }
}

void valFunction(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const QVariant v = argument(argv[0]);
    if (v.isNull()) {
        sqlite3_result_null(ctx);
        return;
    }
    sqlite3_result_double(ctx, v.typeId() == QMetaType::QString ? sqlVal(v.toString()) : v.toDouble());
}

void formatFunction(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const QVariant v = argument(argv[0]);
    if (v.isNull()) {
        sqlite3_result_null(ctx);
        return;
    }
    const QByteArray text = sqlFormat(v, argument(argv[1]).toString()).toUtf8();
    // SQLITE_TRANSIENT makes the engine copy the bytes, because the local array is freed on
    // return.
    sqlite3_result_text(ctx, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

} // namespace

void registerSqlFunctions(sqlite3 *db)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function_v2(db, "VAL", 1, flags, nullptr, valFunction, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "FORMAT", 2, flags, nullptr, formatFunction, nullptr, nullptr, nullptr);
}

} // namespace db
