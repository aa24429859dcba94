#pragma once
// The inner text box of kxTBox: a plain line edit whose notifications go to its control first, and
// which behaves as the single-line edit box the windows were designed around where Qt differs.

#include <QLineEdit>

class kxTBox;

class kxLineEdit : public QLineEdit
{
public:
    explicit kxLineEdit(kxTBox *owner);
    // The line edit's own handling of a key, for keys the control leaves to it.
    void baseKeyPress(QKeyEvent *event) { QLineEdit::keyPressEvent(event); }
    // A key that types no character, handled as the edit box does: Up moves the caret as Left and
    // Down as Right, and a plain Left or Right with a selection collapses it to its start or end.
    void editKey(QKeyEvent *event);
    // The control is going away: events that still reach the line edit (the focus leaving it while
    // the window is destroyed) no longer go to it.
    void detach() { m_owner = nullptr; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void focusNotBack();

    kxTBox *m_owner;
    // While the focus is away for a while: waits for it to come back or to go on elsewhere.
    QMetaObject::Connection m_awayFor;
    bool m_releaseEndsDoubleClick = false;
    // A click that gives the field the focus ends with the selection the focus made (the whole
    // text), not with the caret the press placed; a drag from that press still selects as usual.
    bool m_focusByClick = false;  // the focus came with the press now arriving
    bool m_keepEntrySelection = false;
    QPoint m_pressAt;
    int m_entryStart = 0, m_entryLength = 0;
};
