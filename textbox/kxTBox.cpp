#include "kxTBox.h"

#include "kxLineEdit.h"
#include "kxMaskInput.h"
#include "kxNumberInput.h"
#include "kxNumberRules.h"

#include <QApplication>
#include <QPalette>
#include <QResizeEvent>
#include <QShowEvent>
#include <algorithm>

namespace {

// A colour value the text box accepts: a plain &H00BBGGRR or one of the system colours.
bool isValidColour(kxOleColor c)
{
    if ((c & 0xFF000000u) == 0)
        return true;
    return (c & 0xFF000000u) == 0x80000000u && (c & 0x00FFFFFFu) <= 24;
}

QPalette::ColorRole systemRole(quint32 index)
{
    switch (index) {
    case 5: return QPalette::Base;           // window
    case 8: return QPalette::Text;           // window text
    case 13: return QPalette::Highlight;
    case 14: return QPalette::HighlightedText;
    case 15: return QPalette::Button;        // button face
    case 17: return QPalette::PlaceholderText; // grey text
    case 18: return QPalette::ButtonText;
    case 23: return QPalette::ToolTipText;
    case 24: return QPalette::ToolTipBase;
    default: return QPalette::Window;
    }
}

} // namespace

QColor kxTBox::toQColor(kxOleColor c)
{
    if (c & 0x80000000u)
        return QApplication::palette().color(QPalette::Active, systemRole(c & 0xFFu));
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

kxTBox::kxTBox(QWidget *parent) : QWidget(parent)
{
    Text1 = new kxLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFrame(true);
    setFocusProxy(Text1);
    setFocusPolicy(Qt::StrongFocus);
    resize(Text1->sizeHint());
    connect(Text1, &QLineEdit::textChanged, this, [this] { onUserEdit(); });
    connect(Text1, &QLineEdit::cursorPositionChanged, this, [this] { noteEditPlace(); });
    connect(Text1, &QLineEdit::selectionChanged, this, [this] { noteEditPlace(); });

    // The control's own font object; a change of any attribute puts it back on Text1.
    m_Font = new kxFont(QApplication::font(), this);
    Text1->setFont(m_Font->font());
    connect(m_Font, &kxFont::FontChanged, this, [this] {
        Text1->setFont(m_Font->font());
        update();
    });
    m_NormalBackColor = m_BackColor;
    m_NormalForeColor = m_ForeColor;
    applyColours();

    // Every window definition assumes the Italian settings (decimal ",", thousands "."), so the
    // probe formats 1 with "###.00" under them and chooses the first set of formats.
    m_PointLocale = kxRules::formatNumber(*kxRules::parseNumber(QStringLiteral("1")),
                                          QStringLiteral("###.00")) != QLatin1String("1,00");
    if (!m_PointLocale) {
        m_FormatValuta = QStringLiteral("#,##0.00");
        m_FormatQuantita = QStringLiteral("#,##0.000");
        m_FormatPercentuale = QStringLiteral("###0.00");
        m_FormatIntero = QStringLiteral("#,##0");
    } else {
        m_FormatValuta = QStringLiteral("#.##0,00");
        m_FormatQuantita = QStringLiteral("###0,000");
        m_FormatPercentuale = QStringLiteral("###0,00");
        m_FormatIntero = QStringLiteral("#.##0");
    }
}

kxTBox::~kxTBox()
{
    if (Text1)
        Text1->detach();
}

bool kxTBox::fail(int error)
{
    m_lastError = error;
    return false;
}

bool kxTBox::ok()
{
    m_lastError = 0;
    return true;
}

void kxTBox::applyColours()
{
    const QPalette current = Text1->palette();
    QPalette pal = current;
    pal.setColor(QPalette::Base, toQColor(m_BackColor));
    pal.setColor(QPalette::Text, toQColor(m_ForeColor));
    // The edit box shows its selection only while it has the focus; it keeps it all the same.
    const QPalette app = QApplication::palette(Text1);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Highlight,
                     m_focused ? app.color(group, QPalette::Highlight) : toQColor(m_BackColor));
        pal.setColor(group, QPalette::HighlightedText,
                     m_focused ? app.color(group, QPalette::HighlightedText) : toQColor(m_ForeColor));
    }
    // The colours already shown are not set again: setting a palette reaches every child and style.
    if (pal == current && pal.resolveMask() == current.resolveMask())
        return;
    Text1->setPalette(pal);
}

void kxTBox::applyAlignment()
{
    static const Qt::Alignment byCode[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    Text1->setAlignment(byCode[m_Alignment] | Qt::AlignVCenter);
}

void kxTBox::resizeEvent(QResizeEvent *event)
{
    Text1->setGeometry(0, 0, event->size().width(), event->size().height());
}

void kxTBox::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        Show();
}

// The characters the key filter takes and the decimal places of the display format. Set when the
// control is shown, and again whenever the kind or the format changes, so that a field retyped
// after it was shown reads and types its numbers with the places of its new format.
void kxTBox::setUpKeyFilter()
{
    switch (m_FieldType) {
    case 1: case 2: case 3:
        m_AllowedChars = QStringLiteral("0123456789,-");
        m_DecimalCount = qint16(DecimalCountOf(m_Mask));
        break;
    case 4:
        m_AllowedChars = QStringLiteral("0123456789-");
        m_DecimalCount = 0;
        break;
    case 5: case 6:
        m_AllowedChars = QStringLiteral("0123456789");
        m_DecimalCount = 0;
        break;
    default:
        m_AllowedChars.clear();
        m_DecimalCount = 0;
        break;
    }
}

