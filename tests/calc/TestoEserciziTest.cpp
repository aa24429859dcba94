// The stored workout text: both number forms on writing, the refusal of separators inside fields,
// every field on reading, damaged texts, loads in both forms, template placeholders and old
// quality names.
#include "QStringPrinter.h"
#include "calc/TestoEsercizi.h"
#include "runtime/RuntimeError.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

using namespace modKorlib;

// A row shows as its twelve fields in a failure message.
void PrintTo(const clsRecord &r, std::ostream *out)
{
    *out << QStringList{QString::number(r.numEse()), r.desEse(), QString::number(r.numAtt()), r.desAtt(),
                        QString::number(r.numMod()), r.desMod(), QString::number(r.numImp()), r.desImp(), r.UM(),
                        r.Carico(), QString::number(r.numQua()), r.desQua()}
                .join('|')
                .toStdString();
}

namespace {

const QString kNul(QChar(0));

QString emptyRowText()
{
    QString row;
    for (int f = 0; f < 12; ++f)
        row += kNul + "#";
    return row + "^";
}

// Look-ups over small tables, counting their calls.
struct Archive
{
    std::map<QString, tDatiAtleta> athletes;
    std::map<QString, tCoefficientiEsercizio> exercises;
    std::map<QString, QString> masks{{"KG", "###.##"}, {"UN", "###"}, {"FC", "###"}, {"MT", "#####"},
                                     {"T", "#.##.##.#"}, {"FD", "###.##"}};
    int maskCalls = 0;

    tRicercheArchivi lookups()
    {
        tRicercheArchivi r;
        r.atleta = [this](const QString &c) -> std::optional<tDatiAtleta> {
            auto it = athletes.find(c);
            return it == athletes.end() ? std::nullopt : std::optional(it->second);
        };
        r.esercizio = [this](const QString &n) -> std::optional<tCoefficientiEsercizio> {
            auto it = exercises.find(n);
            return it == exercises.end() ? std::nullopt : std::optional(it->second);
        };
        r.maschera = [this](const QString &u) -> std::optional<QString> {
            ++maskCalls;
            auto it = masks.find(u.toUpper()); // codes compare without regard to case
            return it == masks.end() ? std::nullopt : std::optional(it->second);
        };
        return r;
    }
};

// A workout of twenty rows; rows not given are empty.
clsAllenamento workoutWith(const std::map<int, clsRecord> &rows)
{
    clsAllenamento w;
    for (int k = 1; k <= 20; ++k) {
        auto it = rows.find(k);
        w.AddRow(it == rows.end() ? clsRecord() : it->second, ChiaveRiga(k));
    }
    return w;
}

clsRecord squat()
{
    clsAllenamento tmp;
    return tmp.Add(12, "Squat", 4, "BIL", 0, "", 0, "", "KG", "012000", 3, "FOR");
}

// A text of the given rows followed by empty rows up to twenty.
QString textOf(const QStringList &rows)
{
    QString text = rows.join(QString());
    for (qsizetype k = rows.size(); k < 20; ++k)
        text += emptyRowText();
    return text;
}

clsAllenamento read(const QString &text, tOpzioniLettura &options)
{
    clsAllenamento w;
    EserciziDaTesto(w, text, options);
    return w;
}

} // namespace

// ---- writing ---------------------------------------------------------------------------------

TEST(EserciziInTesto, EmptyWorkoutIsTwentyRowsOfCodeZeroFields)
{
    const auto text = EserciziInTesto(workoutWith({}), tFormaNumeri::Allenamento);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->size(), 500);
    EXPECT_EQ(*text, emptyRowText().repeated(20));
    EXPECT_EQ(*EserciziInTesto(workoutWith({}), tFormaNumeri::Modello), *text);
}

