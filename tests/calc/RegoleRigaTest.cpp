// The rules of an exercise row shared by the programme grid and the speciality row editor, on the
// sample archives: look-ups by number and mnemonic, the filter's unit, load masks, how a stored
// load reads into its mask and what the row keeps of typed digits.
#include "ProgramState.h"
#include "RegoleSuArchivi.h"
#include "calc/RegoleRiga.h"
#include "calc/clsRecord.h"
#include "data/clsAttrezzi.h"
#include "data/clsEsercizi.h"
#include "data/clsQualita.h"
#include "data/clsUM.h"

#include <gtest/gtest.h>

namespace {

using Campo = RegoleRiga::Campo;

// The rules over record objects of their own, on the test's database.
using Regole = RegoleSuArchivi;

struct Fixture
{
    ProgramState state;
    Regole griglia{RegoleRiga::Griglia()};
    Regole modello{RegoleRiga::Modello()};

    Fixture()
    {
        // A time unit whose archive mask is not a time's, and a unit whose mask holds no digit.
        EXPECT_TRUE(state.db.exec("INSERT INTO TabUnitaMisura VALUES ('TR', 'Recupero', 5.0, '###.##');"
                                  "INSERT INTO TabUnitaMisura VALUES ('XX', 'Senza cifre', 1.0, '.');"))
            << state.db.lastError().toStdString();
    }
};

// Whether the load cell was edited when it is left: typed into, or left as the window showed it.
constexpr bool kDigitato = true, kIntatto = false;

QString descrivi(const RegoleRiga::Voce &v)
{
    return QString("%1 %2 %3 [%4]").arg(v.trovata ? "found" : "none").arg(v.numero).arg(v.testo, v.mostrato);
}

} // namespace

// A typed code, in each kind of field: what the row stores and what the field shows, in the grid
// (numbers only, the code as typed stays) and in the template editor (numbers or mnemonics, the
// mnemonic shown; an unknown mnemonic puts back the row's own).
TEST(RegoleRiga, TypedCodesLookedUp)
{
    struct Case
    {
        const char *name;
        Campo campo;
        QString typed;
        qint16 before; // what the row held in the field
        QString grid, tmpl;
    };
    const Case cases[] = {
        {"exercise by number", Campo::Esercizio, "5", 0, "found 5 Leg press [5]", "found 5 Leg press [5]"},
        {"exercise with zeros in front", Campo::Esercizio, "005", 0, "found 5 Leg press [005]",
         "found 5 Leg press [005]"},
        {"exercise not in the archive", Campo::Esercizio, "77", 0, "none 0  [77]", "none 0  [77]"},
        {"exercise beyond 16 bits", Campo::Esercizio, "70000", 0, "none 0  [70000]", "none 0  [70000]"},
        {"blank", Campo::Esercizio, "  ", 0, "none 0  []", "none 0  []"},
        {"equipment by number", Campo::Attrezzo, "5", 0, "found 5 PANCA [5]", "found 5 PANCA [PANCA]"},
        {"modality by number", Campo::Modalita, "20", 0, "found 20 LIBERA [20]", "found 20 LIBERA [LIBERA]"},
        {"grip by number", Campo::Impugnatura, "50", 0, "found 50 PRONA [50]", "found 50 PRONA [PRONA]"},
        {"equipment number not in the table", Campo::Attrezzo, "99", 1, "none 0  [99]", "none 0  []"},
        {"equipment by mnemonic", Campo::Attrezzo, "CORPO", 0, "none 0  [CORPO]", "found 9 CORPO [CORPO]"},
        {"four digits are a mnemonic", Campo::Attrezzo, "1000", 1, "none 0  [1000]", "found 1 BIL [BIL]"},
        {"unknown mnemonic, the row's equipment back", Campo::Attrezzo, "XYZ", 1, "none 0  [XYZ]",
         "found 1 BIL [BIL]"},
        {"unknown mnemonic over no equipment", Campo::Attrezzo, "XYZ", 0, "none 0  [XYZ]", "none 0  []"},
        {"quality by number", Campo::Qualita, "2", 0, "found 2 FESPL [2]", "found 2 FESPL [FESPL]"},
        {"quality by mnemonic", Campo::Qualita, "TONIF", 0, "none 0  [TONIF]", "found 6 TONIF [TONIF]"},
        {"unknown quality mnemonic, the row's back", Campo::Qualita, "ZZZ", 3, "none 0  [ZZZ]",
         "found 3 IPERT [IPERT]"},
        {"unknown quality mnemonic over no quality stays to correct", Campo::Qualita, "ZZZ", 0, "none 0  [ZZZ]",
         "none 0  [ZZZ]"},
        {"unknown quality mnemonic over a lost quality", Campo::Qualita, "ZZZ", 77, "none 0  [ZZZ]", "none 0  []"},
        {"quality number not in the table", Campo::Qualita, "77", 0, "none 0  [77]", "none 0  []"},
        {"unit in small letters", Campo::Unita, "kg", 0, "found 0 KG [KG]", "found 0 KG [KG]"},
        {"unit not in the table", Campo::Unita, "ZZ ", 0, "none 0  [ZZ]", "none 0 ZZ [ZZ]"},
    };
    Fixture f;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(descrivi(f.griglia.regole.cerca(c.campo, c.typed, c.before)), c.grid);
        EXPECT_EQ(descrivi(f.modello.regole.cerca(c.campo, c.typed, c.before)), c.tmpl);
    }
}

