// The programme editor's combos: their lists, bound from the catalogue's list commands and bound
// again before each drops down, the reactions to a pick (heart rate, identifier, limit load, tabs,
// speciality templates, the focus that leads through a new programme) and the heart-rate caption.
#include "training/frmAllenamenti.h"

#include "base/modStd.h"
#include "calc/RicercheArchivi.h"
#include "calc/TestoEsercizi.h"
#include "calc/modKorlib.h"
#include "core/clsMsgBox.h"
#include "data/De01.h"
#include "data/clsAnagrafica.h"
#include "data/clsCaricoLimite.h"
#include "data/clsModelli.h"
#include "data/clsTestataAllenamenti.h"
#include "forms/DataCombo.h"
#include "forms/WholeLabel.h"
#include "kxTBox.h"
#include "runtime/Dates.h"
#include "runtime/Format.h"
#include "runtime/NumberText.h"
#include "runtime/Val.h"
#include "training/GrigliaAllenamento.h"

#include <QHash>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <optional>

namespace {

const QString kPrefissoFC = QStringLiteral(" Frequenza cardiaca massima teorica: ");
const QString kPeriodizzazioni = QStringLiteral("cmd_LstPeriodizzazioni");
const QString kSpecialita = QStringLiteral("cmd_LSTSpecialita");
// The pyramidal periodisation; the others lie below it (single programmes) or above it (composed).
const QString kPiramidale = QStringLiteral("00014");

bool isSpecialita(int i)
{
    const int t = CampiSeduta::sedutaDellaLista(i);
    return t >= 0 && i == CampiSeduta::specialita(t);
}
bool isTipologia(int i)
{
    const int t = CampiSeduta::sedutaDellaLista(i);
    return t >= 0 && i == CampiSeduta::tipologia(t);
}

// The list command of combo i: 0 athletes, 1 qualifications, 2 cyclicities, 3 periodisations, then
// typology and speciality of each workout.
QString comandoLista(int i)
{
    static const char *const testa[4] = {"cmd_LstAnagrafica", "cmd_LstQualifiche", "cmd_LstCiclicita",
                                         "cmd_LstPeriodizzazioni"};
    if (i < CampiSeduta::kListeProgramma)
        return testa[i];
    return isTipologia(i) ? QStringLiteral("cmd_LstTipologie") : kSpecialita;
}

// What a list command reads, as the coach is told when it cannot be read.
QString elencoDelComando(const QString &comando)
{
    static const QHash<QString, QString> elenchi = {
        {"cmd_LstAnagrafica", "l'elenco degli atleti"},
        {"cmd_LstQualifiche", "l'elenco delle qualifiche"},
        {"cmd_LstCiclicita", "l'elenco delle ciclicità"},
        {kPeriodizzazioni, "l'elenco delle periodizzazioni"},
        {"cmd_LstTipologie", "l'elenco delle tipologie"},
        {kSpecialita, "l'elenco delle specialità"},
    };
    return elenchi.value(comando, QStringLiteral("un elenco"));
}

// Runs a list command (with a new text and its values when given) and hands its rows to the
// combos, under the scope given, which keep their values; a failure is shown and the combos keep
// their lists.
bool collega(const QString &comando, const QList<DataCombo *> &combos,
             const std::optional<std::pair<QString, QVariantList>> &testo = std::nullopt,
             const std::optional<QString> &ambito = std::nullopt)
{
    De01 &catalogo = De01::instance();
    try {
        modStd::CloseRecordset(catalogo.recordset(comando));
        if (testo)
            catalogo.run(comando, testo->first, testo->second);
        else
            catalogo.run(comando);
        for (DataCombo *c : combos) {
            if (ambito)
                c->setRecordset(catalogo.recordset(comando), *ambito);
            else
                c->setRecordset(catalogo.recordset(comando));
        }
        return true;
    } catch (const std::exception &e) {
        frmAllenamenti::MostraErroreLettura(elencoDelComando(comando), e);
        return false;
    }
}

// The templates of one typology (none without one), bound under it: codes restart under each
// typology, so a speciality is its code under its typology, and one held under another typology
// goes whatever its code.
void collegaSpecialita(const QList<DataCombo *> &combos, const QString &tipologia)
{
    De01 &catalogo = De01::instance();
    QString testo = catalogo.storedText(catalogo.position(kSpecialita));
    // The typology is compared for equality and bound: a blank one matches no template.
    testo.replace(QStringLiteral("LIKE '%'"), QStringLiteral("= ?"));
    const QString codice = tipologia.trimmed();
    collega(kSpecialita, combos, std::make_pair(testo, QVariantList{codice.isEmpty() ? "XXX%" : codice}), codice);
}

// The catalogue's statement with one more condition, put before its ordering.
QString conCondizione(const QString &statement, const QString &condizione)
{
    const qsizetype ordine = statement.lastIndexOf(QStringLiteral(" ORDER BY"), -1, Qt::CaseInsensitive);
    if (ordine < 0)
        return statement + " AND " + condizione;
    return statement.left(ordine) + " AND " + condizione + statement.mid(ordine);
}

// What the archive says of an athlete, read with a record object of its own.
struct Atleta
{
    bool femmina = false;
    double peso = 0;
    QString sesso;
    std::optional<int> eta; // none without a birth date: the zero date is no birth
};

std::optional<Atleta> leggiAtleta(const QString &codice)
{
    if (codice.trimmed().isEmpty())
        return std::nullopt;
    clsAnagrafica a;
    a.setActiveConnection(De01::instance().Cn01());
    a.setCodiceSoggetto(codice);
    a.GetData();
    if (!a.pFound)
        return std::nullopt;
    Atleta out;
    out.sesso = a.Sesso().trimmed();
    out.femmina = out.sesso.compare(QStringLiteral("F"), Qt::CaseInsensitive) == 0;
    out.peso = a.Peso();
    out.eta = modKorlib::EtaAtleta(a.DataNascita(), QDate::currentDate());
    return out;
}

} // namespace

