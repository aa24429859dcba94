#pragma once
// Lets the program finish what a user's action queued before a test looks: posted events, deferred
// deletions and zero-delay timers (every delay in the windows is one), round after round so that
// what those queue in turn runs too. It waits for no length of time, so a busy machine only makes it
// slower: a round ends when a zero-delay timer started after everything queued so far has fired.
#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

inline void settle(int rounds = 3)
{
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::sendPostedEvents();
        QTimer sentinel;
        sentinel.setSingleShot(true);
        sentinel.start(0);
        if (!QTest::qWaitFor([&] { return !sentinel.isActive(); }, 60000))
            ADD_FAILURE() << "the event loop did not come back within a minute";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Waits for a condition the program reaches through its queued work, settling first; fails the test
// (with `what`) when it never holds.
template <typename Condition>
inline bool settleUntil(Condition condition, const char *what, int timeoutMs = 30000)
{
    settle();
    const bool held = QTest::qWaitFor(condition, timeoutMs);
    if (!held)
        ADD_FAILURE() << "never came: " << what;
    return held;
}