TEST(EserciziInTesto, RowsInBothNumberForms)
{
    clsRecord hold;
    hold.setnumEse(5);
    hold.setnumAtt(12);
    hold.setnumMod(3);
    hold.setnumQua(7);
    hold.setdesEse(" Plank ");
    clsRecord negative = squat();
    negative.setnumAtt(-5);
    negative.setnumQua(1234);
    clsRecord emptyButFilled = squat(); // exercise 0 writes code-0 fields whatever the rest holds
    emptyButFilled.setnumEse(0);
    const auto w = workoutWith({{1, squat()}, {2, hold}, {3, negative}, {4, emptyButFilled}});

    const QString workout = *EserciziInTesto(w, tFormaNumeri::Allenamento);
    const QString rows = "012#Squat#004#BIL#000##000##KG#012000#003#FOR#^"
                         "005# Plank #012##003##000####007##^"
                         "012#Squat#-005#BIL#000##000##KG#012000#1234#FOR#^";
    EXPECT_EQ(workout, rows + emptyRowText().repeated(17));

    const QString tmpl = *EserciziInTesto(w, tFormaNumeri::Modello);
    const QString tmplRows = " 12#Squat# 4#BIL# 0## 0##KG#012000# 3#FOR#^"
                             " 5# Plank # 12## 3## 0#### 7##^"
                             " 12#Squat#-5#BIL# 0## 0##KG#012000# 1234#FOR#^";
    EXPECT_EQ(tmpl, tmplRows + emptyRowText().repeated(17));
}

TEST(EserciziInTesto, RefusesSeparatorsInsideFields)
{
    const std::function<void(clsRecord &)> spoil[] = {
        [](clsRecord &r) { r.setdesEse("Squat #2"); },  [](clsRecord &r) { r.setdesAtt("B^L"); },
        [](clsRecord &r) { r.setdesMod("#"); },         [](clsRecord &r) { r.setdesImp("^"); },
        [](clsRecord &r) { r.setUM("K#"); },            [](clsRecord &r) { r.setCarico("12^0"); },
        [](clsRecord &r) { r.setdesQua("FOR#"); },
    };
    for (const auto &s : spoil) {
        clsRecord r = squat();
        s(r);
        int refused = 0;
        EXPECT_FALSE(EserciziInTesto(workoutWith({{1, squat()}, {7, r}}), tFormaNumeri::Allenamento, &refused));
        EXPECT_EQ(refused, 7);
        EXPECT_FALSE(EserciziInTesto(workoutWith({{7, r}}), tFormaNumeri::Modello));
        r.setnumEse(0); // an empty row writes none of its texts
        EXPECT_TRUE(EserciziInTesto(workoutWith({{7, r}}), tFormaNumeri::Allenamento));
    }
    EXPECT_TRUE(CampoScrivibile("Squat 2 - 50%"));
    EXPECT_FALSE(CampoScrivibile("a#b"));
}

TEST(EserciziInTesto, MissingRowKeyIsARunTimeFailure)
{
    clsAllenamento w = workoutWith({});
    w.Remove("13");
    try {
        (void)EserciziInTesto(w, tFormaNumeri::Allenamento);
        FAIL() << "no failure";
    } catch (const runtime::RuntimeError &e) {
        EXPECT_EQ(e.number(), 5);
    }
}

// ---- reading: fields, numbers, damaged texts ----------------------------------------------------

TEST(EserciziDaTesto, ReadsEveryFieldOfBothForms)
{
    Archive archive;
    tOpzioniLettura options;
    options.ricerche = archive.lookups();
    for (const QString &row : {QString("012#Squat#004#BIL#000##000##KG#012000#003#FOR#^"),
                              QString(" 12 #  Squat # 4#BIL # 0## 0 ##KG#12000# 3#FOR #^")}) {
        clsRecord last;
        clsAllenamento w;
        EserciziDaTesto(w, textOf({row}), options, &last);
        ASSERT_EQ(w.Count(), 20);
        const clsRecord &r = w.Item("01");
        EXPECT_EQ(r, squat()) << row.toStdString();
        EXPECT_EQ(&w.Item(1), &w.Item("01"));
        EXPECT_EQ(w.Item("20"), clsRecord());
        EXPECT_EQ(last, clsRecord()); // the working row holds the last row read
    }
}

