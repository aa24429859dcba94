// The grid's cells against the archives: a typed code is looked up (by the rules every row editor
// shares) before it is stored, F4 opens the lookup picker (or the speed picture on a time or speed
// load), F5 computes a heart-rate or body-weight load and F10 closes the editor.
#include "training/GrigliaAllenamento.h"

#include "base/modStd.h"
#include "calc/RegoleRiga.h"
#include "calc/RicercheArchivi.h"
#include "calc/TestoEsercizi.h"
#include "core/clsMsgBox.h"
#include "core/frmShowVelTM.h"
#include "core/frmVisione.h"
#include "data/VisioneQuery.h"
#include "data/clsAnagrafica.h"
#include "data/clsEsercizi.h"
#include "data/modStdLoad.h"
#include "forms/DataCombo.h"
#include "kxTBox.h"
#include "runtime/Numbers.h"
#include "training/frmAllenamenti.h"

#include <QDate>
#include <QTabWidget>
#include <optional>

RegoleRiga &GrigliaAllenamento::regole()
{
    if (!m_regole)
        m_regole = std::make_unique<RegoleRiga>(
            RegoleRiga::Griglia(),
            RegoleRiga::Archivi{*m_editor.objEsercizi, *m_editor.objAttrezzi, *m_editor.objQualita, *m_editor.objUM});
    return *m_regole;
}

std::optional<RegoleRiga::Campo> GrigliaAllenamento::campoDi(int c)
{
    using C = RegoleRiga::Campo;
    switch (c) {
    case EsN: return C::Esercizio;
    case AtN: return C::Attrezzo;
    case MdN: return C::Modalita;
    case ImN: return C::Impugnatura;
    case UM: return C::Unita;
    case Carico: return C::Carico;
    case QuN: return C::Qualita;
    default: return std::nullopt;
    }
}

// The working row of the current workout under row r's key, stored back by memorizzaRiga.
clsRecord GrigliaAllenamento::rigaDiLavoro(int r)
{
    clsAllenamento &seduta = m_editor.objSeduteMaschera[m_editor.SSTab1->currentIndex()];
    const QString chiave = modKorlib::ChiaveRiga(r);
    if (!seduta.contains(chiave))
        seduta.AddRow(clsRecord(), chiave);
    return seduta.Item(chiave);
}

void GrigliaAllenamento::memorizzaRiga(int r, const clsRecord &lavoro)
{
    const QString chiave = modKorlib::ChiaveRiga(r);
    m_editor.objSeduteMaschera[m_editor.SSTab1->currentIndex()].ModifyRow(lavoro, chiave, chiave);
}

void GrigliaAllenamento::CarichiDelleCelle()
{
    const RegoleRiga::Ridisegno ridisegno(regole()); // each unit's mask read once
    for (clsAllenamento &seduta : m_editor.objSeduteMaschera)
        CarichiDelleCelle(seduta);
}

void GrigliaAllenamento::CarichiDelleCelle(clsAllenamento &seduta)
{
    const RegoleRiga::Ridisegno ridisegno(regole());
    for (int r = 1; r < kRighe; ++r) {
        const QString chiave = modKorlib::ChiaveRiga(r);
        if (!seduta.contains(chiave) || seduta.Item(chiave).Carico().isEmpty())
            continue;
        clsRecord &riga = seduta.Item(chiave);
        if (const std::optional<QString> testo = regole().caricoDelCampo(riga.Carico(), riga.UM()))
            riga.setCarico(*testo);
    }
}

// A code is stored with what its archive says of it: a code not found stores 0 and an empty text.
void GrigliaAllenamento::MemorizzaCella(int colonna, int riga, const QString &testo)
{
    const std::optional<RegoleRiga::Campo> campo = campoDi(colonna);
    if (!campo)
        return;
    clsRecord lavoro = rigaDiLavoro(riga);
    if (*campo == RegoleRiga::Campo::Carico)
        regole().applicaCarico(lavoro, testo, lavoro.UM(), true); // a text handed in is one typed
    else if (*campo == RegoleRiga::Campo::Unita)
        regole().applicaUnita(lavoro, regole().cerca(*campo, testo));
    else
        RegoleRiga::imposta(lavoro, *campo, regole().cerca(*campo, testo));
    memorizzaRiga(riga, lavoro);
}

