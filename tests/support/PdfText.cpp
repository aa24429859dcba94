/*
 * Runs the poppler command-line tools pdftotext and pdffonts on a PDF and returns what they print.
 * Page texts are split on the form feeds that pdftotext writes after each page.
 */
#include "PdfText.h"

#include <QProcess>

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A program that cannot start, runs past 30 seconds or exits non-zero gives an empty string,
    // which pdfPageTexts turns into an empty list.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

QStringList pdfPageTexts(const QString &pdfFile)
{
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfFile,
                                                           QStringLiteral("-")});
    if (text.isEmpty())
        return {};
    QStringList pages = text.split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast(); // pdftotext ends every page with a form feed
    return pages;
}

QString pdfFontList(const QString &pdfFile)
{
    return run(QStringLiteral("pdffonts"), {pdfFile});
}
