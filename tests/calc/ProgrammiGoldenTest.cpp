// Stored programmes taken end to end, from the database to the numbers a sheet prints: each programme
// of the fixture is expanded as the viewers and the print preparation expand it (the linear expansion
// with the series balancing, or the pyramidal loading), then every training of its cycle is computed;
// the expansion, the per-line values and the totals of each training are written as text and
// compared with a reviewed file. LUMARO_UPDATE_GOLDEN=1 rewrites the file instead (review the diff).
#include "TempDatabase.h"
#include "base/modStd.h"
#include "calc/AllenamentoEspanso.h"
#include "calc/ArrotondaCarico.h"
#include "calc/BilanciaSerie.h"
#include "calc/CalcolaSeduta.h"
#include "calc/Periodizzazione.h"
#include "calc/PreparaVisione.h"
#include "calc/TempiTesto.h"
#include "calc/clsAllenamento.h"
#include "calc/modKorlib.h"
#include "calc/modStdSedute.h"
#include "data/De01.h"
#include "runtime/Val.h"

#include <QFile>
#include <algorithm>
#include <stdexcept>
#include <QSaveFile>
#include <QTextStream>
#include <gtest/gtest.h>

using namespace modKorlib;

namespace {

const QString kFixture = QStringLiteral(LUMARO_SOURCE_DIR "/tests/calc/fixtures/programmi-golden.sql");
const QString kGolden = QStringLiteral(LUMARO_SOURCE_DIR "/tests/calc/golden/programmi.txt");

// A number as plain text with up to four decimals and a point, whatever the locale.
QString num(double x)
{
    QString s = QString::number(x, 'f', 4);
    while (s.endsWith('0'))
        s.chop(1);
    if (s.endsWith('.'))
        s.chop(1);
    return s == "-0" ? "0" : s;
}

QString q(const QString &text) { return '"' + text + '"'; }

tAllenamentoEspanso &ae() { return AllenamentoEspanso; }

// The identity and the progression inputs of a linear line, as the expansion and balancing left them.
QString lineaEspansa(int L)
{
    const tAllenamentoEspanso &a = ae();
    return QString("  L%1 es %2 %3 | %4 %5 arr %6 | %7 %8 C1 %9 dC %10 R %11+%12 (%13) serie %14..%15 inc %16"
                   " | rec %17 pausa %18 vel %19%20")
        .arg(L, -3).arg(a.EsNum[L]).arg(q(a.EsDescrizione[L])).arg(a.UM[L]).arg(num(a.CaricoMax[L]))
        .arg(num(a.Arrotondamento[L])).arg(a.QNumb[L]).arg(a.QMnem[L]).arg(num(a.PercentualeBase[L]))
        .arg(num(a.IncrementoPercentuale[L])).arg(a.RipetizioniBase[L]).arg(a.IncrementoRipetizioni[L])
        .arg(a.RipetizioniMassime[L]).arg(a.SerieBase[L]).arg(a.SerieMassime[L])
        .arg(num(a.IncrementoSerie[L])).arg(q(a.Recupero[L]), q(a.Pausa[L]), q(a.Velocita[L]))
        .arg(a.RipetizioneSingola[L] ? QStringLiteral(" singola") : QString());
}

// The load percentage of each line at the step. It is not kept per line: the evaluator variable GC
// holds the percentage of the line computed last, so each line's is read after a run that ends at
// that line. A run recomputes every value it reads, so these runs leave the full run unchanged.
QVector<qint16> percentuali(qint16 n, qint16 first, qint16 last, const EquipmentTable &attrezzi)
{
    QVector<qint16> p;
    for (qint16 i = first; i <= last; ++i) {
        CalcolaSeduta(n, ae().Passo, first, i, attrezzi);
        p.append(qint16(GC));
    }
    return p;
}

void allenamento(QTextStream &out, qint16 n, const EquipmentTable &attrezzi)
{
    tAllenamentoEspanso &a = ae();
    a.AllenamentoCorrente = n;
    ASSERT_TRUE(PassoProgressione(n)) << n;
    const qint16 first = qint16(Linea(a.SedutaCorrente, 1));
    const qint16 last = qint16(Linea(a.SedutaCorrente, a.NumRighe[a.SedutaCorrente]));
    const QVector<qint16> p = percentuali(n, first, last, attrezzi);
    CalcolaSeduta(n, a.Passo, first, last, attrezzi);

    out << QString("Allenamento %1: passo %2 seduta %3%4\n")
               .arg(n).arg(a.Passo).arg(a.SedutaCorrente).arg(a.Scarico ? QStringLiteral(" scarico") : QString());
    for (int i = first; i <= last; ++i)
        out << QString("  L%1 serie %2 rip %3 perc %4 carico %5 stampa %6 vel %7 passo %8 mod %9 tempo %10\n")
                   .arg(i, -3).arg(a.Serie[i], 2).arg(a.Ripetizioni[i], 2).arg(p[i - first], 3)
                   .arg(num(a.CaricoCalcolato[i]), 8).arg(q(a.TestoCaricoStampa[i]), -11)
                   .arg(q(a.VelocitaCalcolata[i]), -7).arg(q(a.ImpugnaturaCalcolata[i]), -12)
                   .arg(q(a.AttrezzoCalcolato[i]), -21)
                   .arg(q(a.TempoRiga[i]));
    out << QString("  totali: kg %1 tempo %2 min (%3) metri %4 camminati %5 kcal %6 corsa %7 min qta %8 int %9\n")
               .arg(num(a.TotaleKg), num(a.TotaleTempo), FormatoOre(a.TotaleTempo), num(a.TotaleMetri[0]),
                    num(a.TotaleMetri[1]), num(a.TotaleKcal), num(a.TempoCorsa), num(a.TotaleQuantita),
                    num(a.TotaleIntensita));
}

void programmaLineare(QTextStream &out, qint32 numero, const db::ConnectionPtr &cn, const EquipmentTable &attrezzi)
{
    tAllenamentoEspanso &a = ae();
    const bool corsa = EspandiLineare(numero, cn, attrezzi, [](int first, int last) {
        qint16 ultimo = qint16(last);
        BilanciaSerie(qint16(first), ultimo);
    });
    const qint16 allenamenti = qint16(a.AllenamentiPerCodice[a.CodicePeriodizzazione] * a.NumSedute);
    out << QString("Programma %1: periodizzazione %2, %3 allenamenti, sedute %4, NumPassi %5, UMPrincipale %6%7\n")
               .arg(numero).arg(a.CodicePeriodizzazione).arg(allenamenti).arg(a.NumSedute).arg(a.NumPassi)
               .arg(q(a.UMPrincipale)).arg(corsa ? QStringLiteral(", ultima seduta di corsa") : QString());
    for (int k = 0; k < a.NumSedute; ++k) {
        out << QString("Seduta %1: %2 linee, minimo %3 massimo %4 limite %5 scarico %6%\n")
                   .arg(k).arg(a.NumRighe[k]).arg(a.CaricoMinimo[k]).arg(a.CaricoMassimo[k])
                   .arg(a.CaricoLimite[k]).arg(a.PercentualeScarico[k]);
        for (int r = 1; r <= a.NumRighe[k]; ++r)
            out << lineaEspansa(Linea(k, r)) << '\n';
    }
    for (qint16 n = 1; n <= allenamenti; ++n)
        allenamento(out, n, attrezzi);
    EXPECT_FALSE(PassoProgressione(qint16(allenamenti + 1))) << numero;
}

// The seven steps of each line, loaded and rounded as the pyramidal viewer and sheet show them.
void programmaPiramidale(QTextStream &out, qint32 numero, const db::ConnectionPtr &cn)
{
    tAllenamentoEspanso &a = ae();
    CaricaPiramide(numero, cn);
    out << QString("Programma %1: periodizzazione %2, piramidale, %3 linee\n")
               .arg(numero).arg(a.CodicePeriodizzazione).arg(a.NumRighe[0]);
    for (int k = 1; k <= a.NumRighe[0]; ++k) {
        out << QString("  L%1 es %2 %3 | %4 %5 arr %6 | %7 %8 | rec %9 pausa %10 vel %11\n")
                   .arg(k, -3).arg(a.EsNum[k]).arg(q(a.EsDescrizione[k])).arg(a.UM[k]).arg(num(a.CaricoMax[k]))
                   .arg(num(a.Arrotondamento[k])).arg(a.QNumb[k]).arg(a.QMnem[k])
                   .arg(q(a.Recupero[k]), q(a.Pausa[k]), q(a.Velocita[k]));
        double totale = 0;
        QStringList gradini;
        for (int s = 0; s < 7; ++s) {
            const int idx = IndicePiramide(k, s);
            const double carico = ArrotondaCarico(a.PercentualiPiramide[idx] * a.CaricoMax[k] / 100, 1.0, a.Arrotondamento[k]);
            totale += a.RipetizioniPiramide[idx] * carico;
            gradini << QString("%1% %2 x%3").arg(a.PercentualiPiramide[idx]).arg(num(carico)).arg(a.RipetizioniPiramide[idx]);
        }
        out << "      " << gradini.join(" | ") << " | totale " << num(totale) << '\n';
    }
}

struct GoldenFixture
{
    TempDatabase db;
    De01 catalogo;
    GoldenFixture()
    {
        if (!db.exec(readFile(kFixture)))
            throw std::runtime_error(("fixture: " + db.lastError()).toStdString());
        catalogo.Cn01()->Open(db.path());
        for (auto &w : modStd::objSedute)
            w = std::make_unique<clsAllenamento>();
        modStd::objRiga = std::make_unique<clsRecord>();
        AllenamentoEspanso = {};
        InizializzaPeriodizzazioni();
        dPesoAtleta = runtime::Val(db.scalar("SELECT Peso FROM Anagrafica WHERE CodiceSoggetto = '00001'"));
        // Formula set "01" of the sample data: quantity R × S, intensity C × R × S / 100.
        sFormulaQta = "GR(0)*GS(0)";
        sFormulaInt = "GC(0)*GR(0)*GS(0)/100";
    }
    ~GoldenFixture()
    {
        AllenamentoEspanso = {};
        sFormulaQta.clear();
        sFormulaInt.clear();
        dPesoAtleta = 0;
        catalogo.Cn01()->Close();
    }
    static QString readFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QString risultato()
    {
        QString text;
        QTextStream out(&text);
        const EquipmentTable attrezzi = EquipmentTable::read(catalogo);
        const QStringList programmi = db.scalar("SELECT group_concat(NumeroAllenamento || ':' || Periodizzazione, ' ')"
                                                " FROM (SELECT * FROM TestataAllenamenti ORDER BY NumeroAllenamento)")
                                          .split(' ');
        for (const QString &p : programmi) {
            const qint32 numero = p.section(':', 0, 0).toInt();
            ae().CodicePeriodizzazione = qint16(runtime::Val(p.section(':', 1, 1)));
            if (ae().CodicePeriodizzazione == 14)
                programmaPiramidale(out, numero, catalogo.Cn01());
            else
                programmaLineare(out, numero, catalogo.Cn01(), attrezzi);
            out << '\n';
        }
        return text;
    }
};

} // namespace

TEST(ProgrammiGolden, EveryTrainingOfEachStoredProgrammeMatchesTheReviewedText)
{
    GoldenFixture f;
    const QString actual = f.risultato();
    ASSERT_FALSE(HasFatalFailure());

    if (qEnvironmentVariable("LUMARO_UPDATE_GOLDEN") == "1") {
        QSaveFile file(kGolden);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(actual.toUtf8());
        ASSERT_TRUE(file.commit());
        GTEST_SKIP() << "golden file rewritten: " << kGolden.toStdString();
    }
    const QString expected = GoldenFixture::readFile(kGolden);
    ASSERT_FALSE(expected.isEmpty()) << "missing " << kGolden.toStdString() << "; run with LUMARO_UPDATE_GOLDEN=1";
    if (actual == expected)
        return;
    const QStringList a = actual.split('\n');
    const QStringList e = expected.split('\n');
    for (int i = 0; i < std::max(a.size(), e.size()); ++i) {
        const QString got = a.value(i, "<end>");
        const QString want = e.value(i, "<end>");
        if (got != want) {
            ADD_FAILURE() << "first difference at line " << i + 1 << "\n  golden: " << want.toStdString()
                          << "\n  actual: " << got.toStdString();
            return;
        }
    }
}
