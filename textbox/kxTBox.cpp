// kxTBox: the control itself: its inner text box, the formats it reads the regional settings for,
// the colours as painted, the alignment, the sizing, and its creation by program id. The kind and
// its value are in kxTBoxKind.cpp, the other run-time properties in kxTBoxProperties.cpp, the design
// properties in kxTBoxBag.cpp, what the user does in the field in kxTBoxInput.cpp, and what the line
// edit puts in itself (a paste, a drop) in kxTBoxInsert.cpp.
#include "kxTBox.h"

#include "kxLineEdit.h"
#include "kxNumberRules.h"

#include <QApplication>
#include <QPalette>
#include <QResizeEvent>
#include <QShowEvent>

namespace {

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

QWidget *kxTextBox_CreateControl(const char *progId, QWidget *parent)
{
    if (!progId || QString::fromLatin1(progId).compare(QLatin1String("kxTextBox.kxTBox"), Qt::CaseInsensitive) != 0)
        return nullptr;
    return new kxTBox(parent);
}
