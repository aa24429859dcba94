// Random texts never crash the stored workout reader and always give twenty rows keyed "01" to "20",
// in every reading form. LUMARO_FUZZ_ITERATIONS sets the long round's count.
#include "FuzzIterations.h"
#include "calc/TestoEsercizi.h"

#include <gtest/gtest.h>

#include <random>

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
    const tFormaCarico forms[] = {tFormaCarico::SeiCifre, tFormaCarico::PerUnita};
    const int count = fuzzIterations(20000);
    clsAllenamento w;
    for (int i = 0; i < count; ++i) {
        const QString text = randomStoredText(rng);
        tOpzioniLettura options;
        options.ricerche = lookups;
        options.carichi = forms[i % 2];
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
