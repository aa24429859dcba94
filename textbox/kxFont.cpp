/*
 * Setters of the control's font object: each writes one attribute into the held QFont and raises
 * FontChanged.
 */
#include "kxFont.h"

kxFont::kxFont(const QFont &font, QObject *parent) : QObject(parent), m_font(font) {}

void kxFont::setBold(bool v) { m_font.setBold(v); emit FontChanged(); }
void kxFont::setItalic(bool v) { m_font.setItalic(v); emit FontChanged(); }
void kxFont::setName(const QString &v) { m_font.setFamily(v); emit FontChanged(); }
void kxFont::setUnderline(bool v) { m_font.setUnderline(v); emit FontChanged(); }
void kxFont::setStrikethrough(bool v) { m_font.setStrikeOut(v); emit FontChanged(); }

void kxFont::setSize(double v)
{
    // A size of zero or less keeps the old size, yet FontChanged is raised all the same.
    if (v > 0)
        m_font.setPointSizeF(v);
    emit FontChanged();
}

void kxFont::setWeight(qint16 v)
{
    // Weights are clamped to 1..1000 first: 0 becomes 1, 1200 becomes 1000.
    m_font.setWeight(QFont::Weight(qBound(1, int(v), 1000)));
    emit FontChanged();
}