// Each command runs once: the seven workouts share the typology list, and the speciality lists of
// workouts with no typology yet hold no template.
void frmAllenamenti::CollegaListe()
{
    for (int i = 0; i < CampiSeduta::kListeProgramma; ++i)
        collega(comandoLista(i), {ssCmb[i]});
    QList<DataCombo *> tipologie, specialita;
    for (int t = 0; t < CampiSeduta::kSedute; ++t) {
        tipologie << campiSeduta(t).Tipologia;
        specialita << campiSeduta(t).Specialita;
    }
    collega(comandoLista(CampiSeduta::tipologia(0)), tipologie);
    collegaSpecialita(specialita, QString());
}

// A speciality list holds the templates of its workout's typology only (none without one), a
// speciality of another typology going whatever its code; the others run their command again as it
// stands (the periodisations as the last cyclicity left them). A value the new list no longer holds
// goes with its text, so that "Salva" finds it missing.
void frmAllenamenti::CollegaLista(int i)
{
    if (isSpecialita(i))
        collegaSpecialita({ssCmb[i]}, campiSeduta(CampiSeduta::sedutaDellaLista(i)).Tipologia->Value());
    else
        collega(comandoLista(i), {ssCmb[i]});
}

void frmAllenamenti::MostraTipologiaSpecialita(int t, const QString &tipologia, const QString &specialita)
{
    const CampiSeduta campi = campiSeduta(t);
    campi.Tipologia->setValue(tipologia);
    campi.Specialita->setValue(specialita, tipologia);
    CollegaLista(CampiSeduta::specialita(t));
}

void frmAllenamenti::SvuotaTipologie()
{
    QList<DataCombo *> specialita;
    for (int t = 0; t < CampiSeduta::kSedute; ++t) {
        const CampiSeduta campi = campiSeduta(t);
        campi.Tipologia->setValue(QString());
        campi.Specialita->setValue(QString());
        specialita << campi.Specialita;
    }
    collegaSpecialita(specialita, QString());
}

// The periodisations a cyclicity allows: below the pyramidal one for 1, above it for 2, only it for
// 3, every one for any other code (an empty one included).
void frmAllenamenti::CollegaPeriodizzazioni(const QString &ciclicita)
{
    static const char *const confronto[4] = {nullptr, "Codice < ?", "Codice > ?", "Codice = ?"};
    De01 &catalogo = De01::instance();
    const QString catalogato = catalogo.storedText(catalogo.position(kPeriodizzazioni));
    const int c = ciclicita.trimmed().isEmpty() ? 0 : int(runtime::Val(ciclicita));
    if (c >= 1 && c <= 3)
        collega(kPeriodizzazioni, {ssCmb[3]},
                std::make_pair(conCondizione(catalogato, confronto[c]), QVariantList{kPiramidale}));
    else
        collega(kPeriodizzazioni, {ssCmb[3]}, std::make_pair(catalogato, QVariantList{}));
}

