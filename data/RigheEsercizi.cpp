/*
 * The text is split into fixed arrays of views that point into it, without copying, so the views
 * are valid only while the text lives. TestoUsaUnita reads every row through VisteRighe, takes its
 * unit field through VisteCampi, and compares it with the unit using ASCII-only case folding.
 */
#include "data/RigheEsercizi.h"

#include "runtime/Trim.h"

namespace RigheEsercizi {

namespace {

// Case folded as the engine's NOCASE collation folds it: ASCII letters only.
char16_t piegaAscii(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c; }

// Lengths are compared first. "kg" matches "KG", but not "kgs"; "à" and "À" stay different.
bool stessaChiave(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (piegaAscii(a[i].unicode()) != piegaAscii(b[i].unicode()))
            return false;
    return true;
}

} // namespace

std::array<QStringView, kRighePerTesto> VisteRighe(QStringView testo)
{
    std::array<QStringView, kRighePerTesto> righe;
    qsizetype inizio = 0;
    for (QStringView &riga : righe) {
        const qsizetype fine = testo.indexOf(kFineRiga, inizio);
        if (fine < 0)
            break; // what follows the last "^" is no row
        riga = testo.sliced(inizio, fine - inizio);
        inizio = fine + 1;
    }
    return righe;
}

std::array<QStringView, kCampiPerRiga> VisteCampi(QStringView riga)
{
    std::array<QStringView, kCampiPerRiga> campi;
    qsizetype inizio = 0;
    for (QStringView &letto : campi) {
        const qsizetype fine = riga.indexOf(kFineCampo, inizio);
        if (fine < 0)
            break;
        letto = runtime::Trim(riga.sliced(inizio, fine - inizio));
        // Only a field that is exactly the code 0 after trimming becomes empty; the digit "0"
        // stays as it is.
        if (letto.size() == 1 && letto[0] == kCampoVuoto)
            letto = {};
        inizio = fine + 1;
    }
    return campi;
}

bool TestoUsaUnita(QStringView testo, QStringView unita)
{
    if (unita.isEmpty())
        return false;
    for (const QStringView riga : VisteRighe(testo))
        if (stessaChiave(VisteCampi(riga)[kCampoUM], unita))
            return true;
    return false;
}

} // namespace RigheEsercizi
