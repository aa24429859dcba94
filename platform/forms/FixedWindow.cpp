#include "forms/FixedWindow.h"

#include <QWidget>

void setFixedWindowSize(QWidget *window, const QSize &size)
{
    window->setFixedSize(size);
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
