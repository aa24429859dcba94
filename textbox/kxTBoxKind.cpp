// kxTBox: the field kind and its value: the set-up of each kind, the length limit and the mask, the
// value read and written in the kind's own form, and the set-up each time the control is shown.
#include "kxTBox.h"

#include "kxDateInput.h"
#include "kxLineEdit.h"
#include "kxMaskInput.h"
#include "kxNumberInput.h"
#include "kxNumberRules.h"

#include <optional>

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
    m_entry.clearedText = number ? Text1->text() : QString();
    markCleared(number);
}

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
        m_entry.clearedText = s->zero ? Text1->text() : QString();
        markCleared(s->zero);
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
    case 0:
        return Text1->text();
    case 5: case 6: {
        // Read while digits a deletion took are still missing: with zeros in their places, as the
        // field holds it once left.
        const QString left = DateTextLeft(m_FieldType, m_entry.datePlaces, Text1->text());
        return left.isNull() ? Text1->text() : left;
    }
    case 1: case 2: case 3: case 4: {
        // The sign is part of the value: a field showing -12,50 reads -12,50.
        const QString shown = m_entry.keptPlaces ? usualNumberText() : Text1->text();
        const QString plain = NormalizeNumber(shown, m_DecimalCount, m_PointLocale);
        return shown.contains(u'-') && !ShowsZero(plain) ? QLatin1Char('-') + plain : plain;
    }
    case 7:
        return m_numberMask ? NumberMaskDigits(Text1->text(), m_Mask) : StripMask(Text1->text(), m_Mask);
    default:
        return QString();
    }
}

// The text is converted before any state changes, so a value beyond the kind's range fails the put
// and leaves the field exactly as it was.
bool kxTBox::setValue(const QString &v)
{
    QString text;
    bool zero = false; // a number field given a cleared or zero value
    switch (m_FieldType) {
    case 0:
        text = v;
        break;
    case 1: case 2: case 3: case 4: {
        const kxRules::KindValue n = kxRules::readAsKind(m_FieldType, v, m_PointLocale);
        if (n.status == kxRules::Read::Overflow)
            return fail(kxError::Overflow);
        text = kxRules::formatNumber(n.status == kxRules::Read::Ok ? n.value : kxRules::Decimal{}, m_Mask);
        // A value too small for the places shown shows, and reads back as, the zero too.
        zero = ShowsZero(text);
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
    // refresh, a check that rewrites a code as it stands) does not take it for an edit. Its text is
    // still put anew, unseen: Ctrl+Z would otherwise bring back what the user typed before it, in a
    // field now showing another record.
    if (text == Text1->text() && text == m_lastText)
        putText(text);
    else
        writeText(text);
    // What the user's edits left belongs to the value before, also where this one shows the same text.
    forgetEdits();
    const bool cleared = zero || Text1->text() == QLatin1String(" ");
    m_entry.clearedText = cleared ? Text1->text() : QString();
    markCleared(cleared);
    m_Dirty = false;
    m_Checked = true;
    emit PropertyChanged(QStringLiteral("A_Checked"));
    emit PropertyChanged(QStringLiteral("A_Dirty"));
    emit PropertyChanged(QStringLiteral("Value"));
    return ok();
}
