// "Menu Specialità", the speciality grid's menu: template rows inserted, deleted, copied and pasted,
// the whole template emptied, copied and pasted through the clipboards shared with the programme
// editor, and the detail of the row's exercise. It changes the rows in memory only; "Salva" writes
// them. After a change of rows the row editor comes back on the current row.
#include "archives/frmSpecialita.h"

#include "base/modStd.h"
#include "calc/OperazioniRighe.h"
#include "core/MenuRighe.h"
#include "core/frmEseView.h"
#include "forms/DataGrid.h"
#include "kxTBox.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

void frmSpecialita::costruisciMenu()
{
    m_menu = new MenuRighe(QStringLiteral("Menu Specialità"), this);
    mnuGridMenu = m_menu->menu;
    mnuGrid = m_menu->voci;
    connect(m_menu, &MenuRighe::Click, this, &frmSpecialita::mnuGrid_Click);
    // The right button gave the grid the focus; the editor shown over its row takes it back.
    connect(mnuGridMenu, &QMenu::aboutToHide, this, [this] {
        if (!mdFld[1]->isVisible())
            return;
        const int i = iEditorCorrente;
        editore(modificabile(i) ? i : 1)->setFocus(Qt::OtherFocusReason);
    });
    ssDbgrid[0]->installEventFilter(this);
    ssDbgrid[0]->viewport()->installEventFilter(this);
}

// The right button on the grid, or on the editors that lie over its current row, opens the menu on
// the row pointed at: the entries work on the row the editor is on. Ctrl with an
// entry's letter runs it from the grid or an editor.
bool frmSpecialita::filtroMenu(QObject *watched, QEvent *event)
{
    if (!m_menu)
        return false;
    DataGrid *grid = ssDbgrid[0];
    const bool suEditore = indiceEditore(watched) >= 0;
    if ((watched == grid->viewport() || suEditore) && event->type() == QEvent::MouseButtonPress) {
        auto *m = static_cast<QMouseEvent *>(event);
        if (m->button() != Qt::RightButton)
            return false;
        if (watched == grid->viewport())
            rigaDelMenu(grid->rowAt(m->position().toPoint().y()));
        mnuGridMenu->popup(m->globalPosition().toPoint());
        return true;
    }
    if (suEditore && event->type() == QEvent::ContextMenu)
        return true; // the editor's own edit menu would cover the grid's
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    if (watched != grid && !suEditore)
        return false;
    return m_menu->tasto(static_cast<QKeyEvent *>(event));
}

// The menu acts on the row the right button pointed at: it becomes the current row first, as a
// left click makes it, with what was typed in the editor kept in its own row.
void frmSpecialita::rigaDelMenu(int riga)
{
    DataGrid *grid = ssDbgrid[0];
    const bool editorAperto = mdFld[1]->isVisible();
    if (riga < 0 || riga == (editorAperto ? int(modStd::iRigaCorrente) : grid->currentRow()))
        return;
    if (editorAperto && modificabile(iEditorCorrente))
        memorizza(iEditorCorrente);
    if (iModo() & (Shown | New | Modify))
        ssDbgrid_Click(riga);
    else
        grid->setCurrentRow(riga);
}

void frmSpecialita::mnuGrid_Click(int index)
{
    DataGrid *grid = ssDbgrid[0];
    const bool editorAperto = mdFld[1]->isVisible();
    // What is typed in the editor belongs to its row before the rows move or are copied.
    if (editorAperto && modificabile(iEditorCorrente)) {
        grid->setCurrentRow(modStd::iRigaCorrente);
        memorizza(iEditorCorrente);
    }
    const int a = qBound(0, grid->currentRow(), kRighe - 1);
    bool cambiate = false;
    switch (index) {
    case MenuRighe::CancellaAllenamento:
        AzzeraAllenamento();
        cambiate = true;
        break;
    case MenuRighe::DettaglioEsercizio:
        DettaglioEsercizio();
        return;
    default:
        cambiate = m_menu->Esegui(index, objAllenamento, a + 1);
        break;
    }
    if (!cambiate)
        return;
    AggiornaGriglia();
    const bool inCima = index == MenuRighe::CancellaAllenamento || index == MenuRighe::IncollaAllenamento;
    const int riga = inCima ? 0 : a;
    grid->setCurrentRow(riga);
    if (iModo() != Idle)
        righeModificate();
    ssDbgrid_Click(riga); // the editor again, in the modes that edit
}

// The detail window opens even without an exercise: it then shows an empty exercise.
void frmSpecialita::DettaglioEsercizio()
{
    modStd::sEsNumDettaglio = modKorlib::NumeroDettaglio(mdFld[1]->isVisible() ? mdFld[1]->Value() : QString());
    frmEseView(this).exec();
}
