// The programme editor's traffic with the database: loading a programme into the window, clearing
// the window, saving, deleting and offering to save pending changes. A save is one transaction:
// the header and its seven workouts are stored together or not at all.
#include "training/frmAllenamenti.h"

#include "base/modStd.h"
#include "calc/OperazioniRighe.h"
#include "calc/TestoEsercizi.h"
#include "core/ChiusuraInSospeso.h"
#include "core/clsMsgBox.h"
#include "data/CancellaProgrammi.h"
#include "data/De01.h"
#include "data/clsDettaglioAllenamenti.h"
#include "data/clsTestataAllenamenti.h"
#include "forms/DataCombo.h"
#include "forms/FocusValidator.h"
#include "kxTBox.h"
#include "runtime/Dates.h"
#include "runtime/NumberText.h"
#include "runtime/Numbers.h"
#include "runtime/Val.h"
#include "training/GrigliaAllenamento.h"

#include <QCloseEvent>
#include <QTabWidget>

namespace {

// The unloading percentage of a field as the column holds it, a whole number; the save first refuses
// one a workout the programme reads may not hold, beyond the ends or between two whole numbers.
qint16 scaricoDelCampo(const QString &valore)
{
    return runtime::CIntSeEntra(modStd::NumeroDaTesto(valore)).value_or(0);
}

void mostra(const QString &testo, qint32 immagine = 1)
{
    if (modStd::objMsgBox)
        modStd::objMsgBox->Show(testo, immagine, 1, 2, modStd::sTitolo);
}

} // namespace

void frmAllenamenti::CaricaAllenamenti()
{
    // A field left for a button that does not check (a moving button) belongs to the programme left:
    // asked once the focus moves on, while this programme is laid out or after, it would be checked
    // over figures that are not its own.
    m_validator->forgetPending();
    // Nothing of the programme shown before may survive behind a disabled tab.
    AzzeraAllenamenti();
    for (int i = CampiSeduta::kCampiProgramma; i < int(medField.size()); ++i)
        medField[i]->setValue(QString());
    SvuotaTipologie();
    const bool sette = runtime::Val(objTestataAllenamenti->Ciclicita()) == 2;
    for (int t = 1; t < 7; ++t)
        SSTab1->setTabEnabled(t, sette);
    setRigheDaSalvare(false);
    // Every periodisation can be shown, whatever cyclicity was picked before.
    CollegaPeriodizzazioni(QString());
    MostraTestata();
    modKorlib::tOpzioniLettura opzioni;
    // A load its cell cannot show exactly is stored again in the very text it was read in; the loads
    // the cells show are laid in the cells' text below.
    opzioni.carichi = modKorlib::tFormaCarico::ComeScritto;
    opzioni.applica = false;
    for (int t = 0; t < (sette ? 7 : 1); ++t) {
        clsDettaglioAllenamenti &d = *objDettaglioAllenamenti;
        d.setNumeroAllenamento(lNumeroAllenamento);
        d.setFlagAllenamento(QString::number(t));
        d.GetData();
        if (!d.pFound)
            continue;
        MostraTipologiaSpecialita(t, d.Tipologia(), d.Specialita());
        CollegaListaTenendo(CampiSeduta::tipologia(t));
        const CampiSeduta campi = campiSeduta(t);
        campi.CaricoMinimo->setValue(runtime::CStr(d.CaricoMinimo()));
        campi.CaricoMassimo->setValue(runtime::CStr(d.CaricoMassimo()));
        campi.CaricoLimite->setValue(runtime::CStr(d.CaricoLimite()));
        campi.PercentualeScarico->setValue(QString::number(d.PercentualeScarico()));
        modKorlib::EserciziDaTesto(objSeduteMaschera[t], d.Esercizi(), opzioni);
        bCaricato = true;
    }
    Griglia->CarichiDelleCelle();
    MostraSedute();
    // What was just read is what is stored: nothing is pending, whatever the fields and the grid
    // took the writing of the programme for while one was shown.
    AzzeraStato();
}

void frmAllenamenti::AzzeraStato()
{
    for (kxTBox *f : medField)
        f->setDirty(false);
    setRigheDaSalvare(false);
    objTestataAllenamenti->pDirty = false;
    Griglia->PrimaCella();
}

void frmAllenamenti::PulisciMaschera()
{
    AzzeraAllenamenti();
    for (kxTBox *f : medField) {
        f->setValue(QString());
        f->setChecked(false);
        f->setDirty(false);
    }
    MostraFCMax(QString());
    for (int i = 0; i < CampiSeduta::kListeProgramma; ++i)
        ssCmb[i]->setValue(QString());
    SvuotaTipologie();
    CollegaPeriodizzazioni(QString());
    MostraSedute();
    AzzeraStato();
}

