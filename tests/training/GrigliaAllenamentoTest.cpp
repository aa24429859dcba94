// The editor's workout grid as a coach uses it: what a tab's workout looks like in the cells, moving
// with the keys, codes checked against the archives before they are stored, lookups and computed loads.
#include "GridFixture.h"
#include "PersistenzaFixture.h"
#include "Settle.h"
#include "WindowsShown.h"
#include "core/frmVisione.h"

#include <QDate>
#include <QTabBar>
#include <QMap>

namespace {

// One row of the first tab holding a unit and a load, as the grid then shows it.
TEST(GrigliaAllenamento, LoadsShowThroughTheirUnitsMask)
{
    GridFixture e;
    // Each case gives the unit, the digits stored as the load, the mask the load cell should take,
    // and the text it should show.
    struct Case { const char *unit, *load, *mask, *shown; };
    // A load shorter than its mask is padded with zeros on the left: KG "12" through "###.##"
    // reads "000.12". An all-zero or empty load shows nothing. An empty unit or one not in the
    // archive falls back to "###.##".
    const Case cases[] = {
        {"T", "105300", "#.##.##.#", "1.05.30.0"},
        {"UN", "000190", "###", "190"},
        {"FC", "000190", "###", "190"},
        {"MT", "012000", "#####", "12000"},
        {"KG", "012000", "###.##", "120.00"},
        {"WT", "000250", "###", "250"},      // the unit's own mask, the same on every redraw
        {"", "012000", "###.##", "120.00"},
        {"ZZ", "012000", "###.##", "120.00"}, // a unit missing from the archive
        {"KG", "12", "###.##", "000.12"},
        {"KG", "00000", "###.##", ""},
        {"T", "", "#.##.##.#", ""},
    };
    for (const Case &c : cases) {
        // The same row 4 is rewritten and redrawn for every case, so each case also checks that
        // the previous mask does not linger.
        e.setRow(0, 4, 1, c.unit, c.load);
        EXPECT_EQ(e.cell(4, 10)->Mask(), QString(c.mask)) << c.unit << " " << c.load;
        EXPECT_EQ(e.cell(4, 10)->Text(), QString(c.shown)) << c.unit << " " << c.load;
        EXPECT_EQ(e.row(0, 4).Carico(), QString(c.load)) << "the row keeps its digits";
    }
}

// A filled row shows its row number in two digits and its codes zero-padded to three digits.
// Column 5 stays empty because no modality was set.
TEST(GrigliaAllenamento, RowsShowNumbersCodesAndTheTabsColours)
{
    GridFixture e;
    clsRecord &x = e.row(0, 3);
    x.setnumEse(5);
    x.setdesEse("Leg press");
    x.setnumAtt(3);
    x.setdesAtt("MACC");
    x.setnumQua(12);
    x.setdesQua("ADDOM");
    e.w->AggiornaGriglia();
    const QStringList shown = {e.cell(3, 0)->Text(), e.cell(3, 1)->Text(), e.cell(3, 2)->Text(),
                               e.cell(3, 3)->Text(), e.cell(3, 4)->Text(), e.cell(3, 5)->Text(),
                               e.cell(3, 11)->Text(), e.cell(3, 12)->Text()};
    EXPECT_EQ(shown, QStringList({"03", "005", "Leg press", "003", "MACC", "", "012", "ADDOM"}));
    // Row 0 is the header row, and its caption carries a leading space.
    EXPECT_EQ(e.cell(0, 2)->Text(), " Esercizio");
    EXPECT_FALSE(e.cell(0, 1)->Enabled());
    EXPECT_EQ(e.cell(1, 10)->Alignment(), 1);
    // Column 0 and the description columns are disabled. Only the code, unit, load and quality
    // columns take typing, which matches the Tab order checked at the end of this document.
    for (int c : {0, 2, 4, 6, 8, 12})
        EXPECT_FALSE(e.cell(5, c)->Enabled()) << c;
    for (int c : {1, 3, 5, 7, 9, 10, 11})
        EXPECT_TRUE(e.cell(5, c)->Enabled()) << c;

    // Odd rows in the tab's colour, even rows white, the disabled cells too.
    const kxOleColor verde = 177 | (247 << 8) | (158 << 16), azzurro = 158 | (215 << 8) | (247 << 16);
    EXPECT_EQ(e.cell(1, 2)->BackColor(), verde);
    EXPECT_EQ(e.cell(2, 2)->BackColor(), kxColor::White);
    e.w->SSTab1->setCurrentIndex(1);
    // Changing the tab also updates the global index of the current workout.
    EXPECT_EQ(modStd::iAllenamentoCorrente, 1);
    // Row 19 is odd, so it takes the second tab's colour.
    EXPECT_EQ(e.cell(19, 1)->BackColor(), azzurro);
    EXPECT_EQ(e.cell(3, 1)->Text(), "") << "tab 2 shows its own workout";
    saveScreenshot(e.w.get(), "grid-tab2");
}

// Clearing tab 1's rows and then showing tab 1 must blank all 20 × 13 cells, including the row
// numbers. ASSERT stops at the first filled cell instead of reporting hundreds.
TEST(GrigliaAllenamento, ATabWithoutRowsEmptiesEveryCell)
{
    GridFixture e;
    e.setRow(0, 2, 5, "KG", "012000", "Leg press");
    e.w->objSeduteMaschera[1].Clear();
    e.w->SSTab1->setCurrentIndex(1);
    for (int r = 1; r <= 20; ++r)
        for (int c = 0; c < 13; ++c)
            ASSERT_EQ(e.cell(r, c)->Text(), "") << r << "," << c;
    // Tab 0 still shows its own row after the other tab was emptied.
    e.w->SSTab1->setCurrentIndex(0);
    EXPECT_EQ(e.cell(2, 1)->Text(), "005");
    EXPECT_EQ(e.cell(2, 0)->Text(), "02");
}

TEST(GrigliaAllenamento, KeysMoveWithTheWrapsAndTheMarkerFollows)
{
    GridFixture e;
    // Each case gives the start cell, the key and modifier, and the cell expected afterwards as
    // "r,c". Return and Tab wrap from 20,11 to 1,1, Escape and Backtab wrap back, Down and Up wrap
    // between rows 20 and 1 in the same column, and PageDown and PageUp jump to rows 20 and 1.
    struct Case { int r, c; Qt::Key key; Qt::KeyboardModifiers mod; const char *to; };
    const Case cases[] = {
        {20, 11, Qt::Key_Return, Qt::NoModifier, "1,1"},
        {3, 1, Qt::Key_Return, Qt::NoModifier, "3,3"},
        {1, 1, Qt::Key_Escape, Qt::NoModifier, "20,11"},
        {3, 3, Qt::Key_Escape, Qt::NoModifier, "3,1"},
        {20, 5, Qt::Key_Down, Qt::NoModifier, "1,5"},
        {7, 5, Qt::Key_Down, Qt::NoModifier, "8,5"},
        {1, 5, Qt::Key_Up, Qt::NoModifier, "20,5"},
        {6, 9, Qt::Key_PageDown, Qt::NoModifier, "20,9"},
        {6, 9, Qt::Key_PageUp, Qt::NoModifier, "1,9"},
        {20, 11, Qt::Key_Tab, Qt::NoModifier, "1,1"},
        {1, 1, Qt::Key_Backtab, Qt::ShiftModifier, "20,11"},
        {1, 11, Qt::Key_Tab, Qt::NoModifier, "2,1"}, // row 1 goes on like the others
    };
    for (const Case &c : cases) {
        e.focusCell(c.r, c.c);
        ASSERT_EQ(e.focused(), QString("%1,%2").arg(c.r).arg(c.c));
        // The focused row's number carries a ">" marker, e.g. "03>" for row 3.
        EXPECT_EQ(e.cell(c.r, 0)->Text(), QString("%1>").arg(c.r, 2, 10, QChar('0')));
        e.key(c.key, c.mod);
        EXPECT_EQ(e.focused(), QString(c.to)) << c.r << "," << c.c << " key " << c.key;
        const int to = QString(c.to).section(',', 0, 0).toInt();
        EXPECT_EQ(e.cell(to, 0)->Text(), QString("%1>").arg(to, 2, 10, QChar('0')));
        // The row that was left loses its marker and reads as a plain two-digit number again.
        if (to != c.r)
            EXPECT_EQ(e.cell(c.r, 0)->Text(), QString("%1").arg(c.r, 2, 10, QChar('0')));
        // iRigaGriglia follows the row that holds the focus.
        EXPECT_EQ(e.g.iRigaGriglia, to);
    }
    // The marker shows only while a grid cell has the focus.
    e.w->medField[0]->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(e.cell(1, 0)->Text(), "01");
}

TEST(GrigliaAllenamento, TypedCodesAreCheckedBeforeTheyAreStored)
{
    GridFixture e;
    // nuovo puts the editor into entry, where typed codes are looked up in the archives.
    e.nuovo();
    e.focusCell(1, 1);
    e.type("5");
    // Return on an accepted exercise stores its number and archive description in the row, then
    // skips the disabled description cell to 1,3.
    e.key(Qt::Key_Return);
    EXPECT_EQ(e.focused(), "1,3");
    EXPECT_EQ(e.row(0, 1).numEse(), 5);
    EXPECT_EQ(e.row(0, 1).desEse(), "Leg press");
    EXPECT_EQ(e.cell(1, 2)->Text(), "Leg press");
    // A typed exercise brings its filter's unit, into the row as well as the cell.
    EXPECT_EQ(e.cell(1, 9)->Text(), "KG");
    EXPECT_EQ(e.row(0, 1).UM(), "KG");
    // The load mask follows the unit brought in, here "###.##" for KG.
    EXPECT_EQ(e.cell(1, 10)->Mask(), "###.##");

    // Codes missing from their archives keep the focus and the typed text; the row keeps its values.
    // Each says in one line what the archive does not hold.
    struct Case { int c; const char *typed, *before, *message; };
    // Each case gives the column, the typed text, the value to restore afterwards, and the one
    // message expected. The box is answered "Ok", and the row must still hold exercise 5 with unit
    // KG and no equipment or quality.
    for (const Case &c : {Case{1, "77", "005", "L'esercizio 77 non è in archivio."},
                          Case{1, "abc", "005", "L'esercizio abc non è in archivio."},
                          Case{3, "888", "", "L'attrezzo 888 non è in archivio."},
                          Case{9, "QQ", "KG", "L'unità di misura QQ non è in archivio."},
                          Case{11, "99", "", "La qualità 99 non è in archivio."}}) {
        e.focusCell(1, c.c);
        e.type(c.typed);
        MessageAnswers box({"Ok"});
        e.key(Qt::Key_Down);
        EXPECT_EQ(box.messages, QStringList{c.message});
        EXPECT_EQ(e.focused(), QString("1,%1").arg(c.c)) << c.typed;
        EXPECT_EQ(e.cell(1, c.c)->Text(), QString(c.typed));
        EXPECT_EQ(e.row(0, 1).numEse(), 5);
        EXPECT_EQ(e.row(0, 1).numAtt(), 0);
        EXPECT_EQ(e.row(0, 1).UM(), "KG");
        EXPECT_EQ(e.row(0, 1).numQua(), 0);
        // Without the restore, moving to 2,1 would leave a refused code and validate it again.
        e.cell(1, c.c)->setValue(c.before); // put back, it may be left
        e.focusCell(2, 1);
    }

    e.focusCell(2, 3);
    // Starting at 2,3, the six texts follow the Tab order 3, 5, 7, 9, 10, 11: equipment 3,
    // modality 20, nothing in column 7, unit "kg", load 12 and quality 3.
    for (const char *typed : {"3", "20", "", "kg", "12", "3"}) { // any case: a unit is stored as archived
        e.type(typed);
        e.key(Qt::Key_Tab);
    }
    const clsRecord &r2 = e.row(0, 2);
    // Descriptions come from the archives. The unit typed as "kg" is stored as "KG", and the load
    // is stored as the typed "12".
    EXPECT_EQ(QString("%1 %2 %3 %4 %5 %6 %7 %8").arg(r2.numAtt()).arg(r2.desAtt()).arg(r2.numMod())
                  .arg(r2.desMod()).arg(r2.UM()).arg(r2.Carico()).arg(r2.numQua()).arg(r2.desQua()),
              "3 MACC 20 LIBERA KG 12 3 IPERT");
    e.w->AggiornaGriglia();
    EXPECT_EQ(e.cell(1, 1)->Text(), "005");
    // After a redraw, the stored "12" shows through the KG mask as "000.12".
    EXPECT_EQ(e.cell(2, 10)->Text(), "000.12");
    EXPECT_TRUE(e.w->righeDaSalvare());
    e.focusCell(2, 9);
    saveScreenshot(e.w.get(), "grid-tab1");
}

// The exercise's unit replaces the row's unit only when a number is typed while a programme is
// being entered or changed.
TEST(GrigliaAllenamento, TheFilterUnitComesOnlyWithATypedNumber)
{
    GridFixture e;
    // Typed while no programme is being entered or changed: no unit.
    e.setRow(0, 1, 0, "UN", "");
    e.focusCell(1, 1);
    e.type("10");
    e.key(Qt::Key_Return);
    EXPECT_EQ(e.row(0, 1).numEse(), 10);
    // Exercise 10 is stored, but outside entry the row keeps its UN unit.
    EXPECT_EQ(e.cell(1, 9)->Text(), "UN");

    e.nuovo();
    // Exercise 5 would bring KG if it were typed here, but setRow writes it as the program does.
    e.setRow(0, 1, 5, "UN", "000010", "Leg press");
    // Written by the program, then left: the unit stays.
    e.focusCell(1, 1);
    e.key(Qt::Key_Return);
    EXPECT_EQ(e.cell(1, 9)->Text(), "UN");
    // Picked in the lookup, then left: the unit stays too.
    e.focusCell(1, 1);
    // The lookup answers by selecting its first row and confirming it with Return.
    ModalAnswerer pick([](QWidget *modal) {
        auto *v = static_cast<frmVisione *>(modal);
        v->ssDbgVisione->setCurrentRow(0);
        QTest::keyClick(v->ssDbgVisione, Qt::Key_Return);
    }, "frmVisione", 3000);
    e.key(Qt::Key_F4);
    // Gives the focus back to the editor after the modal lookup.
    e.activate();
    EXPECT_EQ(e.cell(1, 1)->Text(), "001");
    e.focusCell(1, 1);
    e.key(Qt::Key_Return);
    EXPECT_EQ(e.row(0, 1).numEse(), 1);
    EXPECT_EQ(e.cell(1, 9)->Text(), "UN");
}

TEST(GrigliaAllenamento, F4ListsWithinTheExercisesRanges)
{
    GridFixture e;
    e.nuovo();
    e.setRow(0, 1, 5, "KG", "");
    e.row(0, 1).setnumAtt(3);
    // Each case gives the column, the lookup kind expected in sTipoVisione, the row count expected
    // (-1 means unchecked), and the text picked (nullptr means the lookup is cancelled).
    struct Case { int c; const char *kind; int rows; const char *picked; };
    // Exercise 5 takes equipment 3 to 3 and, on equipment 3, modalities 20 to 21.
    const Case cases[] = {{3, "3", 1, "003"}, {5, "5", 2, "020"}, {9, "9", -1, nullptr}, {11, "11", -1, nullptr}};
    for (const Case &c : cases) {
        // Starts at -2 so that a lookup that never opened cannot pass for a real count.
        int rows = -2;
        ModalAnswerer pick([&](QWidget *modal) {
            auto *v = static_cast<frmVisione *>(modal);
            rows = v->ssDbgVisione->Rows();
            if (!c.picked) {
                v->reject();
                return;
            }
            v->ssDbgVisione->setCurrentRow(0);
            QTest::keyClick(v->ssDbgVisione, Qt::Key_Return);
        }, "frmVisione", 3000);
        e.focusCell(1, c.c);
        e.key(Qt::Key_F4);
        e.activate();
        EXPECT_TRUE(pick.answered()) << c.kind;
        EXPECT_EQ(e.focused(), QString("1,%1").arg(c.c)) << "back in the cell";
        EXPECT_EQ(modStd::sTipoVisione, QString(c.kind));
        // The row's unit reaches the lookup whichever column asked for it.
        EXPECT_EQ(modStd::sCodUM, "KG");
        if (c.rows >= 0)
            EXPECT_EQ(rows, c.rows) << c.kind;
        if (c.picked) {
            EXPECT_EQ(e.cell(1, c.c)->Text(), QString(c.picked));
            // A pick only marks the cell dirty. It reaches the row once the cell is left, which is
            // why the test moves to 1,1.
            EXPECT_TRUE(e.cell(1, c.c)->Dirty());
        }
        e.focusCell(1, 1); // the pick is checked on leaving
    }
    // Equipment 3 and modality 20, with its description, are stored from the two picks; the
    // cancelled lookups changed nothing.
    EXPECT_EQ(e.row(0, 1).numAtt(), 3);
    EXPECT_EQ(e.row(0, 1).numMod(), 20);
    EXPECT_EQ(e.row(0, 1).desMod(), "LIBERA");
}

// F4 on the equipment lists the range of the exercise the row looks up, as the template editor
// does: "5.6" is exercise 6 (equipment 1 to 2), "5" and "5.4" exercise 5 (equipment 3).
TEST(GrigliaAllenamento, EquipmentPickerFollowsTheExerciseLookedUp)
{
    // Each case gives the exercise text typed, the equipment codes the picker should list, and the
    // exercise number stored once the cell is left.
    struct Case { QString typed; QStringList listed; qint16 stored; };
    const Case cases[] = {{"5.6", {"001", "002"}, 6}, {"5", {"003"}, 5}, {"5.4", {"003"}, 5}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Each case builds its own editor, so no row state carries over from the previous case.
        GridFixture e;
        e.nuovo();
        e.focusCell(1, 1);
        e.type(c.typed);
        e.focusCell(1, 3);
        EXPECT_EQ(e.row(0, 1).numEse(), c.stored);
        PickAnswers picker({-1});
        e.key(Qt::Key_F4);
        settle();
        // Exactly one list must have been offered by F4 on the equipment cell.
        ASSERT_EQ(picker.lists.size(), 1);
        EXPECT_EQ(picker.lists[0], c.listed) << picker.lists[0].join(',').toStdString();
    }
}

TEST(GrigliaAllenamento, F4OnATimeOrSpeedLoadShowsTheSpeedPicture)
{
    GridFixture e;
    struct Case { const char *unit; bool opens; };
    // Only the upper-case units T and V open the speed picture. Lower-case "t", KG and an empty
    // unit do not.
    for (const Case &c : {Case{"T", true}, Case{"V", true}, Case{"KG", false}, Case{"", false}, Case{"t", false}}) {
        e.setRow(0, 2, 99, c.unit, "001500");
        e.focusCell(2, 10);
        // Counts the windows shown, so a picture that opened without being answered would still be
        // seen.
        WindowsShown shown;
        ModalAnswerer close([&](QWidget *modal) {
            saveScreenshot(modal, "frmShowVelTM-from-grid");
            static_cast<QDialog *>(modal)->reject();
        }, "frmShowVelTM");
        e.key(Qt::Key_F4);
        settle();
        e.activate();
        EXPECT_EQ(shown.count("frmShowVelTM"), c.opens ? 1 : 0) << c.unit;
        EXPECT_EQ(close.answered(), c.opens) << c.unit;
    }
}

TEST(GrigliaAllenamento, F5ComputesHeartRateAndBodyWeightLoads)
{
    GridFixture e;
    const int anno = QDate::currentDate().year();
    // Athlete 00001 gets weight 70. Exercise 1 gets 80 and 50 in EsPerM and EsPerF, exercise 2
    // gets 80.3, and exercise 3 gets 1500.
    ASSERT_TRUE(e.state.db.exec("UPDATE Anagrafica SET Peso = 70 WHERE CodiceSoggetto = '00001';"
                                "UPDATE TabEsercizi SET EsPerM = 80, EsPerF = 50 WHERE EsNum = '1';"
                                "UPDATE TabEsercizi SET EsPerM = 80.3 WHERE EsNum = '2';"
                                "UPDATE TabEsercizi SET EsPerM = 1500 WHERE EsNum = '3';"));
    struct Case { const char *athlete; qint16 ese; const char *unit; QString shown; bool message; };
    // FC gives a maximum heart rate that depends on age: 220 less age for 00001 and 210 less age
    // for 00002, both taken from the current year. KG gives weight times percentage: 70 × 80% =
    // 56.00, 70 × 80.3% = 56.21, and 70 × 1500% = 1050, which is too large for "###.##" and raises
    // a message.
    const Case cases[] = {
        {"00001", 1, "FC", QString::number(220 - (anno - 1991)), false},
        {"00002", 1, "FC", QString::number(210 - (anno - 1998)), false},
        {"00001", 1, "KG", "056.00", false},  // 70 kg at 80
        {"00002", 1, "KG", "029.00", false},  // 58 kg at 50
        {"00001", 2, "KG", "056.21", false},  // 5621.0 hundredths
        {"00001", 3, "KG", "", true},         // 105000 hundredths do not fit
        {"00001", 1, "kg", "", false},
        {"", 1, "FC", "", false},
        {"00001", 0, "KG", "", false},
        {"00001", 1, "UN", "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.athlete) + " " + std::to_string(c.ese) + " " + c.unit);
        // The athlete is chosen in the header combo, and the load is computed from that athlete's
        // record.
        e.w->ssCmb[0]->setValue(c.athlete);
        e.setRow(0, 1, c.ese, c.unit, "");
        e.focusCell(1, 10);
        // The one box expected is answered; any other fails the test.
        MessageAnswers boxes(c.message ? QStringList{"Ok"} : QStringList{});
        e.key(Qt::Key_F5);
        settle();
        e.activate();
        EXPECT_EQ(e.cell(1, 10)->Text(), c.shown) << c.athlete << " " << c.ese << " " << c.unit;
        EXPECT_EQ(boxes.messages.size(), c.message ? 1 : 0) << boxes.messages.join('|').toStdString();
    }
}

TEST(GrigliaAllenamento, AChangeOfAShownProgrammeMakesItModified)
{
    GridFixture e;
    // search(0) loads a stored programme, which leaves the editor in "shown" mode.
    e.search(0);
    ASSERT_EQ(e.w->iModo, frmAllenamenti::Visualizzato);
    e.focusCell(4, 1);
    EXPECT_EQ(e.w->iModo, frmAllenamenti::Visualizzato) << "the marker alone changes nothing";
    e.type("2");
    // The first typed character switches the editor to "changed" and marks its rows to be saved.
    EXPECT_EQ(e.w->iModo, frmAllenamenti::Modifica);
    EXPECT_TRUE(e.w->righeDaSalvare());
}

// A load typed into a cell shows, the moment the cell is left whichever way, as a reload shows it;
// saved and shown again, it reads the same.
TEST(GrigliaAllenamento, ALoadLeftShowsAsAReloadShowsIt)
{
    GridFixture e;
    e.search(0);
    ASSERT_EQ(e.w->iModo, frmAllenamenti::Visualizzato);
    QTabBar *schede = e.w->SSTab1->tabBar();
    struct Uscita { const char *name; std::function<void()> leave; };
    // Five ways of leaving a load cell: three keys, a click on cell 20,1, and a switch to the
    // second tab and back.
    const std::vector<Uscita> uscite = {
        {"Tab", [&] { e.key(Qt::Key_Tab); }},
        {"Enter", [&] { e.key(Qt::Key_Return); }},
        {"Down", [&] { e.key(Qt::Key_Down); }},
        {"click", [&] { QTest::mouseClick(e.cell(20, 1), Qt::LeftButton); QApplication::processEvents(); }},
        {"tab", [&] {
             QTest::mouseClick(schede, Qt::LeftButton, {}, schede->tabRect(1).center());
             QApplication::processEvents();
             QTest::mouseClick(schede, Qt::LeftButton, {}, schede->tabRect(0).center());
             QApplication::processEvents();
         }},
    };
    struct Case { const char *unit, *typed, *shown; };
    const Case cases[] = {
        {"KG", "80", "000.80"}, {"KG", "12", "000.12"}, {"KG", "12345", "123.45"},
        {"KG", "60.00", "060.00"}, {"T", "123", "0.00.12.3"}, {"UN", "5", "005"}, {"KG", "000", ""},
    };
    QMap<int, QString> attesi;
    int r = 1;
    for (const Case &c : cases) {
        for (const Uscita &u : uscite) {
            // Row 20 is the click target, so typing uses rows 1 to 19, and the loops stop once
            // those are used up.
            ASSERT_LE(r, 19);
            e.setRow(0, r, 1, c.unit, "");
            e.focusCell(r, 10);
            e.type(c.typed);
            u.leave();
            EXPECT_EQ(e.w->SSTab1->currentIndex(), 0);
            EXPECT_EQ(e.cell(r, 10)->Text(), QString(c.shown)) << c.unit << " " << c.typed << " left by " << u.name;
            if (QString(c.shown).isEmpty())
                e.row(0, r).setCarico(""); // all zeros: nothing to read back
            attesi[r] = c.shown;
            ++r;
            if (r == 20)
                break;
        }
        if (r == 20)
            break;
    }
    // Moving to 1,1 leaves the last load cell before the toolbar is used.
    e.focusCell(1, 1);
    // The helper answers "No" to the question raised by toolbar button 4, and returns what was
    // asked, which must not be empty.
    EXPECT_EQ(EditorFixture::answer([&] { e.press(4); }, "No").isEmpty(), false);
    // Reloads the programme; every row must show its load as it showed on leaving.
    e.search(0);
    for (auto it = attesi.cbegin(); it != attesi.cend(); ++it)
        EXPECT_EQ(e.cell(it.key(), 10)->Text(), it.value()) << "row " << it.key() << " reloaded";
    // The stored exercise text of workout 1 must contain the "80" typed in the first case.
    EXPECT_NE(e.state.db.scalar("SELECT Esercizi FROM DettaglioAllenamenti WHERE NumeroAllenamento = 1 AND "
                                "FlagAllenamento = '0'").indexOf("80"), -1);
}

// A code typed in a cell is validated before another workout tab shows: stored when found, and a
// refused one keeps the focus, the typed text and the tab.
TEST(GrigliaAllenamento, ATabClickValidatesTheCellFirst)
{
    GridFixture e;
    e.nuovo();
    QTabBar *schede = e.w->SSTab1->tabBar();
    e.focusCell(1, 1);
    e.type("3");
    // A valid exercise typed and then left by a tab click is stored before the second tab shows.
    QTest::mouseClick(schede, Qt::LeftButton, {}, schede->tabRect(1).center());
    QApplication::processEvents();
    EXPECT_EQ(e.w->SSTab1->currentIndex(), 1);
    EXPECT_EQ(e.row(0, 1).numEse(), 3);
    QTest::mouseClick(schede, Qt::LeftButton, {}, schede->tabRect(0).center());
    QApplication::processEvents();
    EXPECT_EQ(e.cell(1, 1)->Text(), "003");

    e.focusCell(2, 1);
    e.type("77");
    // The refusal box is answered "Ok". The click must then leave the first tab shown, with the
    // focus and the text "77" kept in 2,1.
    MessageAnswers box({"Ok"});
    QTest::mouseClick(schede, Qt::LeftButton, {}, schede->tabRect(1).center());
    QApplication::processEvents();
    EXPECT_EQ(box.messages, QStringList{"L'esercizio 77 non è in archivio."});
    EXPECT_EQ(e.w->SSTab1->currentIndex(), 0);
    EXPECT_EQ(e.focused(), "2,1");
    EXPECT_EQ(e.cell(2, 1)->Text(), "77");
}

} // namespace

namespace {

// Programme 1's first workout stored with three full rows: a weight, a time and a count.
void memorizzaTreRighe(EditorFixture &e)
{
    // Each Add gives the exercise, equipment, modality, column-7 code and description, unit, load,
    // quality and row key. Rows 4 to 20 are added empty, so the workout holds all 20 rows.
    clsAllenamento seduta;
    seduta.Add(1, "Panca piana", 1, "BIL", 20, "LIBERA", 50, "PRONA", "KG", "012000", 3, "IPERT", "01");
    seduta.Add(99, "Corsa su tapis roulant", 6, "TAPIS", 23, "V06.0", 0, "", "T", "013050", 2, "FESPL", "02");
    seduta.Add(10, "Crunch addominale", 9, "CORPO", 20, "LIBERA", 0, "", "UN", "000190", 6, "TONIF", "03");
    for (int j = 4; j <= 20; ++j)
        seduta.Add(0, "", 0, "", 0, "", 0, "", "", "", 0, "", modKorlib::ChiaveRiga(j));
    // The rows are turned into the stored text format; an empty result fails the test.
    const std::optional<QString> testo = modKorlib::EserciziInTesto(seduta, modKorlib::tFormaNumeri::Allenamento);
    ASSERT_TRUE(testo);
    // The text is bound as a parameter rather than placed in the SQL. SQLITE_TRANSIENT makes
    // SQLite keep its own copy.
    sqlite3_stmt *st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(e.state.db.handle(),
                                 "UPDATE DettaglioAllenamenti SET Esercizi = ? WHERE NumeroAllenamento = 1 AND "
                                 "FlagAllenamento = '0'",
                                 -1, &st, nullptr),
              SQLITE_OK);
    const QByteArray utf8 = testo->toUtf8();
    sqlite3_bind_text(st, 1, utf8.constData(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
    sqlite3_finalize(st);
}

// Collects columns 1 onward, leaving out column 0, whose ">" marker moves with the focus and would
// make two snapshots of the same data differ.
QStringList testiRiga(GridFixture &e, int r)
{
    QStringList t;
    for (int c = 1; c < GrigliaAllenamento::kColonne; ++c)
        t << e.cell(r, c)->Text();
    return t;
}

} // namespace

// Tabbing through every cell of a shown programme, typing nothing, changes nothing: the editor
// stays "shown" with its toolbar as it was, every cell reads as before, and F10 closes unasked.
TEST(GrigliaAllenamento, TabbingThroughAShownProgrammeChangesNothing)
{
    GridFixture e;
    memorizzaTreRighe(e);
    // The athlete is chosen before the search, so the stored workout is loaded for athlete 00001.
    e.w->ssCmb[0]->setValue("00001");
    e.search(0);
    ASSERT_EQ(e.w->lNumeroAllenamento, 1);
    ASSERT_EQ(e.w->iModo, frmAllenamenti::Visualizzato);
    const QString pulsanti = e.buttons();
    QStringList prima;
    for (int r = 1; r <= 20; ++r)
        prima << testiRiga(e, r);
    // The first row reads as stored, with the load "012000" shown as "120.00" through the KG mask.
    EXPECT_EQ(prima.mid(0, 12).join('|'), "001|Panca piana|001|BIL|020|LIBERA|050|PRONA|KG|120.00|003|IPERT");
    EXPECT_EQ(e.cell(2, 10)->Text(), "0.13.05.0");
    EXPECT_EQ(e.cell(3, 10)->Text(), "190");

    e.focusCell(1, 1);
    QStringList visitate;
    // Twenty rows with seven typing cells each make 140 Tab presses, exactly one full round back
    // to 1,1.
    for (int i = 0; i < 20 * 7; ++i) {
        visitate << e.focused();
        e.key(Qt::Key_Tab);
    }
    EXPECT_EQ(e.focused(), "1,1") << "round the whole workout";
    // Tab skips the disabled description cells and goes on from 1,11 to 2,1.
    EXPECT_EQ(visitate.mid(0, 8).join(' '), "1,1 1,3 1,5 1,7 1,9 1,10 1,11 2,1");
    EXPECT_EQ(visitate.last(), "20,11");

    EXPECT_EQ(e.w->iModo, frmAllenamenti::Visualizzato);
    EXPECT_FALSE(e.w->righeDaSalvare());
    EXPECT_EQ(e.buttons(), pulsanti) << "Esci, Elimina, Nuovo and the navigation stay enabled";
    QStringList dopo;
    for (int r = 1; r <= 20; ++r)
        dopo << testiRiga(e, r);
    EXPECT_EQ(dopo, prima);

    // Records every message box shown, so a question on closing would show up in the check below.
    Boxes boxes;
    // F10 is pressed from a header field. Since nothing changed, the editor must close without
    // asking.
    e.w->medField[2]->setFocus(Qt::OtherFocusReason); // F10 closes from the header's fields
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    settle();
    EXPECT_EQ(boxes.messages, QStringList{});
    EXPECT_FALSE(e.w->isVisible());
}
