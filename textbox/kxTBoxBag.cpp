// kxTBox: design properties (defaults, bag load and save) and the properties by member number.
#include "kxTBox.h"

#include "kxLineEdit.h"

#include <QApplication>

namespace {

// The font a container offers its controls: the window's, else the application's.
QFont ambientFont(const QWidget *w)
{
    return w->parentWidget() ? w->parentWidget()->font() : QApplication::font();
}

// Keeps the low 32 bits of the value read as a 64-bit integer, so a colour stored as a signed
// 32-bit number comes back as the same unsigned OLE colour: -1 becomes 0xFFFFFFFF.
kxOleColor colourOf(const QVariant &v)
{
    return kxOleColor(quint32(v.toLongLong() & 0xFFFFFFFF));
}

} // namespace

// Sets only the design defaults of a new instance. BackColor, ForeColor, MaxLength and the font
// keep what the members were given at creation. applyAlignment runs at once, so Text1 shows
// alignment 0 at once; the colours are not painted here.
void kxTBox::InitProperties()
{
    m_BackColorIfDisabled = kxColor::LightGrey;
    m_BackColorOnFocus = kxColor::Yellow;
    m_Checked = false;
    m_Dirty = false;
    m_FieldType = 0;
    m_ForeColorIfNegative = kxColor::Red;
    m_ForeColorOnFocus = kxColor::Blue;
    m_Mask.clear();
    m_Alignment = 0;
    applyAlignment();
    m_LastValue.clear();
    m_Validable = false;
    m_KeyPressed = 0;
}

// Values go straight to their place, without the side effects of the property puts; the kind's
// set-up follows when the control is shown.
void kxTBox::ReadProperties(const kxPropertyBag &bag)
{
    // The defaults here are the ones WriteProperties leaves out, not the member initialisers, so a
    // bag without BackColor gives White rather than SystemWindow.
    m_BackColor = colourOf(bag.ReadProperty(QStringLiteral("BackColor"), kxColor::White));
    m_BackColorIfDisabled = colourOf(bag.ReadProperty(QStringLiteral("BackColorIfDisabled"), kxColor::LightGrey));
    m_BackColorOnFocus = colourOf(bag.ReadProperty(QStringLiteral("BackColorOnFocus"), kxColor::Yellow));
    m_Checked = bag.ReadProperty(QStringLiteral("Checked"), false).toBool();
    m_Dirty = bag.ReadProperty(QStringLiteral("Dirty"), false).toBool();
    // This goes to QWidget::setEnabled directly, bypassing this control's put. With no Enabled
    // entry the default is false, so the control loads disabled and takes the disabled colour
    // below.
    QWidget::setEnabled(bag.ReadProperty(QStringLiteral("Enabled"), false).toBool());
    m_FieldType = bag.ReadProperty(QStringLiteral("FieldType"), 0).toInt();
    // The font is set on Text1 directly. The fallback is the container's font, the same value
    // WriteProperties compares against.
    Text1->setFont(bag.ReadProperty(QStringLiteral("Font"), ambientFont(this)).value<QFont>());
    m_ForeColor = colourOf(bag.ReadProperty(QStringLiteral("ForeColor"), kxColor::Black));
    m_ForeColorIfNegative = colourOf(bag.ReadProperty(QStringLiteral("ForeColorIfNegative"), kxColor::Red));
    m_ForeColorOnFocus = colourOf(bag.ReadProperty(QStringLiteral("ForeColorOnFocus"), kxColor::Blue));
    m_Mask = bag.ReadProperty(QStringLiteral("Mask"), QString()).toString();
    // Clamped to 0..32767 so it fits the qint16 member: a stored 40000 reads as 32767, and -5
    // reads as 0.
    m_MaxLength = qint16(qBound(0, bag.ReadProperty(QStringLiteral("MaxLength"), 0).toInt(), 32767));
    m_LastValue = bag.ReadProperty(QStringLiteral("Value"), QString()).toString();
    m_Validable = bag.ReadProperty(QStringLiteral("Validable"), false).toBool();
    m_KeyPressed = qint16(bag.ReadProperty(QStringLiteral("KeyPressed"), 0).toInt());
    const QString selText = bag.ReadProperty(QStringLiteral("SelText"), QString()).toString();
    // Of the three selection entries, only this one goes through a property put, and only for a
    // non-empty text. It runs before SelStart and SelLength are placed, so the selection laid
    // below applies to the text as this put leaves it.
    if (!selText.isEmpty())
        setSelText(selText);
    // SelStart is placed before SelLength, because the length set next extends from this caret; a
    // length of 0 or less leaves the bare caret.
    Text1->setCursorPosition(bag.ReadProperty(QStringLiteral("SelStart"), 0).toInt());
    if (const int length = bag.ReadProperty(QStringLiteral("SelLength"), 0).toInt(); length > 0)
        setSelLength(length);
    // A field whose definition does not enable it shows its disabled colour.
    if (!Enabled())
        m_BackColor = m_BackColorIfDisabled;
    // Painted once at the end, because every colour above was assigned directly rather than
    // through its put.
    applyColours();
}

