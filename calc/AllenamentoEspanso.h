#pragma once
// The computed form of the programme being shown, printed or exported: up to seven workouts of up to
// twenty lines in per-line arrays, line k × 20 + r for row r (1 to 20) of workout k (0 to 6), the
// per-workout load limits, the identity of the current training of the cycle and the totals of the
// workout computed last. One instance, modKorlib::AllenamentoEspanso, shared by every window.
#include <QString>
#include <QtGlobal>
#include <array>
#include <cstddef>

#include "calc/modKorlibErrors.h"

namespace modKorlib {

// An array indexed 0 to Last, as the module declared it: an index outside is run-time failure 9,
// never a stray read or write.
template <class T, int Last>
class tVettore
{
public:
    static constexpr int Ultimo = Last;

    T &operator[](int i) { return m_v[slot(i)]; }
    const T &operator[](int i) const { return m_v[slot(i)]; }
    void fill(const T &value) { m_v.fill(value); }
    auto begin() { return m_v.begin(); }
    auto end() { return m_v.end(); }
    auto begin() const { return m_v.begin(); }
    auto end() const { return m_v.end(); }

private:
    static std::size_t slot(int i)
    {
        if (i < 0 || i > Last)
            throw SubscriptOutOfRange();
        return std::size_t(i);
    }
    std::array<T, std::size_t(Last) + 1> m_v{};
};

constexpr int kUltimaLinea = 140;      // per-line arrays 0 to 140; index 0 is never a line
constexpr int kUltimaSeduta = 7;       // per-workout arrays 0 to 7; workouts use 0 to 6
constexpr int kUltimoCodice = 20;      // trainings per code 0 to 20; codes 1 to 17 are used
constexpr int kUltimoPiramide = 147;   // pyramid arrays: row r, step s at r + 21 × s
constexpr int kRighePerSeduta = 20;

// Line of row r (1 to 20) of workout k (0 to 6).
inline int Linea(int k, int r) { return k * kRighePerSeduta + r; }
// Pyramid entry of row r of workout 0 at step s (0 to 6).
inline int IndicePiramide(int r, int s) { return r + 21 * s; }

template <class T>
using tPerLinea = tVettore<T, kUltimaLinea>;
template <class T>
using tPerSeduta = tVettore<T, kUltimaSeduta>;

struct tAllenamentoEspanso
{
    // ---- identity of the current training --------------------------------------------------
    qint16 CodicePeriodizzazione = 0; // 1 to 17; 14 is the pyramidal periodisation
    qint16 AllenamentoCorrente = 0;   // training n shown or printed
    qint16 Passo = 0;                 // progression step of n; its micro-cycle for codes 15 to 17
    qint16 SedutaCorrente = 0;        // workout index 0 to 6 of n
    qint16 NumSedute = 0;             // workouts per micro-cycle: 1 up to code 14, ContaSedute above
    bool Scarico = false;             // n is an unloading training
    tVettore<qint16, kUltimoCodice> AllenamentiPerCodice; // trainings (or micro-cycles) per code

    // ---- per workout ---------------------------------------------------------------------
    tPerSeduta<qint16> NumRighe;           // leading non-empty rows of the workout
    tPerSeduta<qint32> CaricoMinimo;       // sums of repetitions × load × series in the main unit
    tPerSeduta<qint32> CaricoMassimo;
    tPerSeduta<qint32> CaricoLimite;
    tPerSeduta<qint16> PercentualeScarico; // unloading percentage

    // ---- the whole expansion -------------------------------------------------------------
    QString UMPrincipale;        // first non-blank unit met while loading; one blank when none
    qint16 NumPassi = 0;         // progression levels of the code; divisor of the series increment
    qint16 CicloRipetizioni = 0; // steps per percentage level; always 4 once loaded

