#pragma once
// A small window hosting one kxTBox, driven as a user drives it, with a log of the events raised.

#include "kxTBox.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <memory>

struct kxTestHost {
    // Declared before the window, so that they outlive it: the field, destroyed with the window while
    // it has the focus, still raises its events (the focus leaving it can change its text).
    QStringList events;
    int changes = 0;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    kxTBox *box = nullptr;
    QLineEdit *other = nullptr; // somewhere for the focus to go

    explicit kxTestHost(int kind = 0, bool show = true)
    {
        box = new kxTBox(window.get());
        box->InitProperties();
        box->setFieldType(kind);
        box->setGeometry(10, 10, 150, 24);
        other = new QLineEdit(window.get());
        other->setGeometry(10, 50, 150, 24);
        record();
        if (show) {
            window->show();
            QApplication::setActiveWindow(window.get());
            (void)QTest::qWaitForWindowActive(window.get());
            other->setFocus(Qt::OtherFocusReason);
            QApplication::processEvents();
        }
    }

    QLineEdit *text1() const { return box->findChild<QLineEdit *>(QStringLiteral("Text1")); }

    void record()
    {
        QObject::connect(box, &kxTBox::Change, [this] { ++changes; events << QStringLiteral("Change"); });
        QObject::connect(box, &kxTBox::KeyDown, [this](qint16 &k, qint16 &s) {
            events << QStringLiteral("KeyDown:%1:%2").arg(k).arg(s);
        });
        QObject::connect(box, &kxTBox::KeyPress, [this](qint16 &k) { events << QStringLiteral("KeyPress:%1").arg(k); });
        QObject::connect(box, &kxTBox::KeyFunctionPress,
                         [this](qint16 &k) { events << QStringLiteral("KeyFunctionPress:%1").arg(k); });
        QObject::connect(box, &kxTBox::Click, [this] { events << QStringLiteral("Click"); });
        QObject::connect(box, &kxTBox::DblClick, [this] { events << QStringLiteral("DblClick"); });
    }

    void clearLog()
    {
        events.clear();
        changes = 0;
    }

    // Places the text as the user would find it, then the selection (a negative start keeps the
    // caret where the write left it), and forgets the events so far.
    void prepare(const QString &text, int selStart, int selLength)
    {
        box->setValue(text);
        if (selStart >= 0) {
            box->setSelStart(selStart);
            box->setSelLength(selLength);
        }
        clearLog();
    }

    void focusBox()
    {
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }

    // Types the text into the focused field, or pastes it there with Ctrl+V.
    void enter(const QString &text, bool paste)
    {
        if (paste) {
            QApplication::clipboard()->setText(text);
            QTest::keyClick(text1(), Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(text1(), text);
        }
    }
};

// Readable texts in test failures.
#include <ostream>
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
