#pragma once
// Validation when the focus leaves a field: before the focus may rest on another control of the
// window, the window is asked whether the field it leaves is acceptable; a refusal puts the focus
// back on the field, and a mouse press that tried to move it does not reach its control (a button
// refused this way is not clicked). Controls marked as not validating (navigation buttons) take the
// focus without asking; the field left for them is asked when the focus next moves on to a
// validating control.
//
// A move by the keys (Tab, Shift+Tab, and Enter and Esc, which the fields turn into them) goes where
// the key leads as the window stands once the check is over: a check that enables or greys controls
// between the field and where the focus had landed moves the focus on to the control the key now
// leads to.
//
// Focus only moves in an active window, so validation happens there too.
#include <QObject>
#include <QPointer>
#include <QSet>
#include <functional>
#include <optional>

class QWidget;

class FocusValidator : public QObject
{
    Q_OBJECT
public:
    // Sets Cancel to refuse leaving the field.
    using Handler = std::function<void(QWidget *field, bool &Cancel)>;

    // Watches the window's focus; lives as long as the window.
    explicit FocusValidator(QWidget *window);
    ~FocusValidator() override;

    void setHandler(Handler handler) { m_handler = std::move(handler); }
    // A field whose leaving is validated (a compound control counts with its children).
    void addField(QWidget *field);
    // Whether taking the focus makes the field left validate (true unless set otherwise).
    void setCausesValidation(QWidget *control, bool causes);
    bool causesValidation(const QWidget *control) const;

    // The field left for a control that does not validate, still to be validated.
    QWidget *pendingField() const { return m_pending; }
    // What the fields hold is given up (a cancel button that does not validate acts): the field left
    // for it is not asked when the focus next moves on, so nothing given up is refused.
    void forgetPending() { m_pending = nullptr; }

    // Asks, as leaving it would, whether the field that holds the window's focus (else the one still
    // pending) is acceptable, the focus staying where it is: a window closing over a field first
    // hands its text on by the field's own check. Only a field `concerned` accepts is asked (all when
    // none is given). False when the field refused: it then has the focus, entered anew as after a
    // refused leaving. True when no field is concerned, or the field took it: its caret and selection
    // stay where the coach left them (KeptCaret).
    bool validateFocused(const std::function<bool(QWidget *field)> &concerned = {});

    // While a field's check runs in the control's window: whether the focus move it checks goes
    // backwards (Shift+Tab, or Esc). Nothing when no check runs there; a check asked in place (a
    // window closing, a save) goes forwards.
    static std::optional<bool> checkedMoveBackwards(const QWidget *control);

signals:
    // Raised when the handler refused leaving the field.
    void refused(QWidget *field);
    // The focus came into a registered field from outside it (another control, or the window
    // becoming active again); raised after the field left was accepted, for the field the focus
    // rests in once the check is over (a check may take away the control it was coming into).
    void fieldEntered(QWidget *field);
    // The focus left a registered field for another control of the window and was not refused (a
    // field left for a control that does not validate counts as left at once).
    void fieldLeft(QWidget *field);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void focusChanged(QWidget *old, QWidget *now);
    // False when the field left refused and the focus went back to it.
    bool acceptLeaving(QWidget *left, QWidget *now, QWidget *entered, bool backwards);
    QWidget *fieldOf(QWidget *w) const;
    QWidget *controlOf(QWidget *w) const;
    bool validate(QWidget *field, bool backwards);
    void enterAgain(QWidget *field);
    // After a key's move whose check ran: the focus goes where the key leads from `from` now.
    void followTheKey(QWidget *from, QWidget *landed, QWidget *before, Qt::FocusReason reason);

    QWidget *m_window;
    Handler m_handler;
    QSet<QWidget *> m_fields;
    QSet<const QWidget *> m_notValidating;
    QPointer<QWidget> m_pending;
    QPointer<QWidget> m_swallowPress; // a control the focus was just refused to
    QPointer<QWidget> m_enterAgain; // refused in place, entered anew once the window is active
    bool m_restoring = false;
    bool m_asking = false; // a field's check is running
    bool m_backwards = false; // the way of the move the running check was asked for
    bool m_checked = false; // a check ran for the move being handled
    // The control the focus last came into in the window, and why.
    QPointer<QWidget> m_in;
    Qt::FocusReason m_inReason = Qt::OtherFocusReason;
};
