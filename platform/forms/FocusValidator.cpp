#include "forms/FocusValidator.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

FocusValidator::FocusValidator(QWidget *window)
    : QObject(window), m_window(window)
{
    connect(qApp, &QApplication::focusChanged, this, &FocusValidator::focusChanged);
    qApp->installEventFilter(this);
}

FocusValidator::~FocusValidator()
{
    qApp->removeEventFilter(this);
}

void FocusValidator::addField(QWidget *field)
{
    m_fields.insert(field);
}

void FocusValidator::setCausesValidation(QWidget *control, bool causes)
{
    if (causes)
        m_notValidating.remove(control);
    else
        m_notValidating.insert(control);
}

bool FocusValidator::causesValidation(const QWidget *control) const
{
    return !m_notValidating.contains(control);
}

// The registered field that holds the widget (the widget itself, or a compound field around it).
QWidget *FocusValidator::fieldOf(QWidget *w) const
{
    for (; w && w != m_window; w = w->parentWidget())
        if (m_fields.contains(w))
            return w;
    return nullptr;
}

// The control the flags are kept for: the nearest marked or registered ancestor, else the widget.
QWidget *FocusValidator::controlOf(QWidget *w) const
{
    for (QWidget *c = w; c && c != m_window; c = c->parentWidget())
        if (m_fields.contains(c) || m_notValidating.contains(c))
            return c;
    return w;
}

bool FocusValidator::validate(QWidget *field)
{
    bool cancel = false;
    const bool asking = std::exchange(m_asking, true);
    if (m_handler)
        m_handler(field, cancel);
    m_asking = asking;
    return !cancel;
}

void FocusValidator::focusChanged(QWidget *old, QWidget *now)
{
    if (m_restoring || !now || now->window() != m_window)
        return;
    QWidget *left = old && old->window() == m_window ? fieldOf(old) : nullptr;
    QWidget *entered = fieldOf(now);
    if (left && left == entered)
        return; // moving inside one field
    if (!acceptLeaving(left, now, entered))
        return;
    // A check may move the focus on (it took away the control the focus was coming into): the moves
    // made while it runs are told as one once the outermost check is over, from the field it asked
    // to the field the focus then rests in.
    if (m_asking)
        return;
    if (left)
        emit fieldLeft(left);
    if (QWidget *rest = QApplication::focusWidget(); rest != now)
        entered = rest && rest->window() == m_window ? fieldOf(rest) : nullptr;
    if (entered)
        emit fieldEntered(entered);
}

bool FocusValidator::acceptLeaving(QWidget *left, QWidget *now, QWidget *entered)
{
    if (!left)
        left = m_pending; // left earlier for a control that does not validate
    if (!left)
        return true;
    if (left == entered) {
        m_pending = nullptr;
        return true;
    }
    if (!causesValidation(controlOf(now))) {
        m_pending = left;
        return true;
    }
    m_pending = nullptr;
    if (validate(left))
        return true;
    // Refused: the focus goes back, and the press that may have moved it is dropped.
    m_swallowPress = now;
    QTimer::singleShot(0, this, [this] { m_swallowPress = nullptr; });
    m_restoring = true;
    left->setFocus(Qt::OtherFocusReason);
    m_restoring = false;
    emit refused(left);
    return false;
}

bool FocusValidator::validateFocused(const std::function<bool(QWidget *field)> &concerned)
{
    QWidget *field = fieldOf(m_window->focusWidget());
    if (!field)
        field = m_pending;
    if (!field || (concerned && !concerned(field)))
        return true;
    if (!validate(field)) {
        if (fieldOf(m_window->focusWidget()) != field) {
            m_pending = nullptr; // back in it: nothing left elsewhere to ask
            m_restoring = true;
            field->setFocus(Qt::OtherFocusReason);
            m_restoring = false;
        }
        emit refused(field);
        return false;
    }
    if (field == m_pending)
        m_pending = nullptr;
    return true;
}

bool FocusValidator::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (m_swallowPress && w && (w == m_swallowPress || m_swallowPress->isAncestorOf(w))) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            return true;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