// A looked-up value lands in its own pair of row members.
TEST(RegoleRiga, LookedUpValuesLandInTheirRowMembers)
{
    Fixture f;
    clsRecord r;
    RegoleRiga &g = f.griglia.regole;
    RegoleRiga::imposta(r, Campo::Esercizio, g.cerca(Campo::Esercizio, "1"));
    RegoleRiga::imposta(r, Campo::Attrezzo, g.cerca(Campo::Attrezzo, "1"));
    RegoleRiga::imposta(r, Campo::Modalita, g.cerca(Campo::Modalita, "20"));
    RegoleRiga::imposta(r, Campo::Impugnatura, g.cerca(Campo::Impugnatura, "50"));
    RegoleRiga::imposta(r, Campo::Qualita, g.cerca(Campo::Qualita, "3"));
    RegoleRiga::imposta(r, Campo::Unita, g.cerca(Campo::Unita, "kg"));
    EXPECT_EQ(QString("%1 %2|%3 %4|%5 %6|%7 %8|%9 %10|%11")
                  .arg(r.numEse()).arg(r.desEse()).arg(r.numAtt()).arg(r.desAtt()).arg(r.numMod()).arg(r.desMod())
                  .arg(r.numImp()).arg(r.desImp()).arg(r.numQua()).arg(r.desQua()).arg(r.UM()),
              "1 Panca piana|1 BIL|20 LIBERA|50 PRONA|3 IPERT|KG");
}

// The unit a typed exercise brings: its first filter row's, as the unit table writes it; a new unit
// empties the load in the template editor only.
TEST(RegoleRiga, DefaultUnitFromTheExerciseFilter)
{
    struct Case { qint16 exercise; QString unit; };
    const Case cases[] = {{1, "KG"}, {10, "UN"}, {99, "T"}, {110, "MT"}, {77, ""}};
    Fixture f;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.exercise);
        const std::optional<RegoleRiga::Voce> u = f.griglia.regole.unitaDaFiltro(c.exercise);
        EXPECT_EQ(u ? u->testo : QString(), c.unit);
        EXPECT_EQ(u.has_value(), !c.unit.isEmpty());
    }
    clsRecord g, m;
    g.setCarico("012000");
    m.setCarico("012.00");
    f.griglia.regole.applicaUnita(g, *f.griglia.regole.unitaDaFiltro(99));
    f.modello.regole.applicaUnita(m, *f.modello.regole.unitaDaFiltro(99));
    EXPECT_EQ(g.UM() + " " + g.Carico(), "T 012000") << "the grid reads the digits under the new mask";
    EXPECT_EQ(m.UM() + " " + m.Carico(), "T ") << "the template editor starts the load afresh";
}

// The load's mask by unit, the same for both editors: a time unit always takes the time mask,
// whatever the unit table says; a unit unknown or without digits in its mask takes "###.##".
TEST(RegoleRiga, LoadMaskByUnit)
{
    struct Case { QString unit, mask; int digits; };
    const Case cases[] = {
        {"KG", "###.##", 5}, {"kg", "###.##", 5}, {"UN", "###", 3}, {"FC", "###", 3}, {"MT", "#####", 5},
        {"WT", "###", 3}, {"T", "#.##.##.#", 6}, {"t", "#.##.##.#", 6}, {"TR", "#.##.##.#", 6},
        {"TZ", "#.##.##.#", 6}, {"XX", "###.##", 5}, {"ZZ", "###.##", 5}, {"", "###.##", 5},
    };
    Fixture f;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.unit.toStdString());
        EXPECT_EQ(f.griglia.regole.mascheraCarico(c.unit), c.mask);
        EXPECT_EQ(f.modello.regole.mascheraCarico(c.unit), c.mask);
        EXPECT_EQ(RegoleRiga::cifreMaschera(c.mask), c.digits);
    }
}

