#include "print/Printers.h"

#include "print/PdfPrintBackend.h"
#include "print/SystemPrintBackend.h"

#include <QCoreApplication>
#include <QPrinterInfo>

Printers &Printers::instance()
{
    // Created on first use and kept reachable to the end; its devices go with the application
    // object, while Qt can still release them.
    static Printers *printers = [] {
        auto *created = new Printers;
        if (QCoreApplication::instance())
            qAddPostRoutine([] { Printers::instance().shutDown(); });
        return created;
    }();
    return *printers;
}

Printers::Printers()
    : m_systemNames([] { return QPrinterInfo::availablePrinterNames(); }),
      m_systemDefault([] { return QPrinterInfo::defaultPrinterName(); })
{
}

Printers::~Printers() = default;

QStringList Printers::names() const
{
    QStringList list = m_systemNames();
    if (!list.contains(pdfName()))
        list << pdfName();
    return list;
}

QString Printers::startupName() const
{
    const QStringList system = m_systemNames();
    const QString preferred = m_systemDefault();
    if (!preferred.isEmpty() && system.contains(preferred))
        return preferred;
    return system.isEmpty() ? pdfName() : system.first();
}

QString Printers::ensureCurrent() const
{
    if (m_current.isEmpty())
        m_current = startupName();
    return m_current;
}

QString Printers::currentName() const
{
    return ensureCurrent();
}

bool Printers::setCurrent(const QString &name)
{
    if (!names().contains(name))
        return false;
    ensureCurrent();
    if (name != m_current || !m_printer) {
        m_current = name;
        if (m_printer)
            m_printer->setBackend(makeBackend(name));
    }
    return true;
}

Printer &Printers::printer()
{
    if (!m_printer)
        m_printer = std::make_unique<Printer>(makeBackend(ensureCurrent()));
    return *m_printer;
}

void Printers::setPdfFolder(const QString &folder)
{
    m_pdfFolder = folder;
    if (!m_printer)
        return;
    if (auto *pdf = dynamic_cast<PdfPrintBackend *>(&m_printer->backend()))
        pdf->setFolder(folder); // taken by the next document
}

void Printers::setSystemPrinters(std::function<QStringList()> names,
                                 std::function<QString()> defaultName)
{
    m_systemNames = std::move(names);
    m_systemDefault = std::move(defaultName);
    // A choice made among the printers replaced goes with them: the new list starts at its own
    // start-up printer, and a printer object already made prints there.
    m_current.clear();
    if (m_printer)
        m_printer->setBackend(makeBackend(ensureCurrent()));
}

void Printers::setBackendFactory(BackendFactory factory)
{
    m_factory = std::move(factory);
}

std::unique_ptr<PrintBackend> Printers::makeBackend(const QString &name) const
{
    if (m_factory)
        return m_factory(name);
    if (name == pdfName() && !m_systemNames().contains(name))
        return std::make_unique<PdfPrintBackend>(m_pdfFolder);
    return std::make_unique<SystemPrintBackend>(name);
}

void Printers::shutDown()
{
    m_printer.reset();
}
