/*
 * Sets up the exercises window from six configured fields and adds a notes editor and a picture
 * frame. The picture's name lives in field 5 as a path relative to modStd::sImgPath. It is picked
 * through cDlg (F4 or a double click on that field) or typed by hand, and shown again whenever it
 * changes or a record is shown. Notes are stored with CRLF line ends but edited with LF. Editing
 * them sets m_notesDirty and calls extraChanged, so the base treats them like a typed field.
 */
#include "archives/frmEsercizi.h"

#include "archives/SchedeRecord.h"
#include "base/modStd.h"
#include "forms/FileDialogItaliano.h"
#include "forms/PictureBox.h"
#include "forms/Twips.h"
#include "kxTBox.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPlainTextEdit>

namespace {

MaintenanceWindow::Config esercizi()
{
    using F4 = MaintenanceWindow::F4;
    MaintenanceWindow::Config c;
    c.name = "frmEsercizi";
    c.caption = "Esercizi";
    c.width = 8730;
    c.height = 4320;
    // Each entry gives label, column, width, maximum length and, where given, what F4 does on that
    // field.
    c.fields = {{"Numero Esercizio ", 0, 1155, 3, F4::Search},
                {"Descrizione ", 1, 6675, 30, F4::Search},
                {"Stretch ", 2, 1155, 5, F4::OfferSave},
                {"% Maschi / % Femmine ", 3, 1155, 19},
                {"", 4, 1155, 19},
                {"Immagine ", 5, 6675, 255}};
    c.fields[1].greenLabel = true;
    // The two percentages share one row at top 1560 and take a thousands mask with three decimals,
    // read back as numbers; field 4 is moved right to 3240.
    for (int i : {3, 4}) {
        c.fields[i].kind = Quantita;
        c.fields[i].mask = "#,##0.000";
        c.fields[i].conversion = MaintenanceWindow::Conversion::Number;
        c.fields[i].top = 1560;
    }
    c.fields[4].left = 3240;
    c.fields[5].top = 1920;
    // F6 off with f6Marks on: these three fields get the marking-only F6 behaviour instead of the
    // restoring one.
    for (int i : {3, 4, 5}) {
        c.fields[i].f6 = false;
        c.fields[i].f6Marks = true;
    }
    // Printing is offered only while a record is shown.
    c.stampaMask = MaintenanceWindow::Shown;
    c.command = "cmd_viewEsercizi";
    c.lookupView = "viewEsercizi";
    c.searches = {{0, "SELECT * FROM TabEsercizi WHERE EsNum LIKE ? ORDER BY VAL(EsNum)"},
                  {1, "SELECT * FROM TabEsercizi WHERE EsDescrizione LIKE ? ORDER BY EsDescrizione"}};
    return c;
}

// Default chooser: one existing JPEG file, opened read-only, with Italian dialog texts; the first
// selected file, or empty when cancelled.
QString openFileDialog(QWidget *owner, const QString &folder)
{
    QFileDialog dialogo(owner, QStringLiteral("Scelta Immagine"), folder,
                        QStringLiteral("File di interscambio JPEG (*.jpg)"));
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setOption(QFileDialog::ReadOnly);
    forms::FileDialogItaliano(dialogo);
    if (dialogo.exec() != QDialog::Accepted)
        return QString();
    return dialogo.selectedFiles().value(0);
}

// The file's name relative to the folder; empty when the file does not lie inside it.
QString relativeToFolder(const QString &folder, const QString &file)
{
    // canonicalFilePath is empty for a path that does not exist, so a missing folder or file ends
    // here as refused.
    const QString base = QFileInfo(folder).canonicalFilePath();
    const QString full = QFileInfo(file).canonicalFilePath();
    if (base.isEmpty() || full.isEmpty())
        return QString();
    const QString relative = QDir(base).relativeFilePath(full);
    // With folder /img, the file /img/a/b.jpg gives "a/b.jpg"; /other/x.jpg gives "../other/x.jpg"
    // and is refused, as is a path on another root, which comes back absolute.
    if (relative == ".." || relative.startsWith("../") || QDir::isAbsolutePath(relative))
        return QString();
    return relative;
}

} // namespace

