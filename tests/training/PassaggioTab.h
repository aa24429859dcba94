#pragma once
// A sample programme found as a coach finds it, and passed through by Tab as a coach checks it
// before "Salva": each workout he can reach, its header and, asked for, every cell of its grid.
#include "EditorFixture.h"
#include "GridFixture.h"

#include <QTabBar>

namespace passaggio {

constexpr int kRicerca = 3;

// The numbers of the stored programmes, in order.
inline QList<qint32> programmi(TempDatabase &db)
{
    QList<qint32> numeri;
    const QString elenco = db.scalar("SELECT group_concat(NumeroAllenamento) FROM "
                                     "(SELECT NumeroAllenamento FROM TestataAllenamenti ORDER BY 1)");
    for (const QString &n : elenco.split(',', Qt::SkipEmptyParts))
        numeri << n.toInt();
    return numeri;
}

// "Ricerca", and the programme chosen in the list by its number, as the coach finds it.
inline void apri(EditorFixture &e, qint32 numero)
{
    dialogs::Scoped<std::function<void(LookupView &)>> scelta(LookupView::MostraVista, [&](LookupView &view) {
        DataGrid &lista = *view.dbgVisione;
        const int colonna = lista.recordsetModel()->fieldColumn("NumeroAllenamento");
        for (int r = 0; r < lista.Rows(); ++r)
            if (lista.cellValue(r, colonna).toInt() == numero)
                dialogs::choose(lista, r);
    });
    e.press(kRicerca);
    e.activate();
}

enum class Griglia { No, Tutta };

// Each workout the editor lets the coach reach: its tab clicked, then Tab from the tab strip through
// the workout's header into the grid and, with the grid asked for, through every cell of it until the
// focus is back in the first. The fields the focus passed, by name (the grid's cells as "r,c").
inline QStringList passaLeTestate(EditorFixture &e, Griglia griglia = Griglia::No)
{
    frmAllenamenti &w = *e.w;
    QTabBar *schede = w.SSTab1->tabBar();
    const auto cella = [&] { return w.Griglia->indice(QApplication::focusWidget()); };
    QStringList passati;
    for (int t = 0; t < CampiSeduta::kSedute; ++t) {
        if (!w.SSTab1->isTabEnabled(t))
            continue;
        QTest::mouseClick(schede, Qt::LeftButton, Qt::NoModifier, schede->tabRect(t).center());
        settle();
        // Six header fields at most lie between the strip and the grid.
        for (int passi = 0; passi < 8 && cella() < 0; ++passi) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            settle();
            passati << e.focus();
        }
        if (griglia == Griglia::No)
            continue;
        const int prima = cella();
        // Seven cells to a row take the keys, twenty rows; the last goes round to the first.
        for (int passi = 0; passi < 200; ++passi) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            settle();
            const int ora = cella();
            constexpr int colonne = GrigliaAllenamento::kColonne;
            passati << (ora < 0 ? e.focus() : QString("%1,%2").arg(ora / colonne).arg(ora % colonne));
            if (ora < 0 || ora == prima)
                break;
        }
    }
    return passati;
}

} // namespace passaggio
