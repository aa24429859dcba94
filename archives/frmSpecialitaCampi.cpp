// The speciality window's row editor: storing an edited field into the row, with the look-ups of
// exercises, equipment, units and qualities, and the lookup picker opened by F4 or a double click.
// Failed look-ups count as not found and show nothing.
#include "archives/frmSpecialita.h"

#include "calc/TestoEsercizi.h"
#include "core/VisioneQuery.h"
#include "core/frmVisione.h"
#include "core/modStd.h"
#include "core/modStdLoad.h"
#include "data/De01.h"
#include "data/clsAttrezzi.h"
#include "data/clsEsFiltro.h"
#include "data/clsEsercizi.h"
#include "data/clsQualita.h"
#include "data/clsUM.h"
#include "kxTBox.h"
#include "runtime/Val.h"
#include "training/frmShowVelTM.h"

#include <QScopedValueRollback>

namespace {

// A field typed as a number: not 0 when read as one, at most three characters.
bool comeNumero(const QString &t)
{
    return runtime::Val(t) != 0 && t.trimmed().size() <= 3;
}

// Numbers are stored as plain digits, whatever zeros a pick or the user put in front.
QString numeroSemplice(const QString &t)
{
    return QString::number(qint64(runtime::Val(t)));
}

qint16 numero(const QString &t)
{
    return qint16(qBound<double>(-32768, runtime::Val(t), 32767));
}

// The load as the row keeps it: in the display form of its unit; no digits, no load.
QString caricoPerUnita(const QString &cifre, const QString &unita)
{
    return cifre.isEmpty() ? QString() : modStd::FormatByUM(cifre, unita);
}

// The lookup picker's kind of list for each editor.
QString tipoVisione(int i)
{
    switch (i) {
    case 1: return "1";
    case 3: return "3";
    case 4: return "5";
    case 5: return "7";
    case 6: return "9";
    case 8: return "11";
    default: return QString();
    }
}

} // namespace

// The load editor follows the unit: its display mask and as many digits as the mask holds.
bool frmSpecialita::RegolaU(const QString &unita)
{
    const QScopedValueRollback<bool> scrittura(m_scrittura, true);
    objUM->setCODUM(unita.trimmed());
    objUM->GetData();
    const bool trovata = objUM->pFound;
    const QString cifre = modStd::StripSeparators(objUM->MASKUM());
    const bool maschera = trovata && !cifre.isEmpty();
    kxMsk[kCarico]->setMask(maschera ? objUM->MASKUM() : QStringLiteral("###.##"));
    m_lunghezzaCarico = maschera ? int(cifre.size()) : 5;
    return trovata;
}

void frmSpecialita::MemorizzaCampo(int Index)
{
    const QScopedValueRollback<bool> scrittura(m_scrittura, true);
    switch (Index) {
    case 1: memorizzaEsercizio(); break;
    case 3: case 4: case 5: memorizzaAttrezzo(Index); break;
    case 6: memorizzaUnita(); break;
    case 8: memorizzaQualita(); break;
    default: return;
    }
    if ((iModo() & (New | Modify)) && Index == 1 && !mdFld[1]->Checked())
        unitaDaFiltro();
    salvaRiga();
}

void frmSpecialita::MemorizzaCarico(int Index, const QString &unita)
{
    if (Index != kCarico)
        return;
    const QScopedValueRollback<bool> scrittura(m_scrittura, true);
    objRecord.setCarico(caricoPerUnita(modStd::StripSeparators(kxMsk[kCarico]->Value()), unita));
    scriviEditore(kCarico, cifreCarico(objRecord.Carico())); // as the row will show it again
    salvaRiga();
}

void frmSpecialita::salvaRiga()
{
    const QString k = modKorlib::ChiaveRiga(modStd::iRigaCorrente + 1);
    objAllenamento.ModifyRow(objRecord, k, k);
    AggiornaRigaGriglia(0, modStd::iRigaCorrente);
}

void frmSpecialita::memorizzaEsercizio()
{
    objEsercizi->setEsNum(numeroSemplice(mdFld[1]->Value()));
    objEsercizi->GetData();
    const bool trovato = !mdFld[1]->Value().trimmed().isEmpty() && objEsercizi->pFound;
    objRecord.setnumEse(trovato ? numero(objEsercizi->EsNum()) : 0);
    objRecord.setdesEse(trovato ? objEsercizi->EsDescrizione() : QString());
    scriviEditore(2, objRecord.desEse());
}

