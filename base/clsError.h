#pragma once
// The error record a record object hands to its owner when an operation fails.
#include <QString>

class clsError
{
public:
    QString Class() const { return m_class; }
    void setClass(const QString &value) { m_class = value; }
    QString Description() const { return m_description; }
    void setDescription(const QString &value) { m_description = value; }
    QString Source() const { return m_source; }
    void setSource(const QString &value) { m_source = value; }
    QString Code() const { return m_code; }
    void setCode(const QString &value) { m_code = value; }

private:
    QString m_class;
    QString m_description;
    QString m_source;
    QString m_code;
};