TEST(EserciziDaTesto, NumberFields)
{
    const struct
    {
        const char *field;
        qint16 value;
    } cases[] = {
        {"005", 5},     {" 12", 12},     {"-5", -5},     {"1234", 1234},  {"32767", 32767}, {"-32768", -32768},
        {"32768", 0},   {"-32769", 0},   {"40000", 0},   {"199999", 0},   {"1e400", 0},     {"1E4", 10000},
        {"2.5", 2},     {"3.5", 4},      {"32767.5", 0}, {"32767.4", 32767}, {"abc", 0},    {"", 0},
        {"12abc", 12},  {"\x01", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NumeroDaCampo(QString::fromLatin1(c.field)), c.value) << c.field;

    tOpzioniLettura options;
    Archive archive;
    options.ricerche = archive.lookups();
    const auto w = read(textOf({"99999#Corsa#70000#A#-40000#M#5.5#I#KG#1#1e999#Q#^"}), options);
    const clsRecord &r = w.Item("01");
    EXPECT_EQ(r.numEse(), 0);
    EXPECT_EQ(r.numAtt(), 0);
    EXPECT_EQ(r.numMod(), 0);
    EXPECT_EQ(r.numImp(), 6);
    EXPECT_EQ(r.numQua(), 0);
    EXPECT_EQ(r.desEse(), "Corsa");
}

TEST(EserciziDaTesto, DamagedTextsNeverRepeatEarlierRows)
{
    const QString good = "012#Squat#004#BIL#000##000##KG#012000#003#FOR#^";
    const struct
    {
        const char *what;
        QString text;
        int rowsWithExercise; // the leading rows that read as the squat
    } cases[] = {
        {"empty text", "", 0},
        {"one blank", " ", 0},
        {"two rows then no separator", good + good + "012#Squat#004#BIL", 2},
        {"rows without any caret", "012#Squat#004#BIL#000##000##KG#012000#003#FOR#", 0},
        {"three rows only", good.repeated(3), 3},
        {"more than twenty rows", good.repeated(25), 20},
        {"text after the last row", good.repeated(20) + "junk", 20},
    };
    tOpzioniLettura options;
    Archive archive;
    options.ricerche = archive.lookups();
    for (const auto &c : cases) {
        const auto w = read(c.text, options);
        ASSERT_EQ(w.Count(), 20) << c.what;
        for (int k = 1; k <= 20; ++k) {
            EXPECT_EQ(w.keyAt(k), ChiaveRiga(k)) << c.what;
            EXPECT_EQ(w.Item(k), k <= c.rowsWithExercise ? squat() : clsRecord()) << c.what << " row " << k;
        }
    }
}

TEST(EserciziDaTesto, AFieldWithoutItsSeparatorEndsTheRow)
{
    tOpzioniLettura options;
    Archive archive;
    options.ricerche = archive.lookups();
    const auto w = read(textOf({"012#Squat#004#BIL^", "007#Lento^"}), options);
    const clsRecord &r = w.Item("01");
    EXPECT_EQ(r.numEse(), 12);
    EXPECT_EQ(r.desEse(), "Squat");
    EXPECT_EQ(r.numAtt(), 4);
    EXPECT_TRUE(r.desAtt().isEmpty()); // not "012" read again from the row's start
    EXPECT_EQ(r.numMod(), 0);
    EXPECT_TRUE(r.UM().isEmpty());
    EXPECT_EQ(w.Item("02").numEse(), 7);
    EXPECT_TRUE(w.Item("02").desEse().isEmpty());
}

TEST(EserciziDaTesto, ACodeZeroFieldIsEmptyButLongerTextsStay)
{
    tOpzioniLettura options;
    Archive archive;
    options.ricerche = archive.lookups();
    const auto w = read(textOf({"012#" + kNul + "#004#" + kNul + kNul + "#000# " + kNul + " #000##KG##003##^"}), options);
    EXPECT_TRUE(w.Item("01").desEse().isEmpty());
    EXPECT_EQ(w.Item("01").desAtt(), kNul + kNul);
    EXPECT_TRUE(w.Item("01").desMod().isEmpty());
    EXPECT_TRUE(w.Item("01").Carico().isEmpty());
}

// ---- loads ---------------------------------------------------------------------------------

// Read as six digits, and as written (the programme editor's form, which stores them again as read).
TEST(EserciziDaTesto, LoadsAsSixDigits)
{
    const struct
    {
        const char *field;
        const char *load;
        const char *written;
    } cases[] = {
        {"120.00", "012000", "120.00"},       {"12", "000012", "12"},         {"1.05.30.0", "105300", "1.05.30.0"},
        {"12:30", "001230", "12:30"},         {"1234567", "234567", "1234567"}, {"", "", ""},
        {".", "000000", "."},                 {"999.99", "099999", "999.99"}, {" 08055 ", "008055", "08055"},
        {"99999", "099999", "99999"},
    };
    Archive archive;
    for (const tFormaCarico forma : {tFormaCarico::SeiCifre, tFormaCarico::ComeScritto}) {
        tOpzioniLettura options;
        options.carichi = forma;
        options.ricerche = archive.lookups();
        for (const auto &c : cases) {
            const auto w = read(textOf({QString("001#Es#000##000##000##KG#%1#000##^").arg(c.field)}), options);
            EXPECT_EQ(w.Item("01").Carico(), forma == tFormaCarico::SeiCifre ? c.load : c.written) << c.field;
        }
    }
    EXPECT_EQ(archive.maskCalls, 0); // no placeholder asked: no unit read
}

TEST(EserciziDaTesto, LoadsLaidOutByTheirUnit)
{
    Archive archive;
    tOpzioniLettura options;
    options.carichi = tFormaCarico::PerUnita;
    options.ricerche = archive.lookups();
    const struct
    {
        const char *unit;
        const char *field;
        const char *shown;
    } cases[] = {
        {"KG", "120.00", "120.00"}, {"KG", "012.50", "012.50"},   {"KG", "999.99", "999.99"},
        {"UN", "12", "012"},        {"FC", "190", "190"},          {"MT", "1200", "01200"},
        {"T", "0.01.30.5", "0.01.30.5"}, {"T", "1.30.00.0", "1.30.00.0"}, {"t", "13005", "0.13.00.5"},
        {"ZZ", "12", "000.12"},     {"KG", "", ""},
    };
    for (const auto &c : cases) {
        const auto w = read(textOf({QString("001#Es#000##000##000##%1#%2#000##^").arg(c.unit, c.field)}), options);
        EXPECT_EQ(w.Item("01").Carico(), c.shown) << c.unit << " " << c.field;
        EXPECT_EQ(w.Item("01").UM(), c.unit);
    }
}

TEST(EserciziDaTesto, ARowWithoutUnitTakesTheLastEarlierOne)
{
    Archive archive;
    tOpzioniLettura options;
    options.carichi = tFormaCarico::PerUnita;
    options.ricerche = archive.lookups();
    const auto w = read(textOf({"001#A#000##000##000###12#000##^",       // no unit yet: "###.##"
                                "002#B#000##000##000##UN#12#000##^",
                                "003#C#000##000##000###12#000##^",       // carries UN
                                "004#D#000##000##000##T#13005#000##^",
                                "005#E#000##000##000## #13005#000##^"}), // a blank unit carries T
                           options);
    EXPECT_EQ(w.Item("01").Carico(), "000.12");
    EXPECT_EQ(w.Item("02").Carico(), "012");
    EXPECT_EQ(w.Item("03").Carico(), "012");
    EXPECT_TRUE(w.Item("03").UM().isEmpty()); // the row keeps its own (empty) unit
    EXPECT_EQ(w.Item("04").Carico(), "0.13.00.5");
    EXPECT_EQ(w.Item("05").Carico(), "0.13.00.5");
}

// ---- placeholders --------------------------------------------------------------------------

// A row left empty shows as its number and reason in a failure message.
void PrintTo(const tRigaSenzaCarico &r, std::ostream *out)
{
    *out << "row " << r.riga << " reason " << int(r.motivo);
}

namespace {

using M = tCaricoVuoto;

// The rows a reading told, as standard vectors: Qt's own list comparison hands memcmp a null pointer
// when a cleared list (which keeps its storage) meets a list that never had any.
std::vector<tRigaSenzaCarico> told(const tOpzioniLettura &options)
{
    return {options.righeSenzaCarico.cbegin(), options.righeSenzaCarico.cend()};
}

} // namespace

class Segnaposto : public ::testing::Test
{
protected:
    void SetUp() override
    {
        archive.athletes["00001"] = {"M", QDate(1990, 6, 1), 80};
        archive.athletes["00002"] = {"F", QDate(2000, 1, 1), 60};
        archive.athletes["00003"] = {"X", QDate(1990, 1, 1), 72.5};
        archive.athletes["00004"] = {"M", QDate(1899, 12, 30), 80};
        archive.athletes["00005"] = {"F", QDate(), 60};
        archive.athletes["00006"] = {"M", QDate(1990, 6, 1), 0};   // no weight
        archive.athletes["00007"] = {"F", QDate(1990, 6, 1), -61}; // a weight no one has
        archive.exercises["5"] = {125, 90};
        archive.exercises["6"] = {0.8, 0.5};
        archive.exercises["7"] = {0, 0};       // no percentage of the body weight
        archive.exercises["8"] = {2000, 2000}; // twenty times the body weight
        archive.exercises["9"] = {-10, -10};
        options.applica = true;
        options.oggi = QDate(2025, 3, 1);
        options.ricerche = archive.lookups();
    }
    QString loadFor(const QString &athlete, int exercise, const QString &unit, const QString &load)
    {
        options.applica = true;
        options.codiceAtleta = athlete;
        const auto w = read(textOf({QString("%1#Es#000##000##000##%2#%3#000##^").arg(exercise).arg(unit, load)}),
                            options);
        return w.Item("01").Carico();
    }
    Archive archive;
    tOpzioniLettura options;
};

// Only a heart rate (from the age) and a body-weight load (from the weight and the exercise's
// percentage) are worked out; wherever nothing can be, the load is left empty and its row told with
// the reason, never a figure of the placeholder's own (999 repetitions, a time of 0.99.99.9, 000.00 kg).
TEST_F(Segnaposto, ComputedForTheAthleteOrLeftEmpty)
{
    archive.masks["FD"] = "###.##";
    archive.masks["F2"] = "##";
    const struct
    {
        const char *athlete;
        int exercise;
        const char *unit, *load, *expected;
        std::optional<M> reason; // of a load left empty
    } cases[] = {
        {"00001", 5, "FC", "99999", "185", {}},      // 220 - 35, mask "###"
        {"00002", 5, "FC", "999.99", "185", {}},     // 210 - 25
        {"00003", 5, "fc", "99999", "185", {}},      // neither F nor M: male values; unit in any case
        {"00006", 5, "FC", "99999", "185", {}},      // the heart rate needs no weight
        {"00004", 5, "FC", "99999", "", M::SenzaNascita}, // no birth date: no heart rate
        {"00005", 5, "FC", "99999", "", M::SenzaNascita}, // a birth date never read (an invalid date) as well
        {"00004", 5, "KG", "99999", "100.00", {}},   // the body weight needs no birth date
        {"00001", 5, "KG", "99999", "100.00", {}},   // 80 × 125 = 10000 hundredths
        {"00002", 5, "KG", "99999", "054.00", {}},   // 60 × 90
        {"00003", 6, "KG", "99999", "000.58", {}},   // 72.5 × 0.8 = 58
        {"00001", 6, "KG", "99999", "000.64", {}},
        {"00003", 5, "KG", "99999", "090.62", {}},   // 72.5 × 125 = 9062.5, to the even 9062
        {"00006", 5, "KG", "99999", "", M::SenzaPeso},
        {"00007", 5, "KG", "99999", "", M::SenzaPeso},
        {"00001", 77, "KG", "99999", "", M::SenzaPercentuale}, // exercise missing
        {"00001", 7, "KG", "99999", "", M::SenzaPercentuale},
        {"00001", 9, "KG", "99999", "", M::SenzaPercentuale},
        {"00001", 8, "KG", "99999", "", M::FuoriCampo}, // 1600.00 kg: "###.##" would keep 600.00
        {"00001", 5, "F2", "99999", "", M::UnitaNonCalcolata},
        {"00001", 5, "UN", "99999", "", M::UnitaNonCalcolata},
        {"00001", 5, "ZZ", "99999", "", M::UnitaNonCalcolata}, // unit missing
        {"00001", 5, "", "99999", "", M::UnitaNonCalcolata},
        {"00001", 5, "T", "99999", "", M::UnitaNonCalcolata},
        {"00001", 5, "T", "0.99.99.9", "", M::UnitaNonCalcolata},
        {"00001", 5, "KG", "199999", "199999", {}},  // a real load, not a placeholder
        {"00001", 5, "FC", "9.99.99.9", "999999", {}},
        {"00001", 5, "KG", "12000", "012000", {}},
        {"00001", 5, "UN", "15", "000015", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.athlete) + " " + std::to_string(c.exercise) + " " + c.unit + " " + c.load);
        EXPECT_EQ(loadFor(c.athlete, c.exercise, c.unit, c.load), c.expected);
        // Only a load left empty is told, as row 1.
        const std::vector<tRigaSenzaCarico> expected =
            c.reason ? std::vector<tRigaSenzaCarico>{{1, *c.reason}} : std::vector<tRigaSenzaCarico>{};
        EXPECT_EQ(told(options), expected);
        EXPECT_TRUE(options.applica);
    }
}

