#pragma once
// Answers the program's message boxes and pickers through their answer functions, as a user would
// answer them, without showing them: the box or picker is prepared as the program prepares it, then
// a button is pressed or a row chosen on it. Nothing depends on when a window would have appeared.
// Each answerer puts back the answer function it found when it goes. A message box that the test did
// not expect fails it, and so does an answer the test queued but no box or list came to use.
#include "UnexpectedBoxes.h"
#include "archives/LookupView.h"
#include "core/clsMsgBox.h"
#include "core/frmMsgBox.h"
#include "core/frmVisione.h"
#include "forms/DataGrid.h"

#include <QApplication>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <utility>

namespace dialogs {

// Presses the shown button captioned `caption`; false when the box has none.
inline bool press(frmMsgBox &box, const QString &caption)
{
    for (QPushButton *b : box.cmbButt)
        if (!b->isHidden() && b->text() == caption) {
            b->click();
            return true;
        }
    return false;
}

// Chooses a row of a grid with Enter, as a user does; -1 chooses nothing.
inline void choose(DataGrid &grid, int row)
{
    if (row < 0)
        return;
    grid.setCurrentRow(row);
    QTest::keyClick(&grid, Qt::Key_Return);
}

inline QStringList firstColumn(const DataGrid &grid)
{
    QStringList shown;
    for (int r = 0; r < grid.Rows(); ++r)
        shown << grid.cellText(r, 0);
    return shown;
}

// Sets one answer function for the life of the object.
template <typename Function>
class Scoped
{
public:
    Scoped(Function &slot, Function answer) : m_slot(slot), m_saved(std::exchange(slot, std::move(answer))) {}
    ~Scoped() { m_slot = std::move(m_saved); }
    Scoped(const Scoped &) = delete;
    Scoped &operator=(const Scoped &) = delete;

private:
    Function &m_slot;
    Function m_saved;
};

// One answer queued for a message box: the caption of the button to press and, when given, words of
// the text or of the title of the box it is meant for; such an answer is taken by that box only.
// What happens elsewhere while the box is up, before the coach answers it (another program letting
// go of the file), is run when the box comes, just before the button is pressed.
struct Reply
{
    QString caption;
    QString box; // empty: the next box, whatever it says
    std::function<void()> whileShown;

    Reply(const char *button) : caption(QString::fromUtf8(button)) {}
    Reply(QString button, QString forBox = {}, std::function<void()> meanwhile = {})
        : caption(std::move(button)), box(std::move(forBox)), whileShown(std::move(meanwhile))
    {
    }

    bool isFor(const frmMsgBox &b) const
    {
        return box.isEmpty() || b.message().contains(box) || b.windowTitle().contains(box);
    }
    std::string describe() const
    {
        return ('"' + caption + '"' + (box.isEmpty() ? QString() : " for \"" + box + '"')).toStdString();
    }
};

// The answers in the order the boxes are to come; plain captions convert, so a test queues
// `answers.buttons << "Sì"` or `answers.buttons << Reply("Sì", "Confermi la cancellazione?")`.
struct Replies : QList<Reply>
{
    using QList<Reply>::QList;
    Replies(const QStringList &captions)
    {
        for (const QString &c : captions)
            append(Reply(c));
    }
    std::string describe() const
    {
        std::string out;
        for (const Reply &r : *this)
            out += (out.empty() ? "" : ", ") + r.describe();
        return out;
    }
};

// The queue of answers shared by the answerers of message boxes: each box takes the first answer
// queued, if that answer is meant for it; a box that comes when none is left, or when the first one
// is meant for another box, fails the test with its title and text (and is left by its way out, so
// the test goes on), unless the test said it may come any number of times. An answer still queued
// when the answerer goes fails the test too: the box it was meant for never came.
class BoxAnswers
{
public:
    QStringList messages; // texts of the boxes seen
    QStringList titles;
    Replies buttons; // answers to give, in order

    BoxAnswers(const BoxAnswers &) = delete;
    BoxAnswers &operator=(const BoxAnswers &) = delete;

    // Boxes of exactly this text may come any number of times (none included), whenever they come:
    // each is answered `caption` and takes nothing from the queue. For a count that truly varies.
    void expectAnyNumberOf(const QString &text, const QString &caption = QStringLiteral("Ok"))
    {
        m_repeated.append({text, caption});
    }

