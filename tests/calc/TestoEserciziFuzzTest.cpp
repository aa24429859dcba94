// Random texts never crash the stored workout reader and always give twenty rows keyed "01" to "20",
// in every reading form; the SQL check of the units a stored text uses finds in it what the reader
// reads. LUMARO_FUZZ_ITERATIONS sets the long round's count.
#include "FuzzIterations.h"
#include "calc/TestoEsercizi.h"
#include "data/SqlFunctions.h"
#include "db/SqlRuntimeFunctions.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <random>
#include <string_view>

using namespace modKorlib;

namespace {

const char16_t kLoneSurrogate[] = {0xD800, 0};

std::string shown(const QString &text)
{
    QString out;
    for (QChar c : text)
        out += c.unicode() < 32 ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0')) : QString(c);
    return out.toStdString();
}

// Texts made of the fragments a stored workout is built of, in any order and amount.
QString randomStoredText(std::mt19937 &rng)
{
    static const char16_t *const fragments[] = {
        u"#",     u"#",     u"^",     u"^",   u"\u0000", u" ",     u"0",       u"12",  u"-5",      u"005",
        u"99999", u"099999", u"999.99", u"1e400", u"70000", u"32767.5", u"&H7FFF", u"KG", u"FC", u"T",
        u"UN",    u"MT",     u".",      u":",    u"Squat", u"MASSA",   u"F.  VELOCE", u"à", u"\uFFFF", kLoneSurrogate,
        u"1.05.30.0", u"E", u"D+", u"\t",
    };
    std::uniform_int_distribution<int> length(0, 400);
    std::uniform_int_distribution<int> pick(0, int(std::size(fragments)) - 1);
    QString text;
    for (int n = length(rng); n > 0; --n)
        text += QString::fromUtf16(fragments[pick(rng)]);
    return text;
}

} // namespace

TEST(TestoEserciziFuzz, AnyTextReadsAsTwentyRows)
{
    std::mt19937 rng(777);
    tRicercheArchivi lookups;
    lookups.atleta = [](const QString &) { return std::optional<tDatiAtleta>(tDatiAtleta{"F", QDate(), 1e300}); };
    lookups.esercizio = [](const QString &) { return std::optional<tCoefficientiEsercizio>({1e300, -1e300}); };
    lookups.maschera = [](const QString &u) {
        return u == u"KG" ? std::optional<QString>("###.##") : u == u"T" ? std::optional<QString>("") : std::nullopt;
    };
    // Four, so that every form meets every choice of applica (i % 3).
    const tFormaCarico forms[] = {tFormaCarico::SeiCifre, tFormaCarico::PerUnita, tFormaCarico::SeiCifre,
                                  tFormaCarico::ComeScritto};
    const int count = fuzzIterations(20000);
    clsAllenamento w;
    for (int i = 0; i < count; ++i) {
        const QString text = randomStoredText(rng);
        tOpzioniLettura options;
        options.ricerche = lookups;
        options.carichi = forms[i % 4];
        options.applica = i % 3 == 0;
        options.traduciQualita = i % 5 == 0;
        EserciziDaTesto(w, text, options);
        ASSERT_EQ(w.Count(), 20) << shown(text);
        for (int k = 1; k <= 20; ++k) {
            ASSERT_EQ(w.keyAt(k), ChiaveRiga(k)) << shown(text);
            const QString load = w.Item(k).Carico();
            if (options.carichi == tFormaCarico::SeiCifre && !options.applica) {
                ASSERT_TRUE(load.isEmpty() || load.size() == 6) << shown(text);
            }
        }
    }
}

