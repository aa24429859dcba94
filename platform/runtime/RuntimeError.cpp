/*
 * Builds run-time errors from a number and description. The what() text "number description" is
 * kept as UTF-8 in m_what, so the pointer what() returns stays valid as long as the error lives.
 */
#include "runtime/RuntimeError.h"

namespace runtime {

RuntimeError::RuntimeError(int number, const QString &description)
    : m_number(number), m_description(description),
      m_what(QString("%1 %2").arg(number).arg(description).toUtf8())
{
}

RuntimeError RuntimeError::invalidCall() { return {5, "Chiamata di routine o argomento non validi"}; }
RuntimeError RuntimeError::overflow() { return {6, "Overflow"}; }
RuntimeError RuntimeError::divisionByZero() { return {11, "Divisione per zero"}; }
RuntimeError RuntimeError::typeMismatch() { return {13, "Tipo non corrispondente"}; }
RuntimeError RuntimeError::outOfStack() { return {28, "Spazio dello stack esaurito"}; }

} // namespace runtime