// While a workout is being shown each unit's mask is read once; afterwards the table is read again.
TEST(RegoleRiga, MasksReadOncePerRedraw)
{
    Fixture f;
    RegoleRiga &g = f.griglia.regole;
    {
        const RegoleRiga::Ridisegno ridisegno(g);
        EXPECT_EQ(g.mascheraCarico("WT"), "###");
        ASSERT_TRUE(f.state.db.exec("UPDATE TabUnitaMisura SET MASKUM = '#####' WHERE CODUM = 'WT'"));
        EXPECT_EQ(g.mascheraCarico("wt"), "###") << "the same unit within one redraw";
    }
    EXPECT_EQ(g.mascheraCarico("WT"), "#####");
}

// What a load cell shows of a stored load: the digits with zeros in front, the last ones the mask
// holds; nothing for a load of zero. Stored forms of either editor read the same.
TEST(RegoleRiga, StoredLoadReadIntoItsMask)
{
    struct Case { const char *stored, *mask, *digits; };
    const Case cases[] = {
        {"012000", "###.##", "12000"},   {"12000", "###.##", "12000"},   {"012.00", "###.##", "01200"},
        {"12", "###.##", "00012"},       {"80", "###.##", "00080"},      {"1234567", "###.##", "34567"},
        {"000.00", "###.##", ""},        {"00000", "###.##", ""},        {"", "###.##", ""},
        {"013050", "#.##.##.#", "013050"}, {"0.13.05.0", "#.##.##.#", "013050"}, {"123", "#.##.##.#", "000123"},
        {"000190", "###", "190"},        {"190", "###", "190"},          {"5", "###", "005"},
        {"12:30", "###.##", "01230"},    {"0,50", "###.##", "00050"},    {"00100", "#####", "00100"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RegoleRiga::cifreCarico(c.stored, c.mask), QString(c.digits)) << c.stored << " under " << c.mask;
}

// What the row keeps of the digits typed into a load cell: the grid the digits as typed, the
// template editor the unit's display form laid by the same mask the cell shows.
TEST(RegoleRiga, TypedLoadKeptByTheRow)
{
    struct Case { const char *typed, *unit, *grid, *tmpl; };
    const Case cases[] = {
        {"80", "KG", "80", "000.80"},
        {"5555", "KG", "5555", "055.55"},
        {"12345", "KG", "12345", "123.45"},
        {"01250", "KG", "01250", "012.50"},
        {"45", "UN", "45", "045"},
        {"013050", "T", "013050", "0.13.05.0"},
        {"013050", "TR", "013050", "0.13.05.0"},
        {"1250", "XX", "1250", "012.50"},
        {"", "KG", "", ""},
    };
    Fixture f;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + c.unit);
        EXPECT_EQ(f.griglia.regole.caricoDaMemorizzare(c.typed, c.unit), QString(c.grid));
        EXPECT_EQ(f.modello.regole.caricoDaMemorizzare(c.typed, c.unit), QString(c.tmpl));
        // Left and shown again, the cell reads what was typed, laid into its mask.
        const QString mask = f.modello.regole.mascheraCarico(c.unit);
        EXPECT_EQ(RegoleRiga::cifreCarico(f.modello.regole.caricoDaMemorizzare(c.typed, c.unit), mask),
                  RegoleRiga::cifreCarico(c.typed, mask));
    }
}

// The speed picture, the picker's lists by field.
TEST(RegoleRiga, SpeedPictureAndPickerLists)
{
    struct Case { QString unit; bool grid, tmpl; };
    const Case cases[] = {{"T", true, true}, {"V1", true, true}, {"KG", false, false}, {"t", false, false},
                          {"", false, true}};
    Fixture f;
    for (const Case &c : cases) {
        EXPECT_EQ(f.griglia.regole.apreVelocita(c.unit), c.grid) << c.unit.toStdString();
        EXPECT_EQ(f.modello.regole.apreVelocita(c.unit), c.tmpl) << c.unit.toStdString();
    }
    const std::pair<Campo, QString> liste[] = {{Campo::Esercizio, "1"}, {Campo::Attrezzo, "3"},
                                               {Campo::Modalita, "5"},  {Campo::Impugnatura, "7"},
                                               {Campo::Unita, "9"},     {Campo::Qualita, "11"},
                                               {Campo::Carico, ""}};
    for (const auto &[campo, tipo] : liste)
        EXPECT_EQ(RegoleRiga::tipoVisione(campo), tipo);
}

