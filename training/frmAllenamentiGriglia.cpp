// The programme editor's grid of exercise rows, laid over the lower part of the tabs in txtGrid1: it
// always shows the workout of the current tab. The grid itself is GrigliaAllenamento.
#include "training/frmAllenamenti.h"

#include "calc/OperazioniRighe.h"
#include "forms/DataCombo.h"
#include "runtime/Val.h"
#include "training/GrigliaAllenamento.h"

#include <QTabWidget>

void frmAllenamenti::AggiornaGriglia()
{
    Griglia->AggiornaGriglia();
}

void frmAllenamenti::PulisciGriglia()
{
    Griglia->PulisciGriglia();
}

void frmAllenamenti::GridNavigate(qint16 &KeyCode)
{
    Griglia->GridNavigate(KeyCode);
}

void frmAllenamenti::SSTab1_Click(int tab)
{
    Griglia->SSTab1_Click(tab);
}

void frmAllenamenti::CancellaAllenamento()
{
    const int tab = SSTab1->currentIndex();
    modKorlib::AzzeraAllenamento(objSeduteMaschera[tab]);
    AggiornaGriglia();
    bCopiato = false;
    // Only a programme of seven workouts in sequence closes the gap; its last tab has none to close.
    if (runtime::Val(ssCmb[2]->Value()) != 2 || tab >= 6)
        return;
    // The programme clipboard is the working area, which is why "Incolla" is withdrawn afterwards.
    CopiaDaMaschera();
    bCopiato = false;
    std::array<modKorlib::TestataSeduta, 7> testate;
    for (int t = 0; t < 7; ++t) {
        const SedutaCopiata &s = CopiaProgramma.Sedute[t];
        testate[t] = {s.CaricoMinimo, s.CaricoMassimo, s.CaricoLimite, s.PercentualeScarico, s.Tipologia,
                      s.Specialita};
    }
    modKorlib::TogliAllenamento(objSeduteMaschera, testate, tab);
    for (int t = tab; t < 6; ++t) {
        SedutaCopiata s;
        s.CaricoMinimo = testate[t].CaricoMinimo;
        s.CaricoMassimo = testate[t].CaricoMassimo;
        s.CaricoLimite = testate[t].CaricoLimite;
        s.PercentualeScarico = testate[t].PercentualeScarico;
        s.Tipologia = testate[t].Tipologia;
        s.Specialita = testate[t].Specialita;
        MostraTestataSeduta(t, s);
        // The speciality list follows the typology the tab now has; the moved speciality stays.
        CollegaListaTenendo(2 * t + 5);
    }
    AggiornaGriglia();
}
