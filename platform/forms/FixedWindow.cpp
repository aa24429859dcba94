#include "forms/FixedWindow.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QWidget>

#include <algorithm>

namespace {

// Keeps a fixed window wide enough for its title. The contents, placed for the design width, move
// right by half the width added, so that they stay in the middle of the wider window.
class TitleFit : public QObject
{
public:
    static constexpr const char *kName = "lumaroTitleFit";

    explicit TitleFit(QWidget *window) : QObject(window), m_window(window)
    {
        setObjectName(QLatin1String(kName));
        window->installEventFilter(this);
    }

    void setSize(const QSize &size)
    {
        m_size = size;
        apply(true);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::Show))
            apply(false);
        return false;
    }

private:
    // Sizes the window for its title. Unless asked to, a window whose title needs no more room than
    // before keeps the size it has.
    void apply(bool always)
    {
        const int width = std::max(m_size.width(), titleBarWidth(m_window->windowTitle()));
        const int shift = (width - m_size.width()) / 2;
        if (!always && shift == m_shift)
            return;
        m_window->setFixedSize(width, m_size.height());
        if (shift != m_shift)
            for (QWidget *child : m_window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (!child->isWindow())
                    child->move(child->x() + shift - m_shift, child->y());
        m_shift = shift;
    }

    QWidget *m_window;
    QSize m_size;
    int m_shift = 0;
};

} // namespace

namespace {

QFont titleFont()
{
    QFont font = QApplication::font();
    font.setBold(true);
    return font;
}

} // namespace

int titleBarHeight()
{
    return QFontMetrics(titleFont()).height() + 8;
}

int titleBarWidth(const QString &title)
{
    if (title.trimmed().isEmpty())
        return 0;
    const QFontMetrics metrics(titleFont());
    const int bar = titleBarHeight(); // the side of each of its buttons, too
    return metrics.horizontalAdvance(title) + 4 * bar + 2 * metrics.averageCharWidth();
}

void setFixedWindowSize(QWidget *window, const QSize &size)
{
    auto *fit = static_cast<TitleFit *>(
        window->findChild<QObject *>(QLatin1String(TitleFit::kName), Qt::FindDirectChildrenOnly));
    (fit ? fit : new TitleFit(window))->setSize(size);
    const Qt::WindowFlags asked = window->windowFlags();
    Qt::WindowFlags flags = asked;
    // Without the customise hint the window system adds every button the window type usually has,
    // maximise included: spell out the usual ones but that.
    if (!(flags & Qt::CustomizeWindowHint)) {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if ((flags & Qt::WindowType_Mask) == Qt::Window)
            flags |= Qt::WindowMinimizeButtonHint;
    }
    flags &= ~(Qt::WindowMaximizeButtonHint | Qt::WindowFullscreenButtonHint);
    if (flags != asked)
        window->setWindowFlags(flags);
}