void frmAllenamenti::AzzeraAllenamenti()
{
    for (clsAllenamento &seduta : objSeduteMaschera)
        modKorlib::AzzeraAllenamento(seduta);
    for (int t = 0; t < 7; ++t)
        SSTab1->setTabEnabled(t, true);
    // The first tab shows its empty rows, also when it was already the current one.
    if (SSTab1->currentIndex() == 0)
        SSTab1_Click(0);
    else
        SSTab1->setCurrentIndex(0);
}

void frmAllenamenti::LeggiTestata()
{
    clsTestataAllenamenti &h = *objTestataAllenamenti;
    h.setCodiceSoggetto(ssCmb[0]->Value());
    h.setIDAllenamento(medField[0]->Value());
    h.setDataAllenamento(runtime::ToDate(medField[1]->Value()));
    h.setQualifica(ssCmb[1]->Value());
    h.setCiclicita(ssCmb[2]->Value());
    h.setPeriodizzazione(ssCmb[3]->Value());
    h.setNumeroAllenamento(lNumeroAllenamento);
    // Who saved and when is written with a change, never a change of its own: a programme saved
    // again unchanged on another day, or by another user, writes nothing.
    const bool cambiata = h.pDirty;
    h.setUserName(modStd::sUserName);
    h.setDataMod(QDate::currentDate());
    h.pDirty = cambiata;
}

// Each workout as the record expects it; the rows of a new programme are inserted, those of a
// stored one updated when they exist. False at the first failure.
bool frmAllenamenti::ScriviSedute(const TestiSedute &testi, bool cercaRiga)
{
    clsDettaglioAllenamenti &d = *objDettaglioAllenamenti;
    for (int t = 0; t < 7; ++t) {
        d.pErrors = false;
        d.setNumeroAllenamento(objTestataAllenamenti->NumeroAllenamento());
        d.setFlagAllenamento(QString::number(t));
        const CampiSeduta campi = campiSeduta(t);
        d.setTipologia(campi.Tipologia->Value());
        d.setSpecialita(campi.Specialita->Value());
        d.setCaricoMinimo(modStd::NumeroDaTesto(campi.CaricoMinimo->Value()));
        d.setCaricoMassimo(modStd::NumeroDaTesto(campi.CaricoMassimo->Value()));
        d.setCaricoLimite(modStd::NumeroDaTesto(campi.CaricoLimite->Value()));
        d.setPercentualeScarico(scaricoDelCampo(campi.PercentualeScarico->Value()));
        d.setEsercizi(testi[t]);
        d.setUserName(modStd::sUserName);
        d.setDataMod(objTestataAllenamenti->DataMod());
        bool esiste = false;
        if (cercaRiga) {
            d.FindData();
            esiste = d.pFound;
        }
        if (esiste)
            d.Update();
        else
            d.Insert();
        if (d.pErrors)
            return false;
    }
    return true;
}

bool frmAllenamenti::AggiornaAllenamenti(const TestiSedute &testi)
{
    objTestataAllenamenti->pErrors = false;
    const bool griglia = righeDaSalvare();
    LeggiTestata();
    if (!objTestataAllenamenti->pDirty && !griglia)
        return true;
    objTestataAllenamenti->Update();
    return !objTestataAllenamenti->pErrors && ScriviSedute(testi, true);
}

bool frmAllenamenti::InserisciAllenamenti(const TestiSedute &testi)
{
    clsTestataAllenamenti &h = *objTestataAllenamenti;
    h.pErrors = false;
    LeggiTestata();
    h.setNumeroAllenamento(qint32(runtime::Val(h.NewCodice())));
    h.setStampato(QStringLiteral("N"));
    h.setUltimoAllenamento(qint32(0));
    if (h.pErrors)
        return false;
    h.Insert();
    if (h.pErrors)
        return false;
    lNumeroAllenamento = h.NumeroAllenamento();
    return ScriviSedute(testi, false);
}

