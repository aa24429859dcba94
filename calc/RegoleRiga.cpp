/*
 * Implements the row rules. cerca sends a typed text, by field, to a look-up that sets a key on
 * one of the record objects in Archivi, reads it, and turns pFound and the record's fields into a
 * Voce. rifiuto reuses cerca to decide whether to refuse a code. imposta and applicaUnita write a
 * Voce into a clsRecord; applicaUnita first empties the load where the options or the new unit's
 * mask call for it. Filter rows are read through a new clsEsFiltro on the De01 connection, for the
 * unit an exercise brings and for the picker's ranges.
 */
#include "calc/RegoleRiga.h"

#include "calc/clsRecord.h"
#include "data/De01.h"
#include "data/clsAttrezzi.h"
#include "data/clsEsFiltro.h"
#include "data/clsEsercizi.h"
#include "data/clsQualita.h"
#include "data/clsUM.h"
#include "runtime/Numbers.h"
#include "runtime/Val.h"

#include <algorithm>

// The grid leaves every option at its default, all false.
RegoleRiga::Opzioni RegoleRiga::Griglia()
{
    return Opzioni{};
}

RegoleRiga::Opzioni RegoleRiga::Modello()
{
    // The template's row editor turns on all six options.
    Opzioni o;
    o.mnemonici = true;
    o.unitaSconosciutaTenuta = true;
    o.unitaSvuotaCarico = true;
    o.caricoNelFormato = true;
    o.velocitaSenzaUnita = true;
    o.segnaposto = true;
    return o;
}

// The load rules are given the same clsUM that cercaUnita reads through, so a unit look-up and a
// mask read share one record object.
RegoleRiga::RegoleRiga(const Opzioni &opzioni, const Archivi &archivi)
    : RegoleCarico(archivi.unita, opzioni.segnaposto, opzioni.caricoNelFormato), m_opzioni(opzioni), m_archivi(archivi)
{
}

std::optional<qint16> RegoleRiga::numero(const QString &testo)
{
    return runtime::CIntSeEntra(runtime::Val(testo));
}

// With mnemonics, a short text that reads as a number is a number; anything else is a mnemonic.
bool RegoleRiga::comeNumero(const QString &digitato) const
{
    // Without mnemonics every text is looked up by number. With them "12" is a number, while "0"
    // (Val gives 0) and "1234" (four characters) go to the mnemonic look-up.
    return !m_opzioni.mnemonici || (runtime::Val(digitato) != 0 && digitato.trimmed().size() <= 3);
}

RegoleRiga::Voce RegoleRiga::cerca(Campo campo, const QString &digitato, qint16 precedente)
{
    // The empty Voce is not found, with number 0 and empty texts, so imposta with it clears the
    // field.
    if (digitato.trimmed().isEmpty())
        return Voce{};
    switch (campo) {
    case Campo::Esercizio: return cercaEsercizio(digitato);
    case Campo::Attrezzo:
    case Campo::Modalita:
    case Campo::Impugnatura: return cercaAttrezzo(digitato, precedente);
    case Campo::Qualita: return cercaQualita(digitato, precedente);
    case Campo::Unita: return cercaUnita(digitato);
    case Campo::Carico: break;
    }
    // The load has no archive: it is always found, and it stores and shows the text exactly as
    // typed.
    return Voce{true, 0, digitato, digitato};
}

bool RegoleRiga::nessunEsercizio(const QString &digitato)
{
    const QString t = digitato.trimmed();
    // all_of over an empty range is true, so a blank counts as no exercise; " 000 " counts, "00a"
    // does not.
    return std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c == u'0'; });
}

QString RegoleRiga::nonInArchivio(Campo campo, const QString &digitato)
{
    const char *cosa = nullptr;
    switch (campo) {
    case Campo::Esercizio: cosa = "L'esercizio"; break;
    case Campo::Attrezzo: cosa = "L'attrezzo"; break;
    case Campo::Modalita: cosa = "La modalità"; break;
    case Campo::Impugnatura: cosa = "L'impugnatura"; break;
    case Campo::Unita: cosa = "L'unità di misura"; break;
    case Campo::Qualita: cosa = "La qualità"; break;
    // The load has no archive and so no refusal line.
    case Campo::Carico: return QString();
    }
    return QStringLiteral("%1 %2 non è in archivio.").arg(QString::fromUtf8(cosa), digitato.trimmed());
}

