#pragma once
// A statement with typed input parameters bound by position, run on a connection.
#include "db/Connection.h"
#include "db/Recordset.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace db {

struct Parameter
{
    QString Name;
    DataType Type = adVarChar;
    int Direction = adParamInput;
    int Size = 0;
    QVariant Value;
};

class Command
{
public:
    QString CommandText;
    int CommandType = adCmdText;
    QString Name;
    ConnectionPtr ActiveConnection;
    QList<Parameter> Parameters;

    Parameter &append(const QString &name, DataType type, int size, const QVariant &value);

    // Runs a statement that returns rows and reads them all into an open recordset.
    RecordsetPtr Execute() const;
    // Runs a statement that returns no rows; the result is the count of rows it changed.
    int ExecuteNonQuery() const;

    // How a declared column type reads as a field type code (VARCHAR(n) 202, LONGTEXT 203, ...).
    static DataType typeOfDeclaration(const QString &declaredType);
    static DataType typeOfDeclaration(const char *declaredType);

private:
    struct Prepared;
    void run(bool wantRows, Recordset *into, int *changes) const;
};

} // namespace db
