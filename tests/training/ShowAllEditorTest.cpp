// The road a coach takes to the linear viewer: "Allenamenti", "Ricerca", a programme picked from the
// list, "Visione"; the viewer opens modally over the editor for every cyclicity but the pyramidal one.
#include "ModalAnswerer.h"
#include "StartedProgram.h"
#include "archives/LookupView.h"
#include "base/modStd.h"
#include "core/CommandBar.h"
#include "core/frmMain.h"
#include "core/modStdAvvio.h"
#include "db/RecordsetModel.h"
#include "forms/DataGrid.h"
#include "training/frmAllenamenti.h"
#include "training/frmShowAll.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

constexpr int kRicerca = 3;
constexpr int kVisione = 5;

// From "Allenamenti": picks programme `numero` in the search list, presses "Visione" and returns the
// caption of the window that opened ("" when none did).
QString visione(qint32 numero, bool &abilitato)
{
    QString visto;
    ModalAnswerer editor([&](QWidget *modal) {
        auto *e = static_cast<frmAllenamenti *>(modal);
        ModalAnswerer lista([&](QWidget *m) {
            auto *view = static_cast<LookupView *>(m);
            const int colonna = view->dbgVisione->recordsetModel()->fieldColumn("NumeroAllenamento");
            for (int r = 0; r < view->dbgVisione->Rows(); ++r)
                if (view->dbgVisione->cellValue(r, colonna).toInt() == numero)
                    view->dbgVisione->setCurrentRow(r);
            QTest::keyClick(view->dbgVisione, Qt::Key_Return);
        }, "LookupView");
        e->SSPanel1->ssCmd[kRicerca]->click();
        abilitato = e->SSPanel1->isEnabled(kVisione);
        ModalAnswerer viewer([&](QWidget *m) {
            visto = m->metaObject()->className() + QString(": ") + m->windowTitle();
            static_cast<frmShowAll *>(m)->Command2->click();
        }, "frmShowAll");
        if (abilitato)
            e->SSPanel1->ssCmd[kVisione]->click();
        modal->close();
    }, "frmAllenamenti");
    modStd::mainWindow()->OpenByKey("K12");
    EXPECT_TRUE(editor.answered());
    return visto;
}

} // namespace

TEST(ShowAllEditor, VisioneOpensTheLinearViewerForCyclicities1And2)
{
    StartedProgram program;
    // A programme of cyclicity 2: the sample programme's workout as a cycle of micro-cycles.
    ASSERT_TRUE(program.db.exec("INSERT INTO TestataAllenamenti VALUES (30, '00002', '05', '2026-02-01', '00001', '2',"
                                " '00016', 'N', 0, 'Lumaro', '2026-02-01');"
                                "INSERT INTO DettaglioAllenamenti SELECT 30, FlagAllenamento, Tipologia, Specialita,"
                                " CaricoMinimo, CaricoMassimo, CaricoLimite, PercentualeScarico, Esercizi, UserName,"
                                " DataMod FROM DettaglioAllenamenti WHERE NumeroAllenamento = 1"));
    program.start();
    bool abilitato = false;
    EXPECT_EQ(visione(1, abilitato),
              "frmShowAll: Visione Allenamenti - Allenamento N° 1/ 12 - Sig: Rossi Marco");
    EXPECT_TRUE(abilitato);
    EXPECT_EQ(visione(30, abilitato),
              "frmShowAll: Visione Allenamenti - Allenamento N° 1/ 4 - Sig: Bianchi Giulia");
    EXPECT_TRUE(abilitato);
}
