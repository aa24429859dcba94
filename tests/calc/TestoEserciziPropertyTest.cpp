// Random workouts written and read back give the same rows in both number forms.
#include "FuzzIterations.h"
#include "QStringPrinter.h"
#include "calc/TestoEsercizi.h"

#include <gtest/gtest.h>

#include <random>

using namespace modKorlib;

namespace {

// Texts the windows let through: no "#" or "^", no blanks at either end, never the lone code 0.
QString randomText(std::mt19937 &rng)
{
    static const char16_t alphabet[] = u"abcXYZ09 .,:-%'/àèéòù°\t\u0001\u0000";
    std::uniform_int_distribution<int> length(0, 12);
    std::uniform_int_distribution<int> pick(0, int(std::size(alphabet)) - 2);
    QString text;
    for (int n = length(rng); n > 0; --n)
        text += QChar(alphabet[pick(rng)]);
    while (text.startsWith(u' '))
        text.remove(0, 1);
    while (text.endsWith(u' '))
        text.chop(1);
    if (text == QString(QChar(0)))
        text = "x";
    return text;
}

qint16 randomNumber(std::mt19937 &rng)
{
    std::uniform_int_distribution<int> kind(0, 3);
    std::uniform_int_distribution<int> small(0, 999);
    std::uniform_int_distribution<int> any(-32768, 32767);
    switch (kind(rng)) {
    case 0: return 0;
    case 1: return qint16(small(rng));
    default: return qint16(any(rng));
    }
}

// A load as the grid holds it: digits, perhaps still with the "." or ":" of its display.
QString randomLoad(std::mt19937 &rng)
{
    static const char16_t alphabet[] = u"0123456789.:";
    std::uniform_int_distribution<int> length(0, 9);
    std::uniform_int_distribution<int> pick(0, int(std::size(alphabet)) - 2);
    QString load;
    for (int n = length(rng); n > 0; --n)
        load += QChar(alphabet[pick(rng)]);
    return load;
}

clsRecord randomRow(std::mt19937 &rng)
{
    clsRecord r;
    if (std::bernoulli_distribution(0.2)(rng))
        return r; // an empty row
    r.setnumEse(randomNumber(rng));
    if (r.numEse() == 0)
        r.setnumEse(1);
    r.setdesEse(randomText(rng));
    r.setnumAtt(randomNumber(rng));
    r.setdesAtt(randomText(rng));
    r.setnumMod(randomNumber(rng));
    r.setdesMod(randomText(rng));
    r.setnumImp(randomNumber(rng));
    r.setdesImp(randomText(rng));
    r.setUM(randomText(rng));
    r.setCarico(randomLoad(rng));
    r.setnumQua(randomNumber(rng));
    r.setdesQua(randomText(rng));
    return r;
}

// What a row reads back as: the same, its load as six digits without separators.
clsRecord expectedBack(clsRecord r)
{
    r.setCarico(CaricoSeiCifre(r.Carico()));
    return r;
}

std::string shown(const QString &text)
{
    QString out;
    for (QChar c : text)
        out += c.unicode() < 32 ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0')) : QString(c);
    return out.toStdString();
}

tRicercheArchivi noArchive()
{
    tRicercheArchivi r;
    r.atleta = [](const QString &) { return std::optional<tDatiAtleta>(); };
    r.esercizio = [](const QString &) { return std::optional<tCoefficientiEsercizio>(); };
    r.maschera = [](const QString &) { return std::optional<QString>(); };
    return r;
}

} // namespace

TEST(TestoEserciziProperty, RandomWorkoutsReadBackAsWritten)
{
    std::mt19937 rng(20250301);
    tOpzioniLettura options;
    options.ricerche = noArchive();
    const int count = fuzzIterations(3000);
    for (int i = 0; i < count; ++i) {
        clsAllenamento w;
        for (int k = 1; k <= 20; ++k)
            w.AddRow(randomRow(rng), ChiaveRiga(k));
        for (tFormaNumeri form : {tFormaNumeri::Allenamento, tFormaNumeri::Modello}) {
            const std::optional<QString> text = EserciziInTesto(w, form);
            ASSERT_TRUE(text);
            clsAllenamento back;
            EserciziDaTesto(back, *text, options);
            ASSERT_EQ(back.Count(), 20);
            for (int k = 1; k <= 20; ++k)
                ASSERT_TRUE(back.Item(ChiaveRiga(k)) == expectedBack(w.Item(ChiaveRiga(k))))
                    << "row " << k << " of " << shown(*text);
            // Written again, the text is a fixed point.
            const clsAllenamento again = back;
            EXPECT_EQ(EserciziInTesto(again, form), EserciziInTesto(back, form));
        }
    }
}

