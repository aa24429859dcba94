// The programme editor's grid of exercise rows, laid over the lower part of the tabs in txtGrid1: it
// always shows the workout of the current tab. The grid itself is GrigliaAllenamento.
#include "training/frmAllenamenti.h"

#include "base/modStd.h"
#include "calc/OperazioniRighe.h"
#include "core/clsMsgBox.h"
#include "forms/DataCombo.h"
#include "kxTBox.h"
#include "runtime/Val.h"
#include "training/GrigliaAllenamento.h"

#include <QStringList>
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
        // The moved speciality comes with its typology, and the list with them.
        MostraTestataSeduta(t, s);
    }
    AggiornaGriglia();
}

// Only the workouts the coach can reach count: a tab the cyclicity disables is never computed.
bool frmAllenamenti::confermaRigheEscluse(const QString &domanda)
{
    QStringList righe;
    int primaScheda = -1;
    for (int t = 0; t < 7; ++t) {
        const QList<int> escluse = modKorlib::RigheEscluse(objSeduteMaschera[t]);
        if (escluse.isEmpty() || !SSTab1->isTabEnabled(t))
            continue;
        if (primaScheda < 0)
            primaScheda = t;
        QStringList numeri;
        for (const int r : escluse)
            numeri << QString::number(r);
        righe << QStringLiteral("Allenamento %1: %2 %3 (la riga %4 è vuota)")
                     .arg(t + 1)
                     .arg(escluse.size() == 1 ? QStringLiteral("riga") : QStringLiteral("righe"))
                     .arg(numeri.join(QStringLiteral(", ")))
                     .arg(modKorlib::RigheLette(objSeduteMaschera[t]) + 1);
    }
    if (righe.isEmpty() || !modStd::objMsgBox)
        return true;
    const QString testo =
        QStringLiteral("Le righe dopo una riga vuota restano fuori dai calcoli (visione, scheda e totali):\n")
        + righe.join(u'\n') + u'\n' + domanda;
    if (modStd::objMsgBox->Show(testo, 2, 2, 1, modStd::sTitolo) == 1)
        return true;
    // Where the coach mends it: the first empty row with rows after it.
    SSTab1->setCurrentIndex(primaScheda);
    const int vuota = modKorlib::RigheLette(objSeduteMaschera[primaScheda]) + 1;
    Griglia->cella(vuota, GrigliaAllenamento::EsN)->setFocus(Qt::OtherFocusReason);
    return false;
}
