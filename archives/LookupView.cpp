/*
 * Builds the modal lookup dialog: a raised panel holding a print button and a close button, with a
 * DataGrid filling the rest. choose() runs the whole exchange. It clears modStd::bSelezionato,
 * builds the view, loads an optional layout and binds the grid to the command's recordset. It then
 * runs the view, and its result is whatever a pick left in modStd::bSelezionato. A pick arrives
 * through the grid's rowChosen signal, and the values it reads go to the opener's writer or the
 * configuration's default writer.
 */
#include "archives/LookupView.h"

#include "base/modStd.h"
#include "core/CommandBar.h"
#include "core/clsMsgBox.h"
#include "data/De01.h"
#include "db/RecordsetModel.h"
#include "forms/DataGrid.h"
#include "forms/FixedWindow.h"
#include "forms/Twips.h"
#include "print/Printers.h"

#include <QStyle>
#include <QToolButton>

LookupView::LookupView(const LookupConfig &config, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_config(config)
{
    setObjectName(config.name);
    setModal(true);
    setWindowTitle(config.caption);
    setFixedWindowSize(this, QSize(twips(config.width), twips(config.height)));

    auto *panel = new QFrame(this);
    panel->setObjectName("SSPanel1");
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(0, 0, width(), twips(435));
    // The second button starts at 1260 twips and stretches to leave a 30-twip margin on the right,
    // so its width is width() minus 1290 twips.
    const QRect places[2] = {twipsRect(30, 30, 1215, 375), QRect(twips(1260), twips(30), width() - twips(1290), twips(375))};
    const int pictures[2] = {6, 12}; // the pictures of "Stampa" and "Esci"
    for (int i = 0; i < 2; ++i) {
        ssCmd[i] = new QToolButton(panel);
        ssCmd[i]->setObjectName(QString("ssCmd%1").arg(i));
        ssCmd[i]->setGeometry(places[i]);
        ssCmd[i]->setIcon(CommandBar::picture(pictures[i], style()));
        ssCmd[i]->setToolTip(CommandBar::tooltip(pictures[i]));
        ssCmd[i]->setFocusPolicy(Qt::ClickFocus);
        connect(ssCmd[i], &QToolButton::clicked, this, [this, i] { ssCmd_Click(i); });
    }

    dbgVisione = new DataGrid(this);
    dbgVisione->setObjectName("dbgVisione");
    dbgVisione->setGeometry(0, twips(420), width(), height() - twips(420));
    // The configured columns are kept as the default, so a layout file that cannot be used falls
    // back to them.
    dbgVisione->setDefaultLayout(config.columns);
    dbgVisione->setGridLayout(config.columns);
    connect(dbgVisione, &DataGrid::rowChosen, this, &LookupView::dbgVisione_RowChosen);
}

bool LookupView::loadLayout(const QString &path)
{
    return dbgVisione->LoadLayout(path);
}

void LookupView::bind()
{
    dbgVisione->setRecordset(De01::instance().recordset(m_config.command));
}

bool LookupView::choose(const LookupConfig &config, QWidget *owner, Writer writer, const QString &layoutPath)
{
    // Cleared first, so an empty list or a view closed without a pick both report false.
    modStd::bSelezionato = false;
    LookupView view(config, owner);
    if (!layoutPath.isEmpty())
        view.loadLayout(layoutPath);
    view.bind();
    // With no rows the view is never shown, and the call returns false.
    if (view.dbgVisione->Rows() == 0)
        return false;
    view.setWriter(std::move(writer));
    // When a test has set MostraVista, it runs the bound view in place of the modal exec().
    if (MostraVista)
        MostraVista(view);
    else
        view.exec();
    return modStd::bSelezionato;
}

void LookupView::ssCmd_Click(int index)
{
    // Only button 0 prints; any other index closes the view without writing anything.
    if (index != 0) {
        reject();
        return;
    }
    // The current row is put back after printing, whether the print succeeded or threw.
    const int row = dbgVisione->currentRow();
    try {
        // The list's own job name, never the one an earlier job left on the printer.
        Printer &printer = Printers::instance().printer();
        printer.setJobName(m_config.caption);
        dbgVisione->PrintRows(printer, m_config.caption);
    } catch (const std::exception &e) {
        showError(QString::fromStdString(e.what()));
    }
    dbgVisione->setCurrentRow(row);
}

// The command's recordset is placed on the chosen row, so that the opener can take its place.
void LookupView::dbgVisione_RowChosen(int row)
{
    const db::RecordsetPtr rs = dbgVisione->recordsetModel()->recordset();
    // Ignores a pick when there is no open recordset or the row lies outside it.
    if (!rs || !rs->isOpen() || row < 0 || row >= rs->RecordCount())
        return;
    QStringList values;
    try {
        // Grid rows count from 0 and the absolute position counts from 1, so row 0 is position 1.
        rs->setAbsolutePosition(row + 1);
        for (const QString &field : std::as_const(m_config.pickFields))
            values << rs->value(field).toString();
    } catch (const std::exception &e) {
        // On a failed read nothing is written, bSelezionato stays unchanged and the view stays
        // open.
        showError(QString::fromStdString(e.what()));
        return;
    }
    // The opener's writer takes precedence over the configuration's default writer.
    if (m_writer)
        m_writer(values);
    else if (m_config.defaultWriter)
        m_config.defaultWriter(values);
    modStd::bSelezionato = true;
    accept();
}

void LookupView::showError(const QString &description) const
{
    // Without a message box object the error is dropped without being shown.
    if (modStd::objMsgBox)
        modStd::objMsgBox->Show(description, 1, 1, 2, modStd::sTitolo);
}
