/*
 * Fills the shared expanded-training arrays by hand, so the output tests have rows without running
 * the computation. A LineaProva holds the values of one row, and mettiLinea copies them into slot
 * i of every array. mettiTotali sets the training totals, and the functions in linee return
 * ready-made rows. Everything is written into modKorlib::AllenamentoEspanso, so a test must write
 * it before the code that reads it, and any slot left unwritten keeps whatever an earlier test put
 * there.
 */
#pragma once
// Lines of the expanded training written by hand, as the computation leaves them for the sheets.
#include "calc/AllenamentoEspanso.h"

#include <QString>

// The functions in linee fill these fields positionally, through brace lists in this order, so
// moving or inserting a field shifts every value that follows it.
struct LineaProva
{
    qint16 esNum = 0;
    QString descrizione;
    QString att, mod, attrezzo, imp, um;
    QString caricoStampa;
    // On a time row (corsaTempo) this holds the seconds rather than a load.
    double carico = 0;
    qint16 ripetizioni = 0, serie = 0;
    QString recupero, velocita, pausa, stretch, tempoRiga;
    double metri = 0; // of the row used, when it is a distance
};

inline void mettiLinea(int i, const LineaProva &l)
{
    auto &ae = modKorlib::AllenamentoEspanso;
    ae.EsNum[i] = l.esNum;
    ae.EsDescrizione[i] = l.descrizione;
    ae.desAtt[i] = l.att;
    ae.desMod[i] = l.mod;
    ae.AttrezzoCalcolato[i] = l.attrezzo;
    ae.desImp[i] = l.imp;
    // The one imp text fills both desImp and ImpugnaturaCalcolata, just as velocita below fills
    // both Velocita and VelocitaCalcolata.
    ae.ImpugnaturaCalcolata[i] = l.imp;
    ae.UM[i] = l.um;
    ae.TestoCaricoStampa[i] = l.caricoStampa;
    ae.CaricoCalcolato[i] = l.carico;
    ae.Ripetizioni[i] = l.ripetizioni;
    ae.Serie[i] = l.serie;
    ae.Recupero[i] = l.recupero;
    ae.Velocita[i] = l.velocita;
    ae.VelocitaCalcolata[i] = l.velocita;
    ae.Pausa[i] = l.pausa;
    ae.EsStretch[i] = l.stretch;
    ae.TempoRiga[i] = l.tempoRiga;
    ae.MetriCalcolati[i] = l.metri;
}

inline void mettiTotali(double tempo, double metri, double metriCammino, double kg, double kcal, double corsa)
{
    auto &ae = modKorlib::AllenamentoEspanso;
    ae.TotaleTempo = tempo;
    // Slot 0 takes the metri total and slot 1 takes metriCammino.
    ae.TotaleMetri[0] = metri;
    ae.TotaleMetri[1] = metriCammino;
    ae.TotaleKg = kg;
    ae.TotaleKcal = kcal;
    ae.TempoCorsa = corsa;
}

// The lines the tests use again and again.
namespace linee {

inline LineaProva pesi()
{
    // Exercise 5: a carico of 50, printed as "50,0", over 10 repetitions and 3 series. tempoRiga
    // stays empty and metri stays 0.
    return {5, QStringLiteral("Panca piana con bilanciere lar"), QStringLiteral("BILANC"), QStringLiteral("LIBERA"),
            QStringLiteral("LIBERA"), QStringLiteral("LARGO"), QStringLiteral("KG"), QStringLiteral("50,0"), 50, 10, 3,
            QStringLiteral("1.30"), QStringLiteral("2"), QStringLiteral("2.00"), QStringLiteral("PETT1"), QString()};
}

// A time line over a modality whose row used is the given distance (0: no distance).
inline LineaProva corsaTempo(double secondi = 240, const QString &attrezzo = QStringLiteral("m1000"), double metri = 1000)
{
    // carico takes the seconds (240 by default, printed "0:04:00:0"), and both mod and attrezzo
    // take the given attrezzo text.
    return {101, QStringLiteral("Ripetute in pista"), QStringLiteral("PISTA"), attrezzo, attrezzo,
            QStringLiteral("4'00'' km"), QStringLiteral("T"), QStringLiteral("0:04:00:0"), secondi, 1, 2,
            QStringLiteral("3.00"), QStringLiteral("15,00"), QStringLiteral("2.00"), QString(), QString(), metri};
}

inline LineaProva cammino()
{
    // The 1000 metres at the imp "12'00'' km" agree with the row time "0:12:00"; metri is left at
    // 0.
    return {110, QStringLiteral("Camminata veloce"), QStringLiteral("CORPO"), QStringLiteral("LIBERA"), QString(),
            QStringLiteral("12'00'' km"), QStringLiteral("MT"), QStringLiteral("1000,0"), 1000, 1, 1,
            QStringLiteral("0"), QStringLiteral("5.00"), QStringLiteral("1.00"), QString(), QStringLiteral("0:12:00")};
}

inline LineaProva corsaMetri()
{
    // The 5000 metres at the imp "4'30'' km" agree with the row time "0:22:30", since 5 × 4.5
    // minutes is 22.5 minutes.
    return {120, QStringLiteral("Corsa continua"), QStringLiteral("PISTA"), QString(), QString(),
            QStringLiteral("4'30'' km"), QStringLiteral("MT"), QStringLiteral("5000,0"), 5000, 1, 1,
            QStringLiteral("0"), QStringLiteral("13,30"), QStringLiteral("0"), QStringLiteral("POLP"),
            QStringLiteral("0:22:30")};
}

} // namespace linee
