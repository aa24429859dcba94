#pragma once
// Answers the next modal window as a user would: once a modal window (of the given class, when one
// is named) is shown, runs the answer on it. Arm it before the call that opens the window.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

class ModalAnswerer : public QObject
{
public:
    using Answer = std::function<void(QWidget *modal)>;

    explicit ModalAnswerer(Answer answer, const char *className = nullptr, int timeoutMs = 10000)
        : m_answer(std::move(answer)), m_className(className)
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::poll);
        m_timer.start();
        QTimer::singleShot(timeoutMs, this, [this] { m_timer.stop(); });
    }

    bool answered() const { return m_answered; }
    // What the modal window showed when it was answered (its title).
    QString title() const { return m_title; }

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (m_className && !modal->inherits(m_className))
            return;
        m_timer.stop();
        m_answered = true;
        m_title = modal->windowTitle();
        m_answer(modal);
    }

    Answer m_answer;
    const char *m_className;
    QTimer m_timer;
    bool m_answered = false;
    QString m_title;
};