TEST_F(Segnaposto, AHeartRateTheMaskCannotHoldIsLeftEmpty)
{
    archive.masks["FC"] = "##";
    EXPECT_EQ(loadFor("00001", 5, "FC", "99999"), "");
    EXPECT_EQ(told(options), (std::vector<tRigaSenzaCarico>{{1, M::FuoriCampo}}));
}

// A template under every unit, for an athlete without a birth date: every placeholder nothing can
// be worked out for is left empty and its row told, the others read as for anyone; the next
// reading tells only its own rows.
TEST_F(Segnaposto, EveryLoadLeftEmptyIsToldWithItsReason)
{
    options.codiceAtleta = "00004";
    const QString testo = textOf({"005#Squat#000##000##000##KG#99999#000##^", "005#Corsa#000##000##000##FC#99999#000##^",
                                  "005#Bike#000##000##000##FC#150#000##^", "005#Remo#000##000##000##FC#999.99#000##^",
                                  "005#Plank#000##000##000##UN#99999#000##^", "005#Cyclette#000##000##000##T#0.99.99.9#000##^"});
    const auto w = read(testo, options);
    EXPECT_EQ(w.Item("01").Carico(), "100.00");
    EXPECT_EQ(w.Item("02").Carico(), "");
    EXPECT_EQ(w.Item("03").Carico(), "000150");
    EXPECT_EQ(w.Item("04").Carico(), "");
    EXPECT_EQ(w.Item("05").Carico(), "");
    EXPECT_EQ(w.Item("06").Carico(), "");
    EXPECT_EQ(told(options), (std::vector<tRigaSenzaCarico>{{2, M::SenzaNascita}, {4, M::SenzaNascita},
                                                              {5, M::UnitaNonCalcolata}, {6, M::UnitaNonCalcolata}}));

    options.codiceAtleta = "00001";
    EXPECT_EQ(read(testo, options).Item("02").Carico(), "185");
    EXPECT_EQ(told(options), (std::vector<tRigaSenzaCarico>{{5, M::UnitaNonCalcolata}, {6, M::UnitaNonCalcolata}}));
}

