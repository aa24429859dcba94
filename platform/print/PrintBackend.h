#pragma once
// What the printer object needs from a device: measures and drawing in device units, with the
// origin at the top-left corner of the printable area, and the life of one document.
//
// Failures are thrown as PrintError; abortDocument() never fails and leaves nothing behind.

#include "print/PrintFont.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class PrintBackend
{
public:
    virtual ~PrintBackend() = default;

    // Printable area in device units, and device units per inch (the same on both axes).
    virtual QSizeF pageSize() const = 0;
    virtual double resolution() const = 0;

    // Advance width of a one-line text and the height of one line of text, in device units.
    virtual double textWidth(const QString &text, const PrintFont &font) const = 0;
    virtual double lineHeight(const PrintFont &font) const = 0;

    virtual void beginDocument(const QString &jobName) = 0;
    virtual void newPage() = 0;
    virtual void endDocument() = 0;
    virtual void abortDocument() noexcept = 0;

    // Text is placed by the top-left corner of its line.
    virtual void drawText(const QPointF &topLeft, const QString &text, const PrintFont &font) = 0;
    virtual void drawLine(const QPointF &from, const QPointF &to) = 0;
    virtual void drawBox(const QRectF &box, bool filled) = 0;
    virtual void drawImage(const QRectF &target, const QImage &image) = 0;
    // A picture read from a file: drawn as any picture; a device that keeps a record notes the name.
    virtual void drawPicture(const QRectF &target, const QImage &image, const QString &file)
    {
        Q_UNUSED(file);
        drawImage(target, image);
    }
    // Each Print call, before what it draws: the text as given (empty ones included), the position it
    // starts at, and whether it ended its line. Drawing devices have nothing to do with it.
    virtual void notePrint(const QPointF &at, const QString &text, bool endsLine)
    {
        Q_UNUSED(at);
        Q_UNUSED(text);
        Q_UNUSED(endsLine);
    }

    // The file the last ended document went to, when the device writes files.
    virtual QString lastOutputFile() const { return {}; }
};
