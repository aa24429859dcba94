// The programme editor's modes and toolbar: which buttons a mode allows, what each button does, and
// the programme clipboard of "Copia" and "Incolla".
#include "training/frmAllenamenti.h"

#include "base/modStd.h"
#include "core/CommandBar.h"
#include "core/clsMsgBox.h"
#include "forms/DataCombo.h"
#include "kxTBox.h"
#include "runtime/Val.h"

#include <QTabWidget>

namespace {

enum Pulsante {
    cmdNuovo = 0, cmdModifica, cmdAnnulla, cmdRicerca, cmdSalva, cmdVisione, cmdStampa, cmdGrafico, cmdTaglia,
    cmdCopia, cmdIncolla, cmdElimina, cmdEsci, cmdPrimo = 14, cmdPrecedente, cmdSeguente, cmdUltimo
};

// A number as plain decimal text, as the clipboard puts it back.
QString testoNumero(double value)
{
    return QString::number(value, 'g', 15);
}

} // namespace

void frmAllenamenti::AbilitaPulsanti()
{
    const bool inattivo = iModo == Inattivo;
    const bool visualizzato = iModo == Visualizzato;
    const bool inModifica = iModo == Nuovo || iModo == Modifica;
    const qint16 posizione = modStd::iPosizione; // 1 inside, 2 first, 3 last
    const bool piramidale = runtime::Val(ssCmb[2]->Value()) == 3;
    const Apertura &visione = piramidale ? apriVisionePiramidale : apriVisioneLineare;

    SSPanel1->setEnabled(cmdNuovo, inattivo || visualizzato);
    SSPanel1->setEnabled(cmdModifica, visualizzato);
    SSPanel1->setEnabled(cmdAnnulla, !inattivo);
    SSPanel1->setEnabled(cmdRicerca, inattivo || visualizzato);
    SSPanel1->setEnabled(cmdSalva, inModifica);
    SSPanel1->setEnabled(cmdVisione, visualizzato && bool(visione));
    SSPanel1->setEnabled(cmdStampa, bool(apriStampa));
    SSPanel1->setEnabled(cmdGrafico, bool(apriGrafico));
    SSPanel1->setEnabled(cmdTaglia, false);
    SSPanel1->setEnabled(cmdCopia, bCaricato);
    SSPanel1->setEnabled(cmdIncolla, bCopiato && inModifica);
    SSPanel1->setEnabled(cmdElimina, visualizzato);
    SSPanel1->setEnabled(cmdEsci, inattivo || visualizzato);
    const bool indietro = visualizzato && (posizione == 1 || posizione == 3);
    const bool avanti = visualizzato && (posizione == 1 || posizione == 2);
    SSPanel1->setEnabled(cmdPrimo, indietro);
    SSPanel1->setEnabled(cmdPrecedente, indietro);
    SSPanel1->setEnabled(cmdSeguente, avanti);
    SSPanel1->setEnabled(cmdUltimo, avanti);
}

void frmAllenamenti::ssCmd_Click(int index)
{
    bCaricato = false;
    switch (index) {
    case cmdNuovo:
        bModelloInCorso = false;
        iModo = Nuovo;
        SSTab1->setCurrentIndex(0);
        PulisciMaschera();
        setRigheDaSalvare(false); // the emptied rows are nothing the coach typed
        AbilitaPulsanti();
        abilitaChiave(true);
        // The coach starts from the athlete: its list opens once the press is over.
        apriListaDopo(ssCmb[0]);
        break;
    case cmdModifica:
        iModo = Modifica;
        AbilitaPulsanti();
        abilitaChiave(false);
        ssCmb[1]->setFocus(Qt::OtherFocusReason);
        break;
    case cmdAnnulla:
        tornaInattivo();
        break;
    case cmdRicerca:
        ConfermaModifiche();
        CercaAllenamenti();
        break;
    case cmdSalva:
        Salva();
        break;
    case cmdVisione: {
        const Apertura &visione =
            runtime::Val(ssCmb[2]->Value()) == 3 ? apriVisionePiramidale : apriVisioneLineare;
        if (visione && confermaRigheEscluse(QStringLiteral("Aprire comunque la visione?")))
            visione(*this);
        break;
    }
    case cmdStampa:
        if (apriStampa)
            apriStampa(*this);
        break;
    case cmdGrafico:
        if (apriGrafico)
            apriGrafico(*this);
        break;
    case cmdCopia:
        CopiaDaMaschera();
        break;
    case cmdIncolla:
        IncollaInMaschera();
        break;
    case cmdElimina:
        Elimina();
        break;
    case cmdEsci:
        close();
        break;
    case cmdPrimo:
    case cmdPrecedente:
    case cmdSeguente:
    case cmdUltimo:
        SpostaAllenamenti(qint16(index - cmdPrimo));
        break;
    default: // "Taglia" does nothing
        break;
    }
}

