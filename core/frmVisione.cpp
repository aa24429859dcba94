/*
 * Runs the lookup picker as a modal dialog whose inputs and answer travel through modStd globals:
 * Scegli fills sTipoVisione, sCodUM and rngVisione, then builds the dialog, whose constructor
 * loads the list at once through Form_Load. Opening, searching and choosing each ask modStd for a
 * query or a code (VisioneOpening, VisioneSearch, VisioneChoice), and bind runs the query and
 * attaches the grid. A chosen row writes sValoreVisione and bSelezionato before accept(), and
 * Scegli reads them back after the dialog returns.
 */
#include "core/frmVisione.h"
#include "core/CommandBar.h"

#include "base/modStd.h"
#include "core/clsMsgBox.h"
#include "data/De01.h"
#include "data/VisioneQuery.h"
#include "forms/DataGrid.h"
#include "forms/FixedWindow.h"
#include "forms/Twips.h"
#include "kxTBox.h"
#include "system/FolderFile.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

// The columns a list shows when its layout file is missing: the number (or code) first, as the
// choice takes the first column.
GridLayout defaultLayout(const QString &kind)
{
    // Any kind not listed here gives an empty layout, so the grid relies on its layout file alone.
    if (kind == "1")
        return {{"NumEs", "Num.", 600, Qt::AlignRight}, {"EsDescrizione", "Descrizione", 3600, Qt::AlignLeft},
                {"EsStretch", "Stretch", 900, Qt::AlignLeft}, {"EsImg", "Immagine", 1500, Qt::AlignLeft}};
    if (kind == "3" || kind == "5" || kind == "7")
        return {{"NumAt", "Num.", 600, Qt::AlignRight}, {"AtDescrizione", "Descrizione", 3600, Qt::AlignLeft},
                {"AtMnemo", "Mnemonico", 1500, Qt::AlignLeft}};
    if (kind == "11")
        return {{"NumQu", "Num.", 600, Qt::AlignRight}, {"Q_NAME", "Descrizione", 3600, Qt::AlignLeft},
                {"Q_MNEM", "Mnemonico", 1300, Qt::AlignLeft}, {"Q_UM", "U.M.", 600, Qt::AlignLeft}};
    // Units are keyed by a text code, so their first column is CODUM rather than a number.
    if (kind == "9")
        return {{"CODUM", "Codice", 800, Qt::AlignLeft}, {"DESUM", "Descrizione", 3600, Qt::AlignLeft},
                {"MASKUM", "Maschera", 1200, Qt::AlignLeft}};
    return {};
}

} // namespace

std::optional<QString> frmVisione::Scegli(QWidget *parent, const QString &tipo, const QString &codUM,
                                          std::optional<modStd::NumberRange> range)
{
    // These must be set before the picker is built, because its constructor reads them in
    // Form_Load.
    modStd::sTipoVisione = tipo;
    modStd::sCodUM = codUM;
    modStd::rngVisione = range;
    // Cleared first so that a picker closed without a choice cannot return the answer of an
    // earlier lookup.
    modStd::sValoreVisione.clear();
    modStd::bSelezionato = false;
    frmVisione picker(parent);
    if (MostraVisione)
        MostraVisione(picker);
    else
        picker.exec();
    // The answer is bSelezionato, not the text: a chosen row whose code is empty still returns an
    // empty string, not nullopt.
    if (!modStd::bSelezionato)
        return std::nullopt;
    return modStd::sValoreVisione;
}

