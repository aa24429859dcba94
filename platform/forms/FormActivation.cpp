#include "forms/FormActivation.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <utility>

namespace {

// Another program made active leaves the program with no active window. A window of the program
// taking over is the active one, or (its activation still on its way) the modal one over the window.
bool programTookOver(const QWidget *window)
{
    const QWidget *active = QApplication::activeWindow();
    const QWidget *modal = QApplication::activeModalWidget();
    return (active && active != window) || (modal && modal != window);
}

} // namespace

namespace forms {

bool FormActivation::runs(const QWidget *window, const QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        // Shown by the program; the window system showing it again (restored from the task bar) is
        // the coach coming back.
        if (event->spontaneous())
            return false;
        m_leftForOwnWindow = false;
        return true;
    case QEvent::ActivationChange:
        if (!window->isActiveWindow()) {
            m_leftForOwnWindow = programTookOver(window);
            return false;
        }
        return std::exchange(m_leftForOwnWindow, false);
    default:
        return false;
    }
}

} // namespace forms
