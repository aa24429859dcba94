// The grid's menu "Menu Allenamenti": rows and workouts inserted, deleted, copied and pasted through
// the program-wide clipboards, and the exercise detail of the current row. Every entry changes the
// workouts in memory only; "Salva" writes them.
#include "training/GrigliaAllenamento.h"

#include "calc/OperazioniRighe.h"
#include "core/clsMsgBox.h"
#include "core/frmEseView.h"
#include "core/modStd.h"
#include "kxTBox.h"
#include "training/frmAllenamenti.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QTabWidget>

namespace {

struct Voce
{
    const char *caption;
    Qt::Key tasto; // with Ctrl; 0 for a separator
};
const Voce kVoci[10] = {{"Inserisci Riga", Qt::Key_I}, {"Cancella Riga", Qt::Key_D}, {"Copia Riga", Qt::Key_C},
                        {"Incolla Riga", Qt::Key_P},   {"-", Qt::Key(0)},         {"Cancella Allenamento", Qt::Key_R},
                        {"Copia Allenamento", Qt::Key_T}, {"Incolla Allenamento", Qt::Key_V}, {"-", Qt::Key(0)},
                        {"Dettaglio Esercizio", Qt::Key_H}};

} // namespace

void GrigliaAllenamento::costruisciMenu()
{
    mnuGridMenu = new QMenu(QStringLiteral("Menu Allenamenti"), &m_editor);
    mnuGridMenu->setObjectName("mnuGridMenu");
    for (int i = 0; i < 10; ++i) {
        if (kVoci[i].tasto == 0) {
            mnuGrid[i] = mnuGridMenu->addSeparator();
            continue;
        }
        QAction *a = mnuGridMenu->addAction(QString::fromUtf8(kVoci[i].caption));
        a->setObjectName(QString("mnuGrid%1").arg(i));
        a->setShortcut(QKeySequence(Qt::CTRL | kVoci[i].tasto));
        // The keys reach the entries from the grid's cells (see tastoMenu), never from the header fields.
        a->setShortcutContext(Qt::WidgetShortcut);
        connect(a, &QAction::triggered, this, [this, i] { mnuGrid_Click(i); });
        mnuGrid[i] = a;
    }
    // Pasting takes a copy made in this window, never one left by another window.
    mnuGrid[3]->setEnabled(false);
    mnuGrid[7]->setEnabled(false);
}

// Ctrl with an entry's letter in a cell runs the entry, ahead of the cell's own copy and paste.
bool GrigliaAllenamento::tastoMenu(QKeyEvent *key)
{
    if (key->modifiers() != Qt::ControlModifier)
        return false;
    for (QAction *a : mnuGrid)
        if (a && !a->isSeparator() && a->shortcut() == QKeySequence(Qt::CTRL | Qt::Key(key->key()))) {
            if (key->type() == QEvent::ShortcutOverride)
                key->accept(); // delivered as a key press, which the filter then takes
            else if (a->isEnabled())
                a->trigger();
            return true;
        }
    return false;
}

void GrigliaAllenamento::mnuGrid_Click(int index)
{
    if (!modStd::objRigaCopiata)
        modStd::objRigaCopiata = std::make_unique<clsRecord>();
    if (!modStd::objAllenamentoCopiato)
        modStd::objAllenamentoCopiato = std::make_unique<clsAllenamento>();
    clsAllenamento &w = m_editor.objSeduteMaschera[m_editor.SSTab1->currentIndex()];
    const int i = iRigaGriglia;
    switch (index) {
    case 0:
        if (!modKorlib::InserisciRiga(w, i)) {
            if (modStd::objMsgBox)
                modStd::objMsgBox->Show(modKorlib::RigaVentiOccupata(), 1, 1, 2, modStd::sTitolo);
            return;
        }
        PulisciGriglia();
        AggiornaGriglia();
        break;
    case 1:
        modKorlib::CancellaRiga(w, i);
        PulisciGriglia();
        AggiornaGriglia();
        break;
    case 2:
        modKorlib::CopiaRiga(w, i, *modStd::objRigaCopiata);
        mnuGrid[3]->setEnabled(true);
        break;
    case 3:
        modKorlib::IncollaRiga(w, i, *modStd::objRigaCopiata);
        AggiornaGriglia();
        break;
    case 5:
        m_editor.CancellaAllenamento();
        break;
    case 6:
        modKorlib::CopiaAllenamento(*modStd::objAllenamentoCopiato, w);
        mnuGrid[7]->setEnabled(true);
        break;
    case 7:
        if (modKorlib::IncollaAllenamento(w, *modStd::objAllenamentoCopiato))
            AggiornaGriglia();
        break;
    case 9:
        DettaglioEsercizio();
        break;
    default:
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
