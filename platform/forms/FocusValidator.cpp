#include "forms/FocusValidator.h"

#include "forms/FocusPassOn.h"
#include "forms/KeptCaret.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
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

bool FocusValidator::validate(QWidget *field, bool backwards)
{
    bool cancel = false;
    const bool asking = std::exchange(m_asking, true);
    const bool way = std::exchange(m_backwards, backwards);
    if (m_handler)
        m_handler(field, cancel);
    m_asking = asking;
    m_backwards = way;
    m_checked = true;
    return !cancel;
}

std::optional<bool> FocusValidator::checkedMoveBackwards(const QWidget *control)
{
    if (!control)
        return std::nullopt;
    QWidget *window = control->window();
    for (const FocusValidator *v : window->findChildren<FocusValidator *>())
        if (v->m_asking && v->m_window->window() == window)
            return v->m_backwards;
    return std::nullopt;
}

static bool byTab(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
}

void FocusValidator::followTheKey(QWidget *from, QWidget *landed, QWidget *before, Qt::FocusReason reason)
{
    QWidget *rest = QApplication::focusWidget();
    if (rest && rest->window() != m_window)
        return; // the check brought up another window
    rest = m_window->focusWidget();
    // A check that put the focus on a control of its own choosing is obeyed; one that only took
    // away where the focus was going handed it on the same way, or left it nowhere.
    const bool usable = rest && rest->isEnabled() && rest->isVisible();
    if (usable && rest != landed && !(rest == m_in && byTab(m_inReason)))
        return;
    QWidget *after = forms::nextInTabChain(from, reason == Qt::BacktabFocusReason);
    if (!after || (usable && (after == before || after == rest || after->isAncestorOf(rest))))
        return; // the check changed nothing on the way
    // Straight on, without asking the field the focus only crossed.
    m_restoring = true;
    after->setFocus(reason);
    m_restoring = false;
}

void FocusValidator::focusChanged(QWidget *old, QWidget *now)
{
    if (m_restoring || !now || now->window() != m_window)
        return;
    if (QWidget *refused = std::exchange(m_enterAgain, nullptr); refused && fieldOf(now) == refused) {
        enterAgain(refused);
        return;
    }
    QWidget *left = old && old->window() == m_window ? fieldOf(old) : nullptr;
    QWidget *entered = fieldOf(now);
    if (left && left == entered)
        return; // moving inside one field
    // The way the focus came. A move by Tab (a key, or a control handing the focus on) remembers where
    // the key led before the check, so that a check that changes the way can be followed.
    const Qt::FocusReason reason = now == m_in ? m_inReason : Qt::OtherFocusReason;
    const QPointer<QWidget> from = old && old->window() == m_window ? old : nullptr;
    const bool back = reason == Qt::BacktabFocusReason;
    const QPointer<QWidget> before = from && byTab(reason) ? forms::nextInTabChain(from, back) : nullptr;
    if (!m_asking)
        m_checked = false;
    if (!acceptLeaving(left, now, entered, back))
        return;
    // A check may move the focus on (it took away the control the focus was coming into): the moves
    // made while it runs are told as one once the outermost check is over, from the field it asked
    // to the field the focus then rests in.
    if (m_asking)
        return;
    if (from && byTab(reason) && std::exchange(m_checked, false))
        followTheKey(from, now, before, reason);
    if (left)
        emit fieldLeft(left);
    if (QWidget *rest = QApplication::focusWidget(); rest != now)
        entered = rest && rest->window() == m_window ? fieldOf(rest) : nullptr;
    if (entered)
        emit fieldEntered(entered);
}

bool FocusValidator::acceptLeaving(QWidget *left, QWidget *now, QWidget *entered, bool backwards)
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
    if (validate(left, backwards))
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
    const forms::KeptCaret kept(m_window);
    if (!validate(field, false)) {
        if (fieldOf(m_window->focusWidget()) != field) {
            m_pending = nullptr; // back in it: nothing left elsewhere to ask
            m_restoring = true;
            field->setFocus(Qt::OtherFocusReason);
            m_restoring = false;
        } else {
            enterAgain(field);
        }
        emit refused(field);
        return false;
    }
    kept.putBack();
    if (field == m_pending)
        m_pending = nullptr;
    return true;
}

// A field refused while it kept the focus comes back as a field left and refused does: entered
// anew, its whole entry selected for the figure that mends it. The window made inactive by the
// refusal's message does it once it is active again with the focus back in the field.
void FocusValidator::enterAgain(QWidget *field)
{
    m_enterAgain = nullptr;
    if (!m_window->isActiveWindow()) {
        m_enterAgain = field;
        return;
    }
    QWidget *focus = QApplication::focusWidget();
    if (!focus || fieldOf(focus) != field)
        return;
    m_restoring = true;
    focus->clearFocus();
    field->setFocus(Qt::OtherFocusReason);
    m_restoring = false;
}

bool FocusValidator::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (event->type() == QEvent::FocusIn && w && w->window() == m_window) {
        m_in = w;
        m_inReason = static_cast<QFocusEvent *>(event)->reason();
    }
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