frmVisione::frmVisione(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName("frmVisione");
    setModal(true);
    setWindowTitle("Visione");
    setFixedWindowSize(this, QSize(twips(7380), twips(3855)));

    Label1[0] = new QLabel("Num. / Desc. ", this);
    Label1[0]->setObjectName("Label1_0");
    Label1[0]->setGeometry(twipsRect(60, 90, 1215, 285));
    Label1[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    medField[0] = new kxTBox(this);
    medField[0]->InitProperties();
    medField[0]->setObjectName("medField0");
    medField[0]->setGeometry(twipsRect(1320, 90, 735, 285));
    medField[0]->setFieldType(Intero);
    medField[0]->setMask("#,##0");
    medField[0]->setMaxLength(3);

    medField[1] = new kxTBox(this);
    medField[1]->InitProperties();
    medField[1]->setObjectName("medField1");
    medField[1]->setGeometry(twipsRect(2100, 90, 4455, 285));
    medField[1]->setFieldType(Testo);
    medField[1]->setMaxLength(50);

    Command1 = new QPushButton(this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(twipsRect(6660, 45, 615, 375));
    Command1->setIcon(CommandBar::themePicture(QStringLiteral("edit-find")));
    Command1->setToolTip("Ricerca");
    Command1->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, &frmVisione::Command1_Click);

    ssDbgVisione = new DataGrid(this);
    ssDbgVisione->setObjectName("ssDbgVisione");
    ssDbgVisione->setGeometry(twipsRect(60, 495, 7215, 3285));
    connect(ssDbgVisione, &DataGrid::rowChosen, this, &frmVisione::ssDbgVisione_RowChosen);

    setTabOrder(medField[0], medField[1]);
    setTabOrder(medField[1], Command1);
    setTabOrder(Command1, ssDbgVisione);

    // The list is loaded here, before the dialog is shown or the MostraVisione hook runs.
    Form_Load();
}

void frmVisione::Form_Load()
{
    m_kind = modStd::sTipoVisione;
    // Unit codes are two characters of text.
    if (m_kind == "9") {
        medField[0]->setFieldType(Testo);
        medField[0]->setMaxLength(2);
    } else {
        medField[0]->setFieldType(Intero);
        medField[0]->setMaxLength(3);
    }
    // The range is taken and reset, so it narrows only this opening and never carries into a later
    // Scegli call made without one.
    const std::optional<modStd::NumberRange> range = std::exchange(modStd::rngVisione, std::nullopt);
    const std::optional<modStd::VisioneQuery> q = modStd::VisioneOpening(m_kind, range, modStd::sCodUM);
    if (!q)
        return; // a kind the picker does not know: an empty list
    // The default layout is set before LoadLayout so it is in place if the layout file is missing.
    ssDbgVisione->setDefaultLayout(defaultLayout(m_kind));
    // Painting is suspended while the layout and rows load and is re-enabled even when bind fails.
    ssDbgVisione->setUpdatesEnabled(false);
    ssDbgVisione->LoadLayout(os::fileInFolder(modStd::sLyoPath, q->layoutFile));
    const bool bound = bind(q->command, q->text, q->values);
    ssDbgVisione->setUpdatesEnabled(true);
    // The initial scroll only applies when a list is actually bound; with a failed query there are
    // no rows to move to.
    if (bound && q->scrollRows > 0)
        ssDbgVisione->Scroll(0, q->scrollRows);
}

bool frmVisione::bind(const QString &command, const QString &text, const QVariantList &values)
{
    De01 &catalogue = De01::instance();
    try {
        // The list shown goes before the next is read: a search never holds two lists at once.
        ssDbgVisione->setRecordset(nullptr);
        modStd::CloseRecordset(catalogue.recordset(command));
        catalogue.run(command, text, values);
        ssDbgVisione->setRecordset(catalogue.recordset(command));
        return true;
    } catch (const std::exception &e) {
        ssDbgVisione->setRecordset(nullptr);
        if (modStd::objMsgBox)
            modStd::objMsgBox->Show(QString::fromStdString(e.what()), 1, 1, 2, modStd::sTitolo);
        return false;
    }
}

void frmVisione::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The base show runs first, then focus moves to the grid so the keyboard lands on the list,
    // not on the search fields.
    ssDbgVisione->setFocus(Qt::OtherFocusReason);
}

void frmVisione::Command1_Click()
{
    const std::optional<modStd::VisioneQuery> q =
        modStd::VisioneSearch(m_kind, medField[0]->Value(), medField[1]->Value());
    // No query means the typed values give nothing to search for; the current list stays as it is.
    if (!q)
        return;
    bind(q->command, q->text, q->values);
}

void frmVisione::ssDbgVisione_RowChosen(int row)
{
    // Negative rows and a grid with no columns are ignored, because column 0 is read as the row's
    // code.
    if (row < 0 || ssDbgVisione->Cols() == 0)
        return;
    modStd::sValoreVisione = modStd::VisioneChoice(m_kind, ssDbgVisione->cellValue(row, 0));
    // Set before accept() so that Scegli sees a choice when exec returns.
    modStd::bSelezionato = true;
    accept();
}