frmEsercizi::frmEsercizi(QWidget *parent)
    : MaintenanceWindow(esercizi(), parent), cDlg(openFileDialog)
{
    Text1[0] = new QPlainTextEdit(this);
    Text1[0]->setObjectName("Text1_0");
    Text1[0]->setGeometry(twipsRect(60, 2340, 6435, 1935));
    Text1[0]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(Text1[0], &QPlainTextEdit::textChanged, this, &frmEsercizi::Text1_Change);
    imgEse = new PictureBox(this);
    imgEse->setObjectName("imgEse");
    imgEse->setGeometry(twipsRect(6720, 2340, 1935, 1935));
    imgEse->setStretch(true);
    imgEse->setFrameStyle(QFrame::Box | QFrame::Plain);
    Form_Load();
    std::copy(fields.begin(), fields.end(), medField.begin());
    // Tab leaves the picture name for the notes editor.
    setTabOrder(medField[5], Text1[0]);
}

void frmEsercizi::MostraImmagine(const QString &relative)
{
    const QString path = PictureBox::resolve(modStd::sImgPath, relative);
    // An empty file is rejected before loading is tried; a failed load counts the same as no file.
    const bool shown = !path.isEmpty() && QFileInfo(path).size() > 0 && imgEse->LoadPicture(path);
    if (!shown)
        imgEse->Clear();
    // The frame is cleared and hidden whenever nothing was loaded, so a previous record's picture
    // never stays on screen.
    imgEse->setVisible(shown);
}

// A file outside the pictures folder could not be found again from its stored name: refused.
void frmEsercizi::ScegliImmagine()
{
    // With no chooser set, nothing happens.
    const QString chosen = cDlg ? cDlg(this, modStd::sImgPath) : QString();
    if (chosen.isEmpty())
        return;
    const QString relative = relativeToFolder(modStd::sImgPath, chosen);
    if (relative.isEmpty()) {
        showMessage(QStringLiteral("L'immagine deve trovarsi nella cartella delle immagini (%1).")
                        .arg(QDir::toNativeSeparators(modStd::sImgPath)),
                    3);
        return;
    }
    // Writing only a different name keeps a re-pick of the same picture from marking the record
    // modified; the picture is shown again either way.
    if (relative != medField[5]->Value()) {
        medField[5]->setValue(relative); // a change like a typed one: a shown record becomes modified
        medField[5]->setDirty(true);
    }
    MostraImmagine(medField[5]->Value());
}

void frmEsercizi::Stampa()
{
    // Without a loaded picture the card gets a null image.
    StampaEsercizio(*objEsercizi(), imgEse->hasPicture() ? imgEse->pixmap().toImage() : QImage());
}

void frmEsercizi::setNotes(const QString &text)
{
    QString shown = text;
    // "a\r\nb" as stored is shown as "a\nb"; readExtra turns it back into "a\r\nb".
    Text1[0]->setPlainText(shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Cleared after setPlainText, whose textChanged signal has just run Text1_Change and set it.
    m_notesDirty = false;
}

void frmEsercizi::showExtra()
{
    setNotes(objEsercizi()->EsNote());
    MostraImmagine(fields[5]->Value());
}

void frmEsercizi::readExtra()
{
    objEsercizi()->setEsNote(Text1[0]->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
}

void frmEsercizi::clearExtra()
{
    setNotes(QString());
    // An empty name hides the picture frame.
    MostraImmagine(QString());
}

// The window's own writes are undone by setNotes.
void frmEsercizi::Text1_Change()
{
    m_notesDirty = true;
    extraChanged();
}

bool frmEsercizi::fieldFunctionKey(int index, qint16 keyNumber)
{
    // Returning false leaves every other key, and F4 on every other field, to the default
    // handling.
    if (index != 5 || keyNumber != 4)
        return false;
    ScegliImmagine();
    return true;
}

void frmEsercizi::medField_DblClick(int index)
{
    if (index == 5)
        ScegliImmagine();
}

// A name typed by hand shows its picture as soon as the field is left.
void frmEsercizi::medField_LostFocus(int index)
{
    if (index == 5)
        MostraImmagine(medField[5]->Value());
}
