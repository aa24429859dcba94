#include "print/PainterBackend.h"

#include "print/PrintError.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>

double PainterBackend::textWidth(const QString &text, const PrintFont &font) const
{
    return QFontMetricsF(font.toQFont(), &measureDevice()).horizontalAdvance(text);
}

double PainterBackend::lineHeight(const PrintFont &font) const
{
    return QFontMetricsF(font.toQFont(), &measureDevice()).lineSpacing();
}

bool PainterBackend::beginPainting(QPagedPaintDevice &device)
{
    if (!m_painter.begin(&device))
        return false;
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_painter.setBackgroundMode(Qt::TransparentMode);
    preparePen();
    return true;
}

bool PainterBackend::endPainting()
{
    return m_painter.isActive() ? m_painter.end() : true;
}

void PainterBackend::requirePainting() const
{
    if (!m_painter.isActive())
        throw PrintError(QStringLiteral("Nessun documento di stampa aperto"));
}

// Lines are as thin as a fine pen on paper (about 0.17 mm) at any resolution.
void PainterBackend::preparePen()
{
    QPen pen(Qt::black);
    pen.setWidthF(resolution() / 150.0);
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
}

void PainterBackend::drawText(const QPointF &topLeft, const QString &text, const PrintFont &font)
{
    requirePainting();
    const QFont qfont = font.toQFont();
    m_painter.setFont(qfont);
    const double ascent = QFontMetricsF(qfont, &measureDevice()).ascent();
    m_painter.drawText(QPointF(topLeft.x(), topLeft.y() + ascent), text);
}

void PainterBackend::drawLine(const QPointF &from, const QPointF &to)
{
    requirePainting();
    m_painter.drawLine(from, to);
}

void PainterBackend::drawBox(const QRectF &box, bool filled)
{
    requirePainting();
    m_painter.setBrush(filled ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
    m_painter.drawRect(box);
    m_painter.setBrush(Qt::NoBrush);
}

void PainterBackend::drawImage(const QRectF &target, const QImage &image)
{
    requirePainting();
    m_painter.drawImage(target, image);
}
