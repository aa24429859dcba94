// The speciality window's row editor: storing an edited field into the row, with the look-ups of
// exercises, equipment, units and qualities, and the lookup picker opened by F4 or a double click.
// Failed look-ups count as not found and show nothing. The look-ups, the load's mask and the load
// kept follow the rules every row editor shares.
#include "archives/frmSpecialita.h"

#include "base/modStd.h"
#include "calc/RegoleRiga.h"
#include "calc/TestoEsercizi.h"
#include "core/frmShowVelTM.h"
#include "core/frmVisione.h"
#include "data/VisioneQuery.h"
#include "data/clsAttrezzi.h"
#include "data/clsEsercizi.h"
#include "data/clsQualita.h"
#include "data/clsUM.h"
#include "kxTBox.h"

#include <QScopedValueRollback>
#include <QTimer>

namespace {

using Campo = RegoleRiga::Campo;

// The row field under each editor; none for the row label and the exercise's description.
std::optional<Campo> campoDi(int i)
{
    switch (i) {
    case 1: return Campo::Esercizio;
    case 3: return Campo::Attrezzo;
    case 4: return Campo::Modalita;
    case 5: return Campo::Impugnatura;
    case 6: return Campo::Unita;
    case frmSpecialita::kCarico: return Campo::Carico;
    case 8: return Campo::Qualita;
    default: return std::nullopt;
    }
}

// The number the row held in a field, put back when a mnemonic typed over it is unknown.
qint16 precedente(const clsRecord &r, Campo c)
{
    switch (c) {
    case Campo::Attrezzo: return r.numAtt();
    case Campo::Modalita: return r.numMod();
    case Campo::Impugnatura: return r.numImp();
    case Campo::Qualita: return r.numQua();
    default: return 0;
    }
}

// The lookup picker's kind of list for each editor.
QString tipoVisione(int i)
{
    const std::optional<Campo> c = campoDi(i);
    return c ? RegoleRiga::tipoVisione(*c) : QString();
}

} // namespace

RegoleRiga &frmSpecialita::regole()
{
    if (!m_regole)
        m_regole = std::make_unique<RegoleRiga>(RegoleRiga::Modello(),
                                                RegoleRiga::Archivi{*objEsercizi, *objAttrezzi, *objQualita, *objUM});
    return *m_regole;
}

// The load editor follows the unit: its mask, and as many digits as the mask holds, five at least
// so that the placeholder can be typed whatever the unit.
void frmSpecialita::regolaCarico(const QString &unita)
{
    const QScopedValueRollback<bool> scrittura(m_scrittura, true);
    kxMsk[kCarico]->setMask(regole().mascheraCampoCarico(unita));
}

int frmSpecialita::lunghezzaCarico() const
{
    return RegoleRiga::cifreMaschera(kxMsk[kCarico]->Mask());
}

// Exercise, equipment, modality, grip and quality are looked up by number or mnemonic; the editor
// then shows what the row holds (the exercise's description beside its number). An exercise number
// the archive does not hold would leave the row without one: it stays in the editor to be mended.
bool frmSpecialita::MemorizzaCampo(int Index)
{
    const std::optional<Campo> campo = campoDi(Index);
    if (!campo || *campo == Campo::Carico)
        return true;
    const QScopedValueRollback<bool> scrittura(m_scrittura, true);
    if (*campo == Campo::Unita) {
        memorizzaUnita();
    } else {
        const QString testo = mdFld[Index]->Value();
        const RegoleRiga::Voce voce = regole().cerca(*campo, testo, precedente(objRecord, *campo));
        // A number the row already holds, its exercise gone from the archive, stays as stored.
        if (*campo == Campo::Esercizio && !voce.trovata && !RegoleRiga::nessunEsercizio(testo))
            return !regole().rifiuto(*campo, testo, objRecord);
        RegoleRiga::imposta(objRecord, *campo, voce);
        if (*campo == Campo::Esercizio)
            scriviEditore(2, voce.testo);
        else
            scriviEditore(Index, voce.mostrato);
    }
    if ((iModo() & (New | Modify)) && Index == 1 && !mdFld[1]->Checked())
        unitaDaFiltro();
    salvaRiga();
    return true;
}