// Equipment, modality and grip are rows of the equipment table, typed by number or mnemonic; a
// mnemonic not found puts back what the row held.
void frmSpecialita::memorizzaAttrezzo(int i)
{
    const QString t = mdFld[i]->Value();
    const qint16 prima = i == 3 ? objRecord.numAtt() : i == 4 ? objRecord.numMod() : objRecord.numImp();
    bool trovato = false;
    if (comeNumero(t)) {
        objAttrezzi->setAtNum(numeroSemplice(t));
        objAttrezzi->GetData();
        trovato = objAttrezzi->pFound;
    } else if (!t.trimmed().isEmpty()) {
        objAttrezzi->setAtMnemo(t);
        objAttrezzi->GetDataMnemo();
        trovato = objAttrezzi->pFound;
        if (!trovato && prima != 0) {
            objAttrezzi->setAtNum(QString::number(prima));
            objAttrezzi->GetData();
            trovato = objAttrezzi->pFound;
        }
    }
    const qint16 num = trovato ? numero(objAttrezzi->AtNum()) : 0;
    const QString mnemo = trovato ? objAttrezzi->AtMnemo() : QString();
    if (i == 3) {
        objRecord.setnumAtt(num);
        objRecord.setdesAtt(mnemo);
    } else if (i == 4) {
        objRecord.setnumMod(num);
        objRecord.setdesMod(mnemo);
    } else {
        objRecord.setnumImp(num);
        objRecord.setdesImp(mnemo);
    }
    scriviEditore(i, mnemo);
}

// A unit typed anew sets the load's mask and empties the load; a unit not in the table stays as typed.
void frmSpecialita::memorizzaUnita()
{
    if (mdFld[6]->Dirty()) {
        const QString typed = mdFld[6]->Value().trimmed();
        scriviEditore(6, RegolaU(typed) ? objUM->CODUM() : typed);
        scriviEditore(kCarico, QString());
    }
    objRecord.setUM(mdFld[6]->Value());
    modStd::sCodUM = mdFld[6]->Value();
}

void frmSpecialita::memorizzaQualita()
{
    const QString t = mdFld[8]->Value().trimmed();
    bool trovato = false;
    bool perNumero = false;
    if (comeNumero(t)) {
        perNumero = true;
        objQualita->setQNUMB(numeroSemplice(t));
        objQualita->GetData_1();
        trovato = objQualita->pFound;
    } else if (!t.isEmpty()) {
        objQualita->setQMNEM(t);
        objQualita->GetDataMnemo_1();
        trovato = objQualita->pFound;
        if (!trovato && objRecord.numQua() != 0) {
            objQualita->setQNUMB(QString::number(objRecord.numQua()));
            objQualita->GetData_1();
            trovato = objQualita->pFound;
            if (!trovato)
                scriviEditore(8, QString());
        }
    }
    objRecord.setnumQua(trovato ? numero(objQualita->QNUMB()) : 0);
    objRecord.setdesQua(trovato ? objQualita->QMNEM() : QString());
    if (trovato || perNumero || t.isEmpty())
        scriviEditore(8, objRecord.desQua());
}

// A typed exercise brings the default unit of its first filter row, and an empty load.
void frmSpecialita::unitaDaFiltro()
{
    clsEsFiltro filtro;
    filtro.setActiveConnection(De01::instance().Cn01());
    filtro.setEsNum(numeroSemplice(mdFld[1]->Value()));
    filtro.GetFirst();
    if (!filtro.pFound)
        return;
    const QString typed = filtro.UM().trimmed();
    scriviEditore(6, RegolaU(typed) ? objUM->CODUM() : typed);
    objRecord.setUM(mdFld[6]->Value());
    modStd::sCodUM = mdFld[6]->Value();
    scriviEditore(kCarico, QString());
    objRecord.setCarico(QString());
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
    bRicercaInCorso = false;
}

// The equipment of an exercise and the modalities of its equipment are limited to the ranges of
// its filter rows; the qualities to the row's unit.
void frmSpecialita::apriVisione(int i)
{
    std::optional<modStd::NumberRange> range;
    const double esercizio = runtime::Val(mdFld[1]->Value());
    if ((i == 3 || i == 4) && esercizio != 0)
        range = frmVisione::RangeFiltro(qint64(esercizio), i == 3 ? std::nullopt : std::optional<qint64>(objRecord.numAtt()));
    bRicercaInCorso = true;
    if (const std::optional<QString> scelto = frmVisione::Scegli(this, tipoVisione(i), mdFld[6]->Value(), range)) {
        scriviEditore(i, *scelto);
        mdFld[i]->setDirty(true);
        righeModificate();
    }
    bRicercaInCorso = false;
    mdFld[i]->setFocus(Qt::OtherFocusReason);
}

// Speeds and times per metre, for reading a treadmill load while typing it.
void frmSpecialita::mostraVelocita()
{
    const QString unita = mdFld[6]->Value();
    if (!QStringLiteral("VT").contains(unita.left(1)) || modStd::sCodUM.isEmpty())
        return;
    frmShowVelTM(this).exec();
    kxMsk[kCarico]->setFocus(Qt::OtherFocusReason);
}
