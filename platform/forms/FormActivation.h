#pragma once
// When a window's activation handler (its Form_Activate) runs. The windows were designed on a
// platform that raises the activation when a window is first shown and when the keys move between
// the program's own windows: the window is active again after a lookup, a message box, a dialog or
// another window of the program took over and was closed or left for it. Coming back from another
// program raises nothing there: the coach finds the focus, the selection and the caret where they
// were left, in every mode, and the handler, which puts the focus on a mode's first field, never
// takes them away.
class QEvent;
class QWidget;

namespace forms {

class FormActivation
{
public:
    // Fed with the window's show and change events; true when its activation handler is to run now.
    bool runs(const QWidget *window, const QEvent *event);

private:
    bool m_leftForOwnWindow = false; // when the window was last made inactive, the program took over
};

} // namespace forms
