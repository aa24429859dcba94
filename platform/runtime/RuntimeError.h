#pragma once
// The one failure the run-time rules raise: a run-time error number and its description, numbered
// as the language run time always numbered them, so record classes can report number + description.

#include <QString>

#include <exception>

namespace runtime {

class RuntimeError : public std::exception
{
public:
    RuntimeError(int number, const QString &description);

    int number() const { return m_number; }
    QString description() const { return m_description; }
    const char *what() const noexcept override { return m_what.constData(); }

    // The run-time errors the rules raise, by their numbers.
    static RuntimeError invalidCall();     // 5 "Chiamata di routine o argomento non validi"
    static RuntimeError overflow();        // 6 "Overflow"
    static RuntimeError divisionByZero();  // 11 "Divisione per zero"
    static RuntimeError typeMismatch();    // 13 "Tipo non corrispondente"
    static RuntimeError outOfStack();      // 28 "Spazio dello stack esaurito"

private:
    int m_number;
    QString m_description;
    QByteArray m_what;
};

} // namespace runtime
