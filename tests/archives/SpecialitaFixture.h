// The speciality window as its tests drive it: the sample template shown, a grid row clicked.
#pragma once

#include "ArchiveWindowFixture.h"
#include "Settle.h"
#include "archives/frmSpecialita.h"
#include "calc/TestoEsercizi.h"
#include "forms/DataGrid.h"

namespace {

// The sample template "Forza generale di base": rows 01 to 05 hold the exercises 1, 2, 4, 7, 10;
// row 01 is Panca piana, BIL (1), LIBERA (20), PRONA (50), KG, the placeholder 99999, IPERT (3);
// row 03 Lat machine, CAVI (4), KG, 045.00; rows 06 to 20 are empty.
inline void showTemplate(frmSpecialita &w, Answers &a)
{
    a.picks << 0;
    click(w, 3);
    ASSERT_EQ(w.iModo(), 2);
}

inline QPoint cellCentre(frmSpecialita &w, int row)
{
    DataGrid *grid = w.ssDbgrid[0];
    return grid->visualRect(grid->model()->index(row, 3)).center();
}

inline void clickRow(frmSpecialita &w, int row)
{
    reactivate(w);
    QTest::mouseClick(w.ssDbgrid[0]->viewport(), Qt::LeftButton, {}, cellCentre(w, row));
    settle();
}

inline kxTBox *editor(frmSpecialita &w, int i)
{
    return i == frmSpecialita::kCarico ? w.kxMsk[i] : w.mdFld[i];
}

// The editor with the focus, -1 for none.
inline int focusedEditor(frmSpecialita &w)
{
    for (int i = 0; i < frmSpecialita::kColonne; ++i)
        if (editor(w, i)->isAncestorOf(w.focusWidget()) || editor(w, i) == w.focusWidget())
            return i;
    return -1;
}

inline void focusEditor(frmSpecialita &w, int i)
{
    editor(w, i)->setFocus(Qt::OtherFocusReason);
    settle();
}

// Keys reach the editor with the focus; Enter, Esc and Tab moves settle after the event loop ran.
inline void key(frmSpecialita &w, Qt::Key k, Qt::KeyboardModifiers m = {})
{
    reactivate(w);
    QTest::keyClick(w.focusWidget(), k, m);
    settle();
}

inline const clsRecord &row(frmSpecialita &w, int r)
{
    return w.objAllenamento.Item(modKorlib::ChiaveRiga(r + 1));
}

} // namespace
