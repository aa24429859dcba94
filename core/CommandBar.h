#pragma once
// The command toolbar along the top of the archive windows and the programme editor: the panel
// SSPanel1 (full width of the window, 435 twips high) holding the picture buttons ssCmd(0) to
// ssCmd(17) (there is no button 13), each with its tooltip, "Esci" at the right end.
//
// Usage: create it as a child of the window once the window has its size (it follows later resizes),
// connect clicked(index), enable buttons with setEnabled(index, on), and call
// markNotValidating(validator) so that 14-17 (Primo, Precedente, Seguente, Ultimo) and 2 (Annulla)
// do not validate the field they take the focus from. Buttons take the focus on a click only, so
// Enter and Esc in the fields move between fields and never land on a button.
#include <QFrame>
#include <QIcon>
#include <QPointer>
#include <array>

class FocusValidator;
class QStyle;
class QToolButton;

class CommandBar : public QFrame
{
    Q_OBJECT
public:
    static constexpr int kButtons = 18;

    // The tooltip of a button ("Nuovo" ... "Ultimo"); null for 13, which does not exist.
    static const char *tooltip(int index);
    // The picture of a button.
    static QIcon picture(int index, const QStyle *style = nullptr);
    // A picture of the program's icon set by its freedesktop name ("document-print"), in every size the
    // set has; a disabled button shows it faded to grey. Null for a name the set does not have.
    static QIcon themePicture(const QString &name);

    // exitWidth: the width of "Esci" in twips (1215; the speciality window's is 3315).
    explicit CommandBar(QWidget *window, int exitWidth = 1215);

    std::array<QToolButton *, kButtons> ssCmd{}; // index 13 null

    // Out-of-range indexes and 13 are ignored (false for isEnabled).
    void setEnabled(int index, bool on);
    bool isEnabled(int index) const;
    using QFrame::setEnabled;

    // Marks the navigation buttons 14-17 and "Annulla" as not validating in the window's validator.
    // "Annulla" gives up what was typed: its click forgets the field it took the focus from before
    // the window hears of it, so a text that field would refuse never stops it.
    void markNotValidating(FocusValidator &validator);

    // The left edge of a button in twips; -1 for 13.
    static int leftEdge(int index);

signals:
    void clicked(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<FocusValidator> m_validator;
};
