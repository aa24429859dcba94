#pragma once
// The rules of an exercise row being edited, one set for the two editors of rows: the programme
// editor's grid and the speciality row editor. A typed code is looked up in its archive and gives
// the number and text the row stores and the text its field shows; a typed exercise brings the unit
// of its first filter row; the load follows the rules of its cell (RegoleCarico). The windows only
// map their controls to these fields. What really differs between the two editors is an option.
#include "calc/RegoleCarico.h"
#include "data/VisioneQuery.h"

#include <QString>
#include <optional>

class clsAttrezzi;
class clsEsercizi;
class clsQualita;
class clsRecord;
class clsUM;

class RegoleRiga : public RegoleCarico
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

    // The unit an exercise brings from its first filter row, looked up as if typed; nothing when
    // the exercise has no filter row.
    std::optional<Voce> unitaDaFiltro(qint16 esercizio);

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

private:
    Voce cercaEsercizio(const QString &digitato);
    Voce cercaAttrezzo(const QString &digitato, qint16 precedente);
    Voce cercaQualita(const QString &digitato, qint16 precedente);
    Voce cercaUnita(const QString &digitato);
    bool comeNumero(const QString &digitato) const;

    Opzioni m_opzioni;
    Archivi m_archivi;
};
