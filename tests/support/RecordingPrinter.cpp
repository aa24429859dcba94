#include "RecordingPrinter.h"

#include <stdexcept>

RecordingPrinter::RecordingPrinter()
{
    Printers &printers = Printers::instance();
    m_savedName = printers.currentName();
    m_savedFactory = printers.backendFactory();
    // The printer object is made before the recording factory is in place, so that the device put
    // back afterwards is the current printer's own and not a recording one.
    printers.printer();
    printers.setBackendFactory([](const QString &) { return std::make_unique<RecordingBackend>(); });
    m_savedBackend = printers.printer().setBackend(std::make_unique<RecordingBackend>());
    // Each test starts from the printer's own defaults, whatever the one before left.
    Printer &p = printer();
    p.setScaleMode(Printer::Twips);
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(10);
    p.setFontBold(false);
    p.setFillStyle(1);
}

RecordingPrinter::~RecordingPrinter()
{
    Printers &printers = Printers::instance();
    printers.setBackendFactory(m_savedFactory);
    if (printers.currentName() == m_savedName)
        printers.printer().setBackend(std::move(m_savedBackend));
    else
        printers.setCurrent(m_savedName);
}

Printer &RecordingPrinter::printer() const
{
    return Printers::instance().printer();
}

RecordingBackend &RecordingPrinter::device() const
{
    auto *device = dynamic_cast<RecordingBackend *>(&printer().backend());
    if (!device)
        throw std::logic_error("the current printer is not recording");
    return *device;
}
