/*
 * Each test starts and ends with the global expanded training, both formulas and the athlete
 * weight cleared, so nothing leaks from one test into the next. SetUp also fills the per-code
 * training table and sets one workout of one training under code 1. A test describes its lines
 * with LineaProva values and passes them to seduta, which writes each one through linea into
 * consecutive indexes and records the line count of workout 0. Each fixture instance builds its
 * own equipment list, elenco.
 */
#pragma once
// Building an expanded training line by line for the computation tests, and the equipment list
// they compute against: 119 rows of equipment, "Distanze" (no value) at 120, the distance rows
// m100 to m4000 at 121 to 160, then speeds.
#include "calc/AllenamentoEspanso.h"
#include "calc/EquipmentTable.h"
#include "calc/modKorlib.h"

#include <gtest/gtest.h>

// Defaults for one line; linea copies each field into the array of the same meaning at the line's
// index, so a test names only the values it varies.
struct LineaProva
{
    QString um = QStringLiteral("KG");
    double caricoMax = 100;
    double c1 = 100;
    double dc = 0;
    qint16 r1 = 10;
    qint16 r2 = 0;
    double arrotondamento = 2.5;
    qint16 serie = 3;
    float incremento = 0;
    QString desMod{};
    QString recupero{};
    QString pausa{};
    QString desImp{};
    qint16 esNum = 1;
    bool singola = false;
};

inline modKorlib::EquipmentTable elencoProva()
{
    modKorlib::EquipmentTable t;
    // Exactly 119 rows come first so that DIST falls on 120 and the 40 distance rows (100 to 4000
    // in steps of 100) fill 121 to 160.
    for (int n = 1; n <= 119; ++n)
        t.append(QStringLiteral("A%1").arg(n), QStringLiteral("Attrezzo %1").arg(n));
    t.append(QStringLiteral("DIST"), QStringLiteral("Distanze"));
    for (int m = 100; m <= 4000; m += 100)
        t.append(QStringLiteral("m%1").arg(m), QStringLiteral("m%1").arg(m));
    // The speed descriptions are zero-padded to two digits, so 6 becomes "V06.0" and 16 becomes
    // "V16.0".
    for (int v = 6; v <= 16; ++v)
        t.append(QStringLiteral("V%1").arg(v), QStringLiteral("V%1.0").arg(v, 2, 10, QChar(u'0')));
    return t;
}

class EspansoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Cleared before InizializzaPeriodizzazioni, so the per-code table it fills is not
        // overwritten again by the reset.
        modKorlib::AllenamentoEspanso = {};
        modKorlib::InizializzaPeriodizzazioni();
        auto &a = modKorlib::AllenamentoEspanso;
        a.CodicePeriodizzazione = 1;
        a.NumSedute = 1;
        a.NumPassi = 5;
        a.CicloRipetizioni = 4;
        a.UMPrincipale = QStringLiteral("KG");
        modKorlib::dPesoAtleta = 0;
        modKorlib::sFormulaQta.clear();
        modKorlib::sFormulaInt.clear();
    }
    void TearDown() override
    {
        modKorlib::AllenamentoEspanso = {};
        modKorlib::sFormulaQta.clear();
        modKorlib::sFormulaInt.clear();
        modKorlib::dPesoAtleta = 0;
    }

    static void linea(int i, const LineaProva &l)
    {
        auto &a = modKorlib::AllenamentoEspanso;
        a.UM[i] = l.um;
        a.CaricoMax[i] = l.caricoMax;
        a.PercentualeBase[i] = l.c1;
        a.IncrementoPercentuale[i] = l.dc;
        a.RipetizioniBase[i] = l.r1;
        a.IncrementoRipetizioni[i] = l.r2;
        // The maximum repetitions are derived rather than given: r1 10 with r2 2 gives 16, and the
        // maximum series is set equal to the base series.
        a.RipetizioniMassime[i] = qint16(l.r1 + 3 * l.r2);
        a.SerieBase[i] = l.serie;
        a.SerieMassime[i] = l.serie;
        a.IncrementoSerie[i] = l.incremento;
        a.Arrotondamento[i] = l.arrotondamento;
        a.desMod[i] = l.desMod;
        a.Recupero[i] = l.recupero;
        a.Pausa[i] = l.pausa;
        a.desImp[i] = l.desImp;
        a.EsNum[i] = l.esNum;
        a.RipetizioneSingola[i] = l.singola;
    }
    // Lines 1 to n of workout 0.
    static void seduta(std::initializer_list<LineaProva> righe)
    {
        // i is incremented before use, so the first line lands on index 1 and index 0 is never
        // written; an empty list sets NumRighe[0] to 0.
        int i = 0;
        for (const LineaProva &l : righe)
            linea(++i, l);
        modKorlib::AllenamentoEspanso.NumRighe[0] = qint16(i);
    }

    modKorlib::EquipmentTable elenco = elencoProva();
};
