/*
 * Takes the focused line edit's text, caret and selection when built; putBack restores them only
 * while that edit keeps the focus and the same text.
 */
#include "forms/KeptCaret.h"

#include <QLineEdit>

namespace forms {

KeptCaret::KeptCaret(const QWidget *window)
    : m_edit(qobject_cast<QLineEdit *>(window->focusWidget()))
{
    if (!m_edit)
        return;
    m_text = m_edit->text();
    m_caret = m_edit->cursorPosition();
    m_start = m_edit->selectionStart();
    m_length = m_edit->selectionLength();
}

void KeptCaret::putBack() const
{
    if (!m_edit || m_edit->window()->focusWidget() != m_edit || m_edit->text() != m_text)
        return;
    if (m_length <= 0)
        m_edit->setCursorPosition(m_caret);
    else if (m_caret == m_start) // the caret at the selection's start, as a selection made leftwards
        m_edit->setSelection(m_start + m_length, -m_length);
    else
        m_edit->setSelection(m_start, m_length);
}

} // namespace forms
