#include "forms/ReturnToOpener.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

class ReturnToOpener : public QObject
{
public:
    explicit ReturnToOpener(QObject *owner) : QObject(owner) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A window the window system hides (minimised, another desktop) is not closed.
        if (event->type() == QEvent::Hide && !event->spontaneous() && watched->isWidgetType())
            closed(static_cast<QWidget *>(watched));
        return false;
    }

private:
    static void closed(QWidget *window)
    {
        if (!window->isWindow())
            return;
        const Qt::WindowType type = window->windowType();
        if (type != Qt::Dialog && type != Qt::Window)
            return;
        QWidget *opener = window->parentWidget() ? window->parentWidget()->window() : nullptr;
        if (!opener || !opener->isVisible() || opener->isMinimized())
            return;
        // Hiding the active window leaves none active; another one active has the keys already.
        if (QWidget *active = QApplication::activeWindow(); active && active != window)
            return;
        opener->activateWindow();
    }
};

} // namespace

namespace forms {

void returnToOpenerOnClose(QObject *owner)
{
    new ReturnToOpener(owner);
}

} // namespace forms
