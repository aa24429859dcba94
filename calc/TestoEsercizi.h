#pragma once
// The stored text of one workout (memo column Esercizi of programmes and speciality templates):
// twenty rows, each followed by "^", of twelve fields, each followed by "#", in the order numEse,
// desEse, numAtt, desAtt, numMod, desMod, numImp, desImp, UM, Carico, numQua, desQua. An empty row
// (exercise 0) is twelve fields holding the character with code 0. There is no escaping, so a text
// field may hold neither separator.
#include "calc/RicercheArchivi.h"
#include "calc/clsAllenamento.h"
#include "data/RigheEsercizi.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace modKorlib {

// How the five numbers of a row are written: a programme's workout "005", "120", "-005"; a
// speciality template " 5", " 120", "-5". Readers trim, so both read alike.
enum class tFormaNumeri { Allenamento, Modello };

// How a load reads back: as six digits ("012000"); laid out for display by its unit ("012.00",
// "0.01.30.5"), the unit carrying over from an earlier row when a row has none: the form of the
// stored-workout loader and of the template window; or as it is stored, trimmed: the programme
// editor's, which lays the loads its cells show exactly in their own text and stores the others
// again unchanged.
enum class tFormaCarico { SeiCifre, PerUnita, ComeScritto };

// Why a template's placeholder load was left empty for the athlete.
enum class tCaricoVuoto {
    SenzaAtleta,      // no athlete chosen
    AtletaMancante,   // the athlete is not in the archive
    SenzaNascita,     // a heart rate needs the birth date
    SenzaPeso,        // a body-weight load needs the weight
    SenzaPercentuale, // ... and the exercise's percentage of it
    FuoriCampo,       // the load worked out does not fit its unit's mask
    UnitaNonCalcolata // only heart rates (FC) and body-weight loads (KG) are worked out
};

struct tRigaSenzaCarico
{
    int riga = 0; // 1 to 20
    tCaricoVuoto motivo = tCaricoVuoto::UnitaNonCalcolata;
    friend bool operator==(const tRigaSenzaCarico &, const tRigaSenzaCarico &) = default;
};

struct tOpzioniLettura
{
    tFormaCarico carichi = tFormaCarico::SeiCifre;
    // Old quality names of rows without a quality number become their number and new name.
    bool traduciQualita = false;
    // Compute the placeholder loads (099999) for the athlete codiceAtleta, in the six-digit and the
    // stored forms only; the reader sets it false when the athlete is not in the archive. Only a
    // heart rate (FC, from the age) and a body-weight load (KG, from the weight and the exercise's
    // percentage, in hundredths, a fraction of a hundredth rounded half to even) are worked out.
    // Wherever nothing can be worked out (another unit, no birth date, no weight, no percentage, no
    // athlete, a load its mask cannot hold) the load is left empty, never the placeholder's own
    // number, and the row is told in righeSenzaCarico.
    bool applica = false;
    QString codiceAtleta;
    QDate oggi; // its year gives the athlete's age; today when not set
    tRicercheArchivi ricerche; // empty look-ups use the shared connection
    // A placeholder keeps the text it is stored with rather than its unit's display form, which
    // under a mask of fewer than five digits (FC's "###") would turn it into a load of 999.
    bool segnapostoComeScritto = false;
    // Filled by the reader when applica was asked: the rows whose placeholder was left empty, in
    // their order, each with its reason.
    QList<tRigaSenzaCarico> righeSenzaCarico;
};

using RigheEsercizi::kCampiPerRiga;
using tCampiRiga = std::array<QString, kCampiPerRiga>;

// True when the text can be written as a field: it holds neither "#" nor "^".
bool CampoScrivibile(const QString &testo);

// The text of the twenty rows under "01" to "20", or nothing when a text field of a row holding an
// exercise contains "#" or "^" (rigaRifiutata, when given, receives that row, 1 to 20). A missing
// key is run-time failure 5, as Item reports it.
std::optional<QString> EserciziInTesto(const clsAllenamento &seduta, tFormaNumeri forma,
                                       int *rigaRifiutata = nullptr);

// Replaces the rows of seduta by the twenty rows read from testo under "01" to "20". rigaLavoro,
// when given, receives each row before its copy is added (it holds the last row afterwards).
// A damaged text never repeats earlier rows: a row without its "^" and every row after it read as
// empty, as do a field without its "#" and every field after it in that row.
void EserciziDaTesto(clsAllenamento &seduta, const QString &testo, tOpzioniLettura &opzioni,
                     clsRecord *rigaLavoro = nullptr);

// ---- what every reader shares --------------------------------------------------------

using RigheEsercizi::kRighePerTesto;

// The texts of the twenty rows (RigheEsercizi::VisteRighe): each without its "^"; a row whose "^" is
// missing and every row after it are empty.
std::array<QString, kRighePerTesto> RigheDelTesto(const QString &testo);
// The twelve fields of a row (RigheEsercizi::VisteCampi): trimmed of blanks, a lone code 0 read as
// empty; a field whose "#" is missing and every field after it are empty.
tCampiRiga CampiDellaRiga(const QString &riga);
// A number field: its leading number rounded half to even; 0 when empty or outside 16 bits.
qint16 NumeroDaCampo(const QString &campo);
// A load field as six digits with zeros in front, its "." and ":" removed; empty stays empty.
QString CaricoSeiCifre(const QString &campo);
// The placeholder of a template: the load five nines in its stored six-digit form.
bool CaricoSegnaposto(const QString &seiCifre);
// A row key, "01" to "20".
QString ChiaveRiga(int r);

} // namespace modKorlib