// The placeholder worked out for each athlete: the template's load field holds its five nines
// whatever the unit, the row keeps a placeholder it holds as written and takes a new one under FC
// and KG only, in a form that stays one; a load the unit cannot keep whole is refused, the message
// naming the digits the unit really keeps; the row keeps what it held. The grid keeps digits as
// typed, placeholders or not.
TEST(RegoleRiga, PlaceholderAndOverlongLoadsInTheTemplate)
{
    const QString segnaposto = "\nCon 99999 il carico si calcola per l'atleta quando si applica la specialità.";
    const QString soloFCKG = " il carico 99999 non si calcola per l'atleta: il carico resta com'era.\n"
                             "Con 99999 il carico si calcola per l'atleta solo con le unità FC e KG.";
    struct Case
    {
        const char *unit, *before, *typed;
        const char *kept;      // by the template's row
        const char *fieldMask; // the template's load field
        const char *shown;     // the field, shown again from the row
        QString refusal;
        bool gridRefuses = false; // a load no row can hold exactly: the grid refuses it too
    };
    const Case cases[] = {
        {"FC", "185", "99999", "99999", "#####", "99999", {}},
        {"FC", "99999", "99999", "99999", "#####", "99999", {}},
        {"FC", "999.99", "99999", "999.99", "#####", "99999", {}}, // as a stored template holds it
        {"KG", "045.00", "99999", "999.99", "###.##", "99999", {}},
        {"KG", "99999", "999.99", "99999", "###.##", "99999", {}},
        {"T", "0.99.99.9", "099999", "0.99.99.9", "#.##.##.#", "099999", {}}, // a stored one stays
        {"UN", "99999", "99999", "99999", "#####", "99999", {}},
        {"T", "", "0.99.99.9", "", "#.##.##.#", "", "Con l'unità T" + soloFCKG},
        {"UN", "045", "99999", "045", "#####", "045", "Con l'unità UN" + soloFCKG},
        {"MT", "", "99999", "", "#####", "", "Con l'unità MT" + soloFCKG},
        {"", "", "99999", "", "###.##", "", "Senza unità di misura" + soloFCKG},
        {"DC", "", "00150", "001.50", "###.##", "00150", {}},    // a short mask with a point
        {"UN", "", "00045", "045", "#####", "045", {}},
        {"FC", "185", "150", "150", "#####", "150", {}},
        {"FC", "185", "", "", "#####", "", {}},
        {"KG", "", "12345", "123.45", "###.##", "12345", {}},
        {"FC", "185", "1500", "185", "#####", "185",             // would keep 500
         "L'unità FC tiene un carico di al massimo 3 cifre: il carico resta com'era." + segnaposto},
        {"UN", "99999", "12000", "99999", "#####", "99999",
         "L'unità UN tiene un carico di al massimo 3 cifre: il carico resta com'era."},
        {"P4", "", "123450", "", "####.##", "", // read as three digits and two decimals
         "L'unità P4 tiene un carico di al massimo 3 cifre intere e 2 decimali: il carico resta com'era.", true},
    };
    Fixture f;
    ASSERT_TRUE(f.state.db.exec("INSERT INTO TabUnitaMisura VALUES ('DC', 'Decimi', 1.0, '#.##');"
                                "INSERT INTO TabUnitaMisura VALUES ('P4', 'Quattro cifre', 1.0, '####.##');"));
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " " + c.before + " <- " + c.typed);
        clsRecord riga;
        riga.setCarico(c.before);
        const std::optional<QString> rifiuto = f.modello.regole.applicaCarico(riga, c.typed, c.unit, kDigitato);
        EXPECT_EQ(riga.Carico(), QString(c.kept));
        EXPECT_EQ(f.modello.regole.mascheraCampoCarico(c.unit), QString(c.fieldMask));
        EXPECT_EQ(f.modello.regole.cifreCampoCarico(riga.Carico(), c.unit), QString(c.shown));
        EXPECT_EQ(rifiuto.value_or(QString()), c.refusal);

        clsRecord cella;
        cella.setCarico(c.before);
        EXPECT_EQ(f.griglia.regole.applicaCarico(cella, c.typed, c.unit, kDigitato).value_or(QString()),
                  c.gridRefuses ? c.refusal : QString());
        EXPECT_EQ(cella.Carico(), QString(c.gridRefuses ? c.before : c.typed));
        EXPECT_EQ(f.griglia.regole.mascheraCampoCarico(c.unit), f.griglia.regole.mascheraCarico(c.unit));
    }
}

