#pragma once
// A window of one size: the user can neither resize nor maximise it, so its title bar offers no
// maximise button. Every window of a fixed design size takes its size through here.
#include <QSize>
#include <QString>

class QWidget;

// Fixes the window at `size` and takes the maximise (and full-screen) button off its title bar,
// keeping the other buttons and the title its flags ask for. A title, set now or later, too wide
// for the title bar of that size widens the window to it, its contents kept in the middle: the
// window system would otherwise show the title cut.
void setFixedWindowSize(QWidget *window, const QSize &size);

// The width a title bar needs to show `title` whole: the text in the bold face window systems
// use for titles, and room for the window's picture and three buttons.
int titleBarWidth(const QString &title);

// The height of a title bar: the text in the bold face window systems use for titles, and a margin.
int titleBarHeight();
