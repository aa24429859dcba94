#pragma once
// The drawing half shared by the real devices: a QPainter on a paged device, fonts measured on that
// device at its own resolution. The subclasses own the device and the document's life.

#include "print/PrintBackend.h"

#include <QFontMetricsF>
#include <QPainter>

#include <optional>

class QPagedPaintDevice;

class PainterBackend : public PrintBackend
{
public:
    double textWidth(const QString &text, const PrintFont &font) const override;
    double lineHeight(const PrintFont &font) const override;

    void drawText(const QPointF &topLeft, const QString &text, const PrintFont &font) override;
    void drawLine(const QPointF &from, const QPointF &to) override;
    void drawBox(const QRectF &box, bool filled) override;
    void drawImage(const QRectF &target, const QImage &image) override;

protected:
    // The device fonts are measured on; it needs no open document.
    virtual const QPaintDevice &measureDevice() const = 0;

    // Starts painting on the device; false when the device refuses.
    bool beginPainting(QPagedPaintDevice &device);
    bool endPainting();
    bool painting() const { return m_painter.isActive(); }
    void requirePainting() const;

private:
    void preparePen();
    // Fonts are measured over and over in the same few sizes: the last one is kept.
    const QFontMetricsF &metrics(const PrintFont &font) const;

    QPainter m_painter;
    mutable PrintFont m_measuredFont;
    mutable QFont m_qfont;
    mutable std::optional<QFontMetricsF> m_metrics;
};
