#include "calc/Periodizzazione.h"

#include "runtime/NumberText.h"
#include "runtime/Numbers.h"

namespace modKorlib {

namespace {

// Step of training n for the codes whose step follows n alone (1 to 13).
qint32 passoPerCodice(int code, qint32 n)
{
    switch (code) {
    case 1:
    case 3: return n - n / 3;                 // every third training repeats the step
    case 2:
    case 4: return n;
    case 5:
    case 6:
    case 7: return n - n / 5;                 // the fifth keeps the step of the fourth
    case 8:
    case 9:
    case 10: return (n % 4 == 0 || n % 4 == 1) ? n : n + 1;
    case 11:
    case 12:
    case 13: return 2 * ((2 * n + 2) / 3);    // 2, 4, 4, 6, 8, 8, 10, 12, 12 ...
    default: return n;
    }
}

bool scaricoPerCodice(int code, qint32 n, qint32 microciclo)
{
    switch (code) {
    case 5:
    case 6:
    case 7: return n % 5 == 0;
    case 8:
    case 9:
    case 10: return n % 4 == 0;
    case 11:
    case 12:
    case 13: return n % 3 == 0;
    case 15: return microciclo % 3 == 0;
    case 16: return microciclo % 4 == 0;
    case 17: return microciclo % 5 == 0;
    default: return false;
    }
}

} // namespace

bool PassoProgressione(qint16 n)
{
    tAllenamentoEspanso &ae = AllenamentoEspanso;
    const int code = ae.CodicePeriodizzazione;
    if (code < 0 || code > kUltimoCodice)
        return false;
    const qint32 W = ae.NumSedute;
    const qint32 cycle = qint32(ae.AllenamentiPerCodice[code]) * W;
    // Training 0 would give step 0 and, across micro-cycles, workout -1: no training has it.
    if (n < 1 || n > cycle)
        return false;

    qint32 passo = ae.Passo;
    qint32 seduta = 0;
    qint32 microciclo = 0;
    if (code > 14) {
        microciclo = (n - 1) / W + 1; // W >= 1 here: a cycle of no workouts refuses every n
        seduta = (n - 1) % W;
        passo = microciclo;
    } else if (code >= 1 && code <= 13) {
        passo = passoPerCodice(code, n);
    } // the pyramidal code 14 has no linear step: Passo stays
    ae.Passo = runtime::CInt(passo);
    ae.SedutaCorrente = qint16(seduta);
    ae.Scarico = scaricoPerCodice(code, n, microciclo);
    return true;
}

QString TitoloVisione(qint16 T, qint16 W, qint16 s, qint16 n, const QString &atleta)
{
    const qint32 trainings = qint32(T) * W;
    QString caption = QStringLiteral("Visione Allenamenti - Allenamento N°") + runtime::Str(int(n)) + "/" +
                      runtime::Str(int(trainings)) + " - Sig: " + atleta;
    if (W >= 2) {
        const qint32 microciclo = qint32(runtime::Int(double(n - 1) / W)) + 1;
        caption += " - Sed. " + QString::number(s + 1) + "/" + QString::number(W) + " - Mic. " +
                   QString::number(microciclo) + "/" + QString::number(T);
    }
    return caption;
}

} // namespace modKorlib
