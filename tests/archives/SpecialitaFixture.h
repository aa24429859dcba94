// The speciality window as its tests drive it: the sample template shown, a grid row clicked.
#pragma once

#include "ArchiveWindowFixture.h"
#include "Settle.h"
#include "archives/frmSpecialita.h"
#include "forms/DataGrid.h"

namespace {

// The sample template "Forza generale di base": rows 01 to 05 hold the exercises 1, 2, 4, 7, 10;
// row 01 is Panca piana, BIL (1), LIBERA (20), PRONA (50), KG, 999.99, IPERT (3); row 03 Lat
// machine, CAVI (4), KG, 045.00; rows 06 to 20 are empty.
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

} // namespace
