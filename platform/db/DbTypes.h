#pragma once
// Field and parameter type codes, and the errors the database layer raises.
#include <QString>
#include <stdexcept>

namespace db {

// Type codes of fields and parameters, numbered as the stored settings and callers know them.
enum DataType {
    adEmpty = 0,
    adSmallInt = 2,
    adInteger = 3,
    adSingle = 4,
    adDouble = 5,
    adCurrency = 6,
    adDate = 7,
    adBoolean = 11,
    adChar = 129,
    adDBTimeStamp = 135,
    adVarChar = 200,
    adLongVarChar = 201,
    adVarWChar = 202,
    adLongVarWChar = 203,
};

enum CommandType { adCmdText = 1 };
enum ParameterDirection { adParamInput = 1 };
enum ObjectState { adStateClosed = 0, adStateOpen = 1 };
enum PositionEnum { adPosUnknown = -1, adPosBOF = -2, adPosEOF = -3 };

// One entry of a connection's list of provider errors.
struct ProviderError
{
    QString description;
    int nativeError = 0;
};

// A failure reported by the database engine; the connection has listed it before it is thrown.
class DbError : public std::runtime_error
{
public:
    DbError(const QString &description, int nativeError)
        : std::runtime_error(description.toStdString()), m_description(description), m_native(nativeError)
    {
    }
    QString description() const { return m_description; }
    int nativeError() const { return m_native; }

private:
    QString m_description;
    int m_native;
};

// A misuse of the layer itself (a closed connection, a closed recordset, a missing field).
class UsageError : public std::runtime_error
{
public:
    UsageError(const QString &description, int number)
        : std::runtime_error(description.toStdString()), m_description(description), m_number(number)
    {
    }
    QString description() const { return m_description; }
    int number() const { return m_number; }

private:
    QString m_description;
    int m_number;
};

} // namespace db
