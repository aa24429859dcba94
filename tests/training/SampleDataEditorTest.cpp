// The sample data as a coach first tries them in the programme editor: F5 proposes a load in
// kilograms from the athlete's body weight, and "Visione" of the sample pyramidal programme opens the
// pyramidal viewer with its step loads.
#include "GridFixture.h"
#include "ModalAnswerer.h"
#include "StartedProgram.h"
#include "archives/LookupView.h"
#include "core/CommandBar.h"
#include "core/frmMain.h"
#include "core/modStdAvvio.h"
#include "db/RecordsetModel.h"
#include "forms/DataGrid.h"
#include "training/frmShowPir.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int kRicerca = 3;
constexpr int kVisione = 5;

} // namespace

TEST(SampleData, F5ProposesALoadInKilogramsForBothSexes)
{
    GridFixture e;
    // Rossi Marco weighs 78.5 kg, Bianchi Giulia 58 kg; the loads are their exercise's percentages.
    struct Case { const char *athlete; qint16 ese; const char *shown; };
    const Case cases[] = {
        {"00001", 1, "062.80"}, // Panca piana, 80 %
        {"00002", 1, "029.00"}, //              50 %
        {"00001", 2, "094.20"}, // Squat, 120 %
        {"00002", 2, "052.20"}, //        90 %
        {"00001", 5, "157.00"}, // Leg press, 200 %
        {"00002", 5, "092.80"}, //            160 %
        {"00001", 9, "027.48"}, // Rematore con manubrio, 35 % (27.475 kg to the nearest hundredth)
        {"00002", 9, "014.50"}, //                        25 %
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.athlete) + " " + std::to_string(c.ese));
        e.w->ssCmb[0]->setValue(c.athlete);
        e.setRow(0, 1, c.ese, "KG", "");
        e.focusCell(1, 10);
        MessageAnswers none; // a box fails the test with its text
        e.key(Qt::Key_F5);
        EXPECT_EQ(e.cell(1, 10)->Text(), c.shown) << c.athlete << " " << c.ese;
    }
}

TEST(SampleData, VisioneOfThePyramidalProgrammeShowsItsStepLoads)
{
    StartedProgram program;
    program.start();
    QString titolo;
    QStringList testa, carichi, ripetizioni;
    ModalAnswerer editor([&](QWidget *modal) {
        auto *e = static_cast<frmAllenamenti *>(modal);
        ModalAnswerer lista([&](QWidget *m) {
            auto *view = static_cast<LookupView *>(m);
            const int colonna = view->dbgVisione->recordsetModel()->fieldColumn("NumeroAllenamento");
            for (int r = 0; r < view->dbgVisione->Rows(); ++r)
                if (view->dbgVisione->cellValue(r, colonna).toInt() == 10)
                    view->dbgVisione->setCurrentRow(r);
            QTest::keyClick(view->dbgVisione, Qt::Key_Return);
        }, "LookupView");
        e->SSPanel1->ssCmd[kRicerca]->click();
        ModalAnswerer viewer([&](QWidget *m) {
            auto *w = static_cast<frmShowPir *>(m);
            titolo = w->windowTitle();
            auto casella = [&](int k) { return w->Text1[std::size_t(100 + k)]->text(); };
            for (int k = 0; k < 8; ++k)
                testa << casella(k);
            for (int p = 0; p < 7; ++p) {
                carichi << casella(10 + p);
                ripetizioni << casella(20 + p);
            }
            testa << casella(30) << casella(31);
            w->Command2->click();
        }, "frmShowPir");
        EXPECT_TRUE(e->SSPanel1->isEnabled(kVisione));
        e->SSPanel1->ssCmd[kVisione]->click();
        EXPECT_TRUE(viewer.answered());
        modal->close();
    }, "frmAllenamenti");
    modStd::mainWindow()->OpenByKey("K12");
    ASSERT_TRUE(editor.answered());
    EXPECT_EQ(titolo, "Visione Allenamento Piramidale - Sig: Bianchi Giulia");
    // Squat from 50 kg over the steps of "Forza massima": 70 % to 100 %, rounded to the 2.5 kg of "KG".
    EXPECT_EQ(testa, QStringList({"2 - Squat", "BIL", "LIBERA", "", "S02", "KG", "1155", "L", "03.00", "03.00"}));
    EXPECT_EQ(carichi, QStringList({"35", "37,5", "40", "42,5", "45", "47,5", "50"}));
    EXPECT_EQ(ripetizioni, QStringList({"8", "6", "5", "4", "3", "2", "1"}));
}
