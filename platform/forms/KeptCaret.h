#pragma once
// A field's check asked in place, the focus staying in the field (a window closing over it, a key
// that turns the page), hands on what the field holds and may lay the same text in it again, which
// puts its caret at the start. The coach never left the field: the caret and the selection go back
// where they were, so that the next keys go on from there. A check that laid another text, or moved
// the focus, has changed what they referred to, and is left as it is.
#include <QPointer>
#include <QString>

class QLineEdit;
class QWidget;

namespace forms {

class KeptCaret
{
public:
    // Notes the caret and the selection of the line edit that holds the window's focus, if one does.
    explicit KeptCaret(const QWidget *window);
    // Puts them back when that line edit still holds the focus and shows the same text.
    void putBack() const;

private:
    QPointer<QLineEdit> m_edit;
    QString m_text;
    int m_caret = 0, m_start = -1, m_length = 0;
};

} // namespace forms