// Set-up of the kind each time the control is shown; the text becomes the kind's initial text.
void kxTBox::Show()
{
    setUpKeyFilter();
    const bool number = m_FieldType >= 1 && m_FieldType <= 4;
    if (!m_keepLook)
        m_Alignment = number ? 1 : 0;
    applyAlignment();
    writeText(number ? kxRules::formatNumber(kxRules::Decimal{}, m_Mask) : QString());
}

// ---- pass-through and held properties ----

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

// ---- kind set-up ----

bool kxTBox::setFieldType(qint32 k)
{
    m_FieldType = k;
    struct SetUp { QString mask; qint16 alignment; qint16 limit; bool zero; };
    std::optional<SetUp> s;
    switch (k) {
    case 0: s = SetUp{QString(), 0, 100, false}; break;
    case 1: s = SetUp{m_FormatValuta, 1, 23, true}; break;
    case 2: s = SetUp{m_FormatQuantita, 1, 19, true}; break;
    case 3: s = SetUp{m_FormatPercentuale, 1, 8, true}; break;
    case 4: s = SetUp{m_FormatIntero, 1, 12, true}; break;
    case 5: s = SetUp{QStringLiteral("dd/mm/yyyy"), 0, 10, false}; break;
    case 6: s = SetUp{QStringLiteral("hh.mm"), 0, 5, false}; break;
    case 7: s = SetUp{m_Mask, 0, 10, false}; break;
    default: break;
    }
    if (s) {
        m_Mask = s->mask;
        setUpKeyFilter();
        m_Alignment = s->alignment;
        applyAlignment();
        m_MaxLength = s->limit;
        writeText(s->zero ? kxRules::formatNumber(kxRules::Decimal{}, m_Mask) : QString());
    }
    emit PropertyChanged(QStringLiteral("MaxLength"));
    emit PropertyChanged(QStringLiteral("FieldType"));
    return ok();
}

bool kxTBox::setMaxLength(qint16 v)
{
    qint16 limit = v;
    switch (m_FieldType) {
    case 1: limit = qint16(qBound(5, int(v), 23)); break;
    case 2: limit = qint16(qBound(6, int(v), 19)); break;
    case 3: limit = qint16(qBound(4, int(v), 8)); break;
    case 4: limit = qint16(qBound(2, int(v), 12)); break;
    case 5: limit = 10; break;
    case 6: limit = 5; break;
    case 7: limit = qint16(qMin<qsizetype>(m_Mask.size(), 32767)); break;
    default:
        if (v < 0)
            return fail(kxError::InvalidValue);
        break;
    }
    m_MaxLength = limit; // a longer text stays as it is
    emit PropertyChanged(QStringLiteral("MaxLength"));
    return ok();
}

bool kxTBox::setMask(const QString &m)
{
    m_Mask = m;
    if (m_FieldType == 7) {
        m_Mask = CleanMask(m);
        m_MaxLength = qint16(qMin<qsizetype>(m_Mask.size(), 32767));
    }
    setUpKeyFilter();
    emit PropertyChanged(QStringLiteral("Mask"));
    return ok();
}

QString kxTBox::Value() const
{
    switch (m_FieldType) {
    case 0: case 5: case 6:
        return Text1->text();
    case 1: case 2: case 3: case 4: {
        // The sign is part of the value: a field showing -12,50 reads -12,50.
        const QString shown = Text1->text();
        const QString plain = NormalizeNumber(shown, m_DecimalCount, m_PointLocale);
        const bool nonZero = std::any_of(plain.cbegin(), plain.cend(), [](QChar c) { return c >= u'1' && c <= u'9'; });
        return shown.contains(u'-') && nonZero ? QLatin1Char('-') + plain : plain;
    }
    case 7:
        return StripMask(Text1->text(), m_Mask);
    default:
        return QString();
    }
}

// The text is converted before any state changes, so a value beyond the kind's range fails the put
// and leaves the field exactly as it was.
bool kxTBox::setValue(const QString &v)
{
    QString text;
    switch (m_FieldType) {
    case 0:
        text = v;
        break;
    case 1: case 2: case 3: case 4: {
        const kxRules::KindValue n = kxRules::readAsKind(m_FieldType, v, m_PointLocale);
        if (n.status == kxRules::Read::Overflow)
            return fail(kxError::Overflow);
        text = kxRules::formatNumber(n.status == kxRules::Read::Ok ? n.value : kxRules::Decimal{}, m_Mask);
        break;
    }
    case 7:
        text = ApplyMask(v, m_Mask);
        break;
    default:
        text = kxRules::formatWithMask(v, m_Mask);
        break;
    }
    m_ReformatEnabled = true;
    m_LastValue = v;
    // The value the field already shows is no change: a host showing again what is on screen (a
    // refresh, a check that rewrites a code as it stands) does not take it for an edit.
    if (text == Text1->text() && text == m_lastText)
        Text1->setCursorPosition(0);
    else
        writeText(text);
    m_heldBlank = Text1->text() == QLatin1String(" ");
    m_Dirty = false;
    m_Checked = true;
    emit PropertyChanged(QStringLiteral("A_Checked"));
    emit PropertyChanged(QStringLiteral("A_Dirty"));
    emit PropertyChanged(QStringLiteral("Value"));
    return ok();
}

QWidget *kxTextBox_CreateControl(const char *progId, QWidget *parent)
{
    if (!progId || QString::fromLatin1(progId).compare(QLatin1String("kxTextBox.kxTBox"), Qt::CaseInsensitive) != 0)
        return nullptr;
    return new kxTBox(parent);
}
