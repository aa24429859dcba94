/*
 * Keeps the print position and the scale in caller units and turns them into device units through
 * the device's page size, so every drawing call goes out in device coordinates. A document opens
 * lazily on the first output, through beginIfNeeded. Each output step runs inside guarded, so any
 * throw drops the open document with KillDoc before reaching the caller. A fixed ScaleMode derives
 * ScaleWidth and ScaleHeight from the page size and resolution. A user scale keeps the numbers the
 * caller set, and every scale change converts the position through device units.
 */
#include "print/Printer.h"

#include <algorithm>
#include <cmath>

namespace {

// A line ends at CR LF only; a lone CR or LF is ordinary text.
QStringList splitLines(const QString &text)
{
    // A text without CR LF gives one line, and an empty text gives one empty line, so it still
    // counts one line high.
    return text.split(QStringLiteral("\r\n"));
}

} // namespace

Printer::Printer(std::unique_ptr<PrintBackend> backend) : m_backend(std::move(backend))
{
    // The scale starts at 0 and toDevice divides by it, so the fixed scale must be computed before
    // any drawing.
    applyFixedScale();
}

Printer::~Printer()
{
    KillDoc();
}

std::unique_ptr<PrintBackend> Printer::setBackend(std::unique_ptr<PrintBackend> backend)
{
    KillDoc();
    std::swap(m_backend, backend);
    // A user scale keeps its numbers on the new device; a fixed mode is recomputed from the new
    // page and resolution.
    if (m_scaleMode != User)
        applyFixedScale();
    return backend;
}

// Device-independent units per inch of the fixed scales; pixels are the device's own dots.
double Printer::unitsPerInchX(int mode) const
{
    switch (mode) {
    case Twips: return 1440.0;
    case Points: return 72.0;
    case Pixels: return m_backend->resolution();
    case Characters: return 12.0; // 120 twips a character across
    case Inches: return 1.0;
    case Millimeters: return 25.4;
    case Centimeters: return 2.54;
    default: return 1440.0;
    }
}

double Printer::unitsPerInchY(int mode) const
{
    return mode == Characters ? 6.0 : unitsPerInchX(mode); // 240 twips a character down
}

void Printer::applyFixedScale()
{
    const QSizeF page = m_backend->pageSize();
    const double dpi = m_backend->resolution();
    // Example: a page 9600 device units wide at 1200 dpi is 8 inches, so in twips ScaleWidth is 8
    // × 1440 = 11520.
    m_scaleWidth = page.width() / dpi * unitsPerInchX(m_scaleMode);
    m_scaleHeight = page.height() / dpi * unitsPerInchY(m_scaleMode);
}

void Printer::rescale(double newWidth, double newHeight)
{
    // Passing the position through device units keeps it on the same spot of the paper; halving
    // ScaleWidth halves CurrentX.
    const QPointF device = toDevice(m_currentX, m_currentY);
    m_scaleWidth = newWidth;
    m_scaleHeight = newHeight;
    m_currentX = fromDeviceX(device.x());
    m_currentY = fromDeviceY(device.y());
}

void Printer::setScaleMode(int mode)
{
    if (mode < User || mode > Centimeters)
        failInvalid(QStringLiteral("Unità di misura della stampante non valida: %1").arg(mode));
    if (mode == User) {
        // The current numbers stay as they are, so the position needs no conversion.
        m_scaleMode = User; // the scale in force becomes the user's own
        return;
    }
    const QPointF device = toDevice(m_currentX, m_currentY);
    m_scaleMode = mode;
    applyFixedScale();
    m_currentX = fromDeviceX(device.x());
    m_currentY = fromDeviceY(device.y());
}

void Printer::setScaleWidth(double width)
{
    if (width == 0 || !std::isfinite(width))
        failInvalid(QStringLiteral("Larghezza della scala di stampa non valida"));
    rescale(width, m_scaleHeight);
    // The mode is set after rescaling, so setting only the width keeps the height the fixed mode
    // gave.
    m_scaleMode = User;
}

void Printer::setScaleHeight(double height)
{
    if (height == 0 || !std::isfinite(height))
        failInvalid(QStringLiteral("Altezza della scala di stampa non valida"));
    rescale(m_scaleWidth, height);
    m_scaleMode = User;
}

void Printer::setFontSize(double points)
{
    // The negated test also rejects NaN.
    if (!(points > 0) || points > 2048)
        failInvalid(QStringLiteral("Dimensione del carattere di stampa non valida"));
    m_font.size = points;
}

