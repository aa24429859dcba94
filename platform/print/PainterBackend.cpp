/*
 * Measures and draws text, lines, boxes and images with one QPainter on a paged device. Measuring
 * uses a single cached font built on measureDevice(), so it works before beginPainting. Each draw
 * call throws PrintError unless painting has begun. endPainting is harmless when nothing was
 * begun.
 */
#include "print/PainterBackend.h"

#include "print/PrintError.h"

#include <QPagedPaintDevice>

const QFontMetricsF &PainterBackend::metrics(const PrintFont &font) const
{
    // Only a font different from the last one rebuilds the metrics, so two fonts used in turn
    // rebuild on each change.
    if (!m_metrics || !(font == m_measuredFont)) {
        m_measuredFont = font;
        // The QFont is kept so that drawText paints with the font it measured.
        m_qfont = font.toQFont();
        m_metrics.emplace(m_qfont, &measureDevice());
    }
    return *m_metrics;
}

double PainterBackend::textWidth(const QString &text, const PrintFont &font) const
{
    return metrics(font).horizontalAdvance(text);
}

double PainterBackend::lineHeight(const PrintFont &font) const
{
    return metrics(font).lineSpacing();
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
    // At a resolution of 600 the pen is 4 units wide, one 150th of an inch.
    pen.setWidthF(resolution() / 150.0);
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
}

void PainterBackend::drawText(const QPointF &topLeft, const QString &text, const PrintFont &font)
{
    requirePainting();
    // Measuring first sets m_qfont to the requested font; the ascent moves the top-left point down
    // to the baseline that QPainter::drawText expects.
    const double ascent = metrics(font).ascent();
    if (m_painter.font() != m_qfont)
        m_painter.setFont(m_qfont);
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
    // Resetting the brush leaves later lines and boxes unfilled.
    m_painter.setBrush(Qt::NoBrush);
}

void PainterBackend::drawImage(const QRectF &target, const QImage &image)
{
    requirePainting();
    m_painter.drawImage(target, image);
}
