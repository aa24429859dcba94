#pragma once
// Puts a recording device under the program's printer for the life of a test: whatever the code
// under test prints on the current printer is logged with fixed font metrics (see
// RecordingBackend). The previous device and printer choice come back afterwards.

#include "print/Printer.h"
#include "print/Printers.h"
#include "print/RecordingBackend.h"

#include <memory>

class RecordingPrinter
{
public:
    RecordingPrinter();
    ~RecordingPrinter();
    RecordingPrinter(const RecordingPrinter &) = delete;
    RecordingPrinter &operator=(const RecordingPrinter &) = delete;

    Printer &printer() const;
    // The device under the printer now (a new one after a change of printer).
    RecordingBackend &device() const;

private:
    QString m_savedName;
    Printers::BackendFactory m_savedFactory;
    std::unique_ptr<PrintBackend> m_savedBackend;
};