// The template window reads a placeholder as it is written, whatever its unit's mask: laid into
// "###" it would become the load 999 and stop being one. Other loads take their unit's form.
TEST_F(Segnaposto, KeptAsWrittenForTheTemplateWindow)
{
    options.applica = false;
    options.carichi = tFormaCarico::PerUnita;
    options.segnapostoComeScritto = true;
    const struct
    {
        const char *unit, *load, *shown;
    } cases[] = {
        {"FC", "99999", "99999"}, {"FC", "999.99", "999.99"}, {"UN", "099999", "099999"}, {"KG", "99999", "99999"},
        {"KG", "999.99", "999.99"}, {"T", "0.99.99.9", "0.99.99.9"}, {"FC", "190", "190"}, {"FC", "999", "999"},
        {"KG", "012.50", "012.50"},
    };
    for (const auto &c : cases) {
        const auto w = read(textOf({QString(" 5#Es# 0## 0## 0##%1#%2# 0##^").arg(c.unit, c.load)}), options);
        EXPECT_EQ(w.Item("01").Carico(), c.shown) << c.unit << " " << c.load;
    }
}

// Under a mask with separators the heart rate is laid in hundredths; a mask without room for them
// all leaves the load empty rather than cut to a heart rate of 85.
TEST_F(Segnaposto, HeartRateTimesHundredForAMaskWithSeparators)
{
    archive.masks["FC"] = "###.##";
    EXPECT_EQ(loadFor("00001", 5, "FC", "99999"), "185.00");
    EXPECT_TRUE(told(options).empty());
    archive.masks["FC"] = "##:##"; // four digits for 18500
    EXPECT_EQ(loadFor("00002", 5, "FC", "99999"), "");
    EXPECT_EQ(told(options), (std::vector<tRigaSenzaCarico>{{1, M::FuoriCampo}}));
    archive.masks["FC"] = "###:##";
    EXPECT_EQ(loadFor("00002", 5, "FC", "99999"), "18500"); // every mark but "." takes a digit
}

