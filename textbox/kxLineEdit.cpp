// kxLineEdit: the inner text box. Its notifications go to the control first; where Qt's line edit
// differs from the single-line edit box the windows were designed around, it behaves as that box.
#include "kxLineEdit.h"

#include "kxTBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <utility>

kxLineEdit::kxLineEdit(kxTBox *owner) : QLineEdit(owner), m_owner(owner)
{
    setAcceptDrops(true);
}

void kxLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (m_owner)
        m_owner->onKeyPress(event);
    else
        QLineEdit::keyPressEvent(event);
}

// The focus given back by a popup (the field's own menu, closed) is no entry into the field: the
// field never reported it left, and its caret and selection stay, for the menu's entry to act on.
void kxLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    m_focusByClick = event->reason() == Qt::MouseFocusReason;
    if (m_owner && event->reason() != Qt::PopupFocusReason)
        m_owner->onFocusIn();
}

// The edit box keeps its caret and selection when the focus leaves it (it only stops showing the
// selection). The line edit drops the selection unless its window was deactivated, so that is the
// reason it is given.
void kxLineEdit::focusOutEvent(QFocusEvent *event)
{
    const bool popup = event->reason() == Qt::PopupFocusReason;
    QFocusEvent keepSelection(QEvent::FocusOut, popup ? Qt::PopupFocusReason : Qt::ActiveWindowFocusReason);
    QLineEdit::focusOutEvent(&keepSelection);
    m_focusByClick = m_keepEntrySelection = false;
    if (m_owner && event->reason() != Qt::PopupFocusReason)
        m_owner->onFocusOut();
}

void kxLineEdit::mousePressEvent(QMouseEvent *event)
{
    m_releaseEndsDoubleClick = false;
    if (m_owner)
        m_owner->onMouse(event, 0);
    // The focus arrives before the press: what it selected (with the host's own entry) is kept.
    const bool entering = std::exchange(m_focusByClick, false) && hasFocus();
    m_entryStart = hasSelectedText() ? selectionStart() : cursorPosition();
    m_entryLength = int(selectedText().size());
    m_keepEntrySelection = entering && event->button() == Qt::LeftButton;
    m_pressAt = event->position().toPoint();
    QLineEdit::mousePressEvent(event);
}

void kxLineEdit::mouseMoveEvent(QMouseEvent *event)
{
    if (m_owner)
        m_owner->onMouse(event, 1);
    if (m_keepEntrySelection
        && (event->position().toPoint() - m_pressAt).manhattanLength() >= QApplication::startDragDistance())
        m_keepEntrySelection = false; // a drag: the user chooses the selection
    QLineEdit::mouseMoveEvent(event);
}

void kxLineEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_owner)
        m_owner->onMouse(event, 2);
    QLineEdit::mouseReleaseEvent(event);
    if (std::exchange(m_keepEntrySelection, false) && event->button() == Qt::LeftButton && hasFocus()) {
        setCursorPosition(m_entryStart);
        if (m_entryLength > 0)
            setSelection(m_entryStart, m_entryLength);
    }
    // The release that ends a double click raises no Click of its own: Click, DblClick is all.
    const bool endsDoubleClick = std::exchange(m_releaseEndsDoubleClick, false);
    if (m_owner && !endsDoubleClick && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint()))
        m_owner->onClick(false);
}

void kxLineEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    m_releaseEndsDoubleClick = true;
    if (m_owner)
        m_owner->onClick(true);
}

void kxLineEdit::editKey(QKeyEvent *event)
{
    int key = event->key();
    if (key == Qt::Key_Up)
        key = Qt::Key_Left;
    else if (key == Qt::Key_Down)
        key = Qt::Key_Right;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if ((key == Qt::Key_Left || key == Qt::Key_Right) && plain && hasSelectedText()) {
        setCursorPosition(key == Qt::Key_Left ? selectionStart() : selectionEnd());
        return;
    }
    if (key == event->key()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent sideways(event->type(), key, event->modifiers(), event->text(), event->isAutoRepeat(),
                       event->count());
    QLineEdit::keyPressEvent(&sideways);
}