// Whether a typed code is the one the row holds in that field.
static bool giaNellaRiga(RegoleRiga::Campo campo, const QString &digitato, const clsRecord &riga)
{
    using C = RegoleRiga::Campo;
    qint16 numero = 0;
    switch (campo) {
    case C::Esercizio: numero = riga.numEse(); break;
    case C::Attrezzo: numero = riga.numAtt(); break;
    case C::Modalita: numero = riga.numMod(); break;
    case C::Impugnatura: numero = riga.numImp(); break;
    case C::Qualita: numero = riga.numQua(); break;
    case C::Unita:
        // Units compare as trimmed text in any case; a row with an empty unit matches nothing.
        return !riga.UM().trimmed().isEmpty() && riga.UM().trimmed().compare(digitato.trimmed(), Qt::CaseInsensitive) == 0;
    case C::Carico: return true;
    }
    // A row holding 0 matches nothing. The typed text is compared by its number, so "007" matches
    // a stored 7.
    return numero != 0 && RegoleRiga::numero(digitato) == numero;
}

std::optional<QString> RegoleRiga::rifiuto(Campo campo, const QString &digitato, const clsRecord &riga)
{
    // The checks that read no archive come first, and cerca runs only when they all fail. cerca
    // gets no previous number, so an unknown mnemonic is refused rather than rescued by the row's
    // old code.
    if (campo == Campo::Carico || digitato.trimmed().isEmpty()
        || (campo == Campo::Esercizio && nessunEsercizio(digitato)) || giaNellaRiga(campo, digitato, riga)
        || cerca(campo, digitato).trovata)
        return std::nullopt;
    return nonInArchivio(campo, digitato);
}

// An exercise is typed by number only; its field keeps what was typed.
RegoleRiga::Voce RegoleRiga::cercaEsercizio(const QString &digitato)
{
    const std::optional<qint16> n = numero(digitato);
    if (!n)
        return Voce{false, 0, QString(), digitato};
    clsEsercizi &es = m_archivi.esercizi;
    // The key is built from the parsed number, so "05" looks up exercise 5.
    es.setEsNum(QString::number(*n));
    es.GetData();
    if (!es.pFound)
        return Voce{false, 0, QString(), digitato};
    return Voce{true, *n, es.EsDescrizione(), digitato};
}

RegoleRiga::Voce RegoleRiga::cercaAttrezzo(const QString &digitato, qint16 precedente)
{
    clsAttrezzi &at = m_archivi.attrezzi;
    bool trovato = false;
    // In the number branch, a text that does not fit a 16-bit number stays not found and reads
    // nothing.
    if (comeNumero(digitato)) {
        if (const std::optional<qint16> n = numero(digitato)) {
            at.setAtNum(QString::number(*n));
            at.GetData();
            trovato = at.pFound;
        }
    } else {
        at.setAtMnemo(digitato); // as typed: mnemonics are stored with their blanks
        at.GetDataMnemo();
        trovato = at.pFound;
        // An unknown mnemonic falls back to the code the row held and reads it again, so the Voce
        // reports the old equipment as found and the row keeps it.
        if (!trovato && precedente != 0) {
            at.setAtNum(QString::number(precedente));
            at.GetData();
            trovato = at.pFound;
        }
    }
    if (!trovato)
        return Voce{false, 0, QString(), m_opzioni.mnemonici ? QString() : digitato};
    const QString mnemo = at.AtMnemo();
    // The number comes from the record's AtNum, so a mnemonic look-up also yields the stored
    // number.
    return Voce{true, numero(at.AtNum()).value_or(0), mnemo, m_opzioni.mnemonici ? mnemo : digitato};
}

RegoleRiga::Voce RegoleRiga::cercaQualita(const QString &digitato, qint16 precedente)
{
    clsQualita &q = m_archivi.qualita;
    const QString t = digitato.trimmed();
    // Unlike cercaAttrezzo, quality tests and looks up the trimmed text.
    const bool perNumero = comeNumero(t);
    bool trovato = false;
    QString mostrato = digitato; // an unknown mnemonic over a row without quality stays to be corrected
    if (perNumero) {
        if (const std::optional<qint16> n = numero(t)) {
            q.setQNUMB(QString::number(*n));
            q.GetData_1();
            trovato = q.pFound;
        }
    } else {
        q.setQMNEM(t);
        q.GetDataMnemo_1();
        trovato = q.pFound;
        if (!trovato && precedente != 0) {
            q.setQNUMB(QString::number(precedente));
            q.GetData_1();
            trovato = q.pFound;
            // This is cleared so that, when the row's previous quality is gone as well, the field
            // shows nothing instead of the unknown mnemonic.
            mostrato.clear();
        }
    }
    // Without mnemonics the field always shows what was typed. With them a found quality shows its
    // mnemonic, an unfound number shows nothing, and an unfound mnemonic keeps the typed text.
    if (!m_opzioni.mnemonici)
        mostrato = digitato;
    else if (trovato)
        mostrato = q.QMNEM();
    else if (perNumero)
        mostrato.clear();
    if (!trovato)
        return Voce{false, 0, QString(), mostrato};
    return Voce{true, numero(q.QNUMB()).value_or(0), q.QMNEM(), mostrato};
}

