/*
 * Stands in for a device in tests, drawing nothing. Each call is appended as an Op to a list, and
 * text is measured with fixed formulas so that layout numbers can be predicted. It can be armed to
 * throw on the nth call of one kind. ops, log and prints read the list back, log as one text line
 * per call.
 */
#include "print/RecordingBackend.h"

#include "print/PrintError.h"

#include <algorithm>

double RecordingBackend::textWidth(const QString &text, const PrintFont &font) const
{
    // Example: "abc" at 10 points is 3 × 10 × 10 = 300 units, or 330 in bold; text.size() counts
    // UTF-16 units.
    return text.size() * font.size * (font.bold ? 11.0 : 10.0);
}

double RecordingBackend::lineHeight(const PrintFont &font) const
{
    // 24 units per point, so a 10-point line is 240 units high.
    return 24.0 * font.size;
}

void RecordingBackend::failAt(Kind kind, int n)
{
    m_failKind = kind;
    m_failCountdown = n;
}

void RecordingBackend::record(Op op)
{
    // The failing call throws before it is appended, so the list holds only calls that went
    // through. Once fired, the countdown stays at 0 and later calls pass. With failAt(Kind::Text,
    // 2), the first text is recorded and the second throws. An n of 0 or below never fires.
    if (m_failCountdown > 0 && op.kind == m_failKind && --m_failCountdown == 0)
        throw PrintError(QStringLiteral("Errore della stampante di prova"));
    m_ops.push_back(std::move(op));
}

void RecordingBackend::beginDocument(const QString &jobName)
{
    record({Kind::Begin, {}, jobName, {}, false, {}});
}

void RecordingBackend::newPage()
{
    record({Kind::NewPage, {}, {}, {}, false, {}});
}

void RecordingBackend::endDocument()
{
    record({Kind::End, {}, {}, {}, false, {}});
}

void RecordingBackend::abortDocument() noexcept
{
    // It bypasses record, so it can never throw, as noexcept requires, and every abort is logged.
    m_ops.push_back({Kind::Abort, {}, {}, {}, false, {}});
}

void RecordingBackend::drawText(const QPointF &topLeft, const QString &text, const PrintFont &font)
{
    // The rectangle starts at the given corner and takes its size from this class's own measures.
    record({Kind::Text, QRectF(topLeft, QSizeF(textWidth(text, font), lineHeight(font))), text, font, false, {}});
}

void RecordingBackend::drawLine(const QPointF &from, const QPointF &to)
{
    record({Kind::Line, QRectF(from, to), {}, {}, false, {}});
}

void RecordingBackend::drawBox(const QRectF &box, bool filled)
{
    // The fill flag is kept as a non-empty text, which log reads back as " filled".
    record({Kind::Box, box, filled ? QStringLiteral("filled") : QString(), {}, false, {}});
}

void RecordingBackend::drawImage(const QRectF &target, const QImage &image)
{
    // Both kinds of picture log as one image entry, and a plain image has an empty file.
    drawPicture(target, image, QString());
}

void RecordingBackend::drawPicture(const QRectF &target, const QImage &image, const QString &file)
{
    // The text slot holds the picture's pixel size, for example "640x480".
    record({Kind::Image, target, QStringLiteral("%1x%2").arg(image.width()).arg(image.height()), {}, false, file});
}

void RecordingBackend::notePrint(const QPointF &at, const QString &text, bool endsLine)
{
    // Only the top-left of the rectangle is used, to hold the starting position.
    record({Kind::Print, QRectF(at, QSizeF()), text, {}, endsLine, {}});
}

std::vector<RecordingBackend::Op> RecordingBackend::ops(Kind kind) const
{
    std::vector<Op> found;
    std::copy_if(m_ops.begin(), m_ops.end(), std::back_inserter(found),
                 [kind](const Op &op) { return op.kind == kind; });
    return found;
}

int RecordingBackend::documentsEnded() const
{
    // A failed end throws before it is recorded, so it is not counted.
    return int(ops(Kind::End).size());
}

namespace {

QString number(double value)
{
    // Format 'g' with 10 significant digits prints whole numbers without decimals, so 240.0
    // becomes "240".
    return QString::number(value, 'g', 10);
}

QString corners(const QRectF &r)
{
    // A line from (0,0) to (100,50) reads "0,0 100,50"; line rectangles are not normalized, so
    // their order is kept.
    return QStringLiteral("%1,%2 %3,%4")
        .arg(number(r.left()), number(r.top()), number(r.right()), number(r.bottom()));
}

} // namespace

QStringList RecordingBackend::log(Calls calls) const
{
    QStringList lines;
    for (const Op &op : m_ops) {
        switch (op.kind) {
        case Kind::Print:
            // Print notes appear only with Calls::With, and a SameLine note ends with " ;".
            if (calls == Calls::With)
                lines << QStringLiteral("print %1,%2 '%3'%4")
                             .arg(number(op.rect.left()), number(op.rect.top()), op.text,
                                  op.endsLine ? QString() : QStringLiteral(" ;"));
            break;
        case Kind::Begin: lines << QStringLiteral("begin '%1'").arg(op.text); break;
        case Kind::NewPage: lines << QStringLiteral("page"); break;
        case Kind::End: lines << QStringLiteral("end"); break;
        case Kind::Abort: lines << QStringLiteral("abort"); break;
        case Kind::Text:
            lines << QStringLiteral("text %1,%2 '%3' %4 %5%6")
                         .arg(number(op.rect.left()), number(op.rect.top()), op.text, op.font.name,
                              number(op.font.size), op.font.bold ? QStringLiteral(" bold") : QString());
            break;
        case Kind::Line: lines << QStringLiteral("line ") + corners(op.rect); break;
        case Kind::Box:
            lines << QStringLiteral("box ") + corners(op.rect)
                         + (op.text.isEmpty() ? QString() : QStringLiteral(" filled"));
            break;
        case Kind::Image:
            lines << QStringLiteral("image %1 %2").arg(corners(op.rect), op.text)
                         + (op.file.isEmpty() ? QString() : QStringLiteral(" '%1'").arg(op.file));
            break;
        }
    }
    return lines;
}

QStringList RecordingBackend::prints() const
{
    QStringList lines;
    for (const QString &line : log(Calls::With))
        if (line.startsWith(QLatin1String("print ")))
            lines << line;
    return lines;
}
