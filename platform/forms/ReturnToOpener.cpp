#include "forms/ReturnToOpener.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

class ReturnToOpener : public QObject
{
public:
    explicit ReturnToOpener(QObject *owner) : QObject(owner)
    {
        qApp->installEventFilter(this);
        connect(qApp, &QGuiApplication::focusWindowChanged, this, &ReturnToOpener::focusMoved);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A window the window system hides (minimised, another desktop) is not closed.
        if (event->type() == QEvent::Hide && !event->spontaneous() && watched->isWidgetType())
            closed(static_cast<QWidget *>(watched));
        return false;
    }

private:
    static bool shown(const QWindow *w) { return w && w->isVisible(); }

    static bool canTakeKeys(const QWidget *opener)
    {
        return opener && opener->isVisible() && !opener->isMinimized();
    }

    void closed(QWidget *window)
    {
        if (!window->isWindow())
            return;
        const Qt::WindowType type = window->windowType();
        if (type != Qt::Dialog && type != Qt::Window)
            return;
        QWidget *opener = window->parentWidget() ? window->parentWidget()->window() : nullptr;
        if (!canTakeKeys(opener))
            return;
        // The activation the closed window asked for when it showed may still be on its way, and
        // arrive after it is gone: the opener is owed the keys until a shown window takes them.
        m_owed = opener;
        // Hiding the active window leaves none active; another one active has the keys already.
        if (QWidget *active = QApplication::activeWindow(); active && active != window)
            return;
        opener->activateWindow();
    }

    void focusMoved(QWindow *focus)
    {
        if (!m_owed)
            return;
        if (shown(focus)) {
            m_owed = nullptr; // a window the coach sees has the keys
            return;
        }
        QWidget *opener = m_owed;
        if (canTakeKeys(opener))
            opener->activateWindow();
        else
            m_owed = nullptr;
    }

    QPointer<QWidget> m_owed;
};

} // namespace

namespace forms {

void returnToOpenerOnClose(QObject *owner)
{
    new ReturnToOpener(owner);
}

} // namespace forms
