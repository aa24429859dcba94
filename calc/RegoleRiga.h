#pragma once
// The rules of an exercise row being edited, one set for the two editors of rows: the programme
// editor's grid and the speciality row editor. A typed code is looked up in its archive and gives
// the number and text the row stores and the text its field shows; a typed exercise brings the unit
// of its first filter row; a unit gives the load its mask; a stored load is read into that mask as
// a reload shows it; typed load digits become the text the row keeps. The windows only map their
// controls to these fields. What really differs between the two editors is an option.
#include "data/VisioneQuery.h"

#include <QHash>
#include <QString>
#include <optional>

class clsAttrezzi;
class clsEsercizi;
class clsQualita;
class clsRecord;
class clsUM;

class RegoleRiga
{
public:
    // The fields of a row that a user types into.
    enum class Campo { Esercizio, Attrezzo, Modalita, Impugnatura, Unita, Carico, Qualita };

    struct Opzioni
    {
        // Equipment, modality, grip and quality are typed by number or by mnemonic, and the field
        // then shows the mnemonic; an unknown mnemonic puts back what the row held.
        bool mnemonici = false;
        // A unit missing from the table stays in the row as typed (else the row keeps no unit).
        bool unitaSconosciutaTenuta = false;
        // A new unit empties the row's load (else the load stays wherever the new unit's cell shows
        // it exactly).
        bool unitaSvuotaCarico = false;
        // The row keeps a load in its unit's display form ("012.50"), not as the digits typed.
        bool caricoNelFormato = false;
        // The speed picture opens for an empty unit too.
        bool velocitaSenzaUnita = false;
        // A load may be the placeholder worked out for each athlete (five nines, "99999"), typed
        // under FC and KG: the load field holds five digits whatever the unit, so that one typed
        // under another unit is refused with a word rather than cut, and a placeholder the row
        // holds is kept as it is written.
        bool segnaposto = false;
    };
    static Opzioni Griglia(); // the programme editor's grid
    static Opzioni Modello(); // the speciality template's row editor

    // The record objects the look-ups read through (the window's own, on its connection).
    struct Archivi
    {
        clsEsercizi &esercizi;
        clsAttrezzi &attrezzi;
        clsQualita &qualita;
        clsUM &unita;
    };

    // What a typed text stands for.
    struct Voce
    {
        bool trovata = false; // the archive holds what the row now stores
        qint16 numero = 0;    // the stored number; 0 when not found, and for a unit
        QString testo;        // the stored text: description, mnemonic, unit code, load
        QString mostrato;     // what the typed field shows once left
    };

    RegoleRiga(const Opzioni &opzioni, const Archivi &archivi);

    const Opzioni &opzioni() const { return m_opzioni; }

    // The look-up of a text typed in a field; `precedente` is the number the row held in it. A
    // blank text stands for nothing and reads no archive.
    Voce cerca(Campo campo, const QString &digitato, qint16 precedente = 0);
    // An exercise typed as a blank or as the number 0 ("0", "000"): no exercise, as an empty row
    // shows and stores it.
    static bool nessunEsercizio(const QString &digitato);
    // The line that refuses a code typed into a field when its archive does not hold it, the
    // archive's thing named with its article ("La qualità 99 non è in archivio."); nothing for the load.
    static QString nonInArchivio(Campo campo, const QString &digitato);
    // The refusal of a code typed into a field of `riga`: that line for a code its archive does not
    // hold (or, for a number, a text that is no number); nothing for a code it holds, for a blank
    // (and an exercise 0), which empties the field, or for the code the row already holds (one gone
    // from the archive since it was stored stays as it is). Nothing for the load.
    std::optional<QString> rifiuto(Campo campo, const QString &digitato, const clsRecord &riga);

