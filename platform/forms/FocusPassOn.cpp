#include "forms/FocusPassOn.h"

#include "forms/FocusValidator.h"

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

void passFocusOn(const QList<QWidget *> &leaving, Going way)
{
    QWidget *focus = focusAmong(leaving);
    if (!focus)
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
