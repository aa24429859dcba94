#pragma once
// A printer of the system (CUPS), chosen by name; each document is one print job.

#include "print/PainterBackend.h"

#include <QPrinter>

class SystemPrintBackend : public PainterBackend
{
public:
    explicit SystemPrintBackend(const QString &printerName);
    ~SystemPrintBackend() override;

    QSizeF pageSize() const override;
    double resolution() const override;

    void beginDocument(const QString &jobName) override;
    void newPage() override;
    void endDocument() override;
    void abortDocument() noexcept override;

protected:
    const QPaintDevice &measureDevice() const override { return m_printer; }

private:
    QString m_name;
    QPrinter m_printer;
};
