#include "forms/FocusPassOn.h"

#include "forms/FocusValidator.h"

#include <QEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QWidget>

namespace {

// The controls passFocusOn is taking away while it runs (nested when a check it causes takes away
// more): a focus move made meanwhile never lands in one of them.
QList<QWidget *> g_goingAway;

bool among(const QWidget *w, const QList<QWidget *> &controls)
{
    for (const QWidget *c : controls)
        if (c && (c == w || c->isAncestorOf(w)))
            return true;
    return false;
}

// The control of `controls` (or inside one) that holds its window's focus.
QWidget *focusAmong(const QList<QWidget *> &controls)
{
    for (QWidget *c : controls)
        if (QWidget *focus = c ? c->window()->focusWidget() : nullptr; focus && among(focus, controls))
            return focus;
    return nullptr;
}

bool backwards(forms::Going way, const QWidget *control)
{
    switch (way) {
    case forms::Going::Forwards:
        return false;
    case forms::Going::Backwards:
        return true;
    case forms::Going::AsTheMove:
        break;
    }
    return FocusValidator::checkedMoveBackwards(control).value_or(false);
}

// Watches a control given a resting place for the focus, and gives it the focus back when it comes
// back while the focus still rests there.
class FocusRest : public QObject
{
public:
    FocusRest(QWidget *control, QWidget *rest) : QObject(control), m_control(control), m_rest(rest)
    {
        setObjectName(kName);
        control->installEventFilter(this);
    }

    // By its name: a class without its own meta-object would match every child of the control.
    static FocusRest *find(const QWidget *control)
    {
        return static_cast<FocusRest *>(control->findChild<QObject *>(kName, Qt::FindDirectChildrenOnly));
    }

    QWidget *rest() const { return m_rest; }
    void setRest(QWidget *rest) { m_rest = rest; }

    // The resting place, when the focus can go there.
    static QWidget *of(const QWidget *control)
    {
        const FocusRest *r = find(control);
        QWidget *rest = r ? r->rest() : nullptr;
        return rest && rest->window() == control->window() && rest->isEnabled() ? rest : nullptr;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if ((event->type() == QEvent::EnabledChange || event->type() == QEvent::Show) && m_rest
            && m_control->isEnabled() && m_control->isVisibleTo(m_control->window())
            && m_control->window()->focusWidget() == m_rest)
            m_control->setFocus(Qt::OtherFocusReason);
        return false;
    }

private:
    static constexpr const char *kName = "forms::FocusRest";
    QWidget *m_control;
    QPointer<QWidget> m_rest;
};

// When the control holding the focus has a resting place, the focus goes there.
bool restFocus(QWidget *focus, const QList<QWidget *> &leaving)
{
    for (QWidget *c : leaving) {
        QWidget *rest = c && among(focus, {c}) ? FocusRest::of(c) : nullptr;
        if (!rest || among(rest, leaving))
            continue;
        rest->setFocus(Qt::OtherFocusReason);
        if ((focus = focusAmong(leaving))) { // a check refused: the control goes all the same
            focus->clearFocus();
            rest->setFocus(Qt::OtherFocusReason);
        }
        return true;
    }
    return false;
}

} // namespace

namespace forms {

QWidget *nextInTabChain(QWidget *from, bool back, const QList<QWidget *> &leaving)
{
    QWidget *window = from->window();
    for (QWidget *w = back ? from->previousInFocusChain() : from->nextInFocusChain(); w && w != from;
         w = back ? w->previousInFocusChain() : w->nextInFocusChain()) {
        if (w->window() != window || among(w, leaving) || among(w, g_goingAway) || w->focusProxy())
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isEnabled() && w->isVisibleTo(window))
            return w;
    }
    return nullptr;
}

void setFocusRest(QWidget *control, QWidget *rest)
{
    if (FocusRest *r = FocusRest::find(control))
        r->setRest(rest);
    else if (rest)
        new FocusRest(control, rest);
}

void passFocusOn(const QList<QWidget *> &leaving, Going way)
{
    QWidget *focus = focusAmong(leaving);
    if (!focus || restFocus(focus, leaving))
        return;
    const bool back = backwards(way, focus);
    const Qt::FocusReason reason = back ? Qt::BacktabFocusReason : Qt::TabFocusReason;
    QScopedValueRollback<QList<QWidget *>> going(g_goingAway, g_goingAway + leaving);
    const QPointer<QWidget> next = nextInTabChain(focus, back);
    if (next)
        next->setFocus(reason); // as Tab moves it: the window's checks ask the control left
    // A check that refused took the focus back, but the coach cannot mend a control taken away: the
    // focus goes on all the same.
    if ((focus = focusAmong(leaving))) {
        focus->clearFocus();
        if (next)
            next->setFocus(reason);
    }
}

} // namespace forms
