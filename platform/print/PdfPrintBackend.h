#pragma once
// The built-in "PDF" printer: each document becomes one PDF file (A4) in the given folder, named after
// the job and the time it began. The file appears only when the document ends whole.

#include "print/PainterBackend.h"
#include "system/FileFailure.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>

#include <memory>

class PdfPrintBackend : public PainterBackend
{
public:
    static constexpr int Dpi = 1200;

    explicit PdfPrintBackend(const QString &folder);
    ~PdfPrintBackend() override;

    QString folder() const { return m_folder; }
    void setFolder(const QString &folder) { m_folder = folder; }

    QSizeF pageSize() const override;
    double resolution() const override { return Dpi; }

    void beginDocument(const QString &jobName) override;
    void newPage() override;
    void endDocument() override;
    void abortDocument() noexcept override;
    QString lastOutputFile() const override { return m_lastFile; }

    // A file name made of the job name (letters and digits of any script, blanks, '-' and '_' kept,
    // anything else one '_') and the time.
    static QString fileNameFor(const QString &jobName, const QDateTime &when);

protected:
    const QPaintDevice &measureDevice() const override { return m_measure; }

private:
    QString freePath(const QString &jobName) const;
    void release() noexcept;

    QString m_folder;
    QPageLayout m_layout;
    QBuffer m_nowhere;
    QPdfWriter m_measure;
    std::unique_ptr<os::SaveFile> m_file;
    std::unique_ptr<QPdfWriter> m_writer;
    QString m_lastFile;
};
