#pragma once
// What every record class shares: one held value per column, the flags pDirty/pFound/pErrors, the
// statements Insert/Update/Delete/GetData built from the class's table description, and failures
// reported through clsError and onError, never thrown to the owner.
#include "base/clsError.h"
#include "db/Command.h"

#include <QDate>
#include <QObject>
#include <QVariant>
#include <QVector>
#include <array>

namespace db {
class KeptStatement;
}

namespace data {

enum class Kind { Text, Memo, Double, Date, Long, Short };

struct Column
{
    const char *name;
    Kind kind;
    int width = 0; // texts only
    // A number kept as text (exercise, equipment, quality numbers): sent as plain digits, so that
    // "005" and " 5" typed by a user reach the row stored as "5".
    bool plainDigits = false;
};

struct Descriptor
{
    const char *table;
    QVector<Column> columns;
    QVector<int> keys;     // column indexes, in key order
    const char *errorName; // the Class of the error record
};

enum class Statement { Insert, Update, Delete, Select };

} // namespace data

class clsRecordBase : public QObject
{
    Q_OBJECT
public:
    ~clsRecordBase() override = default;

    // Owners read and write the flags: a property changed since the last completed operation; the
    // last read found its row; an operation failed since the owner last cleared it.
    bool pDirty = false;
    bool pFound = false;
    bool pErrors = false;

    void setActiveConnection(const db::ConnectionPtr &NewConn) { m_cn = NewConn; }
    db::ConnectionPtr ActiveConnection() const { return m_cn; }

    virtual void Insert();
    virtual void Update();
    virtual void Delete();
    virtual void GetData();

    // The statement text and parameters an operation sends, as built from the description.
    QString statementText(data::Statement which) const;
    QList<db::Parameter> statementParameters(data::Statement which) const;
    const data::Descriptor &descriptor() const { return m_desc; }

    // The held value of a column by its index in table order, for code that walks every column
    // (copying a window's fields, grids); the setter follows the same dirty rule as the properties.
    QVariant columnValue(int column) const { return m_values[column]; }
    void setColumnValue(int column, const QVariant &value) { setValue(column, value); }

signals:
    void onError(clsError &oErr);

protected:
    clsRecordBase(const data::Descriptor &descriptor, QObject *parent);

    QString text(int column) const { return m_values[column].toString(); }
    double dbl(int column) const { return m_values[column].toDouble(); }
    QDate date(int column) const { return m_values[column].toDate(); }
    qint32 lng(int column) const { return m_values[column].value<qint32>(); }
    qint16 shrt(int column) const { return m_values[column].value<qint16>(); }
    void setValue(int column, const QVariant &value);
    // The same for a value of the column's own type, compared without conversions.
    void setText(int column, const QString &value);
    void setDouble(int column, double value);
    void setDate(int column, const QDate &value);
    void setLong(int column, qint32 value);
    void setShort(int column, qint16 value);

    // Runs one operation: clears the connection's stale errors first, turns any failure into
    // RaiseError(operation) (and pFound false for reads), never lets it escape.
    template <class Body>
    bool attempt(const QString &operation, bool isRead, Body body)
    {
        return guarded(operation, isRead, &body, [](void *b) { (*static_cast<Body *>(b))(); });
    }

    // Builds and runs a command on the held connection.
    db::Command command(const QString &sql, const QString &name, const QList<db::Parameter> &params) const;
    db::RecordsetPtr query(const QString &sql, const QString &name, const QList<db::Parameter> &params) const;
    void execute(const QString &sql, const QString &name, const QList<db::Parameter> &params) const;
    db::Parameter parameter(int column, const QString &suffix = QString()) const;

