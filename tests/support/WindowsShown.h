#pragma once
// Records the windows shown while it lives, by class, so a test proves that an action opened no
// window by what was shown once the action settled, not by waiting for one that does not come.
#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>

class WindowsShown : public QObject
{
public:
    WindowsShown() { qApp->installEventFilter(this); }
    ~WindowsShown() override { qApp->removeEventFilter(this); }

    // Class names of the windows shown, in order.
    const QStringList &classes() const { return m_classes; }
    int count(const char *className) const { return int(m_classes.count(QString::fromLatin1(className))); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow())
            m_classes << QString::fromLatin1(watched->metaObject()->className());
        return false;
    }

private:
    QStringList m_classes;
};
