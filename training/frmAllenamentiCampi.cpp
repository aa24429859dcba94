// The programme editor's input fields: a change makes a shown programme modified, Enter and Esc move
// between fields, F4 searches and F10 closes, the maximum load decides whether the limit load is
// typed; and the current programme that the windows opened from the editor read.
#include "training/frmAllenamenti.h"

#include "base/modStd.h"
#include "calc/PercentualeScarico.h"
#include "core/clsMsgBox.h"
#include "core/modStdForms.h"
#include "data/clsTestataAllenamenti.h"
#include "forms/DataCombo.h"
#include "forms/FocusPassOn.h"
#include "kxTBox.h"
#include "runtime/Val.h"

#include <QLabel>

namespace {

constexpr qint16 kF4 = 4; // function key numbers
constexpr qint16 kF10 = 10;

} // namespace

void frmAllenamenti::medField_Change(int index)
{
    if (iModo == Visualizzato) {
        iModo = Modifica;
        AbilitaPulsanti();
    }
    // A workout field changed: an update in place must write the workouts too.
    if (CampiSeduta::sedutaDelCampo(index) >= 0 && (iModo == Visualizzato || iModo == Nuovo || iModo == Modifica))
        objTestataAllenamenti->pDirty = true;
}

void frmAllenamenti::medField_KeyDown(int index, qint16 &KeyCode, qint16 &)
{
    modStd::FieldNavigate(KeyCode, medField[index]);
}

void frmAllenamenti::medField_KeyFunctionPress(int index, qint16 &KeyCode)
{
    if (KeyCode == kF4 && (index == 0 || index == 1)) {
        ConfermaModifiche();
        CercaAllenamenti();
    } else if (KeyCode == kF10) {
        close(); // asks about anything not stored
    }
}

// Enter and Esc move between fields as in the text fields; the arrows keep choosing in the list.
void frmAllenamenti::ssCmb_KeyDown(int index, qint16 &KeyCode, qint16 &)
{
    if (KeyCode == 13 || KeyCode == 27)
        modStd::FieldNavigate(KeyCode, ssCmb[index]);
}

// An unloading percentage a workout may not hold is refused, however it came into the field; a
// maximum load other than 0 leaves no limit load to type.
void frmAllenamenti::medField_Validate(int index, bool &Cancel)
{
    Cancel = false;
    kxTBox *field = medField[index];
    if (iModo == Inattivo || !field->Validable())
        return;
    const int t = CampiSeduta::sedutaDelCampo(index);
    const CampiSeduta seduta = t >= 0 ? campiSeduta(t) : CampiSeduta{};
    if (field == seduta.PercentualeScarico && modStd::RifiutaCampo(rifiutoScarico(t), Cancel))
        return;
    // A maximum typed leaves no limit load: it is emptied with the field greyed. Left by the keys, the
    // focus goes where the key leads once this check is over, whether the limit greys or is typed
    // again (FocusValidator).
    if (field == seduta.CaricoMassimo) {
        if (runtime::Val(field->Value()) != 0)
            seduta.CaricoLimite->setValue("0");
        statoLimite(t);
    }
    if (!field->Checked())
        field->setChecked(true);
}

void frmAllenamenti::statoLimite(int t)
{
    const CampiSeduta seduta = campiSeduta(t);
    // A click into the limit hands the focus on when the limit greys.
    forms::setEnabled(seduta.CaricoLimite, runtime::Val(seduta.CaricoMassimo->Value()) == 0);
}

bool frmAllenamenti::ValidaCampi()
{
    for (int i = 0; i < int(medField.size()); ++i) {
        kxTBox *field = medField[i];
        if (!field->Validable() || field->Checked())
            continue;
        bool cancel = false;
        medField_Validate(i, cancel);
        if (cancel) {
            if (const int t = CampiSeduta::sedutaDelCampo(i); t >= 0)
                SSTab1->setCurrentIndex(t); // the workout's own tab, where the field is
            field->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

// The one line that refuses workout t's unloading percentage, on leaving the field as at "Salva";
// none when the percentage is one a workout may hold. A workout the programme does not read (its tab
// greyed by the cyclicity) is stored as it stands and holds nothing for the coach to mend.
std::optional<QString> frmAllenamenti::rifiutoScarico(int t) const
{
    const kxTBox *field = campiSeduta(t).PercentualeScarico;
    if (!SSTab1->isTabEnabled(t))
        return std::nullopt;
    const std::optional<modKorlib::ScaricoRifiutato> motivo =
        modKorlib::ScaricoNonAmmesso(modStd::NumeroDaTesto(field->Value()));
    if (!motivo)
        return std::nullopt;
    const QString perche = *motivo == modKorlib::ScaricoRifiutato::NonIntero
                               ? QStringLiteral("non è un numero intero")
                               : QStringLiteral("è fuori dai limiti");
    return QStringLiteral("Allenamento %1: \"% Scarico\" %2 %3 (da %4 a %5).")
        .arg(QString::number(t + 1), field->usualNumberText(), perche, QString::number(modKorlib::kScaricoMinimo),
             QString::number(modKorlib::kScaricoMassimo));
}

::ProgrammaCorrente frmAllenamenti::ProgrammaCorrente() const
{
    ::ProgrammaCorrente p;
    p.NumeroAllenamento = objTestataAllenamenti->NumeroAllenamento();
    p.CodiceSoggetto = ssCmb[0]->Value();
    p.RagioneSociale = ssCmb[0]->Text();
    p.IDAllenamento = medField[0]->Value();
    p.Data = medField[1]->Value();
    p.Periodizzazione = ssCmb[3]->Text();
    const CampiSeduta prima = campiSeduta(0);
    p.CaricoMinimo = prima.CaricoMinimo->Value();
    p.CaricoMassimo = prima.CaricoMassimo->Value();
    p.CaricoLimite = prima.CaricoLimite->Value();
    p.PercentualeScarico = prima.PercentualeScarico->Value();
    p.lblFC = lblFC->text();
    return p;
}