    // Copies the current row into the held values, all columns or none.
    void copyRow(const db::Recordset &rs);
    // The same for the given columns only; the others keep what they hold.
    void copyColumns(const db::Recordset &rs, const QVector<int> &columns);
    // A read by another condition than the key, with the steps of GetData: the first row's columns
    // (all, or the given ones) are copied and pFound tells whether there was one; under the
    // class's "_sel" statement name.
    void readFirst(const QString &operation, const QString &sql, const QList<db::Parameter> &params,
                   const QVector<int> &columns = {});
    // The next five-digit code after the largest numeric code the query's MaxCod returns.
    QString nextFiveDigitCode(const QString &sql, const QString &name, const QList<db::Parameter> &params);

    void RaiseError(const QString &operation, const QString &message, int number);

public:
    // The reason of the last failure raised, as the engine or the run time gave it.
    QString lastFailure() const { return m_lastFailure; }

    // The engine's failure said in Italian: what a user can mend or should know (a duplicate code,
    // a text too long, a file read-only, locked, full, damaged or out of reach), a general reason
    // for any other code.
    static QString readableFailure(int code, const QString &engineText, bool readOnlyHandle);
    // The text a failure is told with: the Italian reason with the engine's text in brackets.
    static QString readableFailure(const db::Connection *cn, const db::ProviderError &error);
    // The same for a failure caught around a command run on `cn`; the texts of the data layer and
    // of the run time, already in Italian, as they are.
    static QString readableFailure(const db::Connection *cn, const std::exception &failure);

    // A text of decimal digits (blanks around allowed) without its leading zeros; any other text unchanged.
    static QString plainDigits(const QString &number);

private:
    bool guarded(const QString &operation, bool isRead, void *body, void (*run)(void *));
    template <class T>
    void setTyped(int column, const T &value);
    QString buildStatement(data::Statement which) const;
    // Runs one of the writing statements, the held values bound straight into the connection's
    // kept statement; pDirty is cleared when it succeeds.
    void write(data::Statement which, const QString &operation);
    // The value a column sends: its digits without leading zeros for a number kept as text.
    QVariant sentValue(int column) const;
    // Binds the values of a statement's columns, in its order, straight into it.
    void bindColumns(db::KeptStatement &st, data::Statement which) const;
    QVariant fromField(const db::Field &field, data::Kind kind) const;
    // The value of a column read from the current row of a recordset, found by the column's name.
    QVariant columnOf(const db::Recordset &rs, int column) const;
    static bool differs(const QVariant &a, const QVariant &b, data::Kind kind);

    const data::Descriptor &m_desc;
    QVector<QVariant> m_values;
    db::ConnectionPtr m_cn;
    mutable std::array<QString, 4> m_sql; // statement texts, built on first use
    QString m_lastFailure;
    // Each statement's parameters without their values (names, types, sizes), built on first use,
    // with the column each takes its value from.
    struct ParameterPlan
    {
        QList<db::Parameter> parameters;
        QVector<int> columns;
    };
    mutable std::array<ParameterPlan, 4> m_plans;
    const ParameterPlan &plan(data::Statement which) const;
};

// Accessor pairs of a record property held in a column.
#define LUMARO_TEXT_PROPERTY(Name, column) \
    QString Name() const { return text(column); } \
    void set##Name(const QString &New##Name) { setText(column, New##Name); }
#define LUMARO_DOUBLE_PROPERTY(Name, column) \
    double Name() const { return dbl(column); } \
    void set##Name(double New##Name) { setDouble(column, New##Name); }
#define LUMARO_DATE_PROPERTY(Name, column) \
    QDate Name() const { return date(column); } \
    void set##Name(const QDate &New##Name) { setDate(column, New##Name); }
#define LUMARO_LONG_PROPERTY(Name, column) \
    qint32 Name() const { return lng(column); } \
    void set##Name(qint32 New##Name) { setLong(column, New##Name); }
#define LUMARO_SHORT_PROPERTY(Name, column) \
    qint16 Name() const { return shrt(column); } \
    void set##Name(qint16 New##Name) { setShort(column, New##Name); }