void kxTBox::WriteProperties(kxPropertyBag &bag) const
{
    // Each entry has the same name and default as in ReadProperties, so a save followed by a load
    // brings back the same values.
    bag.WriteProperty(QStringLiteral("BackColor"), m_BackColor, kxColor::White);
    bag.WriteProperty(QStringLiteral("BackColorIfDisabled"), m_BackColorIfDisabled, kxColor::LightGrey);
    bag.WriteProperty(QStringLiteral("BackColorOnFocus"), m_BackColorOnFocus, kxColor::Yellow);
    bag.WriteProperty(QStringLiteral("Checked"), m_Checked, false);
    bag.WriteProperty(QStringLiteral("Dirty"), m_Dirty, false);
    bag.WriteProperty(QStringLiteral("Enabled"), Enabled(), false);
    bag.WriteProperty(QStringLiteral("FieldType"), m_FieldType, qint32(0));
    bag.WriteProperty(QStringLiteral("Font"), Text1->font(), ambientFont(this));
    bag.WriteProperty(QStringLiteral("ForeColor"), m_ForeColor, kxColor::Black);
    bag.WriteProperty(QStringLiteral("ForeColorIfNegative"), m_ForeColorIfNegative, kxColor::Red);
    bag.WriteProperty(QStringLiteral("ForeColorOnFocus"), m_ForeColorOnFocus, kxColor::Blue);
    bag.WriteProperty(QStringLiteral("Mask"), m_Mask, QString());
    // Widened to qint32 to match the toInt read and its clamp on load.
    bag.WriteProperty(QStringLiteral("MaxLength"), qint32(m_MaxLength), qint32(0));
    bag.WriteProperty(QStringLiteral("Value"), m_LastValue, QString());
    bag.WriteProperty(QStringLiteral("Validable"), m_Validable, false);
    bag.WriteProperty(QStringLiteral("KeyPressed"), m_KeyPressed, qint16(0));
    bag.WriteProperty(QStringLiteral("SelText"), SelText(), QString());
    bag.WriteProperty(QStringLiteral("SelStart"), SelStart(), qint32(0));
    bag.WriteProperty(QStringLiteral("SelLength"), SelLength(), qint32(0));
}

