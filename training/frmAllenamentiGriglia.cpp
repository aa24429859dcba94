// The programme editor's grid of exercise rows, laid over the lower part of the tabs in txtGrid1: it
// always shows the workout of the current tab. The grid itself is GrigliaAllenamento.
#include "training/frmAllenamenti.h"

#include "base/modStd.h"
#include "calc/CaricaSeduta.h"
#include "calc/OperazioniRighe.h"
#include "core/clsMsgBox.h"
#include "forms/DataCombo.h"
#include "kxTBox.h"
#include "runtime/Val.h"
#include "training/GrigliaAllenamento.h"

#include <QStringList>
#include <QTabWidget>
#include <QTimer>
#include <utility>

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
    MostraSedute();
}

namespace {

// The line of a workout whose rows after its first empty row are left out.
QString righeEscluse(int t, const QList<int> &escluse, int vuota)
{
    QStringList numeri;
    for (const int r : escluse)
        numeri << QString::number(r);
    return QStringLiteral("Allenamento %1: %2 %3 (la riga %4 è vuota)")
        .arg(t + 1)
        .arg(escluse.size() == 1 ? QStringLiteral("riga") : QStringLiteral("righe"))
        .arg(numeri.join(QStringLiteral(", ")))
        .arg(vuota);
}

// What the box says is left out: rows after an empty row, workouts after an empty workout, workouts
// the periodisation does not read, or more than one of them.
QString intestazioneEscluse(bool righe, bool sedute, bool ciclo)
{
    QStringList cause;
    if (righe)
        cause << QStringLiteral("le righe dopo una riga vuota");
    if (sedute)
        cause << QStringLiteral("gli allenamenti dopo un allenamento con la riga 1 vuota");
    if (ciclo)
        cause << QStringLiteral("gli allenamenti che la periodizzazione non legge");
    QString cosa = cause.takeLast();
    if (!cause.isEmpty())
        cosa = cause.join(QStringLiteral(", ")) + QStringLiteral(" e ") + cosa;
    cosa[0] = cosa[0].toUpper();
    return cosa + QStringLiteral(" restano fuori dai calcoli (visione, scheda e totali):");
}

} // namespace

// Only the workouts the coach can reach count: a tab the cyclicity disables is never computed. The
// workouts are counted by the computation's own rule, on the texts they are stored as and under the
// periodisation picked: one of 14 or below reads workout 1 alone, so every other workout holding an
// exercise is named whole, as is a workout after the first whose row 1 is empty under the others,
// whatever gaps it has of its own.
bool frmAllenamenti::confermaRigheEscluse(const QString &domanda)
{
    const qint16 codice = qint16(runtime::Val(ssCmb[3]->Value()));
    const int lette = modKorlib::SeduteLette(objSeduteMaschera, codice);
    const bool unaSola = modKorlib::UnaSedutaPerCiclo(codice);
    QStringList righe;
    bool dopoRiga = false, dopoSeduta = false, perCiclo = false;
    QWidget *primo = nullptr; // where "No" leaves the coach: the first gap named
    int primaScheda = -1;
    for (int t = 0; t < 7; ++t) {
        const clsAllenamento &seduta = objSeduteMaschera[t];
        if (!SSTab1->isTabEnabled(t))
            continue;
        QWidget *dove = nullptr;
        int scheda = t;
        if (t > 0 && unaSola) {
            if (!modKorlib::ConEsercizi(seduta))
                continue;
            perCiclo = true;
            dove = ssCmb[3];
            scheda = -1;
            righe << QStringLiteral("Allenamento %1: tutte le righe (la periodizzazione \"%2\" legge solo "
                                    "l'allenamento 1)")
                         .arg(t + 1)
                         .arg(ssCmb[3]->Text());
        } else if (t > lette) {
            if (!modKorlib::ConEsercizi(seduta))
                continue;
            dopoSeduta = true;
            scheda = lette;
            dove = Griglia->cella(1, GrigliaAllenamento::EsN);
            righe << QStringLiteral("Allenamento %1: tutte le righe (la riga 1 dell'allenamento %2 è vuota)")
                         .arg(t + 1)
                         .arg(lette + 1);
        } else {
            const QList<int> escluse = modKorlib::RigheEscluse(seduta);
            if (escluse.isEmpty())
                continue;
            dopoRiga = true;
            const int vuota = modKorlib::RigheLette(seduta) + 1;
            dove = Griglia->cella(vuota, GrigliaAllenamento::EsN);
            righe << righeEscluse(t, escluse, vuota);
        }
        if (!primo) {
            primo = dove;
            primaScheda = scheda;
        }
    }
    if (righe.isEmpty() || !modStd::objMsgBox)
        return true;
    const QString testo =
        intestazioneEscluse(dopoRiga, dopoSeduta, perCiclo) + u'\n' + righe.join(u'\n') + u'\n' + domanda;
    if (modStd::objMsgBox->Show(testo, 2, 2, 1, modStd::sTitolo) == 1)
        return true;
    // Where the coach mends it: the first empty row with rows after it, row 1 of the first empty
    // workout with workouts after it, or the periodisation that reads workout 1 alone.
    if (primaScheda >= 0)
        SSTab1->setCurrentIndex(primaScheda);
    fuocoDopoIlBox(primo);
    return false;
}

void frmAllenamenti::vaiAllaRiga(int t, int r)
{
    SSTab1->setCurrentIndex(t);
    fuocoDopoIlBox(Griglia->cella(r, GrigliaAllenamento::EsN));
}

void frmAllenamenti::fuocoDopoIlBox(QWidget *dove)
{
    dove->setFocus(Qt::OtherFocusReason);
    // The editor is active again once the box is gone, which would put the focus of a programme only
    // shown back on the qualification; it goes where the coach mends instead. Should the editor be
    // active already, nothing waits for that.
    m_fuocoAlRitorno = dove;
    QTimer::singleShot(0, this, [this] {
        if (!isActiveWindow())
            return;
        if (QWidget *attesa = std::exchange(m_fuocoAlRitorno, nullptr))
            attesa->setFocus(Qt::OtherFocusReason);
    });
}