// A stored workout read without working anything out keeps its placeholder as it is; asked for an
// athlete who is not in the archive, or for none, the placeholders are left empty and told.
TEST_F(Segnaposto, KeptWithoutApplyLeftEmptyForAMissingAthlete)
{
    const QString testo = textOf({"005#Es#000##000##000##KG#99999#000##^", "005#Es#000##000##000##UN#99999#000##^"});
    options.applica = false;
    options.codiceAtleta = "00001";
    EXPECT_EQ(read(testo, options).Item("01").Carico(), "099999");
    EXPECT_TRUE(told(options).empty());

    const struct
    {
        const char *athlete;
        M reason;
    } cases[] = {{"99999", M::AtletaMancante}, {"", M::SenzaAtleta}, {"  ", M::SenzaAtleta}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.athlete);
        options.applica = true;
        options.codiceAtleta = c.athlete;
        const auto w = read(testo, options);
        EXPECT_EQ(w.Item("01").Carico(), "");
        EXPECT_EQ(w.Item("02").Carico(), "");
        EXPECT_EQ(told(options), (std::vector<tRigaSenzaCarico>{{1, c.reason}, {2, M::UnitaNonCalcolata}}));
        EXPECT_FALSE(options.applica);
    }
}

// ---- template quality names ----------------------------------------------------------------