void GrigliaAllenamento::txt_Validate(int index, bool &Cancel)
{
    const int r = index / kColonne, c = index % kColonne;
    const std::optional<RegoleRiga::Campo> campo = campoDi(c);
    if (r < 1 || !campo)
        return;
    kxTBox *t = txt[index];
    const QString valore = t->Value();
    if (c == Carico) {
        // The row keeps the load the cell shows; the cell shows it again read the way a reload
        // reads it (short loads take zeros in front), empty when it is all zeros. A load the row
        // cannot hold exactly is refused as a code is: the text stays for correcting. Whether the
        // coach edited the cell tells a number typed from a load only shown (the grid writes every
        // cell by its value, which leaves it unedited).
        clsRecord lavoro = rigaDiLavoro(r);
        if (modStd::RifiutaCampo(regole().applicaCarico(lavoro, valore, lavoro.UM(), t->Dirty()), Cancel))
            return;
        memorizzaRiga(r, lavoro);
        t->setValue(RegoleRiga::cifreCarico(lavoro.Carico(), t->Mask()));
        return;
    }
    // A blank, or an exercise 0, takes the value out of the row.
    if (valore.trimmed().isEmpty() || (c == EsN && RegoleRiga::nessunEsercizio(valore))) {
        const bool unitaTolta = c == UM && !rigaDiLavoro(r).UM().isEmpty();
        MemorizzaCella(c, r, QString());
        // A unit taken away is a change of unit: the load is laid anew under a row's places
        // without one, never read from the places of the unit it had.
        if (unitaTolta)
            caricoRilegato(r, rigaDiLavoro(r));
        if (c == EsN)
            t->setValue(QString()); // shown as the row now holds it: no exercise
        if (c != UM)
            cella(r, c + 1)->setValue(QString());
        return;
    }
    const RegoleRiga::Voce voce = regole().cerca(*campo, valore);
    if (!voce.trovata) {
        // A code its archive does not hold is refused, and said so in one line, whichever way the
        // cell is left (a save or a close stopped by it included): the typed text stays for
        // correcting and the row keeps what it held. The code the row already holds, gone from the
        // archive since it was stored, stays as it was stored.
        modStd::RifiutaCampo(regole().rifiuto(*campo, valore, rigaDiLavoro(r)), Cancel);
        return;
    }
    clsRecord lavoro = rigaDiLavoro(r);
    if (c == UM) {
        const bool altra = lavoro.UM() != voce.testo;
        regole().applicaUnita(lavoro, voce);
        memorizzaRiga(r, lavoro);
        t->setValue(voce.mostrato);
        if (altra) {
            caricoRilegato(r, lavoro);
        } else {
            mostraCarico(r, lavoro.Carico(), lavoro.UM());
            // The load the focus went on to is selected again, as the focus arriving left it.
            if (cella(r, Carico)->hasFocus())
                cella(r, Carico)->selectEntry();
        }
        return;
    }
    RegoleRiga::imposta(lavoro, *campo, voce);
    memorizzaRiga(r, lavoro);
    cella(r, c + 1)->setValue(voce.testo);
    const qint16 modo = m_editor.iModo;
    if (c == EsN && (modo == frmAllenamenti::Nuovo || modo == frmAllenamenti::Modifica) && !t->Checked()) {
        unitaDaFiltro(r, voce.numero);
        t->setChecked(true); // the default unit is given once for each number typed
    }
}

// A typed exercise gives its row the unit of the exercise's first filter row. The row takes it
// with the cell, so that what the coach sees is what is saved.
void GrigliaAllenamento::unitaDaFiltro(int r, qint16 esercizio)
{
    const std::optional<RegoleRiga::Voce> unita = regole().unitaDaFiltro(esercizio);
    if (!unita)
        return;
    clsRecord lavoro = rigaDiLavoro(r);
    regole().applicaUnita(lavoro, *unita);
    memorizzaRiga(r, lavoro);
    cella(r, UM)->setValue(lavoro.UM());
    caricoRilegato(r, lavoro);
}

// The load laid anew under another unit is no number the coach typed (060.00 shows 0.06.00.0 as a
// time; one the new unit cannot show exactly the row has emptied): it stays as laid, selected, and
// the first key typed into it, or text pasted, begins a new load as in an empty cell, wherever the
// caret was put meanwhile.
void GrigliaAllenamento::caricoRilegato(int r, const clsRecord &lavoro)
{
    mostraCarico(r, lavoro.Carico(), lavoro.UM());
    cella(r, Carico)->holdForEntry();
}

