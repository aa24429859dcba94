#pragma once
// A message box that a test did not expect fails that test, with the box's title and text, and is
// then answered by its way out so the program goes on. The answerers of the answer function fail it
// themselves (DialogAnswers.h); this header holds what they share and the guard over the real box,
// which a test meets when it sets no answer function: a real box that no answerer is waiting for
// fails at once, and one that an answerer leaves open fails after half a minute instead of hanging.
#include "core/frmMsgBox.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <algorithm>

namespace dialogs {

// The button that leaves a box without agreeing to anything: "Ok" where it is shown, else the second
// of a pair ("No", "Annulla", or "Ok" beside "Apri").
inline QPushButton *wayOut(frmMsgBox &box)
{
    return box.cmbButt[box.cmbButt[2]->isHidden() ? 1 : 2];
}

inline std::string describe(const frmMsgBox &box)
{
    return "[" + box.windowTitle().toStdString() + "] " + box.message().toStdString();
}

// Fails the running test with the box's title and text, then leaves the box by its way out.
inline void failUnexpected(frmMsgBox &box, const char *why = "a message box nobody expected")
{
    ADD_FAILURE() << why << ": " << describe(box);
    wayOut(box)->click();
}

// Something in a test that answers real message boxes (shown modally, no answer function set). While
// one is waiting, the guard gives it half a minute before it steps in.
class RealBoxAnswerer
{
public:
    RealBoxAnswerer() { all().append(this); }
    virtual ~RealBoxAnswerer() { all().removeOne(this); }
    RealBoxAnswerer(const RealBoxAnswerer &) = delete;
    RealBoxAnswerer &operator=(const RealBoxAnswerer &) = delete;

    virtual bool waitsForBox() const { return true; }

    static bool anyWaiting()
    {
        return std::any_of(all().cbegin(), all().cend(), [](const RealBoxAnswerer *a) { return a->waitsForBox(); });
    }

private:
    static QList<RealBoxAnswerer *> &all()
    {
        static QList<RealBoxAnswerer *> answerers;
        return answerers;
    }
};

} // namespace dialogs

// Watches every real message box shown while the tests run (set up once by the tests' main).
class UnexpectedBoxGuard : public QObject
{
public:
    // How long a waiting answerer may leave a real box open (a busy machine may be slow to bring it
    // up); the guard's own test shortens it.
    static inline int patienceMs = 30000;

    UnexpectedBoxGuard() { qApp->installEventFilter(this); }
    ~UnexpectedBoxGuard() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *box = qobject_cast<frmMsgBox *>(watched)) {
                const bool awaited = dialogs::RealBoxAnswerer::anyWaiting();
                // Looked at once the show is over, inside the box's own event loop.
                QTimer::singleShot(awaited ? patienceMs : 0, this, [box = QPointer<frmMsgBox>(box), awaited] {
                    if (box && box->isVisible())
                        dialogs::failUnexpected(*box, awaited ? "a message box left unanswered for half a minute"
                                                              : "a message box that no test answers");
                });
            }
        return false;
    }
};
