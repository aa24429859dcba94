/*
 * Builds chart data from shared state: the expanded training in modKorlib::AllenamentoEspanso,
 * StatoVisione's mode and series, and modStampa's annual arrays. Each function reads that state
 * when it is called and copies the values into plain vectors. Workout lines run from 1 to
 * NumRighe, and Linea maps each one to the index of the per-line arrays.
 */
#include "output/DatiGrafici.h"

#include "calc/AllenamentoEspanso.h"
#include "calc/CarichiPiramide.h"
#include "calc/StatoVisione.h"
#include "calc/VisioneLineare.h"
#include "output/PuntiAnnuali.h"
#include "runtime/NumberText.h"

#include <algorithm>

namespace DatiGrafici {

namespace {

bool Piramidale()
{
    return StatoVisione::sModoVisione == QStringLiteral("Piramidale");
}

} // namespace

int SedutaGrafici()
{
    // The pyramidal mode always charts workout 0, whatever the current workout is.
    return Piramidale() ? 0 : modKorlib::AllenamentoEspanso.SedutaCorrente;
}

std::vector<tColonna> CarichiEsercizi()
{
    const auto &ae = modKorlib::AllenamentoEspanso;
    const int w = SedutaGrafici();
    std::vector<tColonna> colonne;
    for (int k = 1; k <= ae.NumRighe[w]; ++k) {
        const int L = modKorlib::Linea(w, k);
        // In linear mode, 10 repetitions × load 50 × 3 series give 1500.
        const double valore = Piramidale() ? modKorlib::CarichiPiramide(L).totale
                                           : double(ae.Ripetizioni[L]) * ae.CaricoCalcolato[L] * ae.Serie[L];
        colonne.push_back({QStringLiteral("Es. ") + runtime::Str(k) + QStringLiteral(" - ") + ae.EsDescrizione[L],
                           valore});
    }
    return colonne;
}

std::vector<tColonna> ConteggioQualita()
{
    const auto &ae = modKorlib::AllenamentoEspanso;
    const int w = SedutaGrafici();
    std::vector<qint16> numeri;
    std::vector<tColonna> slot;
    for (int k = 1; k <= ae.NumRighe[w]; ++k) {
        const int L = modKorlib::Linea(w, k);
        const qint16 q = ae.QNumb[L];
        if (q == 0)
            break;
        // numeri and slot run in parallel, so a quality's position in numeri is the bar it counts
        // on. Once 20 qualities are held, a new one is skipped, but lines of the qualities already
        // held still count.
        const auto trovato = std::find(numeri.begin(), numeri.end(), q);
        if (trovato != numeri.end()) {
            slot[std::size_t(trovato - numeri.begin())].valore += 1;
        } else if (numeri.size() < std::size_t(kSlotQualita)) {
            numeri.push_back(q);
            slot.push_back({ae.QName[L], 1});
        }
    }
    return slot;
}

std::vector<tRiga> RighePeriodo()
{
    // The series are read from index 1, and the row count is clamped to between 0 and 36.
    const int righe = std::clamp(int(VisioneLineare::NumeroAllenamenti()), 0, kRighePeriodo);
    std::vector<tRiga> out;
    for (std::size_t i = 1; i <= std::size_t(righe); ++i)
        out.push_back({StatoVisione::dGraficoCarico[i], StatoVisione::dGraficoTempo[i], StatoVisione::dGraficoMetri[i]});
    return out;
}

std::vector<tRiga> PuntiAnnuali()
{
    // The number of points is clamped to between 0 and kUltimoPuntoAnnuale. Each row holds
    // quantity, then intensity.
    const int punti = std::clamp(int(modStampa::iPuntiAnnuali), 0, modStampa::kUltimoPuntoAnnuale);
    std::vector<tRiga> out;
    for (std::size_t i = 1; i <= std::size_t(punti); ++i)
        out.push_back({modStampa::dQuantitaAnnuale[i], modStampa::dIntensitaAnnuale[i]});
    return out;
}

} // namespace DatiGrafici