namespace {

// One statement on a database in memory with the program's SQL functions: its two texts bound, its
// one value read as a whole number.
class Statement
{
public:
    Statement(sqlite3 *db, const char *sql) { sqlite3_prepare_v2(db, sql, -1, &m_st, nullptr); }
    ~Statement() { sqlite3_finalize(m_st); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    int value(const QByteArray &first, const QByteArray &second)
    {
        sqlite3_reset(m_st);
        sqlite3_bind_text(m_st, 1, first.constData(), int(first.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(m_st, 2, second.constData(), int(second.size()), SQLITE_TRANSIENT);
        return sqlite3_step(m_st) == SQLITE_ROW ? sqlite3_column_int(m_st, 0) : -1;
    }

private:
    sqlite3_stmt *m_st = nullptr;
};

// Texts shaped like stored workouts, damaged here and there: rows of about twelve fields drawn from
// units, near-units and the other texts of a row, a field end or a row end sometimes missing.
QString randomWorkoutText(std::mt19937 &rng)
{
    using namespace std::string_view_literals;
    static const std::u16string_view fields[] = {
        u"001"sv, u"Panca"sv, u"BIL"sv, u"KG"sv, u"kg"sv, u" KG "sv, u"KGX"sv, u"K"sv, u"UN"sv, u"MT"sv, u"T"sv,
        u"FC"sv, u"À"sv, u"à"sv, u"\0"sv, u" \0"sv, u""sv, u" "sv, u"\t"sv, u"006000"sv, u"0.01.30.5"sv, u"^"sv,
        u"#"sv, u"KG#"sv, u"#KG"sv,
    };
    std::uniform_int_distribution<int> rows(0, 24), fieldsInRow(6, 14), pick(0, int(std::size(fields)) - 1),
        percent(0, 99);
    QString text;
    for (int r = rows(rng); r > 0; --r) {
        for (int f = fieldsInRow(rng); f > 0; --f) {
            const std::u16string_view field = fields[pick(rng)];
            text += QStringView(field.data(), qsizetype(field.size()));
            if (percent(rng) >= 3)
                text += u'#';
        }
        if (percent(rng) >= 5)
            text += u'^';
    }
    return text;
}

} // namespace

// What a unit's delete check counts is what the reader reads: a text uses a unit when a row read from
// it carries that unit, compared as the engine compares the unit table's key.
TEST(TestoEserciziFuzz, TheStoredUnitCheckFindsWhatTheReaderReads)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    SqlFunctions::addToConnections();
    ASSERT_TRUE(db::RegisterRuntimeFunctions(db));
    {
        Statement usaUm(db, "SELECT USA_UM(?1, ?2)");
        Statement sameKey(db, "SELECT ?1 = ?2 COLLATE NOCASE");
        const QString units[] = {"KG", "kg", "Kg", "FC", "T", "UN", "MT", "K", "0", "À", "à"};
        tRicercheArchivi lookups;
        lookups.atleta = [](const QString &) { return std::optional<tDatiAtleta>(); };
        lookups.esercizio = [](const QString &) { return std::optional<tCoefficientiEsercizio>(); };
        lookups.maschera = [](const QString &) { return std::optional<QString>(); };
        std::mt19937 rng(4242);
        clsAllenamento w;
        int used = 0;
        const int count = fuzzIterations(3000);
        for (int i = 0; i < count; ++i) {
            // The text as it comes back from the file, where a lone surrogate cannot be stored.
            const QByteArray stored = (i % 4 ? randomWorkoutText(rng) : randomStoredText(rng)).toUtf8();
            tOpzioniLettura options;
            options.ricerche = lookups;
            EserciziDaTesto(w, QString::fromUtf8(stored), options);
            for (const QString &unit : units) {
                bool read = false;
                for (int k = 1; k <= 20 && !read; ++k)
                    read = !w.Item(k).UM().isEmpty() && sameKey.value(w.Item(k).UM().toUtf8(), unit.toUtf8()) == 1;
                used += read;
                ASSERT_EQ(usaUm.value(stored, unit.toUtf8()), int(read))
                    << shown(QString::fromUtf8(stored)) << " / " << unit.toStdString();
            }
        }
        EXPECT_GT(used, count); // the round meets units in use, not only texts without any
    }
    sqlite3_close(db);
}
