#include "print/PdfPrintBackend.h"

#include "print/PrintError.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

QPageLayout a4Layout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                       QPageLayout::Millimeter);
}

} // namespace

PdfPrintBackend::PdfPrintBackend(const QString &folder)
    : m_folder(folder), m_layout(a4Layout()), m_measure(&m_nowhere)
{
    m_measure.setResolution(Dpi);
    m_measure.setPageLayout(m_layout);
}

PdfPrintBackend::~PdfPrintBackend()
{
    abortDocument();
}

QSizeF PdfPrintBackend::pageSize() const
{
    return m_layout.paintRectPixels(Dpi).size();
}

// Letters and digits of every script stay, so that a name in Italian or any other language reads as
// typed; path separators, the characters some file systems refuse, control and format characters
// and symbols each become one "_". Dots go too: no name can climb folders or hide itself. The text
// is composed first, so that an accent typed as a separate mark stays on its letter, and it is cut
// by characters, never inside one.
QString PdfPrintBackend::fileNameFor(const QString &jobName, const QDateTime &when)
{
    constexpr int kMaxCharacters = 80;
    const QString composed = jobName.normalized(QString::NormalizationForm_C).trimmed();
    QString base;
    int characters = 0;
    for (const char32_t c : composed.toUcs4()) {
        if (characters == kMaxCharacters)
            break;
        const bool kept = QChar::isLetterOrNumber(c) || QChar::isMark(c) || c == U' ' || c == U'-' || c == U'_';
        if (kept)
            base.append(QString::fromUcs4(&c, 1));
        else
            base.append(QLatin1Char('_'));
        ++characters;
    }
    if (base.trimmed().isEmpty())
        base = QStringLiteral("Stampa");
    return base + QLatin1Char('_') + when.toString(QStringLiteral("yyyyMMdd-HHmmss")) + QStringLiteral(".pdf");
}

// Two documents of the same job in the same second get "-2", "-3"... so none overwrites another.
QString PdfPrintBackend::freePath(const QString &jobName) const
{
    const QDir dir(m_folder);
    const QString name = fileNameFor(jobName, QDateTime::currentDateTime());
    QString path = dir.filePath(name);
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(name.chopped(4) + QStringLiteral("-%1.pdf").arg(n));
    return path;
}

void PdfPrintBackend::beginDocument(const QString &jobName)
{
    abortDocument();
    if (m_folder.isEmpty())
        throw PrintError(QStringLiteral("Cartella delle stampe PDF non impostata"));
    if (!QDir().mkpath(m_folder))
        throw PrintError(QStringLiteral("Impossibile creare la cartella delle stampe '%1'")
                             .arg(QDir::toNativeSeparators(m_folder)));
    const QString path = freePath(jobName);
    m_file = std::make_unique<os::SaveFile>(path);
    if (!m_file->open(QIODevice::WriteOnly)) {
        const QString reason = os::fileFailureReason(*m_file);
        release();
        throw PrintError(QStringLiteral("Impossibile creare il file di stampa '%1': %2")
                             .arg(QDir::toNativeSeparators(path), reason));
    }
    m_writer = std::make_unique<QPdfWriter>(m_file.get());
    m_writer->setResolution(Dpi);
    m_writer->setPageLayout(m_layout);
    m_writer->setTitle(jobName);
    m_writer->setCreator(QStringLiteral("Pentavo"));
    if (!beginPainting(*m_writer)) {
        release();
        throw PrintError(QStringLiteral("Impossibile avviare la stampa su '%1'")
                             .arg(QDir::toNativeSeparators(path)));
    }
}

void PdfPrintBackend::newPage()
{
    requirePainting();
    if (!m_writer->newPage())
        throw PrintError(QStringLiteral("Impossibile iniziare una nuova pagina"));
}

void PdfPrintBackend::endDocument()
{
    requirePainting();
    const QString path = m_file->fileName();
    const bool painted = endPainting();
    const bool written = painted && m_file->commit();
    const QString reason = os::fileFailureReason(*m_file);
    release();
    if (!written)
        throw PrintError(QStringLiteral("Impossibile scrivere il file di stampa '%1': %2")
                             .arg(QDir::toNativeSeparators(path), reason));
    m_lastFile = path;
}

void PdfPrintBackend::abortDocument() noexcept
{
    if (m_file)
        m_file->cancelWriting();
    release();
}

// The painter lets go of the writer before the writer lets go of the file; an uncommitted file
// takes its temporary copy with it.
void PdfPrintBackend::release() noexcept
{
    endPainting();
    m_writer.reset();
    if (m_file)
        m_file->cancelWriting();
    m_file.reset();
}
