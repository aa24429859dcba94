#include "forms/FocusPassOn.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace {

// The direction the coach was going: backwards after Shift+Tab (with Ctrl too, a workout tab back)
// or Esc (which the fields turn into Shift+Tab), forwards after any other key or a click.
bool g_backwards = false;

class InputWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            g_backwards = key->key() == Qt::Key_Backtab
                          || (key->key() == Qt::Key_Tab && key->modifiers().testFlag(Qt::ShiftModifier));
        } else if (event->type() == QEvent::MouseButtonPress) {
            g_backwards = false;
        }
        return false;
    }
};

// From the application's start, so the first control taken away already knows the way.
void watchInput()
{
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(new InputWatcher(app));
}
Q_COREAPP_STARTUP_FUNCTION(watchInput)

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

// The next control of the tab chain, from `from`, that Tab (Shift+Tab) could put the focus on.
QWidget *nextTaker(QWidget *from, const QList<QWidget *> &leaving, bool back)
{
    QWidget *window = from->window();
    for (QWidget *w = back ? from->previousInFocusChain() : from->nextInFocusChain(); w && w != from;
         w = back ? w->previousInFocusChain() : w->nextInFocusChain()) {
        if (w->window() != window || among(w, leaving) || w->focusProxy())
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isEnabled() && w->isVisibleTo(window))
            return w;
    }
    return nullptr;
}

} // namespace

namespace forms {

void passFocusOn(const QList<QWidget *> &leaving)
{
    QWidget *focus = focusAmong(leaving);
    if (!focus)
        return;
    const bool back = g_backwards;
    const Qt::FocusReason reason = back ? Qt::BacktabFocusReason : Qt::TabFocusReason;
    const QPointer<QWidget> next = nextTaker(focus, leaving, back);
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
