// The programme editor's "Stampa" and "Grafico" buttons open the print queue and the chart queue
// modally, as a coach reaches them from "Allenamenti".
#include "ModalAnswerer.h"
#include "StartedProgram.h"
#include "core/CommandBar.h"
#include "output/frmDblLst.h"
#include "output/frmDblLstG.h"
#include "training/frmAllenamenti.h"

#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

// Checks that buttons 6 and 7 of the editor's command panel are enabled, and that each opens its
// queue window modally with the expected class and title.
TEST(EditorQueueButtons, StampaAndGraficoOpenTheirQueueWindows)
{
    StartedProgram program;
    program.start();
    QStringList aperte;
    bool abilitati = false;
    // The answerer is built before OpenByKey so it is already waiting when the editor shows
    // modally. Every check inside only records into locals, and those are asserted after the
    // editor has closed.
    ModalAnswerer editor([&](QWidget *modal) {
        auto &e = *static_cast<frmAllenamenti *>(modal);
        abilitati = e.SSPanel1->isEnabled(6) && e.SSPanel1->isEnabled(7);
        for (int pulsante : {6, 7}) {
            // A fresh answerer for each button. Each queue window is recorded as class name, title
            // and modality, where a modal window prints as 1. The test expects the chart queue to
            // report class frmDblLstG, even though this answerer waits on "frmDblLst".
            ModalAnswerer coda([&](QWidget *shown) {
                aperte << QString("%1 %2 %3").arg(shown->metaObject()->className(), shown->windowTitle())
                              .arg(shown->isModal());
                // Closes the queue by its kUscita button, so the click on the panel returns and
                // the next button can be tried.
                QTest::mouseClick(static_cast<frmDblLst *>(shown)->ssCmd[frmDblLst::kUscita], Qt::LeftButton);
            }, "frmDblLst", 5000);
            QTest::mouseClick(e.SSPanel1->ssCmd[pulsante], Qt::LeftButton);
        }
        // Closing the editor ends its modal run, so OpenByKey returns and the checks below run.
        e.close();
    }, "frmAllenamenti", 10000);
    program.window().OpenByKey("K12");
    ASSERT_TRUE(editor.answered());
    EXPECT_TRUE(abilitati);
    EXPECT_EQ(aperte, QStringList({"frmDblLst Stampa Generale 1", "frmDblLstG Grafico Periodizzazione Annuale 1"}));
}
