#pragma once
// A window of one size: the user can neither resize nor maximise it, so its title bar offers no
// maximise button. Every window of a fixed design size takes its size through here.
#include <QSize>

class QWidget;

// Fixes the window at `size` and takes the maximise (and full-screen) button off its title bar,
// keeping the other buttons and the title its flags ask for.
void setFixedWindowSize(QWidget *window, const QSize &size);