QPointF Printer::toDevice(double x, double y) const
{
    const QSizeF page = m_backend->pageSize();
    // Example: with ScaleWidth 11520 on a 9600-unit page, x = 1440 maps to 1200 device units, one
    // inch at 1200 dpi.
    return {x * page.width() / m_scaleWidth, y * page.height() / m_scaleHeight};
}

double Printer::fromDeviceX(double dx) const
{
    return dx * m_scaleWidth / m_backend->pageSize().width();
}

double Printer::fromDeviceY(double dy) const
{
    return dy * m_scaleHeight / m_backend->pageSize().height();
}

double Printer::TextWidth(const QString &text) const
{
    double widest = 0;
    for (const QString &line : splitLines(text))
        widest = std::max(widest, m_backend->textWidth(line, m_font));
    return fromDeviceX(widest);
}

double Printer::TextHeight(const QString &text) const
{
    // The line count times one line height; an empty text counts as one line.
    return fromDeviceY(m_backend->lineHeight(m_font)) * splitLines(text).size();
}

template <typename Step> void Printer::guarded(Step step)
{
    try {
        step();
    } catch (...) {
        // The rethrow keeps the original error, and the caller never finds a document still open
        // after a failure.
        KillDoc();
        throw;
    }
}

void Printer::failInvalid(const QString &message)
{
    KillDoc();
    throw PrintError(message);
}

void Printer::beginIfNeeded()
{
    if (m_documentOpen)
        return;
    m_backend->beginDocument(m_jobName);
    // This is set only after beginDocument returns, so a failed begin leaves no document marked
    // open.
    m_documentOpen = true;
    m_page = 1;
}

void Printer::resetPosition()
{
    m_currentX = 0;
    m_currentY = 0;
}

void Printer::Print(const QString &text, LineEnd end)
{
    guarded([&] {
        beginIfNeeded();
        // The note goes out before any drawing and for every call, empty text included.
        m_backend->notePrint(toDevice(m_currentX, m_currentY), text, end == NewLine);
        const QStringList lines = splitLines(text);
        const double lineStep = TextHeight();
        const double startX = m_currentX;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                m_currentY += lineStep;
            // Empty lines only move the position down and draw nothing.
            if (!lines[i].isEmpty())
                m_backend->drawText(toDevice(startX, m_currentY), lines[i], m_font);
        }
        if (end == NewLine) {
            m_currentX = 0;
            m_currentY += lineStep;
        } else {
            // Only the last line's width counts: "ab\r\ncd" with SameLine moves one line down and
            // puts X right after "cd".
            m_currentX = startX + TextWidth(lines.last());
        }
    });
}

void Printer::Line(double x1, double y1, double x2, double y2, bool box)
{
    guarded([&] {
        beginIfNeeded();
        const QPointF from = toDevice(x1, y1);
        const QPointF to = toDevice(x2, y2);
        if (box)
            m_backend->drawBox(QRectF(from, to).normalized(), m_fillStyle == 0);
        else
            m_backend->drawLine(from, to);
        // The position moves to the end point in caller units, for a box too.
        m_currentX = x2;
        m_currentY = y2;
    });
}

void Printer::PaintPicture(const QImage &picture, double x, double y, double width, double height,
                           const QString &file)
{
    // This check runs before beginIfNeeded, so a null picture never begins a document, although it
    // still drops one already open.
    if (picture.isNull())
        failInvalid(QStringLiteral("Immagine da stampare non valida"));
    guarded([&] {
        beginIfNeeded();
        // Normalizing makes a negative width or height cover the same box as the positive size
        // from the opposite corner.
        const QRectF target(toDevice(x, y), toDevice(x + width, y + height));
        if (file.isEmpty())
            m_backend->drawImage(target.normalized(), picture);
        else
            m_backend->drawPicture(target.normalized(), picture, file);
    });
}

void Printer::NewPage()
{
    guarded([&] {
        beginIfNeeded();
        // A NewPage with no document open first begins one at page 1, then goes on to page 2.
        m_backend->newPage();
        ++m_page;
        resetPosition();
    });
}

void Printer::EndDoc()
{
    if (m_documentOpen) {
        guarded([&] { m_backend->endDocument(); });
        m_documentOpen = false;
        m_page = 0;
        resetPosition();
        // The callback runs only after a successful end, and only when the device reports a file.
        const QString file = m_backend->lastOutputFile();
        if (m_onFileWritten && !file.isEmpty())
            m_onFileWritten(file);
        return;
    }
    resetPosition();
}

void Printer::KillDoc()
{
    if (m_documentOpen) {
        // abortDocument cannot throw, so KillDoc is usable from the destructor and from guarded's
        // handler.
        m_backend->abortDocument();
        m_documentOpen = false;
        m_page = 0;
    }
    resetPosition();
}
