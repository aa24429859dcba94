#pragma once
// Saves a picture of a widget as a user sees it, for looking at windows while the tests run:
// writes $LUMARO_SCREENSHOTS/<name>.png only when that variable is set (the folder is created);
// otherwise does nothing. Run under a real display (xvfb-run with QT_QPA_PLATFORM=xcb) for
// pictures with fonts and styles as on screen.
#include <QDir>
#include <QPixmap>
#include <QString>
#include <QWidget>

inline bool saveScreenshot(QWidget *widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("LUMARO_SCREENSHOTS");
    if (folder.isEmpty() || !widget)
        return false;
    QDir().mkpath(folder);
    return widget->grab().save(QDir(folder).filePath(name + ".png"), "PNG");
}