// Refuses what cannot be stored, with the focus where the coach mends it; fills the workout texts.
bool frmAllenamenti::preparaSalvataggio(TestiSedute &testi)
{
    const QString data = medField[1]->Value().trimmed();
    // A programme without a date would come back dated 30/12/1899; the field shows a date as it is
    // typed, and a year not yet typed in full is no date to store.
    if (data.isEmpty() || !runtime::IsFullDate(data)) {
        mostra(data.isEmpty() ? QStringLiteral("Manca la data dell'allenamento.")
                              : QStringLiteral("La data dell'allenamento non è valida."));
        medField[1]->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // A percentage a workout may not hold, typed, pasted or as a stored programme held it, is never
    // stored; the workouts the programme does not read are not asked (rifiutoScarico).
    for (int t = 0; t < 7; ++t) {
        const std::optional<QString> motivo = rifiutoScarico(t);
        if (!motivo)
            continue;
        mostra(*motivo);
        SSTab1->setCurrentIndex(t);
        campiSeduta(t).PercentualeScarico->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // A row without an exercise is stored as an empty row: what else it holds would be lost. The
    // tabs the cyclicity disables are not the coach's to mend.
    for (int t = 0; t < 7; ++t) {
        const int senza = modKorlib::PrimaRigaSenzaEsercizio(objSeduteMaschera[t]);
        if (senza == 0 || !SSTab1->isTabEnabled(t))
            continue;
        mostra(QStringLiteral("Allenamento %1, riga %2: manca l'esercizio, ma la riga contiene altri dati. "
                              "Indicare l'esercizio o svuotare la riga.")
                   .arg(t + 1)
                   .arg(senza));
        vaiAllaRiga(t, senza);
        return false;
    }
    for (int t = 0; t < 7; ++t) {
        int riga = 0;
        const std::optional<QString> testo =
            modKorlib::EserciziInTesto(objSeduteMaschera[t], modKorlib::tFormaNumeri::Allenamento, &riga);
        if (!testo) {
            mostra(QStringLiteral("Allenamento %1, riga %2: i testi non possono contenere \"#\" o \"^\".")
                       .arg(t + 1)
                       .arg(riga));
            SSTab1->setCurrentIndex(t);
            return false;
        }
        testi[t] = *testo;
    }
    return true;
}

// One transaction; on any failure everything is rolled back, the first error is shown once and the
// window keeps what the coach typed.
bool frmAllenamenti::scriviProgramma(bool nuovo, const TestiSedute &testi)
{
    const db::ConnectionPtr &cn = De01::instance().Cn01();
    const qint32 numeroPrima = lNumeroAllenamento;
    m_primoErrore.clear();
    m_raccogliErrori = true;
    bool ok = false;
    QString rilettura; // a failure of reading the header back, told once the programme is stored
    try {
        cn->BeginTrans();
        ok = nuovo ? InserisciAllenamenti(testi) : AggiornaAllenamenti(testi);
        if (ok) {
            // The header is read back as stored before the commit, under the lock the save already
            // holds, rather than through a read of its own on the file afterwards.
            m_primoErrore.clear();
            objTestataAllenamenti->GetData();
            rilettura = m_primoErrore;
            m_primoErrore.clear();
            cn->CommitTrans();
        }
    } catch (const db::DbError &e) {
        ok = false;
        if (m_primoErrore.isEmpty())
            m_primoErrore = clsRecordBase::readableFailure(cn.get(), e);
    }
    m_raccogliErrori = false;
    if (ok) {
        if (!rilettura.isEmpty())
            mostra(rilettura);
        return true;
    }
    try {
        if (cn->inTransaction())
            cn->RollbackTrans();
    } catch (const db::DbError &) {
    }
    lNumeroAllenamento = numeroPrima;
    objTestataAllenamenti->setNumeroAllenamento(numeroPrima);
    // Nothing stayed written, so the next attempt must write again.
    objTestataAllenamenti->pDirty = true;
    mostra(m_primoErrore.isEmpty() ? QStringLiteral("Salvataggio non riuscito.") : m_primoErrore);
    return false;
}

// After a stored save (its header already read back): the programme shown as stored, nothing pending.
void frmAllenamenti::salvato()
{
    for (kxTBox *f : medField)
        f->setDirty(false);
    setRigheDaSalvare(false);
    iModo = Visualizzato;
    abilitaChiave(false);
    AbilitaPulsanti();
}

// A field typed into, or a workout's rows changed, since the programme was loaded or stored.
bool frmAllenamenti::campiORigheModificati() const
{
    if (righeDaSalvare())
        return true;
    for (const kxTBox *f : medField)
        if (f->Dirty())
            return true;
    return false;
}

void frmAllenamenti::ConfermaModifiche()
{
    if (iModo != Modifica || !campiORigheModificati() || !modStd::objMsgBox)
        return;
    if (modStd::objMsgBox->Show(
            clsMsgBox::DomandaModifiche(), 2, 2, 0,
            modStd::sTitolo) != 1)
        return;
    TestiSedute testi;
    if (preparaSalvataggio(testi) && scriviProgramma(false, testi))
        salvato();
}

// What the coach typed or picked that is not stored: a field typed into, a grid row changed; in a
// new programme any list value picked, in a changed one a header differing from the stored one.
bool frmAllenamenti::inSospeso() const
{
    if (iModo != Nuovo && iModo != Modifica)
        return false;
    if (campiORigheModificati() || (iModo == Modifica && objTestataAllenamenti->pDirty))
        return true;
    if (iModo == Nuovo) {
        for (const DataCombo *c : ssCmb)
            if (!c->Value().isEmpty())
                return true;
        return false;
    }
    const clsTestataAllenamenti &h = *objTestataAllenamenti;
    return ssCmb[0]->Value() != h.CodiceSoggetto() || ssCmb[1]->Value() != h.Qualifica()
           || ssCmb[2]->Value() != h.Ciclicita() || ssCmb[3]->Value() != h.Periodizzazione();
}

// However the editor is closed (F10, "Esci", the close box, Alt+F4), a programme not stored is never
// dropped unasked: "Sì" stores it as "Salva" does, its questions included (a save refused or failed
// stays). What was typed into the field or grid cell with the focus is handed on first, by the
// check that leaving it runs, so that what the coach sees is what is asked about and saved; a text
// that check refuses keeps the editor open with the text, the focus in it. A field only looked at
// holds nothing to hand on, and a programme only looked at closes unasked.
void frmAllenamenti::closeEvent(QCloseEvent *event)
{
    const auto digitato = [](QWidget *campo) {
        const auto *t = qobject_cast<const kxTBox *>(campo);
        return !t || t->Dirty();
    };
    if (!m_validator->validateFocused(digitato)
        || !ChiusuraInSospeso::consentita(inSospeso(), [this] { return Salva(); })) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

bool frmAllenamenti::Salva()
{
    if (ssCmb[0]->Value().isEmpty() || ssCmb[1]->Value().isEmpty() || ssCmb[2]->Value().isEmpty() ||
        ssCmb[3]->Value().isEmpty()) {
        if (modStd::objMsgBox)
            modStd::objMsgBox->Show(QStringLiteral("Mancano alcuni dati"), 3, 1, 2, QString());
        return false;
    }
    if (!ValidaCampi())
        return false;
    TestiSedute testi;
    if (!preparaSalvataggio(testi) || !confermaRigheEscluse(QStringLiteral("Salvare comunque?")))
        return false;
    bool nuovo = iModo == Nuovo;
    const QString idPrima = medField[0]->Value();
    const QString dataPrima = medField[1]->Value();
    const bool odierno = iModo == Modifica && modStd::objMsgBox &&
                         modStd::objMsgBox->Show(QStringLiteral("Salvataggio in data odierna?"), 2, 2, 1,
                                                 modStd::sTitolo) == 1;
    // A programme stored as new takes its athlete's next identifier when saved as of today, and where
    // it shows none (the athlete's pick could not propose one); without one nothing is stored.
    const bool daAssegnare = odierno || (nuovo && idPrima.trimmed().isEmpty());
    if (daAssegnare) {
        const std::optional<QString> id = identificativoNuovo();
        if (!id)
            return false;
        medField[0]->setValue(*id);
        if (odierno)
            medField[1]->setValue(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        nuovo = true;
    }
    if (scriviProgramma(nuovo, testi)) {
        salvato();
        return true;
    }
    // Nothing was stored: the window shows what it showed, and the next "Salva" asks again.
    if (daAssegnare) {
        medField[0]->setValue(idPrima);
        medField[1]->setValue(dataPrima);
    }
    return false;
}

// The athlete's next identifier for a programme about to be stored as new; none when it cannot be
// had (the file held by another program, identifier 99 reached), the coach told that nothing was
// stored and why.
std::optional<QString> frmAllenamenti::identificativoNuovo()
{
    m_primoErrore.clear();
    m_raccogliErrori = true;
    const QString id = objTestataAllenamenti->NewId(ssCmb[0]->Value());
    m_raccogliErrori = false;
    if (!id.isEmpty())
        return id;
    mostra(QStringLiteral("Allenamento non salvato: impossibile assegnargli un ID.\n") + m_primoErrore);
    return std::nullopt;
}

bool frmAllenamenti::EliminaAllenamenti()
{
    if (const std::optional<clsError> errore = EliminaProgramma(De01::instance().Cn01(), lNumeroAllenamento)) {
        mostra(errore->Description());
        return false;
    }
    return true;
}
