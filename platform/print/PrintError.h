#pragma once
// The one failure the printer object reports: the job it belonged to is already closed.

#include <QString>
#include <stdexcept>

class PrintError : public std::runtime_error
{
public:
    explicit PrintError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }

    // The text to show the user, in the program's language.
    QString message() const { return m_message; }

private:
    QString m_message;
};
