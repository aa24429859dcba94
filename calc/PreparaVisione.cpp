/*
 * Fills the shared AllenamentoEspanso from a stored programme: each workout is loaded by
 * CaricaSeduta into modStd::objSedute and only the leading rows RigheLette counts are read. For
 * each line, the exercise, its unit and its quality are looked up through record objects bound to
 * the given connection, and the values are written at Linea(i, j) for the linear path or at the
 * row number k for the pyramidal one. Each lookup goes through checkRead; because the same record
 * objects serve every line, a record not found is turned into empty values rather than left
 * holding the previous line's. The linear path then passes each workout's line range to the
 * balancing callback and works out the running flag.
 */
#include "calc/PreparaVisione.h"

#include "base/modStd.h"
#include "calc/AllenamentoEspanso.h"
#include "calc/CaricaSeduta.h"
#include "calc/EquipmentTable.h"
#include "calc/OperazioniRighe.h"
#include "calc/clsAllenamento.h"
#include "calc/modStdSedute.h"
#include "data/ReadFailure.h"
#include "data/clsEsercizi.h"
#include "data/clsQCorLun.h"
#include "data/clsQPir.h"
#include "data/clsUM.h"
#include "runtime/Numbers.h"
#include "runtime/RuntimeError.h"
#include "runtime/Trim.h"
#include "runtime/Val.h"

