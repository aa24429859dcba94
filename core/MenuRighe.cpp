/*
 * Builds the grid menu from kVoci, one slot in voci per entry with separators at 4 and 8. Each
 * entry emits Click(index), whether it is chosen from the menu or reached by Ctrl and its letter
 * through tasto(). The window then calls Esegui, which runs the row and workout entries on a
 * seduta through modKorlib. Copies go into modStd's program-wide objRigaCopiata and
 * objAllenamentoCopiato, and a copy enables the paste entry of this menu only.
 */
#include "core/MenuRighe.h"

#include "base/modStd.h"
#include "calc/OperazioniRighe.h"
#include "calc/modStdSedute.h"
#include "core/clsMsgBox.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>

namespace {

struct Voce
{
    const char *caption;
    Qt::Key tasto; // with Ctrl; 0 for a separator
};
// The position in this table is the entry's index in voci and in Click and matches the Voce enum;
// a zero key marks a separator.
const Voce kVoci[10] = {{"Inserisci Riga", Qt::Key_I}, {"Cancella Riga", Qt::Key_D}, {"Copia Riga", Qt::Key_C},
                        {"Incolla Riga", Qt::Key_P},   {"-", Qt::Key(0)},         {"Cancella Allenamento", Qt::Key_R},
                        {"Copia Allenamento", Qt::Key_T}, {"Incolla Allenamento", Qt::Key_V}, {"-", Qt::Key(0)},
                        {"Dettaglio Esercizio", Qt::Key_H}};

} // namespace

MenuRighe::MenuRighe(const QString &titolo, QWidget *parent)
    : QObject(parent)
{
    menu = new QMenu(titolo, parent);
    menu->setObjectName("mnuGridMenu");
    for (int i = 0; i < 10; ++i) {
        if (kVoci[i].tasto == 0) {
            // Separators keep their slot, so the indexes after them still match the enum.
            voci[i] = menu->addSeparator();
            continue;
        }
        QAction *a = menu->addAction(QString::fromUtf8(kVoci[i].caption));
        a->setObjectName(QString("mnuGrid%1").arg(i));
        a->setShortcut(QKeySequence(Qt::CTRL | kVoci[i].tasto));
        // The keys reach the entries only from the controls the window hands to tasto().
        a->setShortcutContext(Qt::WidgetShortcut);
        connect(a, &QAction::triggered, this, [this, i] { emit Click(i); });
        voci[i] = a;
    }
    // Pasting takes a copy made in this window, never one left by another window.
    voci[IncollaRiga]->setEnabled(false);
    voci[IncollaAllenamento]->setEnabled(false);
}

bool MenuRighe::tasto(QKeyEvent *key)
{
    // Only Ctrl on its own counts: Ctrl+Shift+C, for example, matches no entry and returns false.
    if (key->modifiers() != Qt::ControlModifier)
        return false;
    for (QAction *a : voci)
        if (a && !a->isSeparator() && a->shortcut() == QKeySequence(Qt::CTRL | Qt::Key(key->key()))) {
            if (key->type() == QEvent::ShortcutOverride)
                key->accept(); // delivered as a key press, which the caller's filter then takes
            else if (a->isEnabled())
                a->trigger();
            return true;
        }
    return false;
}

bool MenuRighe::Esegui(int index, clsAllenamento &seduta, int riga)
{
    switch (index) {
    case InserisciRiga:
        if (modKorlib::InserisciRiga(seduta, riga))
            return true;
        if (modStd::objMsgBox)
            modStd::objMsgBox->Show(modKorlib::RigaVentiOccupata(), 1, 1, 2, modStd::sTitolo);
        return false;
    case CancellaRiga:
        modKorlib::CancellaRiga(seduta, riga);
        return true;
    case CopiaRiga:
        // The shared clipboard is made on the first copy and then reused by every later copy.
        if (!modStd::objRigaCopiata)
            modStd::objRigaCopiata = std::make_unique<clsRecord>();
        modKorlib::CopiaRiga(seduta, riga, *modStd::objRigaCopiata);
        voci[IncollaRiga]->setEnabled(true);
        // Copying leaves the rows as they were, hence false.
        return false;
    case IncollaRiga:
        if (!modStd::objRigaCopiata)
            return false;
        modKorlib::IncollaRiga(seduta, riga, *modStd::objRigaCopiata);
        return true;
    case CopiaAllenamento:
        if (!modStd::objAllenamentoCopiato)
            modStd::objAllenamentoCopiato = std::make_unique<clsAllenamento>();
        modKorlib::CopiaAllenamento(*modStd::objAllenamentoCopiato, seduta);
        voci[IncollaAllenamento]->setEnabled(true);
        return false;
    case IncollaAllenamento:
        // False when nothing was ever copied or when modKorlib::IncollaAllenamento refuses the
        // paste.
        return modStd::objAllenamentoCopiato
               && modKorlib::IncollaAllenamento(seduta, *modStd::objAllenamentoCopiato);
    default:
        return false;
    }
}
