#pragma once
// Answers the next modal window as a user would: once a modal window (of the given class, when one
// is named; any but a message box when none is) is shown, runs the answer on it. A message box is
// taken only by an answerer that names its class (or one it inherits), so that a box nobody expected
// fails the test instead of being answered as the window awaited. Arm it before the call that opens
// the window. It keeps the real window, for the tests that go end to end; the others answer through
// the dialogs' answer functions (see DialogAnswers.h).
//
// An answerer still waiting after `timeoutMs` fails the test, and from then on closes any modal
// window that turns up late, so a late window makes the test fail instead of hang. A message box that
// turns up when no answerer is waiting for one fails the test (UnexpectedBoxes.h).
#include "UnexpectedBoxes.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

class ModalAnswerer : public QObject, public dialogs::RealBoxAnswerer
{
public:
    using Answer = std::function<void(QWidget *modal)>;

    explicit ModalAnswerer(Answer answer, const char *className = nullptr, int timeoutMs = 30000)
        : m_answer(std::move(answer)), m_className(className)
    {
        // A shown window is looked at as soon as its show is handled; the timer only catches a
        // window that became modal without a show of its own.
        qApp->installEventFilter(this);
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::poll);
        m_timer.start();
        m_deadline.setSingleShot(true);
        connect(&m_deadline, &QTimer::timeout, this, [this, timeoutMs] {
            if (m_answered)
                return;
            m_late = true;
            m_timer.start();
            ADD_FAILURE() << "no modal window " << (m_className ? m_className : "") << " to answer within "
                          << std::max(timeoutMs, 30000) << " ms";
        });
        // Only a guard against a test that would hang: a busy machine may take seconds to bring a
        // window up, so no answerer gives up sooner than half a minute.
        m_deadline.start(std::max(timeoutMs, 30000));
    }
    ~ModalAnswerer() override { qApp->removeEventFilter(this); }

    bool answered() const { return m_answered; }
    // Not yet answered, and a message box is of the class it names.
    bool waitsForBox() const override
    {
        if (m_answered || !m_className)
            return false;
        for (const QMetaObject *m = &frmMsgBox::staticMetaObject; m; m = m->superClass())
            if (qstrcmp(m->className(), m_className) == 0)
                return true;
        return false;
    }
    // What the modal window showed when it was answered (its title).
    QString title() const { return m_title; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && !m_answered)
            QMetaObject::invokeMethod(this, &ModalAnswerer::poll, Qt::QueuedConnection);
        return false;
    }

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (m_className ? !modal->inherits(m_className) : modal->inherits("frmMsgBox"))
            return;
        if (m_late) {
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->done(QDialog::Rejected);
            else
                modal->close();
            return;
        }
        if (m_answered)
            return;
        m_timer.stop();
        m_answered = true;
        m_title = modal->windowTitle();
        m_answer(modal);
    }

    Answer m_answer;
    const char *m_className;
    QTimer m_timer;
    QTimer m_deadline;
    bool m_answered = false;
    bool m_late = false;
    QString m_title;
};
