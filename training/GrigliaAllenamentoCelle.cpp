// The grid's cells against the archives: a typed code is looked up before it is stored, F4 opens the
// lookup picker (or the speed picture on a time or speed load) and F5 computes a heart-rate or
// body-weight load.
#include "training/GrigliaAllenamento.h"

#include "calc/RicercheArchivi.h"
#include "calc/TestoEsercizi.h"
#include "core/VisioneQuery.h"
#include "core/clsMsgBox.h"
#include "core/frmVisione.h"
#include "core/modStd.h"
#include "core/modStdLoad.h"
#include "data/De01.h"
#include "forms/DataCombo.h"
#include "data/clsAnagrafica.h"
#include "data/clsAttrezzi.h"
#include "data/clsEsFiltro.h"
#include "data/clsEsercizi.h"
#include "data/clsQualita.h"
#include "data/clsUM.h"
#include "kxTBox.h"
#include "runtime/Numbers.h"
#include "runtime/Val.h"
#include "training/frmAllenamenti.h"
#include "training/frmShowVelTM.h"

#include <QDate>
#include <QTabWidget>
#include <optional>

namespace {

// What a code typed in a cell stands for in its archive.
struct Voce
{
    qint16 numero = 0;
    QString testo; // description, mnemonic, or the unit's code as stored
};

// The leading number of a cell's text as a 16-bit number; nothing when it does not fit one.
std::optional<qint16> numeroCella(const QString &testo)
{
    const double v = runtime::Val(testo);
    if (v < -32768.5 || v > 32767.5)
        return std::nullopt;
    return runtime::CInt(v);
}

QString cifre(qint16 n)
{
    return QString::number(n);
}

} // namespace

// The archive's entry for a code typed in column c; nothing when the archive has none. Keys are
// plain digits bound as parameters, so "005" and "5" find the same row.
static std::optional<Voce> cerca(frmAllenamenti &e, int c, const QString &valore)
{
    using G = GrigliaAllenamento;
    if (c == G::UM) {
        clsUM &um = *e.objUM;
        um.setCODUM(valore.trimmed());
        um.GetData();
        return um.pFound ? std::optional<Voce>(Voce{0, um.CODUM()}) : std::nullopt;
    }
    const std::optional<qint16> n = numeroCella(valore);
    if (!n)
        return std::nullopt;
    if (c == G::EsN) {
        clsEsercizi &es = *e.objEsercizi;
        es.setEsNum(cifre(*n));
        es.GetData();
        return es.pFound ? std::optional<Voce>(Voce{*n, es.EsDescrizione()}) : std::nullopt;
    }
    if (c == G::AtN || c == G::MdN || c == G::ImN) {
        clsAttrezzi &at = *e.objAttrezzi;
        at.setAtNum(cifre(*n));
        at.GetData();
        return at.pFound ? std::optional<Voce>(Voce{*n, at.AtMnemo()}) : std::nullopt;
    }
    if (c == G::QuN) {
        clsQualita &q = *e.objQualita;
        q.setQNUMB(cifre(*n));
        q.GetData();
        return q.pFound ? std::optional<Voce>(Voce{*n, q.QMNEM()}) : std::nullopt;
    }
    return std::nullopt;
}

// Stores a checked value: the number and its text (an empty cell stores 0 and an empty text).
static void imposta(clsRecord &riga, int c, const Voce &v, const QString &testo)
{
    using G = GrigliaAllenamento;
    switch (c) {
    case G::EsN: riga.setnumEse(v.numero); riga.setdesEse(v.testo); break;
    case G::AtN: riga.setnumAtt(v.numero); riga.setdesAtt(v.testo); break;
    case G::MdN: riga.setnumMod(v.numero); riga.setdesMod(v.testo); break;
    case G::ImN: riga.setnumImp(v.numero); riga.setdesImp(v.testo); break;
    case G::UM: riga.setUM(v.testo); break;
    case G::Carico: riga.setCarico(testo); break;
    case G::QuN: riga.setnumQua(v.numero); riga.setdesQua(v.testo); break;
    default: break;
    }
}

void GrigliaAllenamento::MemorizzaCella(int colonna, int riga, const QString &testo)
{
    clsAllenamento &seduta = m_editor.objSeduteMaschera[m_editor.SSTab1->currentIndex()];
    const QString chiave = modKorlib::ChiaveRiga(riga);
    if (!seduta.contains(chiave))
        seduta.AddRow(clsRecord(), chiave);
    clsRecord lavoro = seduta.Item(chiave);
    Voce v;
    if (colonna != Carico && !testo.trimmed().isEmpty())
        v = cerca(m_editor, colonna, testo).value_or(Voce{});
    imposta(lavoro, colonna, v, testo);
    seduta.ModifyRow(lavoro, chiave, chiave);
}

