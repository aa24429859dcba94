/*
 * Reads a programme's stored workouts through clsDettaglioAllenamenti. CaricaSeduta fills the
 * shared objSedute slot of one workout from its stored text and copies that workout's unloading
 * percentage and load limits into AllenamentoEspanso. The counting functions take the workouts'
 * texts from a callback, asking for workouts 0 to 6 in order. The callback is either the
 * stored-text reader built here or any other source, so both kinds of caller count by the same
 * rule.
 */
#include "calc/CaricaSeduta.h"

#include "base/modStd.h"
#include "calc/AllenamentoEspanso.h"
#include "calc/TestoEsercizi.h"
#include "calc/clsAllenamento.h"
#include "calc/modStdSedute.h"
#include "data/De01.h"
#include "data/ReadFailure.h"
#include "data/clsDettaglioAllenamenti.h"
#include "runtime/Numbers.h"

namespace modKorlib {

namespace {

// Workouts per programme, numbered 0 to 6: the bound CaricaSeduta checks and the most
// ContaSeduteDaTesti can count.
constexpr int kSedute = 7;

// Reads stored workout k of programme n; a workout not stored leaves an empty text and zeros.
void leggiSeduta(clsDettaglioAllenamenti &d, const db::ConnectionPtr &cn, qint32 n, int k)
{
    d.setActiveConnection(cn);
    d.setNumeroAllenamento(n);
    // The workout number is stored as its decimal text; the failure message shows it 1-based (k +
    // 1).
    d.setFlagAllenamento(QString::number(k));
    d.GetData();
    checkRead(d, QStringLiteral("la seduta %1 dell'allenamento %2").arg(k + 1).arg(n));
}

// The text of stored workout k of programme n as the count reads it: one blank for a workout not stored.
std::function<QString(int k)> testoSalvato(qint32 n, const db::ConnectionPtr &cn)
{
    // The callback keeps cn by reference, so it must be used only while the connection pointer it
    // was built on still lives.
    return [n, &cn](int k) {
        clsDettaglioAllenamenti d;
        leggiSeduta(d, cn, n, k);
        return d.pFound ? d.Esercizi() : QStringLiteral(" ");
    };
}

// Creates the object on first use, so objSedute slots and objRiga are filled only when a workout
// is first loaded.
template <class T>
T &creato(std::unique_ptr<T> &p)
{
    if (!p)
        p = std::make_unique<T>();
    return *p;
}

} // namespace

void CaricaSeduta(qint32 n, qint16 k) { CaricaSeduta(n, k, De01::instance().Cn01()); }

void CaricaSeduta(qint32 n, qint16 k, const db::ConnectionPtr &cn, const tRicercheArchivi &ricerche)
{
    // Checked before any read: a bad k reaches neither the database nor the shared arrays.
    if (k < 0 || k >= kSedute)
        throw SubscriptOutOfRange();
    clsDettaglioAllenamenti d;
    leggiSeduta(d, cn, n, k);

    tOpzioniLettura opzioni;
    opzioni.carichi = tFormaCarico::PerUnita;
    opzioni.ricerche = ricerche.completate(cn);
    // Fills slot k with the loads laid out per unit, creating the slot and the shared row object
    // if they do not exist yet.
    EserciziDaTesto(creato(modStd::objSedute[std::size_t(k)]), d.Esercizi(), opzioni, &creato(modStd::objRiga));

    tAllenamentoEspanso &ae = AllenamentoEspanso;
    ae.PercentualeScarico[k] = d.PercentualeScarico();
    ae.CaricoLimite[k] = runtime::CLng(d.CaricoLimite());
    ae.CaricoMinimo[k] = runtime::CLng(d.CaricoMinimo());
    ae.CaricoMassimo[k] = runtime::CLng(d.CaricoMassimo());
}

qint16 ContaSedute(qint32 n) { return ContaSedute(n, De01::instance().Cn01()); }

qint16 ContaSedute(qint32 n, const db::ConnectionPtr &cn)
{
    return ContaSeduteDaTesti(testoSalvato(n, cn));
}

qint16 ContaSeduteDaTesti(const std::function<QString(int k)> &testo)
{
    qint16 count = 0;
    for (int k = 0; k < kSedute; ++k) {
        // The first workout without an exercise in its first field ends the count, and later
        // workouts are never asked for. Example: workouts 0 and 1 filled, 2 empty and 3 filled
        // count 2.
        if (CampiDellaRiga(RigheDelTesto(testo(k))[0])[0].isEmpty())
            break;
        ++count;
    }
    return count;
}

bool UnaSedutaPerCiclo(qint16 codice)
{
    // Codes 15 and above read as many workouts as ContaSeduteDaTesti finds.
    return codice <= 14;
}

qint16 SeduteDelCiclo(qint16 codice, const std::function<QString(int k)> &testo)
{
    return UnaSedutaPerCiclo(codice) ? qint16(1) : ContaSeduteDaTesti(testo);
}

qint16 SeduteDelCiclo(qint16 codice, qint32 n, const db::ConnectionPtr &cn)
{
    return SeduteDelCiclo(codice, testoSalvato(n, cn));
}

} // namespace modKorlib