    // The way out for the rare test that queues more answers than its steps may use: those left
    // over when the answerer goes fail nothing.
    void allowUnusedAnswers() { m_unusedAllowed = true; }

protected:
    explicit BoxAnswers(Replies answers) : buttons(std::move(answers)) {}
    ~BoxAnswers()
    {
        // A test already stopped by a fatal failure never reached the boxes: nothing more to say.
        if (!buttons.isEmpty() && !m_unusedAllowed && !::testing::Test::HasFatalFailure())
            ADD_FAILURE() << "answers queued for message boxes that never came: " << buttons.describe();
    }

    bool unusedAllowed() const { return m_unusedAllowed; }

    void answer(frmMsgBox &box)
    {
        messages << box.message();
        titles << box.windowTitle();
        QString caption;
        for (const auto &[text, answer] : std::as_const(m_repeated))
            if (text == box.message())
                caption = answer;
        if (caption.isEmpty() && buttons.isEmpty()) {
            failUnexpected(box);
            return;
        }
        if (caption.isEmpty() && !buttons.first().isFor(box)) {
            failUnexpected(box, ("a message box the next answer is not for (" + buttons.first().describe() + ")").c_str());
            return;
        }
        if (caption.isEmpty()) {
            const Reply reply = buttons.takeFirst();
            if (reply.whileShown)
                reply.whileShown();
            caption = reply.caption;
        }
        if (press(box, caption))
            return;
        failUnexpected(box, ("a message box with no button " + caption.toStdString()).c_str());
    }

private:
    QList<std::pair<QString, QString>> m_repeated; // text, caption
    bool m_unusedAllowed = false;
};

} // namespace dialogs

// Message boxes answered through their answer function, never shown, from the queue above.
class MessageAnswers : public dialogs::BoxAnswers
{
public:
    explicit MessageAnswers(dialogs::Replies answers = {})
        : BoxAnswers(std::move(answers)),
          m_scope(clsMsgBox::MostraMessaggio, [this](frmMsgBox &box) { answer(box); })
    {
    }

private:
    dialogs::Scoped<std::function<void(frmMsgBox &)>> m_scope;
};

// Message boxes shown for real (no answer function set), answered from the same queue once each is
// up: for the tests that need the box's own event loop to run, as it does for the coach.
class RealMessageAnswers : public QObject, public dialogs::RealBoxAnswerer, public dialogs::BoxAnswers
{
public:
    explicit RealMessageAnswers(dialogs::Replies answers = {}) : BoxAnswers(std::move(answers))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<frmMsgBox *>(QApplication::activeModalWidget());
            if (box && box->isVisible())
                answer(*box); // pressing a button closes the box
        });
        m_timer.start(10);
    }

private:
    QTimer m_timer;
};

namespace dialogs {

// Rows queued for lookup views or pickers and still there when their answerer goes: the list each was
// meant for never came, which fails the test (unless it allowed it, or already stopped on a fatal
// failure).
inline void failUnusedPicks(const QList<int> &picks, bool allowed)
{
    if (picks.isEmpty() || allowed || ::testing::Test::HasFatalFailure())
        return;
    QStringList rows;
    for (int r : picks)
        rows << QString::number(r);
    ADD_FAILURE() << "rows queued for lists that never came: " << rows.join(", ").toStdString();
}

} // namespace dialogs

// Lookup views and pickers answered in turn by the rows queued (-1 closes unpicked, as do views
// with no row left); the first column of each list seen is kept. A row left unused fails the test.
class PickAnswers
{
public:
    QList<QStringList> lists; // first column of each view or picker seen
    QList<int> picks;         // rows to choose, in order

    explicit PickAnswers(QList<int> rows = {})
        : picks(std::move(rows)),
          m_views(LookupView::MostraVista, [this](LookupView &v) { answer(*v.dbgVisione); }),
          m_pickers(frmVisione::MostraVisione, [this](frmVisione &p) { answer(*p.ssDbgVisione); })
    {
    }
    ~PickAnswers() { dialogs::failUnusedPicks(picks, m_unusedAllowed); }

    // For the rare test that queues more rows than its steps may use.
    void allowUnusedAnswers() { m_unusedAllowed = true; }

private:
    void answer(DataGrid &grid)
    {
        lists << dialogs::firstColumn(grid);
        dialogs::choose(grid, picks.isEmpty() ? -1 : picks.takeFirst());
    }

    dialogs::Scoped<std::function<void(LookupView &)>> m_views;
    dialogs::Scoped<std::function<void(frmVisione &)>> m_pickers;
    bool m_unusedAllowed = false;
};