// A unit is found by its code in any case and shown as the table holds it.
RegoleRiga::Voce RegoleRiga::cercaUnita(const QString &digitato)
{
    const QString codice = digitato.trimmed();
    clsUM &um = m_archivi.unita;
    // The code is trimmed before the look-up. A found unit stores and shows the table's CODUM, so
    // a code typed in another case takes the table's spelling.
    um.setCODUM(codice);
    um.GetData();
    if (!um.pFound)
        return Voce{false, 0, m_opzioni.unitaSconosciutaTenuta ? codice : QString(), codice};
    return Voce{true, 0, um.CODUM(), um.CODUM()};
}

void RegoleRiga::imposta(clsRecord &riga, Campo campo, const Voce &voce)
{
    switch (campo) {
    case Campo::Esercizio: riga.setnumEse(voce.numero); riga.setdesEse(voce.testo); break;
    case Campo::Attrezzo: riga.setnumAtt(voce.numero); riga.setdesAtt(voce.testo); break;
    case Campo::Modalita: riga.setnumMod(voce.numero); riga.setdesMod(voce.testo); break;
    case Campo::Impugnatura: riga.setnumImp(voce.numero); riga.setdesImp(voce.testo); break;
    case Campo::Unita: riga.setUM(voce.testo); break;
    case Campo::Carico: riga.setCarico(voce.testo); break;
    case Campo::Qualita: riga.setnumQua(voce.numero); riga.setdesQua(voce.testo); break;
    }
}

void RegoleRiga::applicaUnita(clsRecord &riga, const Voce &unita)
{
    // The same unit typed again, in another case, is no change: a load it shows cut stays as stored.
    const bool altra = riga.UM().trimmed().compare(unita.testo.trimmed(), Qt::CaseInsensitive) != 0;
    // In Modello (unitaSvuotaCarico) any unit, even the same one, empties the load. In the grid
    // the load is emptied only by a different unit whose cell cannot show it exactly, such as
    // 060.00 under "#.##".
    if (m_opzioni.unitaSvuotaCarico || (altra && !caricoMostratoEsatto(riga.Carico(), unita.testo)))
        riga.setCarico(QString());
    // The unit is written last because the comparison above needs the row's old unit.
    riga.setUM(unita.testo);
}

std::optional<RegoleRiga::Voce> RegoleRiga::unitaDaFiltro(qint16 esercizio)
{
    // This uses its own filter object on the De01 connection, not one from Archivi; GetFirst takes
    // the exercise's first filter row.
    clsEsFiltro filtro;
    filtro.setActiveConnection(De01::instance().Cn01());
    filtro.setEsNum(QString::number(esercizio));
    filtro.GetFirst();
    if (!filtro.pFound)
        return std::nullopt;
    // The filter's unit goes through cercaUnita, so it is found, kept or dropped just as a typed
    // unit would be.
    return cercaUnita(filtro.UM());
}

std::optional<modStd::NumberRange> RegoleRiga::rangeVisione(Campo campo, const QString &esercizio,
                                                            qint16 attrezzo) const
{
    const qint16 numEse = numero(esercizio).value_or(0);
    // An exercise text that reads as 0 or does not fit gives no range.
    if ((campo != Campo::Attrezzo && campo != Campo::Modalita) || numEse == 0)
        return std::nullopt;
    clsEsFiltro filtro;
    filtro.setActiveConnection(De01::instance().Cn01());
    filtro.setEsNum(QString::number(numEse));
    // The modality range depends on the equipment: the filter row is read by exercise and DaAt.
    // The equipment range uses the first filter row.
    if (campo == Campo::Modalita) {
        filtro.setDaAt(QString::number(attrezzo));
        filtro.GetData();
    } else {
        filtro.GetFirst();
    }
    if (!filtro.pFound)
        return std::nullopt;
    const QString da = campo == Campo::Modalita ? filtro.DaMd() : filtro.DaAt();
    const QString a = campo == Campo::Modalita ? filtro.AdMd() : filtro.AdAt();
    // The bounds are Val of the filter's text fields, converted to qint32.
    return modStd::NumberRange{qint32(runtime::Val(da)), qint32(runtime::Val(a))};
}

bool RegoleRiga::apreVelocita(const QString &unita) const
{
    // The first letter test is case-sensitive ("v" does not open it); an empty unit opens it only
    // with velocitaSenzaUnita.
    return unita.startsWith(u'V') || unita.startsWith(u'T') || (m_opzioni.velocitaSenzaUnita && unita.isEmpty());
}

QString RegoleRiga::tipoVisione(Campo campo)
{
    switch (campo) {
    case Campo::Esercizio: return QStringLiteral("1");
    case Campo::Attrezzo: return QStringLiteral("3");
    case Campo::Modalita: return QStringLiteral("5");
    case Campo::Impugnatura: return QStringLiteral("7");
    case Campo::Unita: return QStringLiteral("9");
    case Campo::Qualita: return QStringLiteral("11");
    // The load has no picker list, so it falls through to an empty kind.
    case Campo::Carico: break;
    }
    return QString();
}