// The picker's range for the equipment and the modality of a row: the exercise read as every
// look-up reads it, rounded half to even ("5.6" is exercise 6, "5.5" too, "4.5" exercise 4), in
// both editors alike.
TEST(RegoleRiga, PickerRangeFromTheExerciseAsLookedUp)
{
    struct Case
    {
        const char *esercizio;
        Campo campo;
        qint16 attrezzo;
        std::optional<std::pair<int, int>> range;
    };
    // Exercise 4 takes equipment 4, 5 equipment 3, 6 equipment 1 to 2 and on them modalities 20 to
    // 21; 99 on equipment 6 modalities 22 to 33.
    const Case cases[] = {
        {"5.6", Campo::Attrezzo, 0, std::pair{1, 2}},   {"5", Campo::Attrezzo, 0, std::pair{3, 3}},
        {"5.4", Campo::Attrezzo, 0, std::pair{3, 3}},   {"5.5", Campo::Attrezzo, 0, std::pair{1, 2}},
        {"4.5", Campo::Attrezzo, 0, std::pair{4, 4}},   {"005", Campo::Attrezzo, 0, std::pair{3, 3}},
        {"5.6", Campo::Modalita, 1, std::pair{20, 21}}, {"5.4", Campo::Modalita, 1, std::nullopt},
        {"99", Campo::Modalita, 6, std::pair{22, 33}},  {"99", Campo::Modalita, 9, std::nullopt},
        {"0.4", Campo::Attrezzo, 0, std::nullopt},      {"", Campo::Attrezzo, 0, std::nullopt},
        {"77", Campo::Attrezzo, 0, std::nullopt},       {"5", Campo::Impugnatura, 50, std::nullopt},
        {"5", Campo::Qualita, 0, std::nullopt},
    };
    Fixture f;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.esercizio) + " field " + std::to_string(int(c.campo)));
        for (Regole *editor : {&f.griglia, &f.modello}) {
            const std::optional<modStd::NumberRange> r = editor->regole.rangeVisione(c.campo, c.esercizio, c.attrezzo);
            ASSERT_EQ(r.has_value(), c.range.has_value());
            if (r) {
                EXPECT_EQ(r->from, c.range->first);
                EXPECT_EQ(r->to, c.range->second);
            }
        }
    }
}

// Under a mask with one decimal both editors store what the cell shows as three whole digits and two
// decimals; a stored load finer than the cell shows it cut and, left untouched, stays as it was; the
// cell edited stores its own number, also when the coach typed what it showed.
TEST(RegoleRiga, LoadUnderOneDecimalIsTheNumberTheCellShows)
{
    struct Case { const char *before, *typed; bool edited; const char *grid, *tmpl, *shown; };
    const Case cases[] = {
        {"", "0805", kDigitato, "08050", "080.50", "0805"},
        {"", "3", kDigitato, "00030", "000.30", "0003"},
        {"08055", "0805", kIntatto, "08055", "08055", "0805"},   // left untouched: the row keeps 080.55
        {"080.55", "0805", kIntatto, "080.55", "080.55", "0805"},
        {"08055", "0805", kDigitato, "08050", "080.50", "0805"}, // typed: the cell's number
        {"080.55", "0805", kDigitato, "08050", "080.50", "0805"},
        {"08055", "0806", kDigitato, "08060", "080.60", "0806"},
        {"08055", "", kDigitato, "", "", ""},
    };
    const QString troppo = "L'unità PC tiene un carico di al massimo 3 cifre intere e 2 decimali: il carico resta com'era.";
    Fixture f;
    ASSERT_TRUE(f.state.db.exec("INSERT INTO TabUnitaMisura VALUES ('PC', 'Percentuale', 1.0, '###.#')"));
    EXPECT_EQ(f.griglia.regole.mascheraCampoCarico("PC"), "###.#");
    EXPECT_EQ(f.modello.regole.mascheraCampoCarico("PC"), "####.#");
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.before) + " <- " + c.typed + (c.edited ? " typed" : " untouched"));
        clsRecord cella, riga;
        cella.setCarico(c.before);
        riga.setCarico(c.before);
        EXPECT_FALSE(f.griglia.regole.applicaCarico(cella, c.typed, "PC", c.edited));
        EXPECT_EQ(cella.Carico(), QString(c.grid));
        EXPECT_EQ(RegoleRiga::cifreCarico(cella.Carico(), "###.#"), QString(c.shown));
        // The template's field has a fourth whole place for the placeholder: the same number.
        const QString campo = *c.typed ? "0" + QString(c.typed) : QString();
        EXPECT_FALSE(f.modello.regole.applicaCarico(riga, campo, "PC", c.edited));
        EXPECT_EQ(riga.Carico(), QString(c.tmpl));
        EXPECT_EQ(f.modello.regole.cifreCampoCarico(riga.Carico(), "PC"), *c.shown ? "0" + QString(c.shown) : QString());
    }
    // A fourth whole digit in the template's field is refused; the row keeps its load.
    clsRecord riga;
    riga.setCarico("080.50");
    EXPECT_EQ(f.modello.regole.applicaCarico(riga, "12345", "PC", kDigitato), troppo);
    EXPECT_EQ(riga.Carico(), "080.50");
}