// Answers with the property's current value through the same getters as the Q_PROPERTY reads. For
// an unknown member it returns NoSuchMember and leaves `value` unchanged. It does not record
// lastError, since it is const.
int kxTBox::getProperty(qint32 member, QVariant &value) const
{
    switch (member) {
    case kxMember::Validable: value = m_Validable; break;
    case kxMember::Value: value = Value(); break;
    case kxMember::Text: value = Text(); break;
    case kxMember::MaxLength: value = m_MaxLength; break;
    case kxMember::Mask: value = m_Mask; break;
    case kxMember::ForeColorOnFocus: value = m_ForeColorOnFocus; break;
    case kxMember::ForeColorIfNegative: value = m_ForeColorIfNegative; break;
    case kxMember::ForeColor: value = m_ForeColor; break;
    case kxMember::Font: value = QVariant::fromValue(m_Font); break;
    case kxMember::FieldType: value = m_FieldType; break;
    case kxMember::Enabled: value = Enabled(); break;
    case kxMember::Dirty: value = m_Dirty; break;
    case kxMember::Checked: value = m_Checked; break;
    case kxMember::BackColorOnFocus: value = m_BackColorOnFocus; break;
    case kxMember::BackColorIfDisabled: value = m_BackColorIfDisabled; break;
    case kxMember::BackColor: value = m_BackColor; break;
    case kxMember::Alignment: value = m_Alignment; break;
    case kxMember::KeyPressed: value = m_KeyPressed; break;
    case kxMember::SelLength: value = SelLength(); break;
    case kxMember::SelStart: value = SelStart(); break;
    case kxMember::SelText: value = SelText(); break;
    default: return kxError::NoSuchMember;
    }
    return kxError::None;
}

// Routes each member to its property put, so all the side effects of the put apply. A failing put
// has already left its error number in m_lastError, and that number is returned.
int kxTBox::putProperty(qint32 member, const QVariant &v)
{
    bool done = false;
    switch (member) {
    case kxMember::Validable: done = setValidable(v.toBool()); break;
    case kxMember::Value: done = setValue(v.toString()); break;
    // Text has no put: the read-only error is recorded and returned, and the text is not touched.
    case kxMember::Text: return m_lastError = kxError::ReadOnly;
    case kxMember::MaxLength: done = setMaxLength(qint16(v.toInt())); break;
    case kxMember::Mask: done = setMask(v.toString()); break;
    case kxMember::ForeColorOnFocus: done = setForeColorOnFocus(colourOf(v)); break;
    case kxMember::ForeColorIfNegative: done = setForeColorIfNegative(colourOf(v)); break;
    case kxMember::ForeColor: done = setForeColor(colourOf(v)); break;
    case kxMember::Font:
        // It takes a kxFont pointer only when the variant holds a non-null one; otherwise the
        // variant is read as a QFont, so a null pointer falls to the QFont overload.
        done = v.canConvert<kxFont *>() && v.value<kxFont *>() ? setFont(v.value<kxFont *>())
                                                               : setFont(v.value<QFont>());
        break;
    case kxMember::FieldType: done = setFieldType(v.toInt()); break;
    case kxMember::Enabled: done = setEnabled(v.toBool()); break;
    case kxMember::Dirty: done = setDirty(v.toBool()); break;
    case kxMember::Checked: done = setChecked(v.toBool()); break;
    case kxMember::BackColorOnFocus: done = setBackColorOnFocus(colourOf(v)); break;
    case kxMember::BackColorIfDisabled: done = setBackColorIfDisabled(colourOf(v)); break;
    case kxMember::BackColor: done = setBackColor(colourOf(v)); break;
    case kxMember::Alignment: done = setAlignment(qint16(v.toInt())); break;
    // Per the header, this put always fails, so the result is whatever error it left.
    case kxMember::KeyPressed: done = setKeyPressed(qint16(v.toInt())); break;
    case kxMember::SelLength: done = setSelLength(v.toInt()); break;
    case kxMember::SelStart: done = setSelStart(v.toInt()); break;
    case kxMember::SelText: done = setSelText(v.toString()); break;
    // An unknown member is recorded in m_lastError as well as returned, unlike in getProperty.
    default: return m_lastError = kxError::NoSuchMember;
    }
    return done ? kxError::None : m_lastError;
}
