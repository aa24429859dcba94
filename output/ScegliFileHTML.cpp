/*
 * Builds and runs a Save dialog for the HTML output, opened in modStd::sHtmlPath. The proposed
 * name comes from the programme's athlete, identifier and date, made fit for a file name. A chosen
 * path is written to sFileHTML, and a cancel leaves sFileHTML as it was. MostraDialogoFile, when
 * set, replaces the modal run.
 */
#include "output/ScegliFileHTML.h"

#include "base/modStd.h"
#include "forms/FileDialogItaliano.h"
#include "output/modStampa.h"

#include <QDate>
#include <QFileDialog>

namespace modStampa {

namespace {

// A name typed by a coach may hold a folder separator or a character some file systems refuse.
QString NomeSicuro(QString testo)
{
    for (QChar &c : testo)
        if (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QChar('_');
    return testo;
}

QString EseguiDialogo(QFileDialog &dialogo)
{
    if (dialogo.exec() != QDialog::Accepted)
        return {};
    // value(0) gives an empty string when no file was selected, which the caller treats as a
    // cancel.
    return dialogo.selectedFiles().value(0);
}

} // namespace

QString NomeFileHTMLPredefinito(const ProgrammaCorrente &programma)
{
    QStringList parti{programma.RagioneSociale.trimmed(), programma.IDAllenamento.trimmed()};
    // A date not in dd/MM/yyyy form is invalid and left out; a valid one is rewritten year first.
    const QDate data = QDate::fromString(programma.Data.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (data.isValid())
        parti << data.toString(QStringLiteral("yyyy-MM-dd"));
    // Empty parts are still joined, so an empty identifier leaves a double "-" between the name
    // and the date.
    return NomeSicuro(parti.join(QChar('-')));
}

void ScegliFileHTML(const ProgrammaCorrente &programma, QWidget *parent)
{
    QFileDialog dialogo(parent, QStringLiteral("Scelta File"), modStd::sHtmlPath);
    dialogo.setObjectName(QStringLiteral("cDlg"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setNameFilter(QStringLiteral("Pagina Web, solo HTML (*.htm *.html)"));
    dialogo.setDefaultSuffix(QStringLiteral("html"));
    dialogo.selectFile(NomeFileHTMLPredefinito(programma));
    forms::FileDialogItaliano(dialogo);
    const QString scelto = MostraDialogoFile ? MostraDialogoFile(dialogo) : EseguiDialogo(dialogo);
    if (!scelto.isEmpty())
        sFileHTML = scelto;
}

} // namespace modStampa