// A unit change the row's load cannot be shown exactly under is a new load to type: the grid empties
// it (060.00 under "#.##" would show 0.00, and 0.00 typed would store nothing else), and keeps a load
// the new cell shows as the row holds it, read back as typed digits are; the template editor empties
// the load at every new unit. The same unit again changes nothing.
TEST(RegoleRiga, ALoadTheNewUnitCannotShowExactlyIsEmptied)
{
    struct Case { const char *unit, *load, *newUnit; bool shownExactly; };
    const Case cases[] = {
        {"KG", "06000", "DC", false}, {"KG", "08050", "DC", false}, {"KG", "00150", "DC", true},
        {"KG", "150", "DC", true},    {"KG", "12345", "M3", false}, {"KG", "01250", "M3", true},
        {"KG", "08055", "PC", false}, {"KG", "08050", "PC", true},  {"KG", "12345", "Q4", false},
        {"KG", "12340", "Q4", true},  {"KG", "06000", "UN", false}, {"KG", "00045", "UN", true},
        {"KG", "06000", "T", true},   {"T", "113050", "KG", false}, {"T", "013050", "KG", true},
        {"UN", "150", "KG", true},    {"KG", "", "DC", true},       {"KG", "00000", "DC", true},
        {"DC", "150", "KG", true},    {"PC", "08055", "KG", true},
    };
    Fixture f;
    ASSERT_TRUE(f.state.db.exec("INSERT INTO TabUnitaMisura VALUES ('DC', 'Decimi', 1.0, '#.##');"
                                "INSERT INTO TabUnitaMisura VALUES ('M3', 'Millesimi', 1.0, '##.###');"
                                "INSERT INTO TabUnitaMisura VALUES ('PC', 'Percentuale', 1.0, '###.#');"
                                "INSERT INTO TabUnitaMisura VALUES ('Q4', 'Quattro cifre', 1.0, '####.#');"));
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " " + c.load + " to " + c.newUnit);
        EXPECT_EQ(f.griglia.regole.caricoMostratoEsatto(c.load, c.newUnit), c.shownExactly);
        for (Regole *editor : {&f.griglia, &f.modello}) {
            clsRecord riga;
            riga.setUM(c.unit);
            riga.setCarico(c.load);
            editor->regole.applicaUnita(riga, editor->regole.cerca(Campo::Unita, c.newUnit));
            EXPECT_EQ(riga.UM(), QString(c.newUnit));
            const bool tenuto = editor == &f.griglia && c.shownExactly;
            EXPECT_EQ(riga.Carico(), QString(tenuto ? c.load : "")) << (editor == &f.griglia ? "grid" : "template");
        }
    }
    // The same unit, in any case, keeps a stored load its cell shows cut.
    for (const char *unita : {"PC", "pc"}) {
        clsRecord riga;
        riga.setUM("PC");
        riga.setCarico("08055");
        f.griglia.regole.applicaUnita(riga, f.griglia.regole.cerca(Campo::Unita, unita));
        EXPECT_EQ(riga.UM() + " " + riga.Carico(), "PC 08055") << unita;
    }
}
