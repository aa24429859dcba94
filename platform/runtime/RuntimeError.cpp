#include "runtime/RuntimeError.h"

namespace runtime {

RuntimeError::RuntimeError(int number, const QString &description)
    : m_number(number), m_description(description),
      m_what(QString("%1 %2").arg(number).arg(description).toUtf8())
{
}

RuntimeError RuntimeError::invalidCall() { return {5, "Invalid procedure call or argument"}; }
RuntimeError RuntimeError::overflow() { return {6, "Overflow"}; }
RuntimeError RuntimeError::divisionByZero() { return {11, "Division by zero"}; }
RuntimeError RuntimeError::typeMismatch() { return {13, "Type mismatch"}; }
RuntimeError RuntimeError::outOfStack() { return {28, "Out of stack space"}; }

} // namespace runtime
