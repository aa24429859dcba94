#pragma once
// Answers the program's message boxes and pickers through their answer functions, as a user would
// answer them, without showing them: the box or picker is prepared as the program prepares it, then
// a button is pressed or a row chosen on it. Nothing depends on when a window would have appeared.
// Each answerer puts back the answer function it found when it goes. A message box that the test did
// not expect fails it.
#include "UnexpectedBoxes.h"
#include "archives/LookupView.h"
#include "core/clsMsgBox.h"
#include "core/frmMsgBox.h"
#include "core/frmVisione.h"
#include "forms/DataGrid.h"

#include <QPushButton>
#include <QStringList>
#include <QTest>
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

} // namespace dialogs

// Message boxes answered in turn by the captions queued; the texts and titles seen are kept. A box
// that comes when no caption is left fails the test with its title and text (and is left by its way
// out, so the test goes on), unless the test said it may come any number of times.
class MessageAnswers
{
public:
    QStringList messages; // texts of the boxes seen
    QStringList titles;
    QStringList buttons;  // captions to press, in order

    explicit MessageAnswers(QStringList captions = {})
        : buttons(std::move(captions)),
          m_scope(clsMsgBox::MostraMessaggio, [this](frmMsgBox &box) { answer(box); })
    {
    }

    // Boxes of exactly this text may come any number of times (none included), whenever they come:
    // each is answered `caption` and takes nothing from the queue. For a count that truly varies.
    void expectAnyNumberOf(const QString &text, const QString &caption = QStringLiteral("Ok"))
    {
        m_repeated.append({text, caption});
    }

private:
    void answer(frmMsgBox &box)
    {
        messages << box.message();
        titles << box.windowTitle();
        QString caption;
        for (const auto &[text, answer] : std::as_const(m_repeated))
            if (text == box.message())
                caption = answer;
        if (caption.isEmpty() && buttons.isEmpty()) {
            dialogs::failUnexpected(box);
            return;
        }
        if (caption.isEmpty())
            caption = buttons.takeFirst();
        if (dialogs::press(box, caption))
            return;
        dialogs::failUnexpected(box, ("a message box with no button " + caption.toStdString()).c_str());
    }

    QList<std::pair<QString, QString>> m_repeated; // text, caption
    dialogs::Scoped<std::function<void(frmMsgBox &)>> m_scope;
};

// Lookup views and pickers answered in turn by the rows queued (-1 closes unpicked, as do views
// with no row left); the first column of each list seen is kept.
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

private:
    void answer(DataGrid &grid)
    {
        lists << dialogs::firstColumn(grid);
        dialogs::choose(grid, picks.isEmpty() ? -1 : picks.takeFirst());
    }

    dialogs::Scoped<std::function<void(LookupView &)>> m_views;
    dialogs::Scoped<std::function<void(frmVisione &)>> m_pickers;
};
