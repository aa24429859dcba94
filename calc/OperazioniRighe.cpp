/*
 * Edits a workout's twenty rows by copying them into a fixed array (valori), rearranging the array
 * and writing it back under keys rebuilt in order (riscrivi), so each edit that changes the
 * workout leaves exactly twenty rows keyed "01" to "20". Rows the workout lacks enter the array as
 * empty records. The counting functions follow the computation's reading: RigheLette stops at the
 * first row without an exercise, RigheEscluse lists the rows holding one beyond that gap, and
 * SeduteLette hands the text of each workout's row 1 to SeduteDelCiclo.
 */
#include "calc/OperazioniRighe.h"

#include "calc/CaricaSeduta.h"
#include "calc/TestoEsercizi.h"
#include "data/modStdLoad.h"
#include "runtime/Val.h"

#include <QRegularExpression>
#include <algorithm>

namespace modKorlib {

namespace {

using Righe = std::array<clsRecord, kRighePerTesto>;

// The values of rows 1 to 20 (an empty row for a key the workout lacks).
Righe valori(const clsAllenamento &seduta)
{
    // Default records stay in the slots whose key the workout lacks.
    Righe out;
    for (int r = 1; r <= kRighePerTesto; ++r)
        if (seduta.contains(ChiaveRiga(r)))
            out[r - 1] = seduta.Item(ChiaveRiga(r));
    return out;
}

// The workout becomes the rows given, keyed "01" to "20" in their order.
void riscrivi(clsAllenamento &seduta, const Righe &righe)
{
    // Clearing first drops any key outside "01" to "20" as well as the old rows.
    seduta.Clear();
    for (int r = 1; r <= kRighePerTesto; ++r)
        seduta.AddRow(righe[r - 1], ChiaveRiga(r));
}

bool valida(int r)
{
    return r >= 1 && r <= kRighePerTesto;
}

// The stored text of a workout as far as the count of workouts reads it: its row 1's exercise,
// written as the stored text writes it (nothing else of the text counts there).
QString primaRigaScritta(const clsAllenamento &seduta)
{
    // A fresh twenty-row workout holding only row 1's exercise number, so the text depends on that
    // number alone.
    clsAllenamento prima;
    AzzeraAllenamento(prima);
    if (seduta.contains(ChiaveRiga(1)))
        prima.Item(ChiaveRiga(1)).setnumEse(seduta.Item(ChiaveRiga(1)).numEse());
    return EserciziInTesto(prima, tFormaNumeri::Allenamento).value_or(QString());
}

} // namespace

void AzzeraAllenamento(clsAllenamento &seduta)
{
    seduta.Clear();
    for (int r = 1; r <= kRighePerTesto; ++r)
        seduta.AddRow(clsRecord(), ChiaveRiga(r));
}

bool InserisciRiga(clsAllenamento &seduta, int riga)
{
    Righe righe = valori(seduta);
    // Checked before anything changes: row 20 is the one pushed out, so only an empty exercise
    // there may be dropped.
    if (!valida(riga) || righe.back().numEse() != 0)
        return false;
    // Shifts rows riga to 19 into riga + 1 to 20; with riga 3, old row 3 becomes row 4 and old row
    // 19 becomes row 20, then row 3 is emptied.
    std::move_backward(righe.begin() + riga - 1, righe.end() - 1, righe.end());
    righe[riga - 1] = clsRecord();
    riscrivi(seduta, righe);
    return true;
}

QString RigaVentiOccupata()
{
    return QStringLiteral("La riga 20 contiene un esercizio: liberarla prima di inserire una riga.");
}

void CancellaRiga(clsAllenamento &seduta, int riga)
{
    if (!valida(riga))
        return;
    Righe righe = valori(seduta);
    // Shifts rows riga + 1 to 20 up one slot; with riga 5, old row 6 becomes row 5, and row 20,
    // now a duplicate of row 19, is emptied below.
    std::move(righe.begin() + riga, righe.end(), righe.begin() + riga - 1);
    righe.back() = clsRecord();
    riscrivi(seduta, righe);
}

void CopiaRiga(const clsAllenamento &seduta, int riga, clsRecord &appunti)
{
    if (valida(riga))
        appunti = valori(seduta)[riga - 1];
}

void IncollaRiga(clsAllenamento &seduta, int riga, const clsRecord &appunti)
{
    if (!valida(riga))
        return;
    Righe righe = valori(seduta);
    righe[riga - 1] = appunti;
    riscrivi(seduta, righe);
}

void CopiaAllenamento(clsAllenamento &destinazione, const clsAllenamento &origine)
{
    // A workout copied onto itself is left untouched.
    if (&destinazione != &origine)
        riscrivi(destinazione, valori(origine));
}

bool IncollaAllenamento(clsAllenamento &seduta, const clsAllenamento &appunti)
{
    // A clipboard with no rows means no workout was copied, so the target keeps its rows.
    if (appunti.Count() == 0)
        return false;
    CopiaAllenamento(seduta, appunti);
    return true;
}

void TogliAllenamento(std::array<clsAllenamento, 7> &sedute, std::array<TestataSeduta, 7> &testate, int corrente)
{
    if (corrente < 0 || corrente > 6)
        return;
    // With corrente 4, workout 5 moves to 4 and 6 to 5; only the rows of slot 6 are then emptied,
    // its header staying as it was.
    for (int j = corrente; j < 6; ++j) {
        CopiaAllenamento(sedute[j], sedute[j + 1]);
        testate[j] = testate[j + 1];
    }
    AzzeraAllenamento(sedute[6]);
}

int RigheLette(const clsAllenamento &seduta)
{
    int righe = 0;
    for (int r = 1; r <= kRighePerTesto; ++r) {
        // Stops at the first row past the stored count, missing, or with exercise 0; rows 1 and 2
        // filled and row 3 empty give 2.
        if (r > seduta.Count() || !seduta.contains(ChiaveRiga(r)) || seduta.Item(ChiaveRiga(r)).numEse() == 0)
            break;
        ++righe;
    }
    return righe;
}

QList<int> RigheEscluse(const clsAllenamento &seduta)
{
    QList<int> escluse;
    // Row RigheLette + 1 is the gap itself, so the search starts just after it; RigheLette 2 means
    // row 3 is the gap and rows 4 to 20 are checked.
    for (int r = RigheLette(seduta) + 2; r <= kRighePerTesto; ++r)
        if (seduta.contains(ChiaveRiga(r)) && seduta.Item(ChiaveRiga(r)).numEse() != 0)
            escluse << r;
    return escluse;
}

bool ConEsercizi(const clsAllenamento &seduta)
{
    // The gap row holds no exercise by definition, so these two sets cover every row with one.
    return RigheLette(seduta) > 0 || !RigheEscluse(seduta).isEmpty();
}

int SeduteLette(const std::array<clsAllenamento, 7> &sedute, qint16 codice)
{
    return SeduteDelCiclo(codice, [&](int k) { return primaRigaScritta(sedute[std::size_t(k)]); });
}

bool RigaSenzaEsercizio(const clsRecord &riga)
{
    if (riga.numEse() != 0)
        return false;
    // Any coded value other than the exercise counts as content.
    const bool numeri = riga.numAtt() != 0 || riga.numMod() != 0 || riga.numImp() != 0 || riga.numQua() != 0;
    bool testi = false;
    for (const QString *t :
         {&riga.desEse(), &riga.desAtt(), &riga.desMod(), &riga.desImp(), &riga.UM(), &riga.desQua()})
        testi = testi || !t->trimmed().isEmpty();
    // The load counts only as a number without separators, so a load reading as zero holds
    // nothing.
    return numeri || testi || runtime::Val(modStd::StripSeparators(riga.Carico())) != 0;
}

int PrimaRigaSenzaEsercizio(const clsAllenamento &seduta)
{
    for (int r = 1; r <= kRighePerTesto; ++r)
        if (seduta.contains(ChiaveRiga(r)) && RigaSenzaEsercizio(seduta.Item(ChiaveRiga(r))))
            return r;
    return 0;
}

QString NumeroDettaglio(const QString &cella)
{
    // One to four digits with optional surrounding spaces; "12345" or "5a" give an empty result.
    static const QRegularExpression cifre(QStringLiteral("^\\s*\\d{1,4}\\s*$"));
    if (!cifre.match(cella).hasMatch())
        return QString();
    const int numero = cella.trimmed().toInt();
    // "005" gives "5"; "0000" reads as 0 and gives an empty text.
    return numero == 0 ? QString() : QString::number(numero);
}

} // namespace modKorlib