void frmAllenamenti::CollegaListaTenendo(int i)
{
    const QString valore = ssCmb[i]->Value();
    CollegaLista(i);
    ssCmb[i]->setValue(valore);
}

void frmAllenamenti::ssCmb_DropDown(int index)
{
    CollegaLista(index);
}

void frmAllenamenti::ssCmb_Click(int index)
{
    if (iModo == Visualizzato) {
        iModo = Modifica;
        AbilitaPulsanti();
    }
    const QString codice = ssCmb[index]->Value();
    if (index == 0) {
        MostraFCMax(codice);
        if (iModo == Nuovo) {
            // An identifier that cannot be had is told by the header's error box and leaves the
            // field empty: "Salva" asks for one again.
            medField[0]->setValue(objTestataAllenamenti->NewId(codice));
            medField[1]->setValue(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        }
    } else if (index == 1 && iModo == Nuovo) {
        PropostaCaricoLimite(codice);
    } else if (index == 2) {
        const int c = int(runtime::Val(codice));
        if (c >= 1 && c <= 3)
            for (int t = 1; t < 7; ++t)
                SSTab1->setTabEnabled(t, c == 2);
        CollegaPeriodizzazioni(codice);
    } else if (isTipologia(index)) {
        // The workout's speciality list follows its typology at once. The template applied belongs
        // to the typology left: a typology changed empties the speciality whatever its code (the
        // same code names another template under the new typology), and one picked again keeps it.
        // The workout changed as a workout field changes it: an update in place writes it, leaving
        // asks first.
        CollegaLista(index + 1);
        objTestataAllenamenti->pDirty = true;
    } else if (isSpecialita(index) && (iModo == Nuovo || iModo == Modifica)) {
        ApplicaModello(index);
    }
    if (iModo == Nuovo)
        avanzaFocus(index);
}

// The limit load of workout 1 for the athlete's sex and age under the qualification picked; nothing
// when the athlete, the birth date or the row is missing.
void frmAllenamenti::PropostaCaricoLimite(const QString &qualifica)
{
    const std::optional<Atleta> atleta = leggiAtleta(ssCmb[0]->Value());
    if (!atleta || !atleta->eta)
        return;
    clsCaricoLimite limite;
    limite.setActiveConnection(De01::instance().Cn01());
    limite.setCodice(qualifica);
    limite.setTipo(atleta->sesso);
    limite.setAnnoLimite(QString::number(*atleta->eta));
    limite.GetCLim();
    if (limite.pFound)
        medField[4]->setValue(runtime::CStr(limite.CaricoLimite()));
}

namespace {

// Why a load was left empty, as the coach reads it beside the row.
QString motivo(const clsRecord &riga, modKorlib::tCaricoVuoto m)
{
    using modKorlib::tCaricoVuoto;
    const QString unita = riga.UM().trimmed();
    switch (m) {
    case tCaricoVuoto::SenzaAtleta: return QStringLiteral("nessun atleta scelto");
    case tCaricoVuoto::AtletaMancante: return QStringLiteral("atleta non in archivio");
    case tCaricoVuoto::SenzaNascita: return QStringLiteral("FC: data di nascita mancante");
    case tCaricoVuoto::SenzaPeso: return QStringLiteral("KG: peso dell'atleta mancante");
    case tCaricoVuoto::SenzaPercentuale: return QStringLiteral("KG: percentuale del peso mancante nell'esercizio");
    case tCaricoVuoto::FuoriCampo: return unita + QStringLiteral(": il carico calcolato non entra nel campo");
    case tCaricoVuoto::UnitaNonCalcolata: break;
    }
    return (unita.isEmpty() ? QStringLiteral("senza unità") : unita)
           + QStringLiteral(": si calcola per l'atleta solo con FC e KG");
}

// The rows whose load to be worked out for the athlete was left empty, each by its number and
// exercise, with the reason.
QString messaggioCarichiVuoti(const clsAllenamento &seduta, const QList<modKorlib::tRigaSenzaCarico> &righe)
{
    QString testo = QStringLiteral("Carico da calcolare per l'atleta lasciato vuoto nelle righe:");
    for (const modKorlib::tRigaSenzaCarico &r : righe) {
        const clsRecord &riga = seduta.Item(modKorlib::ChiaveRiga(r.riga));
        testo += QStringLiteral("\n") + QString::number(r.riga) + QStringLiteral(" - ") + riga.desEse().trimmed()
                 + QStringLiteral(" (") + motivo(riga, r.motivo) + QStringLiteral(")");
    }
    return testo;
}

} // namespace

// The speciality's template replaces the rows of the current tab's workout, its placeholder loads
// worked out for the athlete; the workout's load fields stay as they are. A placeholder that cannot
// be worked out is left empty, and the coach is told where and why.
void frmAllenamenti::ApplicaModello(int index)
{
    const int w = SSTab1->currentIndex();
    objSpecialita->setCodTipologia(campiSeduta(CampiSeduta::sedutaDellaLista(index)).Tipologia->Value());
    objSpecialita->setCodElemento(ssCmb[index]->Value());
    objSpecialita->GetData();
    if (!objSpecialita->pFound || bModelloInCorso || w < 0)
        return;
    bModelloInCorso = true;
    modKorlib::tOpzioniLettura opzioni;
    opzioni.carichi = modKorlib::tFormaCarico::SeiCifre;
    opzioni.applica = true;
    opzioni.codiceAtleta = ssCmb[0]->Value();
    opzioni.oggi = QDate::currentDate();
    modKorlib::EserciziDaTesto(objSeduteMaschera[w], objSpecialita->Esercizi(), opzioni);
    // Stored as a load typed into its cell is, so that a later read and save of the programme writes
    // each row as this save does; a load its cell cannot show exactly keeps its six digits.
    Griglia->CarichiDelleCelle(objSeduteMaschera[w]);
    AggiornaGriglia();
    SSTab1->setCurrentIndex(w);
    // The rows changed as a grid edit changes them: an update stores them, leaving asks first.
    objTestataAllenamenti->pDirty = true;
    setRigheDaSalvare(true);
    bModelloInCorso = false;
    if (!opzioni.righeSenzaCarico.isEmpty() && modStd::objMsgBox)
        modStd::objMsgBox->Show(messaggioCarichiVuoti(objSeduteMaschera[w], opzioni.righeSenzaCarico), 3, 1, 2,
                                modStd::sTitolo);
}

// A new programme is composed in order: each pick moves on to the next combo and opens its list,
// up to the speciality of a workout, which leads to its minimum load.
void frmAllenamenti::avanzaFocus(int index)
{
    if (isSpecialita(index)) {
        campiSeduta(CampiSeduta::sedutaDellaLista(index)).CaricoMinimo->setFocus(Qt::OtherFocusReason);
        return;
    }
    // After the periodisation comes the typology of workout 1, whichever tab is showing.
    if (index == 3 && SSTab1->currentIndex() != 0)
        SSTab1->setCurrentIndex(0);
    apriListaDopo(ssCmb[index + 1]);
}

// The focus on the combo now; its list opens once the event that led here is over.
void frmAllenamenti::apriListaDopo(DataCombo *combo)
{
    combo->setFocus(Qt::OtherFocusReason);
    QTimer::singleShot(0, combo, [combo] {
        if (combo->isVisible() && combo->isEnabled() && combo->hasFocus())
            combo->showPopup();
    });
}

// The caption and the body weight the workout computation uses; an athlete who is not found shows
// the bare caption and weighs 0, one without a birth date shows no heart rate.
void frmAllenamenti::MostraFCMax(const QString &codice)
{
    showWholeText(lblFC, kPrefissoFC);
    const std::optional<Atleta> atleta = leggiAtleta(codice);
    modKorlib::dPesoAtleta = atleta ? atleta->peso : 0;
    if (!atleta)
        return;
    if (!atleta->eta) {
        showWholeText(lblFC, kPrefissoFC + QStringLiteral("(data di nascita mancante)"));
        return;
    }
    const int fc = (atleta->femmina ? 210 : 220) - *atleta->eta;
    showWholeText(lblFC, kPrefissoFC + runtime::Format(double(fc), QStringLiteral("#####")));
}
