// The row and workout operations of the grid menus, on workouts whose rows are told apart by their
// exercise numbers.
#include "calc/OperazioniRighe.h"
#include "calc/TestoEsercizi.h"

#include <gtest/gtest.h>
#include <functional>

using namespace modKorlib;

namespace {

// A workout whose first rows hold the exercise numbers listed (0 = an empty row).
clsAllenamento seduta(const std::vector<int> &esercizi)
{
    // AzzeraAllenamento runs first so that all 20 row keys exist; rows past the given list keep
    // the values it leaves, which read as exercise 0.
    clsAllenamento s;
    AzzeraAllenamento(s);
    for (std::size_t i = 0; i < esercizi.size(); ++i)
        s.Item(ChiaveRiga(int(i) + 1)).setnumEse(qint16(esercizi[i]));
    return s;
}

// The exercise numbers of rows 1 to 20, with the keys checked on the way.
std::vector<int> numeri(const clsAllenamento &s)
{
    std::vector<int> out;
    // All 20 rows are returned, not just the used ones, so each comparison also checks that the
    // rows below stayed empty.
    EXPECT_EQ(s.Count(), 20);
    for (int r = 1; r <= 20; ++r) {
        EXPECT_EQ(s.keyAt(r), ChiaveRiga(r));
        out.push_back(s.Item(ChiaveRiga(r)).numEse());
    }
    return out;
}

std::vector<int> righe(std::initializer_list<int> primi)
{
    // Pads the listed numbers with zeros up to 20 rows.
    std::vector<int> v(primi);
    v.resize(20, 0);
    return v;
}

TEST(OperazioniRighe, InsertAndDeleteMoveTheRowsBelow)
{
    const std::vector<int> cinque = righe({11, 12, 13, 14, 15});
    std::vector<int> piena(20);
    for (int r = 0; r < 20; ++r)
        piena[r] = 101 + r;
    std::vector<int> pienaMenoUltima = piena;
    pienaMenoUltima[19] = 0;

    enum Op { Inserisci, Cancella };
    struct Case { const char *name; Op op; int riga; std::vector<int> prima, dopo; bool fatto; };
    // An insert moves the rows below down by one and is refused, returning false and changing
    // nothing, when row 20 holds an exercise that would be pushed out. A delete moves the rows
    // below up and leaves row 20 empty.
    const Case cases[] = {
        {"insert at 1", Inserisci, 1, cinque, righe({0, 11, 12, 13, 14, 15}), true},
        {"insert at 3", Inserisci, 3, cinque, righe({11, 12, 0, 13, 14, 15}), true},
        {"insert at 20, row 20 empty", Inserisci, 20, cinque, cinque, true},
        {"insert with row 20 holding an exercise", Inserisci, 3, piena, piena, false},
        {"insert at 20 holding an exercise", Inserisci, 20, piena, piena, false},
        {"insert at 19 when only 20 is free", Inserisci, 19, pienaMenoUltima,
         [&] { auto v = pienaMenoUltima; v[19] = v[18]; v[18] = 0; return v; }(), true},
        {"delete at 1", Cancella, 1, cinque, righe({12, 13, 14, 15}), true},
        {"delete at 3", Cancella, 3, cinque, righe({11, 12, 14, 15}), true},
        {"delete at 20", Cancella, 20, piena, pienaMenoUltima, true},
        {"delete at 1 of a full workout", Cancella, 1, piena,
         [&] { std::vector<int> v(piena.begin() + 1, piena.end()); v.push_back(0); return v; }(), true},
    };
    for (const Case &c : cases) {
        clsAllenamento s = seduta(c.prima);
        // CancellaRiga reports nothing, so delete cases keep the default true and are always
        // expected to be true.
        bool fatto = true;
        if (c.op == Inserisci)
            fatto = InserisciRiga(s, c.riga);
        else
            CancellaRiga(s, c.riga);
        EXPECT_EQ(fatto, c.fatto) << c.name;
        EXPECT_EQ(numeri(s), c.dopo) << c.name;
    }
    // Only checks that the message text for an occupied row 20 is not empty.
    EXPECT_FALSE(RigaVentiOccupata().isEmpty());
}

TEST(OperazioniRighe, AnInsertedRowIsEmptyInEveryValue)
{
    clsAllenamento s;
    AzzeraAllenamento(s);
    s.Item("02").setUM("KG");
    s.Item("02").setCarico("012000");
    s.Item("02").setdesQua("FMAX");
    // The inserted row equals a default clsRecord in every field, and the old row 2, load
    // included, moves down to row 3.
    ASSERT_TRUE(InserisciRiga(s, 2));
    EXPECT_EQ(s.Item("02"), clsRecord());
    EXPECT_EQ(s.Item("03").Carico(), "012000");
}

TEST(OperazioniRighe, APastedRowHasTheValuesOfItsCopy)
{
    clsAllenamento s = seduta(righe({11, 12, 13}));
    clsRecord appunti;
    // The clipboard takes row 2 as it is now; the edits made below happen after the copy and must
    // not reach the pasted row 5, which therefore gets 12 and an empty load.
    CopiaRiga(s, 2, appunti);
    s.Item("02").setnumEse(99); // edited after the copy
    s.Item("02").setCarico("5");
    IncollaRiga(s, 5, appunti);
    EXPECT_EQ(numeri(s), righe({11, 99, 13, 0, 12}));
    EXPECT_EQ(s.Item("05").Carico(), "");
    // The paste keeps its own values, so a later change to the clipboard leaves row 5 unchanged.
    appunti.setnumEse(7); // the clipboard changed after the paste
    EXPECT_EQ(s.Item("05").numEse(), 12);
}

TEST(OperazioniRighe, AWorkoutCopySharesNoRowWithItsSource)
{
    clsAllenamento origine = seduta(righe({11, 12, 13}));
    clsAllenamento copia = seduta(righe({1, 2, 3, 4, 5, 6}));
    // The destination's six rows are replaced by the source's rows: rows 4 to 6 become 0, and the
    // rows are distinct objects, so editing the source leaves the copy unchanged.
    CopiaAllenamento(copia, origine);
    EXPECT_EQ(numeri(copia), righe({11, 12, 13}));
    origine.Item("01").setnumEse(50);
    EXPECT_EQ(copia.Item("01").numEse(), 11);
    EXPECT_NE(&copia.Item("01"), &origine.Item("01"));

    // A source with fewer keys gives empty rows for the others.
    clsAllenamento corta;
    // A source holding only key "01": the copy still has 20 rows, and rows 2 to 20 come out empty.
    corta.AddRow(clsRecord(), "01").setnumEse(8);
    CopiaAllenamento(copia, corta);
    EXPECT_EQ(numeri(copia), righe({8}));

    clsAllenamento vuoti;
    // A source with no rows is refused and leaves the destination as it was. Pasting origine then
    // brings in its current state, including the 50 set on row 1 earlier.
    EXPECT_FALSE(IncollaAllenamento(copia, vuoti));
    EXPECT_EQ(numeri(copia), righe({8}));
    EXPECT_TRUE(IncollaAllenamento(copia, origine));
    EXPECT_EQ(numeri(copia), righe({50, 12, 13}));
}

TEST(OperazioniRighe, TakingOutAWorkoutMovesTheLaterOnesUp)
{
    // Workout j holds 10(j+1) and 10(j+1)+1 in its first two rows, and its header holds values
    // unique to j, so any shift can be seen in both.
    auto programma = [](std::array<clsAllenamento, 7> &sedute, std::array<TestataSeduta, 7> &testate) {
        for (int j = 0; j < 7; ++j) {
            sedute[j] = seduta(righe({10 * (j + 1), 10 * (j + 1) + 1}));
            testate[j] = TestataSeduta{double(100 + j), double(200 + j), double(300 + j), double(j),
                                       QString("0000%1").arg(j + 1), QString("0001%1").arg(j + 1)};
        }
    };
    std::array<clsAllenamento, 7> sedute;
    std::array<TestataSeduta, 7> testate;
    programma(sedute, testate);
    const std::array<TestataSeduta, 7> prima = testate;
    // Removing index 2 drops 30/31, moves workouts and headers 3 to 6 up by one, and empties
    // workout 6; header 6 is left as it was, so it now also appears at 5.
    TogliAllenamento(sedute, testate, 2); // the third tab
    const int attesi[7] = {10, 20, 40, 50, 60, 70, 0};
    for (int j = 0; j < 7; ++j)
        EXPECT_EQ(numeri(sedute[j]), righe({attesi[j], attesi[j] ? attesi[j] + 1 : 0})) << j;
    for (int j = 0; j < 2; ++j)
        EXPECT_EQ(testate[j], prima[j]) << j;
    for (int j = 2; j < 6; ++j)
        EXPECT_EQ(testate[j], prima[j + 1]) << j;
    EXPECT_EQ(testate[6], prima[6]) << "the last tab keeps its header";

    // On the last tab only that workout is emptied.
    programma(sedute, testate);
    // Removing the last index empties only workout 6 and leaves every header unchanged.
    TogliAllenamento(sedute, testate, 6);
    for (int j = 0; j < 6; ++j)
        EXPECT_EQ(sedute[j].Item("01").numEse(), 10 * (j + 1));
    EXPECT_EQ(numeri(sedute[6]), righe({}));
    EXPECT_EQ(testate, prima);
}

TEST(OperazioniRighe, DetailNumberOfACell)
{
    struct Case { const char *cella, *numero; };
    // Blanks are trimmed and leading zeros dropped. Non-digit text, mixed text such as "5a", an
    // empty cell and an all-zero cell all give an empty number.
    for (const Case &c : {Case{"005", "5"}, Case{"120", "120"}, Case{" 7 ", "7"}, Case{"", ""}, Case{"abc", ""},
                          Case{"5a", ""}, Case{"000", ""}})
        EXPECT_EQ(NumeroDettaglio(c.cella), QString(c.numero)) << c.cella;
}

// The computation reads a workout's leading rows up to the first without an exercise; the rows
// holding one further down are those it leaves out.
TEST(OperazioniRighe, RowsAfterAnEmptyOneAreLeftOut)
{
    struct Case { const char *name; std::vector<int> esercizi; int lette; std::vector<int> escluse; };
    const Case cases[] = {
        {"no rows", righe({}), 0, {}},
        {"rows in sequence", righe({1, 2, 3}), 3, {}},
        {"all twenty", std::vector<int>(20, 7), 20, {}},
        {"a gap at row 3", righe({1, 2, 0, 4, 0, 6}), 2, {4, 6}},
        {"row 1 empty", righe({0, 2}), 0, {2}},
        {"row 10 after an empty row 9", righe({1, 2, 3, 4, 5, 6, 7, 8, 0, 10}), 8, {10}},
        {"row 20 alone", [] { auto v = righe({}); v[19] = 20; return v; }(), 0, {20}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // RigheLette counts the rows from row 1 up to the first without an exercise. RigheEscluse
        // lists the later rows that hold one, so an empty row 1 reads 0 rows and excludes
        // everything.
        const clsAllenamento s = seduta(c.esercizi);
        EXPECT_EQ(RigheLette(s), c.lette);
        const QList<int> escluse = RigheEscluse(s);
        EXPECT_EQ(std::vector<int>(escluse.begin(), escluse.end()), c.escluse);
    }
    // A workout missing a row reads up to it, as a stored text missing its rows does.
    clsAllenamento corta;
    // Keys "01" and "03" only: the missing "02" stops the reading after row 1, and row 3 is
    // excluded.
    corta.Add(1, "Panca piana", 0, "", 0, "", 0, "", "KG", "", 0, "", "01");
    corta.Add(3, "Lat machine", 0, "", 0, "", 0, "", "KG", "", 0, "", "03");
    EXPECT_EQ(RigheLette(corta), 1);
    const QList<int> escluse = RigheEscluse(corta);
    EXPECT_EQ(std::vector<int>(escluse.begin(), escluse.end()), std::vector<int>{3});
}

// A row stored without an exercise is written as an empty row: whatever else it holds is lost.
TEST(OperazioniRighe, ARowWithValuesButNoExercise)
{
    // A row counts as having no exercise when its exercise number is 0 yet it holds equipment, a
    // modality, a grip, a non-blank unit, a non-zero load (99999 included), a quality or a
    // description. A blank unit and a zero load "000.00" do not count.
    struct Case { const char *name; std::function<void(clsRecord &)> scrivi; bool senza; };
    const Case cases[] = {
        {"an empty row", [](clsRecord &) {}, false},
        {"an exercise", [](clsRecord &r) { r.setnumEse(5); r.setUM("KG"); }, false},
        {"equipment only", [](clsRecord &r) { r.setnumAtt(3); r.setdesAtt("MACC"); }, true},
        {"a modality", [](clsRecord &r) { r.setnumMod(20); }, true},
        {"a grip", [](clsRecord &r) { r.setdesImp("PRONA"); }, true},
        {"a unit", [](clsRecord &r) { r.setUM("KG"); }, true},
        {"a blank unit", [](clsRecord &r) { r.setUM("  "); }, false},
        {"a load", [](clsRecord &r) { r.setCarico("012000"); }, true},
        {"a load of zero", [](clsRecord &r) { r.setCarico("000.00"); }, false},
        {"a placeholder load", [](clsRecord &r) { r.setCarico("99999"); }, true},
        {"a quality", [](clsRecord &r) { r.setnumQua(3); r.setdesQua("IPERT"); }, true},
        {"a description without its number", [](clsRecord &r) { r.setdesEse("Panca piana"); }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        clsRecord r;
        c.scrivi(r);
        EXPECT_EQ(RigaSenzaEsercizio(r), c.senza);
        clsAllenamento s = seduta(righe({1, 0, 0, 4}));
        s.Item("03") = r;
        // The tested row sits at row 3, between an exercise at row 1 and one at row 4. The empty
        // row 2 is never reported, so the result is 3 exactly when row 3 is flagged, otherwise 0.
        EXPECT_EQ(PrimaRigaSenzaEsercizio(s), c.senza ? 3 : 0);
    }
}

} // namespace
