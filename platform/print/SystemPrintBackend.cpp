/*
 * Sends documents to a named system printer through a high-resolution QPrinter and leaves the
 * drawing to the painter helpers it inherits. A document runs beginDocument, any newPage calls,
 * then endDocument. A failure in any of these three becomes a PrintError naming the printer.
 * abortDocument may come at any time: it aborts a job under way and ends the painting.
 */
#include "print/SystemPrintBackend.h"

#include "print/PrintError.h"

SystemPrintBackend::SystemPrintBackend(const QString &printerName)
    : m_name(printerName), m_printer(QPrinter::HighResolution)
{
    m_printer.setOutputFormat(QPrinter::NativeFormat);
    m_printer.setPrinterName(printerName);
    m_printer.setFullPage(false);
}

SystemPrintBackend::~SystemPrintBackend()
{
    // A destructor must not throw, so the noexcept abort drops any job left open.
    abortDocument();
}

QSizeF SystemPrintBackend::pageSize() const
{
    return m_printer.pageRect(QPrinter::DevicePixel).size();
}

double SystemPrintBackend::resolution() const
{
    return m_printer.resolution();
}

void SystemPrintBackend::beginDocument(const QString &jobName)
{
    // A job left open by an earlier begin is dropped first, so the new document never joins it.
    abortDocument();
    m_printer.setDocName(jobName);
    if (!beginPainting(m_printer))
        throw PrintError(QStringLiteral("Impossibile stampare sulla stampante '%1'")
                             .arg(m_name));
}

void SystemPrintBackend::newPage()
{
    requirePainting();
    if (!m_printer.newPage()) {
        throw PrintError(QStringLiteral("La stampante '%1' non accetta una nuova pagina")
                             .arg(m_name));
    }
}

void SystemPrintBackend::endDocument()
{
    requirePainting();
    // Both must hold: the painting has to end, and the printer must not report its error state
    // afterwards.
    if (!endPainting() || m_printer.printerState() == QPrinter::Error)
        throw PrintError(QStringLiteral("La stampa sulla stampante '%1' non è riuscita")
                             .arg(m_name));
}

void SystemPrintBackend::abortDocument() noexcept
{
    if (painting())
        m_printer.abort();
    endPainting();
}
