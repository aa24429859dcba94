#pragma once
// The drawing half shared by the real devices: a QPainter on a paged device, fonts measured on that
// device at its own resolution. The subclasses own the device and the document's life.

#include "print/PrintBackend.h"

#include <QPainter>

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

    QPainter m_painter;
};