// ---- F4 and F5 -----------------------------------------------------------------------------------

void GrigliaAllenamento::txt_KeyFunctionPress(int index, qint16 &KeyCode)
{
    const int r = index / kColonne, c = index % kColonne;
    if (r < 1)
        return;
    if (KeyCode == 4)
        Ricerca(r, c);
    else if (KeyCode == 5 && c == Carico)
        CaricoCalcolato(r);
    else if (KeyCode == 10)
        m_editor.close(); // as from the header's fields: the cell is handed on, then the question
}

void GrigliaAllenamento::Ricerca(int r, int c)
{
    const QString unita = cella(r, UM)->Value();
    const std::optional<RegoleRiga::Campo> campo = campoDi(c);
    if (c == Carico) {
        if (regole().apreVelocita(unita))
            frmShowVelTM(&m_editor).exec();
        return;
    }
    if (!campo)
        return;
    const clsAllenamento &seduta = m_editor.objSeduteMaschera[m_editor.SSTab1->currentIndex()];
    const QString chiave = modKorlib::ChiaveRiga(r);
    const qint16 numAtt = seduta.contains(chiave) ? seduta.Item(chiave).numAtt() : 0;
    const std::optional<modStd::NumberRange> range = regole().rangeVisione(*campo, cella(r, EsN)->Value(), numAtt);
    const std::optional<QString> scelto = frmVisione::Scegli(&m_editor, RegoleRiga::tipoVisione(*campo), unita, range);
    kxTBox *t = cella(r, c);
    if (scelto) {
        t->setValue(*scelto);
        t->setDirty(true);
        // The code picked is selected as entering the cell selects it: what is typed next replaces it.
        t->selectEntry();
    }
    // Back in the cell, so that leaving it checks the code chosen.
    t->setFocus(Qt::OtherFocusReason);
}

void GrigliaAllenamento::CaricoCalcolato(int r)
{
    const QString unita = cella(r, UM)->Value();
    if (unita == QLatin1String("FC"))
        CaricoFC(r);
    else if (unita == QLatin1String("KG"))
        CaricoKG(r);
}

static bool leggiAtleta(frmAllenamenti &e)
{
    clsAnagrafica &a = *e.objAnagrafica;
    a.setCodiceSoggetto(e.ssCmb[0]->Value());
    a.GetData();
    return a.pFound;
}

void GrigliaAllenamento::CaricoFC(int r)
{
    if (!leggiAtleta(m_editor))
        return;
    const clsAnagrafica &a = *m_editor.objAnagrafica;
    const std::optional<int> fc =
        modKorlib::FCMassimaTeorica(a.Sesso() == QLatin1String("F"), a.DataNascita(), QDate::currentDate());
    if (!fc)
        return; // no birth date, no heart rate to propose
    kxTBox *t = cella(r, Carico);
    t->setValue((QStringLiteral("000") + QString::number(*fc)).right(3));
    t->setDirty(true);
}

// The coefficient is a percentage of the body weight, so the product is the load in hundredths.
void GrigliaAllenamento::CaricoKG(int r)
{
    const std::optional<qint16> esNum = RegoleRiga::numero(cella(r, EsN)->Value());
    clsEsercizi &es = *m_editor.objEsercizi;
    es.setEsNum(QString::number(esNum.value_or(0)));
    es.GetData();
    if (!esNum || *esNum == 0 || !es.pFound || !leggiAtleta(m_editor))
        return;
    const clsAnagrafica &a = *m_editor.objAnagrafica;
    const double coefficiente = a.Sesso() == QLatin1String("F") ? es.EsPerF() : es.EsPerM();
    const double centesimi = runtime::RoundHalfEven(a.Peso() * coefficiente);
    kxTBox *t = cella(r, Carico);
    const qsizetype posti = modStd::StripSeparators(t->Mask()).size();
    const QString testo = QString::number(qint64(centesimi));
    if (centesimi < 0 || testo.size() > posti) {
        if (modStd::objMsgBox)
            modStd::objMsgBox->Show(QStringLiteral("Il carico calcolato non entra nel campo: il carico resta com'è."),
                                    1, 1, 2, modStd::sTitolo);
        return;
    }
    t->setValue(QString(posti - testo.size(), u'0') + testo);
    t->setDirty(true);
}
