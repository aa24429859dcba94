// The grid's menu "Menu Allenamenti": rows and workouts inserted, deleted, copied and pasted through
// the program-wide clipboards, and the exercise detail of the current row. Every entry changes the
// workouts in memory only; "Salva" writes them.
#include "training/GrigliaAllenamento.h"

#include "base/modStd.h"
#include "calc/OperazioniRighe.h"
#include "core/MenuRighe.h"
#include "core/frmEseView.h"
#include "kxTBox.h"
#include "training/frmAllenamenti.h"

#include <QTabWidget>

void GrigliaAllenamento::costruisciMenu()
{
    m_menu = new MenuRighe(QStringLiteral("Menu Allenamenti"), &m_editor);
    mnuGridMenu = m_menu->menu;
    mnuGrid = m_menu->voci;
    connect(m_menu, &MenuRighe::Click, this, &GrigliaAllenamento::mnuGrid_Click);
}

// Ctrl with an entry's letter in a cell runs the entry, ahead of the cell's own copy and paste.
bool GrigliaAllenamento::tastoMenu(QKeyEvent *key)
{
    return m_menu->tasto(key);
}

void GrigliaAllenamento::mnuGrid_Click(int index)
{
    switch (index) {
    case MenuRighe::CancellaAllenamento:
        m_editor.CancellaAllenamento();
        break;
    case MenuRighe::DettaglioEsercizio:
        DettaglioEsercizio();
        break;
    default:
        if (m_menu->Esegui(index, m_editor.objSeduteMaschera[m_editor.SSTab1->currentIndex()], iRigaGriglia)) {
            if (index == MenuRighe::InserisciRiga || index == MenuRighe::CancellaRiga)
                PulisciGriglia();
            AggiornaGriglia();
        }
        break;
    }
}

// An empty cell, or one holding no number, has no exercise to show.
void GrigliaAllenamento::DettaglioEsercizio()
{
    const QString numero = modKorlib::NumeroDettaglio(cella(iRigaGriglia, EsN)->Value());
    if (numero.isEmpty())
        return;
    modStd::sEsNumDettaglio = numero;
    frmEseView(&m_editor).exec();
}