    // Stores a looked-up value into the row (a unit by `applicaUnita`, which also minds the load).
    static void imposta(clsRecord &riga, Campo campo, const Voce &voce);
    // A new unit for the row: its code, and an empty load when the options ask for it. Where the
    // load stays across a change of unit, one the new unit's cell cannot show exactly (060.00 under
    // "#.##" would show 0.00) is emptied too: no cell shows a number other than the one its row holds.
    void applicaUnita(clsRecord &riga, const Voce &unita);
    // Whether the load field under `unita` shows the stored load exactly: the digits it shows of it,
    // read back as typed digits are, are the same number.
    bool caricoMostratoEsatto(const QString &carico, const QString &unita);
    // The text the load field under `unita` keeps for a stored load it shows exactly, the one leaving
    // the field stores ("000015" under "###" is "015", "006000" under "###.##" is "06000"); nothing
    // for a load it cannot show exactly.
    std::optional<QString> caricoDelCampo(const QString &carico, const QString &unita);
    // The row's load from what the load field holds; `editato`: the coach changed the field since
    // the window last wrote it. A load the unit cannot keep whole (1500 under "###") is refused, and
    // so is a new placeholder under a unit other than FC and KG: the row keeps its load and the
    // answer is the message telling why.
    std::optional<QString> applicaCarico(clsRecord &riga, const QString &valore, const QString &unita, bool editato);

    // The unit an exercise brings from its first filter row, looked up as if typed; nothing when
    // the exercise has no filter row.
    std::optional<Voce> unitaDaFiltro(qint16 esercizio);

    // The load's mask for a unit: a time unit's (first letter T), else the unit's display mask,
    // "###.##" for a unit missing from the table or whose mask holds no digit.
    QString mascheraCarico(const QString &unita);
    // The digits a mask holds (its characters but the separators).
    static int cifreMaschera(const QString &maschera);
    // What a load cell shows of a stored load: empty for a load of zero, otherwise its digits with
    // zeros in front, cut to the last ones the mask holds ("12" under "###.##" shows 000.12).
    static QString cifreCarico(const QString &carico, const QString &maschera);
    // The load text the row keeps for what a load cell holds.
    QString caricoDaMemorizzare(const QString &valore, const QString &unita);

    // The load field's mask: the unit's, widened in front to five digits where placeholders are
    // allowed and the unit's mask holds fewer ("###" gives "#####").
    QString mascheraCampoCarico(const QString &unita);
    // What the load field shows of a stored load: the placeholder as its five nines, any other load
    // as cifreCarico gives it under the unit's mask (with zeros in front where the field's mask
    // has separators, so that they fall where the unit puts them).
    QString cifreCampoCarico(const QString &carico, const QString &unita);
    // A load, as stored or typed, that stands for the value worked out for each athlete.
    static bool caricoSegnaposto(const QString &carico);
    // Whether a placeholder under this unit is worked out for the athlete (FC and KG only).
    static bool segnapostoCalcolato(const QString &unita);

    // The numbers the lookup picker lists for a field of a row whose exercise is typed as
    // `esercizio` (read as the look-up reads it: "5.6" is exercise 6): the equipment range of the
    // exercise's first filter row, or the modality range of its filter row for `attrezzo`; nothing
    // for other fields, without an exercise or without such a filter row.
    std::optional<modStd::NumberRange> rangeVisione(Campo campo, const QString &esercizio, qint16 attrezzo) const;

    // F4 on a load shows the speed and time picture for this unit.
    bool apreVelocita(const QString &unita) const;
    // The lookup picker's kind of list for a field; empty for the load.
    static QString tipoVisione(Campo campo);
    // The leading number of a typed text as a 16-bit number; nothing when it does not fit one.
    static std::optional<qint16> numero(const QString &testo);

    // While one is alive, each unit's mask is read once (a whole workout shown at a time).
    class Ridisegno
    {
    public:
        explicit Ridisegno(RegoleRiga &regole);
        ~Ridisegno();
        Ridisegno(const Ridisegno &) = delete;
        Ridisegno &operator=(const Ridisegno &) = delete;

    private:
        RegoleRiga &m_regole;
        bool m_era;
    };

private:
    Voce cercaEsercizio(const QString &digitato);
    Voce cercaAttrezzo(const QString &digitato, qint16 precedente);
    Voce cercaQualita(const QString &digitato, qint16 precedente);
    Voce cercaUnita(const QString &digitato);
    bool comeNumero(const QString &digitato) const;

    Opzioni m_opzioni;
    Archivi m_archivi;
    bool m_inRidisegno = false;
    QHash<QString, QString> m_maschere; // unit masks read during one redraw
};