namespace modKorlib {

namespace {

bool isTimeUnit(const QString &um)
{
    // Any unit code starting with T, in either case, is a time unit.
    return um.startsWith('T', Qt::CaseInsensitive);
}

// Progression levels of a code while its line's increment is computed, and after it.
qint16 passiPrima(qint16 code)
{
    switch (code) {
    case 1:
    case 2: return 5;
    case 15: return 1;
    case 16: return 2;
    default: return 3;
    }
}

qint16 passiDopo(qint16 code, qint16 prima)
{
    switch (code) {
    case 6:
    case 9:
    case 12:
    case 13: return 1;
    case 10: return 2;
    case 7: return 3;
    // Codes not listed keep the level count used while the increment was computed.
    default: return prima;
    }
}

// The identity of a line's exercise. An exercise missing from the archive leaves the line's texts
// empty rather than those of the line read before.
void copiaEsercizio(clsEsercizi &es, const clsRecord &riga, int L)
{
    tAllenamentoEspanso &ae = AllenamentoEspanso;
    es.setEsNum(QString::number(riga.numEse()));
    // The same record object serves every line, so pFound, not its fields, tells whether this
    // exercise exists.
    es.GetData();
    checkRead(es, QStringLiteral("l'esercizio %1").arg(riga.numEse()));
    ae.EsNum[L] = riga.numEse();
    ae.EsDescrizione[L] = es.pFound ? es.EsDescrizione() : QString();
    ae.EsImg[L] = es.pFound ? es.EsImg() : QString();
    ae.EsStretch[L] = es.pFound ? es.EsStretch() : QString();
    ae.desAtt[L] = riga.desAtt();
    ae.desMod[L] = riga.desMod();
    ae.desImp[L] = riga.desImp();
    ae.UM[L] = riga.UM();
    ae.CaricoMax[L] = CaricoDiRiferimento(riga.Carico(), riga.UM());
}

double arrotondamentoDi(clsUM &um, const QString &code)
{
    um.setCODUM(code);
    um.GetData();
    checkRead(um, QStringLiteral("l'unità di misura %1").arg(code.trimmed()));
    // A unit missing from the archive gives a rounding step of 0.
    return um.pFound ? um.ARROTONDAMENTO() : 0.0;
}

// The base series of a quality. A count beyond a 16-bit integer cannot be read; the line goes on
// with no series rather than ending the whole expansion or keeping a count left by another line.
qint16 serieDellaQualita(double serie)
{
    // A count such as 40000 does not fit in 16 bits and gives 0 series.
    return runtime::CIntSeEntra(serie).value_or(0);
}

// The progression inputs of a linear line from its quality's COR block.
void copiaQualitaLineare(clsQCorLun &q, const clsRecord &riga, int L, qint16 code)
{
    tAllenamentoEspanso &ae = AllenamentoEspanso;
    q.setQNUMB(QString::number(riga.numQua()));
    q.GetData();
    checkRead(q, QStringLiteral("la qualità %1").arg(riga.numQua()));
    if (!q.pFound) {
        // A quality missing from the archive gives an empty line, not the previous line's values.
        q.setQNAME(QString());
        q.setQMNEM(QString());
        q.setQPAUS(QString());
        for (auto set : {&clsQCorLun::setQCORC1, &clsQCorLun::setQCORC2, &clsQCorLun::setQCORR1,
                         &clsQCorLun::setQCORR2, &clsQCorLun::setQCORSE})
            (q.*set)(0.0);
        q.setQCORVE(QString());
        q.setQCORRE(QString());
    }
    ae.QNumb[L] = riga.numQua();
    ae.QMnem[L] = q.QMNEM();
    ae.QName[L] = q.QNAME();
    ae.Pausa[L] = q.QPAUS();

    // Must be set before the increment below, which divides by it; it is replaced by passiDopo
    // afterwards.
    ae.NumPassi = passiPrima(code);
    const qint16 r1 = runtime::CInt(q.QCORR1());
    const qint16 r2 = runtime::CInt(q.QCORR2());
    ae.RipetizioniBase[L] = r1;
    ae.IncrementoRipetizioni[L] = r2;
    // Base plus three increments: base 8 and increment 2 give 14.
    ae.RipetizioniMassime[L] = runtime::CInt(double(r2) * 3 + r1);
    ae.Recupero[L] = q.QCORRE();
    ae.Velocita[L] = q.QCORVE();
    ae.SerieBase[L] = serieDellaQualita(q.QCORSE());

    const double c1 = q.QCORC1();
    const double c2 = q.QCORC2();
    ae.CicloRipetizioni = 4;
    // Maximum 1 with base 1 means an increment of 0: a timed line of one repetition in one series.
    ae.RipetizioneSingola[L] = isTimeUnit(ae.UM[L]) && r1 == 1 && ae.RipetizioniMassime[L] == 1 && ae.SerieBase[L] == 1;
    if (c1 != 0) {
        ae.PercentualeBase[L] = c1;
        // Equal percentages keep the load constant: no falling step.
        const double s = c2 - c1 > 0 ? 1.0 : (c2 == c1 ? 0.0 : -1.0);
        // Rounded half away from zero: from 60 to 80 over 3 levels, 20 / 3 + 0,5 = 7,17 gives 7
        // per level.
        ae.IncrementoPercentuale[L] = runtime::Int((c2 - c1) / ae.NumPassi + s * 0.5);
    } else {
        // A base percentage of 0 means the line carries no percentage: the full load, unchanged.
        ae.PercentualeBase[L] = 100;
        ae.IncrementoPercentuale[L] = 0;
    }
    ae.NumPassi = passiDopo(code, ae.NumPassi);
    // The linear expansion gives series no progression: the maximum is the base.
    ae.SerieMassime[L] = ae.SerieBase[L];
    ae.IncrementoSerie[L] = 0;
}

} // namespace

bool LineaDiCorsa(const QString &um, double metriModalita)
{
    return isTimeUnit(um) || metriModalita != 0;
}

double CaricoDiRiferimento(const QString &carico, const QString &um)
{
    if (!isTimeUnit(um))
        return runtime::Val(carico);
    return runtime::Val(carico.mid(0, 1)) * 3600 + runtime::Val(carico.mid(2, 2)) * 60
           + runtime::Val(carico.mid(5, 2)) + runtime::Val(carico.right(1)) / 10;
}

bool EspandiLineare(qint32 numero, const db::ConnectionPtr &cn, const EquipmentTable &attrezzi,
                    const tBilanciaSerie &bilancia)
{
    tAllenamentoEspanso &ae = AllenamentoEspanso;
    clsEsercizi es;
    clsQCorLun q;
    clsUM um;
    es.setActiveConnection(cn);
    q.setActiveConnection(cn);
    um.setActiveConnection(cn);

    const qint16 code = ae.CodicePeriodizzazione;
    // The loop below covers exactly this many workouts, so it is set first.
    ae.NumSedute = SeduteDelCiclo(code, numero, cn);
    // A single space marks the main unit as not yet set; the first line with a non-blank unit
    // takes its place.
    ae.UMPrincipale = " ";
    bool corsa = false;
    for (int i = 0; i < ae.NumSedute; ++i) {
        // Reset first, so a workout with no line read keeps 0 lines.
        ae.NumRighe[i] = 0;
        CaricaSeduta(numero, qint16(i), cn);
        clsAllenamento &seduta = *modStd::objSedute[i];
        const int righe = RigheLette(seduta);
        for (int j = 1; j <= righe; ++j) {
            // Rows are keyed with two zero-padded digits, row 3 as "03".
            const clsRecord &riga = seduta.Item(QString("%1").arg(j, 2, 10, QChar('0')));
            const int L = Linea(i, j);
            ae.NumRighe[i] = qint16(j);
            copiaEsercizio(es, riga, L);
            // The metres come from the equipment entry matching the modality's description.
            ae.MetriModalita[L] = attrezzi.metres(attrezzi.find(ae.desMod[L]));
            if (ae.UMPrincipale == " " && !runtime::Trim(riga.UM()).isEmpty())
                ae.UMPrincipale = riga.UM();
            ae.Arrotondamento[L] = arrotondamentoDi(um, riga.UM());
            copiaQualitaLineare(q, riga, L, code);
        }
        // The balancing is optional: an empty callback skips it.
        if (bilancia)
            bilancia(Linea(i, 1), Linea(i, ae.NumRighe[i]));
        // Reset for each workout, so only the last workout's lines decide the result.
        corsa = false;
        for (int L = Linea(i, 1); L <= Linea(i, ae.NumRighe[i]); ++L)
            corsa = corsa || LineaDiCorsa(ae.UM[L], ae.MetriModalita[L]);
    }
    return corsa;
}

void CaricaPiramide(qint32 numero, const db::ConnectionPtr &cn)
{
    tAllenamentoEspanso &ae = AllenamentoEspanso;
    clsEsercizi es;
    clsQPir q;
    clsUM um;
    es.setActiveConnection(cn);
    q.setActiveConnection(cn);
    um.setActiveConnection(cn);

    // The pyramidal code reads workout 0 alone and indexes its lines by row number.
    ae.NumRighe[0] = 0;
    CaricaSeduta(numero, 0, cn);
    clsAllenamento &seduta = *modStd::objSedute[0];
    const int righe = RigheLette(seduta);
    for (int k = 1; k <= righe; ++k) {
        const clsRecord &riga = seduta.Item(QString("%1").arg(k, 2, 10, QChar('0')));
        ae.NumRighe[0] = qint16(k);
        copiaEsercizio(es, riga, k);
        // The steps are rounded with this programme's unit, not with a step left by another one.
        ae.Arrotondamento[k] = arrotondamentoDi(um, riga.UM());

        q.setQNUMB(QString::number(riga.numQua()));
        q.GetData();
        checkRead(q, QStringLiteral("la qualità %1").arg(riga.numQua()));
        // The quality's fields are not reset here, so every value read below is chosen by this
        // flag.
        const bool found = q.pFound;
        ae.QNumb[k] = riga.numQua();
        ae.QMnem[k] = found ? q.QMNEM() : QString();
        ae.QName[k] = found ? q.QNAME() : QString();
        ae.Pausa[k] = found ? q.QPAUS() : QString();
        const double percent[7] = {q.QPIRC1(), q.QPIRC2(), q.QPIRC3(), q.QPIRC4(), q.QPIRC5(), q.QPIRC6(), q.QPIRC7()};
        const double reps[7] = {q.QPIRR1(), q.QPIRR2(), q.QPIRR3(), q.QPIRR4(), q.QPIRR5(), q.QPIRR6(), q.QPIRR7()};
        for (int p = 0; p < 7; ++p) {
            // Seven steps per line at IndicePiramide(k, p); a missing quality leaves every step at
            // 0.
            ae.PercentualiPiramide[IndicePiramide(k, p)] = found ? runtime::CInt(percent[p]) : qint16(0);
            ae.RipetizioniPiramide[IndicePiramide(k, p)] = found ? runtime::CInt(reps[p]) : qint16(0);
        }
        ae.Velocita[k] = found ? q.QPIRVE() : QString();
        ae.Recupero[k] = found ? q.QPIRRE() : QString();
    }
}

} // namespace modKorlib
