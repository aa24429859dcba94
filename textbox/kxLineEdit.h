#pragma once
// The inner text box of kxTBox: a plain line edit whose notifications go to its control first.

#include <QLineEdit>

class kxTBox;

class kxLineEdit : public QLineEdit
{
public:
    explicit kxLineEdit(kxTBox *owner);
    // The line edit's own handling of a key, for keys the control leaves to it.
    void baseKeyPress(QKeyEvent *event) { QLineEdit::keyPressEvent(event); }
    // The control is going away: events that still reach the line edit (the focus leaving it while
    // the window is destroyed) no longer go to it.
    void detach() { m_owner = nullptr; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    kxTBox *m_owner;
};