// "Elimina": a programme the coach keeps, or one that could not be deleted, stays shown.
void frmAllenamenti::Elimina()
{
    if (!modStd::objMsgBox || modStd::objMsgBox->Show("Confermi la cancellazione?", 2, 2, 1, modStd::sTitolo) != 1)
        return;
    if (EliminaAllenamenti())
        tornaInattivo();
}

// Back to idle: nothing shown, the athlete, identifier and date open to typing, the athlete first.
void frmAllenamenti::tornaInattivo()
{
    iModo = Inattivo;
    PulisciMaschera();
    SSTab1->setCurrentIndex(0);
    abilitaChiave(true);
    ssCmb[0]->setFocus(Qt::OtherFocusReason);
    AbilitaPulsanti();
}

// "Copia": the header codes and every workout; the athlete, identifier and date are not kept.
void frmAllenamenti::CopiaDaMaschera()
{
    CopiaProgramma.Qualifica = ssCmb[1]->Value();
    CopiaProgramma.Ciclicita = ssCmb[2]->Value();
    CopiaProgramma.Periodizzazione = ssCmb[3]->Value();
    for (int t = 0; t < 7; ++t) {
        SedutaCopiata &s = CopiaProgramma.Sedute[t];
        const CampiSeduta campi = campiSeduta(t);
        s.Righe = objSeduteMaschera[t]; // a copy of the rows, never shared with the window
        s.CaricoMinimo = modStd::NumeroDaTesto(campi.CaricoMinimo->Value());
        s.CaricoMassimo = modStd::NumeroDaTesto(campi.CaricoMassimo->Value());
        s.CaricoLimite = modStd::NumeroDaTesto(campi.CaricoLimite->Value());
        s.PercentualeScarico = modStd::NumeroDaTesto(campi.PercentualeScarico->Value());
        s.Tipologia = campi.Tipologia->Value();
        s.Specialita = campi.Specialita->Value();
    }
    bCopiato = true;
}

// "Incolla": the combos are set by code, so no pick reaction recomputes tabs, lists or limit loads;
// the athlete, identifier and date stay as the window has them.
void frmAllenamenti::IncollaInMaschera()
{
    ssCmb[1]->setValue(CopiaProgramma.Qualifica);
    ssCmb[2]->setValue(CopiaProgramma.Ciclicita);
    ssCmb[3]->setValue(CopiaProgramma.Periodizzazione);
    for (int t = 0; t < 7; ++t) {
        const SedutaCopiata &s = CopiaProgramma.Sedute[t];
        objSeduteMaschera[t] = s.Righe;
        MostraTestataSeduta(t, s);
    }
    SSTab1->setCurrentIndex(0);
    MostraSedute();
}

void frmAllenamenti::MostraSedute()
{
    AggiornaGriglia();
    // Showing changes no figure: a limit stored beside a maximum stays as stored, greyed.
    for (int t = 0; t < CampiSeduta::kSedute; ++t)
        statoLimite(t);
}

void frmAllenamenti::MostraTestataSeduta(int t, const SedutaCopiata &s)
{
    const CampiSeduta campi = campiSeduta(t);
    campi.CaricoMinimo->setValue(testoNumero(s.CaricoMinimo));
    campi.CaricoMassimo->setValue(testoNumero(s.CaricoMassimo));
    campi.CaricoLimite->setValue(testoNumero(s.CaricoLimite));
    campi.PercentualeScarico->setValue(testoNumero(s.PercentualeScarico));
    MostraTipologiaSpecialita(t, s.Tipologia, s.Specialita);
}