    // ---- per line, set by the loaders ------------------------------------------------------
    tPerLinea<qint16> EsNum; // exercise 110 is timed as a walk at 5 km/h
    tPerLinea<QString> EsDescrizione;
    tPerLinea<QString> EsImg;
    tPerLinea<QString> EsStretch;
    tPerLinea<QString> desAtt;
    tPerLinea<QString> desMod; // key (mnemonic) of the equipment-list row used
    tPerLinea<QString> desImp; // the grip; for "MT" lines the pace per kilometre
    tPerLinea<QString> UM;
    tPerLinea<double> Arrotondamento;        // rounding step; 0 when the unit is unknown
    tPerLinea<double> CaricoMax;             // reference load: weight, metres, or seconds
    tPerLinea<double> PercentualeBase;       // C1
    tPerLinea<double> IncrementoPercentuale; // dC
    tPerLinea<qint16> RipetizioniBase;       // R1
    tPerLinea<qint16> IncrementoRipetizioni; // R2
    tPerLinea<qint16> RipetizioniMassime;    // R1 + 3 × R2
    tPerLinea<qint16> SerieBase;
    tPerLinea<qint16> SerieMassime;
    tPerLinea<float> IncrementoSerie;
    tPerLinea<QString> Recupero; // time texts
    tPerLinea<QString> Pausa;
    tPerLinea<QString> Velocita; // the quality's speed code
    tPerLinea<qint16> QNumb;
    tPerLinea<QString> QMnem;
    tPerLinea<QString> QName;
    tPerLinea<bool> RipetizioneSingola;
    // The metres of the line's modality row when it is a distance (EquipmentTable::metres), else 0;
    // set by the linear expansion. The series balancing counts them, and the viewer and the sheet
    // take a line for a running line by them before any training is computed.
    tPerLinea<double> MetriModalita;

    // ---- per line, computed for the current training ----------------------------------------
    // The computation reads only the loaders' values above and writes the values below (the
    // viewer's TestoCarico apart) for every line of the workout it computes: so the figures of a
    // training never depend on which trainings were computed before it.
    tPerLinea<qint16> Ripetizioni;
    tPerLinea<qint16> Serie;
    tPerLinea<double> CaricoCalcolato;
    tPerLinea<QString> TestoCaricoStampa;
    tPerLinea<QString> AttrezzoCalcolato;
    tPerLinea<QString> TempoRiga;            // "MT" lines and walks; empty on other lines
    tPerLinea<QString> ImpugnaturaCalcolata; // the grip, or the pace a running line worked out
    tPerLinea<QString> VelocitaCalcolata;    // the speed code, or the speed a running line worked out
    tPerLinea<qint16> PosizioneAttrezzo; // 1-based position in the equipment list; 0 when none
    tPerLinea<double> ValoreAttrezzo;
    tPerLinea<qint16> PosizioneCalcolata;
    // The metres of the row actually used (PosizioneCalcolata) when it is a distance, else 0: a time
    // line over them counts them and is a running line, in the computation and on the page.
    tPerLinea<double> MetriCalcolati;
    tPerLinea<QString> TestoCarico; // the viewer's load text

    // ---- totals of the workout computed last ---------------------------------------------
    double TotaleKg = 0;
    double TotaleTempo = 0;                  // minutes once a computation has ended
    tVettore<double, 1> TotaleMetri;         // 0 all metres, 1 metres walked in recoveries and pauses
    double TotaleKcal = 0;
    double TempoCorsa = 0;
    double TotaleQuantita = 0;
    double TotaleIntensita = 0;

    // ---- pyramid (workout 0 only) ----------------------------------------------------------
    tVettore<qint16, kUltimoPiramide> RipetizioniPiramide;
    tVettore<qint16, kUltimoPiramide> PercentualiPiramide;
};

extern tAllenamentoEspanso AllenamentoEspanso;

// Fills the table of trainings per periodisation code; code 14 (pyramidal) stays 0. Always false.
bool InizializzaPeriodizzazioni();

} // namespace modKorlib