TEST(EserciziDaTesto, OldQualityNamesOfTemplates)
{
    const struct
    {
        const char *number;
        const char *name;
        qint16 numQua;
        const char *newName;
    } cases[] = {
        {"0", "ENDURANCE", 1, "25-35% End"},    {"0", "RESISTENZA", 2, "35-50% Res1"},
        {"0", "FORZA RES.", 3, "45-55% Res2"},  {"0", "FORZA RESIS", 3, "45-55% Res2"},
        {"0", "F. RES.PAR", 4, "45-60% Res3"},  {"0", "F. RES.GLO", 5, "F. RES.GLO"},
        {"0", "VELOCITA", 6, "60-70% Vel1"},    {"0", "F.  VELOCE", 7, "65-75% Vel2"},
        {"0", "FORZA VELOC", 7, "65-75% Vel2"}, {"0", "F. VEL.PAR", 8, "F. VEL.PAR"},
        {"0", "F. VEL.GLO", 9, "45-65% Vel4"},  {"0", "VEL. RES.", 10, "55-65% V-R"},
        {"0", "POTENZA", 11, "65-80% Pot"},     {"0", "F. ESPLOS.", 12, "80-92% F.Es"},
        {"0", "FOR. MAX.", 13, "FOR. MAX."},    {"0", "BODY BUILD", 14, "60-80%B.B."},
        {"", "MASSA", 15, "65-85%Massa"},       {" 0", " MASSA ", 15, "65-85%Massa"},
        {"0", "Massa", 0, "Massa"},             {"4", "MASSA", 4, "MASSA"},
        {"0", "F. VELOCE", 0, "F. VELOCE"},     {"0", "", 0, ""},
    };
    tOpzioniLettura options;
    options.carichi = tFormaCarico::PerUnita;
    options.traduciQualita = true;
    Archive archive;
    options.ricerche = archive.lookups();
    for (const auto &c : cases) {
        const auto w = read(textOf({QString(" 5#Es# 0## 0## 0##KG#012.50#%1#%2#^").arg(c.number, c.name)}), options);
        EXPECT_EQ(w.Item("01").numQua(), c.numQua) << c.name;
        EXPECT_EQ(w.Item("01").desQua(), c.newName) << c.name;
    }
    options.traduciQualita = false;
    EXPECT_EQ(read(textOf({" 5#Es# 0## 0## 0##KG#1#0#MASSA#^"}), options).Item("01").numQua(), 0);
}
