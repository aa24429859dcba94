#pragma once
// A device for tests: fixed font metrics and a log of every operation, in device units.
//
// The page is 10000 x 15000 units at 1440 units per inch (twips). A character of a font of size s
// points is 10 s units wide (11 s when bold), whatever the character; a line is 24 s units high.
// So with the user scale 6000 x 12000 a letter of Arial 10 is 60 units wide and a line 192 high.
//
// Besides what is drawn it records each Print call as it was made (text, start, line end), so a check
// can tell an empty Print from none and a line continued from a line ended; those records stay out
// of log() unless asked for, and so out of the golden files of drawn operations.

#include "print/PrintBackend.h"

#include <QStringList>
#include <vector>

class RecordingBackend : public PrintBackend
{
public:
    static constexpr double PageWidth = 10000;
    static constexpr double PageHeight = 15000;
    static constexpr double Resolution = 1440;

    enum class Kind { Begin, NewPage, End, Abort, Text, Line, Box, Image, Print };

    struct Op
    {
        Kind kind;
        QRectF rect;      // text: top-left and size; line: from top-left to bottom-right; box, image: the area
        QString text;     // text, print: the text; begin: the job name; box: "filled" or empty;
                          // image: its size in pixels
        PrintFont font;   // text only
        bool endsLine = false; // print: the call ended its line (no ";")
        QString file;          // image: the file the picture was read from, when it was
    };

    QSizeF pageSize() const override { return {PageWidth, PageHeight}; }
    double resolution() const override { return Resolution; }
    double textWidth(const QString &text, const PrintFont &font) const override;
    double lineHeight(const PrintFont &font) const override;

    void beginDocument(const QString &jobName) override;
    void newPage() override;
    void endDocument() override;
    void abortDocument() noexcept override;
    void drawText(const QPointF &topLeft, const QString &text, const PrintFont &font) override;
    void drawLine(const QPointF &from, const QPointF &to) override;
    void drawBox(const QRectF &box, bool filled) override;
    void drawImage(const QRectF &target, const QImage &image) override;
    void drawPicture(const QRectF &target, const QImage &image, const QString &file) override;
    void notePrint(const QPointF &at, const QString &text, bool endsLine) override;

    // Makes the n-th next operation of that kind fail (n counts from 1), as a device error would.
    void failAt(Kind kind, int n = 1);

    const std::vector<Op> &ops() const { return m_ops; }
    std::vector<Op> ops(Kind kind) const;
    // One line per operation, e.g. "text 100,250 'Nes' Arial 10", for golden files and messages; a
    // picture read from a file ends with its name in quotes. With the Print calls, each is a line
    // "print 100,250 'Nes'", with " ;" when it left the position on the line.
    enum class Calls { Without, With };
    QStringList log(Calls calls = Calls::Without) const;
    // The Print calls alone, in the form above.
    QStringList prints() const;
    int documentsEnded() const;
    void clear() { m_ops.clear(); }

private:
    void record(Op op);

    std::vector<Op> m_ops;
    Kind m_failKind = Kind::Begin;
    int m_failCountdown = 0;
};
