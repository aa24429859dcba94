#pragma once
// The printer object: a page in a scale of units chosen by the caller, a print position
// (CurrentX, CurrentY), a font in points, text output that moves the position as a line printer
// does, ruled lines and boxes, pictures, and the life of the document.
//
// - Positions and sizes are in the current scale: ScaleMode 1 (twips) until the caller sets
//   ScaleWidth/ScaleHeight (a user scale, ScaleMode 0) or another ScaleMode. Changing the scale keeps
//   the print position where it is on the paper.
// - Fonts stay in points; TextWidth and TextHeight measure them in the current scale.
// - The first output begins a document; EndDoc ends it (one print job, or one PDF file), NewPage
//   starts the next page of the same document, KillDoc drops it.
// - Every operation that fails throws PrintError after dropping the open document, so a failed job
//   never leaves an open document or a half-written file behind.

#include "print/PrintBackend.h"
#include "print/PrintError.h"

#include <functional>
#include <memory>

class Printer
{
public:
    enum LineEnd { NewLine, SameLine };
    enum ScaleModes { User = 0, Twips = 1, Points = 2, Pixels = 3, Characters = 4, Inches = 5,
                      Millimeters = 6, Centimeters = 7 };

    explicit Printer(std::unique_ptr<PrintBackend> backend);
    ~Printer();
    Printer(const Printer &) = delete;
    Printer &operator=(const Printer &) = delete;

    // Replaces the device (dropping an open document) and hands the old one back.
    std::unique_ptr<PrintBackend> setBackend(std::unique_ptr<PrintBackend> backend);
    PrintBackend &backend() const { return *m_backend; }

    int ScaleMode() const { return m_scaleMode; }
    void setScaleMode(int mode);
    double ScaleWidth() const { return m_scaleWidth; }
    void setScaleWidth(double width);
    double ScaleHeight() const { return m_scaleHeight; }
    void setScaleHeight(double height);

    double CurrentX() const { return m_currentX; }
    void setCurrentX(double x) { m_currentX = x; }
    double CurrentY() const { return m_currentY; }
    void setCurrentY(double y) { m_currentY = y; }

    QString FontName() const { return m_font.name; }
    void setFontName(const QString &name) { m_font.name = name; }
    double FontSize() const { return m_font.size; }
    void setFontSize(double points);
    bool FontBold() const { return m_font.bold; }
    void setFontBold(bool bold) { m_font.bold = bold; }
    const PrintFont &font() const { return m_font; }

    // Drawing options kept for the callers that set them: boxes are filled only with FillStyle 0;
    // text is always drawn without a background.
    int FillStyle() const { return m_fillStyle; }
    void setFillStyle(int style) { m_fillStyle = style; }
    bool FontTransparent() const { return m_fontTransparent; }
    void setFontTransparent(bool transparent) { m_fontTransparent = transparent; }
    int BkMode() const { return m_bkMode; }
    void SetBkMode(int mode) { m_bkMode = mode; }

    // The name the next document is submitted under (and the PDF file is named after).
    QString JobName() const { return m_jobName; }
    void setJobName(const QString &name) { m_jobName = name; }

    // Widest line and height of all lines of a text, in the current scale; lines break at CR LF.
    double TextWidth(const QString &text) const;
    double TextHeight(const QString &text = QString()) const;

    // Prints at the print position. With NewLine the position goes to x 0 one line lower; with
    // SameLine it stays on the line, right after the text. Lines inside the text start at the same x.
    void Print(const QString &text = QString(), LineEnd end = NewLine);
    // A straight line, or with box the outline of the rectangle; the position moves to (x2, y2).
    void Line(double x1, double y1, double x2, double y2, bool box = false);
    // The picture scaled into the rectangle; a null picture is a failure. The file it was read from,
    // when it was, goes to the device with it.
    void PaintPicture(const QImage &picture, double x, double y, double width, double height,
                      const QString &file = QString());

    void NewPage();
    void EndDoc();
    void KillDoc();

    // Told the file a document went to, once it ended whole on a device that writes files.
    using FileWritten = std::function<void(const QString &file)>;
    void setOnFileWritten(FileWritten told) { m_onFileWritten = std::move(told); }

    bool DocumentOpen() const { return m_documentOpen; }
    // Number of the page being printed, 0 when no document is open.
    int Page() const { return m_page; }

private:
    double unitsPerInchX(int mode) const;
    double unitsPerInchY(int mode) const;
    void applyFixedScale();
    void rescale(double newWidth, double newHeight);
    QPointF toDevice(double x, double y) const;
    double fromDeviceX(double dx) const;
    double fromDeviceY(double dy) const;
    void beginIfNeeded();
    void resetPosition();
    [[noreturn]] void failInvalid(const QString &message);
    template <typename Step> void guarded(Step step);

    std::unique_ptr<PrintBackend> m_backend;
    int m_scaleMode = Twips;
    double m_scaleWidth = 0;
    double m_scaleHeight = 0;
    double m_currentX = 0;
    double m_currentY = 0;
    PrintFont m_font;
    int m_fillStyle = 1;
    bool m_fontTransparent = true;
    int m_bkMode = 2;
    QString m_jobName = QStringLiteral("Pentavo");
    bool m_documentOpen = false;
    int m_page = 0;
    FileWritten m_onFileWritten;
};