void GrigliaAllenamento::txt_Validate(int index, bool &Cancel)
{
    const int r = index / kColonne, c = index % kColonne;
    if (r < 1 || c == ID || c == Esercizio || c == Attrezzo || c == Modalita || c == Impugnatura || c == Qualita)
        return;
    kxTBox *t = txt[index];
    const QString valore = t->Value();
    if (c == Carico) {
        // The row keeps the digits as typed; the cell shows them read the way a reload reads
        // them (short loads take zeros in front), empty when they are all zeros.
        MemorizzaCella(c, r, valore);
        t->setValue(CifreCarico(valore, t->Mask()));
        return;
    }
    if (valore.trimmed().isEmpty()) {
        MemorizzaCella(c, r, valore);
        if (c != UM)
            cella(r, c + 1)->setValue(QString());
        return;
    }
    const std::optional<Voce> voce = cerca(m_editor, c, valore);
    if (!voce) {
        Cancel = true; // the typed text stays for correcting, and nothing of it is stored
        return;
    }
    clsAllenamento &seduta = m_editor.objSeduteMaschera[m_editor.SSTab1->currentIndex()];
    const QString chiave = modKorlib::ChiaveRiga(r);
    if (!seduta.contains(chiave))
        seduta.AddRow(clsRecord(), chiave);
    clsRecord lavoro = seduta.Item(chiave);
    imposta(lavoro, c, *voce, valore);
    seduta.ModifyRow(lavoro, chiave, chiave);
    if (c == UM) {
        t->setValue(voce->testo);
        mostraCarico(r, lavoro.Carico(), voce->testo);
        return;
    }
    cella(r, c + 1)->setValue(voce->testo);
    const qint16 modo = m_editor.iModo;
    if (c == EsN && (modo == frmAllenamenti::Nuovo || modo == frmAllenamenti::Modifica) && !t->Checked()) {
        unitaDaFiltro(r, cifre(voce->numero));
        t->setChecked(true); // the default unit is given once for each number typed
    }
}

// A typed exercise gives its row the unit of the exercise's first filter row. The row takes it
// with the cell, so that what the coach sees is what is saved.
void GrigliaAllenamento::unitaDaFiltro(int r, const QString &esNum)
{
    clsEsFiltro filtro;
    filtro.setActiveConnection(De01::instance().Cn01());
    filtro.setEsNum(esNum);
    filtro.GetFirst();
    if (!filtro.pFound)
        return;
    const QString unita = filtro.UM().trimmed();
    cella(r, UM)->setValue(unita);
    MemorizzaCella(UM, r, unita);
    const clsAllenamento &seduta = m_editor.objSeduteMaschera[m_editor.SSTab1->currentIndex()];
    mostraCarico(r, seduta.Item(modKorlib::ChiaveRiga(r)).Carico(), seduta.Item(modKorlib::ChiaveRiga(r)).UM());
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
}

void GrigliaAllenamento::Ricerca(int r, int c)
{
    const QString unita = cella(r, UM)->Value();
    if (c == Carico) {
        if (unita.startsWith(u'V') || unita.startsWith(u'T'))
            frmShowVelTM(&m_editor).exec();
        return;
    }
    if (c != EsN && c != AtN && c != MdN && c != ImN && c != UM && c != QuN)
        return;
    std::optional<modStd::NumberRange> range;
    const qint16 esNum = numeroCella(cella(r, EsN)->Value()).value_or(0);
    if ((c == AtN || c == MdN) && esNum != 0) {
        std::optional<qint64> daAt;
        if (c == MdN) {
            const clsAllenamento &seduta = m_editor.objSeduteMaschera[m_editor.SSTab1->currentIndex()];
            const QString chiave = modKorlib::ChiaveRiga(r);
            daAt = seduta.contains(chiave) ? seduta.Item(chiave).numAtt() : 0;
        }
        range = frmVisione::RangeFiltro(esNum, daAt);
    }
    const std::optional<QString> scelto = frmVisione::Scegli(&m_editor, QString::number(c), unita, range);
    kxTBox *t = cella(r, c);
    if (scelto) {
        t->setValue(*scelto);
        t->setDirty(true);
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
    const std::optional<qint16> esNum = numeroCella(cella(r, EsN)->Value());
    clsEsercizi &es = *m_editor.objEsercizi;
    es.setEsNum(cifre(esNum.value_or(0)));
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