bool frmSpecialita::MemorizzaCarico(int Index, const QString &unita)
{
    if (Index != kCarico)
        return true;
    const QScopedValueRollback<bool> scrittura(m_scrittura, true);
    // The window's own writes of the field (scriviEditore) leave it unedited: what the coach did not
    // touch is no number typed.
    const std::optional<QString> rifiuto =
        regole().applicaCarico(objRecord, kxMsk[kCarico]->Value(), unita, kxMsk[kCarico]->Dirty());
    // As the row will show it again.
    scriviEditore(kCarico, regole().cifreCampoCarico(objRecord.Carico(), unita));
    salvaRiga();
    // Told once the focus has settled where the coach sent it, the row keeping its load.
    if (rifiuto)
        QTimer::singleShot(0, this, [this, testo = *rifiuto] { showMessage(testo, 1); });
    return !rifiuto;
}

void frmSpecialita::salvaRiga()
{
    const QString k = modKorlib::ChiaveRiga(modStd::iRigaCorrente + 1);
    objAllenamento.ModifyRow(objRecord, k, k);
    AggiornaRigaGriglia(0, modStd::iRigaCorrente);
}

// A unit typed anew sets the load's mask and empties the load, on screen and in the row; a unit
// not in the table stays as typed.
void frmSpecialita::memorizzaUnita()
{
    if (mdFld[6]->Dirty())
        nuovaUnita(regole().cerca(Campo::Unita, mdFld[6]->Value()));
    objRecord.setUM(mdFld[6]->Value());
    modStd::sCodUM = mdFld[6]->Value();
}

void frmSpecialita::nuovaUnita(const RegoleRiga::Voce &unita)
{
    scriviEditore(6, unita.mostrato);
    regolaCarico(unita.testo);
    scriviEditore(kCarico, QString());
    // Emptied for the new unit: what is typed next is the load, wherever the caret was put.
    kxMsk[kCarico]->holdForEntry();
    regole().applicaUnita(objRecord, unita);
}

// A typed exercise brings the default unit of its first filter row, and an empty load.
void frmSpecialita::unitaDaFiltro()
{
    const std::optional<RegoleRiga::Voce> unita =
        regole().unitaDaFiltro(RegoleRiga::numero(mdFld[1]->Value()).value_or(0));
    if (!unita)
        return;
    nuovaUnita(*unita);
    modStd::sCodUM = mdFld[6]->Value();
}

// ---- look-ups --------------------------------------------------------------------------------------

void frmSpecialita::mdFld_DblClick(int i)
{
    bRicercaInCorso = true;
    qint16 f4 = 4;
    mdFld_KeyFunctionPress(i, f4);
}

void frmSpecialita::mdFld_KeyFunctionPress(int i, qint16 &KeyCode)
{
    if (KeyCode == 4 && i == kCarico)
        mostraVelocita();
    else if (KeyCode == 4 && !tipoVisione(i).isEmpty())
        apriVisione(i);
    else if (KeyCode == 10)
        closeWindow(); // the editor's text is handed to its row first, as every close does
    bRicercaInCorso = false;
}

// The equipment of an exercise and the modalities of its equipment are limited to the ranges of
// its filter rows; the qualities to the row's unit.
void frmSpecialita::apriVisione(int i)
{
    const std::optional<Campo> campo = campoDi(i);
    const std::optional<modStd::NumberRange> range =
        campo ? regole().rangeVisione(*campo, mdFld[1]->Value(), objRecord.numAtt()) : std::nullopt;
    bRicercaInCorso = true;
    if (const std::optional<QString> scelto = frmVisione::Scegli(this, tipoVisione(i), mdFld[6]->Value(), range)) {
        scriviEditore(i, *scelto);
        mdFld[i]->setDirty(true);
        righeModificate();
        // Another unit empties the row's load: the row takes the unit at once, so that the load
        // shown beside it, in the editor and in the grid, is the one the row holds.
        if (campoDi(i) == Campo::Unita)
            MemorizzaCampo(i);
        // The value picked is selected as entering the editor selects it: what is typed next replaces it.
        mdFld[i]->selectEntry();
    }
    bRicercaInCorso = false;
    mdFld[i]->setFocus(Qt::OtherFocusReason);
}

// Speeds and times per metre, for reading a treadmill load while typing it.
void frmSpecialita::mostraVelocita()
{
    if (!regole().apreVelocita(mdFld[6]->Value()) || modStd::sCodUM.isEmpty())
        return;
    frmShowVelTM(this).exec();
    kxMsk[kCarico]->setFocus(Qt::OtherFocusReason);
}
