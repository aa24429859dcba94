// kxLineEdit: the inner text box. Its notifications go to the control first; where Qt's line edit
// differs from the single-line edit box the windows were designed around, it behaves as that box.
#include "kxLineEdit.h"

#include "kxFocus.h"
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

// Only an entry into the field runs the control's entry (kxFocus.h): the focus a popup or the
// window's activation gives back to the field that held it leaves its caret, selection and colours
// for the next key, as they were when the focus went.
void kxLineEdit::focusInEvent(QFocusEvent *event)
{
    QObject::disconnect(std::exchange(m_awayFor, {}));
    QLineEdit::focusInEvent(event);
    m_focusByClick = event->reason() == Qt::MouseFocusReason;
    if (m_owner && (kxFocusEntersOrLeaves(event->reason()) || !m_owner->m_focused))
        m_owner->onFocusIn();
}

// The edit box keeps its caret and selection when the focus leaves it (it only stops showing the
// selection). The line edit drops the selection unless its window was deactivated, so that is the
// reason it is given. The focus taken for a while (a popup, another window) is no leaving, as long
// as it comes back here.
void kxLineEdit::focusOutEvent(QFocusEvent *event)
{
    QObject::disconnect(std::exchange(m_awayFor, {}));
    const bool popup = event->reason() == Qt::PopupFocusReason;
    QFocusEvent keepSelection(QEvent::FocusOut, popup ? Qt::PopupFocusReason : Qt::ActiveWindowFocusReason);
    QLineEdit::focusOutEvent(&keepSelection);
    m_focusByClick = m_keepEntrySelection = false;
    if (!m_owner)
        return;
    if (kxFocusEntersOrLeaves(event->reason()))
        m_owner->onFocusOut();
    else if (m_owner->m_focused)
        m_awayFor = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            if (now == this || (now && now->window() == window()))
                focusNotBack();
        });
}

// The focus taken for a while went on to another control of the window instead of coming back (it
// was moved there while another window was active, or the window's activation moved it): the field
// was left, and is told so as a focus leaving it, which its hosts hear too.
void kxLineEdit::focusNotBack()
{
    QObject::disconnect(std::exchange(m_awayFor, {}));
    if (!m_owner || !m_owner->m_focused || hasFocus())
        return;
    QFocusEvent left(QEvent::FocusOut, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(this, &left);
}

// A field hidden while the focus is away from it, its window staying, does not get the focus back.
void kxLineEdit::hideEvent(QHideEvent *event)
{
    QLineEdit::hideEvent(event);
    if (m_awayFor && window()->isVisible())
        focusNotBack();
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
