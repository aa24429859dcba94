// kxTBox: the run-time properties the control holds for its host (the change flags, the colours,
// the font, the alignment) and those it passes through to its inner text box (text, caret, selection).
#include "kxTBox.h"

#include "kxLineEdit.h"

namespace {

// A colour value the text box accepts: a plain &H00BBGGRR or one of the system colours.
bool isValidColour(kxOleColor c)
{
    if ((c & 0xFF000000u) == 0)
        return true;
    return (c & 0xFF000000u) == 0x80000000u && (c & 0x00FFFFFFu) <= 24;
}

} // namespace

bool kxTBox::setValidable(bool v)
{
    m_Validable = v;
    emit PropertyChanged(QStringLiteral("Validable"));
    return ok();
}

bool kxTBox::setDirty(bool v)
{
    m_Dirty = v;
    emit PropertyChanged(QStringLiteral("Dirty"));
    return ok();
}

bool kxTBox::setChecked(bool v)
{
    m_Checked = v;
    emit PropertyChanged(QStringLiteral("Checked"));
    return ok();
}

#define KX_HELD_COLOUR(Name)                                   \
    bool kxTBox::set##Name(kxOleColor c)                       \
    {                                                          \
        if (!isValidColour(c))                                 \
            return fail(kxError::InvalidValue);                \
        m_##Name = c;                                          \
        emit PropertyChanged(QStringLiteral(#Name));           \
        return ok();                                           \
    }
KX_HELD_COLOUR(ForeColorOnFocus)
KX_HELD_COLOUR(ForeColorIfNegative)
KX_HELD_COLOUR(BackColorOnFocus)
KX_HELD_COLOUR(BackColorIfDisabled)
#undef KX_HELD_COLOUR

bool kxTBox::setForeColor(kxOleColor c)
{
    if (!isValidColour(c))
        return fail(kxError::InvalidValue);
    m_ForeColor = c;
    applyColours();
    emit PropertyChanged(QStringLiteral("ForeColor"));
    return ok();
}

void kxTBox::keepLook()
{
    m_keepLook = true;
    m_NormalBackColor = m_BackColor;
    m_NormalForeColor = m_ForeColor;
}

bool kxTBox::setBackColor(kxOleColor c)
{
    if (!isValidColour(c))
        return fail(kxError::InvalidValue);
    m_BackColor = c;
    applyColours();
    emit PropertyChanged(QStringLiteral("BackColor"));
    return ok();
}

bool kxTBox::Enabled() const
{
    return !testAttribute(Qt::WA_ForceDisabled);
}

// Enabling paints white, not the colour the field had before; disabling paints BackColorIfDisabled.
bool kxTBox::setEnabled(bool v)
{
    QWidget::setEnabled(v);
    m_BackColor = Enabled() ? kxColor::White : m_BackColorIfDisabled;
    applyColours();
    emit PropertyChanged(QStringLiteral("Enabled"));
    return ok();
}

bool kxTBox::setFont(const kxFont *f)
{
    if (!f)
        return fail(kxError::InvalidValue);
    return setFont(f->font());
}

// Bold, italic, name and size are copied, each a change of the font object of its own.
bool kxTBox::setFont(const QFont &f)
{
    m_Font->setBold(f.bold());
    m_Font->setItalic(f.italic());
    m_Font->setName(f.family());
    m_Font->setSize(f.pointSizeF());
    emit PropertyChanged(QStringLiteral("Font"));
    return ok();
}

bool kxTBox::setAlignment(qint16 a)
{
    if (m_FieldType >= 1 && m_FieldType <= 4) {
        m_Alignment = 1;
    } else {
        if (a < 0 || a > 2)
            return fail(kxError::InvalidValue);
        m_Alignment = a;
    }
    applyAlignment();
    emit PropertyChanged(QStringLiteral("Alignment"));
    return ok();
}

bool kxTBox::setKeyPressed(qint16)
{
    return fail(kxError::NotAtRunTime);
}

qint32 kxTBox::SelStart() const
{
    return Text1->hasSelectedText() ? Text1->selectionStart() : Text1->cursorPosition();
}

bool kxTBox::setSelStart(qint32 v)
{
    if (v < 0)
        return fail(kxError::InvalidValue);
    Text1->setCursorPosition(qMin(v, qint32(Text1->text().size())));
    emit PropertyChanged(QStringLiteral("SelStart"));
    return ok();
}

qint32 kxTBox::SelLength() const
{
    return qint32(Text1->selectedText().size());
}

bool kxTBox::setSelLength(qint32 v)
{
    if (v < 0)
        return fail(kxError::InvalidValue);
    const qint32 start = SelStart();
    if (v == 0)
        Text1->setCursorPosition(start);
    else
        Text1->setSelection(start, qMin(v, qint32(Text1->text().size()) - start));
    emit PropertyChanged(QStringLiteral("SelLength"));
    return ok();
}

QString kxTBox::SelText() const
{
    return Text1->selectedText();
}

// Replaces the selection; the change handling runs as for any change of the text.
bool kxTBox::setSelText(const QString &v)
{
    const QString text = Text1->text();
    const int start = SelStart(), length = SelLength();
    writeText(text.left(start) + v + text.mid(start + length));
    Text1->setCursorPosition(qMin(int(Text1->text().size()), int(start + v.size())));
    emit PropertyChanged(QStringLiteral("SelText"));
    return ok();
}

QString kxTBox::Text() const
{
    return Text1->text();
}
