#pragma once
// The printers the program can use: the system's printers, in the system's order, and the built-in
// "PDF" printer that writes files into a folder. One of them is current for the whole program and
// the one printer object prints on it. Choosing a printer lasts for the run: the system default is
// never changed. Without system printers "PDF" is current from the start.

#include "print/Printer.h"

#include <QStringList>

#include <functional>
#include <memory>

class Printers
{
public:
    using BackendFactory = std::function<std::unique_ptr<PrintBackend>(const QString &printerName)>;

    static QString pdfName() { return QStringLiteral("PDF"); }

    // The program's list. Its state lives until the application object goes away.
    static Printers &instance();

    Printers();
    ~Printers();

    // System printers in the system's order, then "PDF" (unless a system printer has that name).
    QStringList names() const;
    // The printer current when the program starts: the system default, else the first system
    // printer, else "PDF".
    QString startupName() const;
    QString currentName() const;
    // Makes the printer with exactly this name current; false, and nothing changed, for an unknown name.
    bool setCurrent(const QString &name);

    // The printer object, printing on the current printer.
    Printer &printer();

    // Where the "PDF" printer writes its files (the data folder's Stampe).
    QString pdfFolder() const { return m_pdfFolder; }
    void setPdfFolder(const QString &folder);

    // Seams for tests: where the system's printers come from, and which device a name gets.
    void setSystemPrinters(std::function<QStringList()> names, std::function<QString()> defaultName);
    void setBackendFactory(BackendFactory factory);
    BackendFactory backendFactory() const { return m_factory; }

    // Drops any open document and the device (the application is going away).
    void shutDown();

private:
    std::unique_ptr<PrintBackend> makeBackend(const QString &name) const;
    QString ensureCurrent() const;

    std::function<QStringList()> m_systemNames;
    std::function<QString()> m_systemDefault;
    BackendFactory m_factory;
    QString m_pdfFolder;
    mutable QString m_current;
    std::unique_ptr<Printer> m_printer;
};
