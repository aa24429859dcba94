#pragma once
// The header fields of one workout of the programme editor, on the workout's own tab: its typology
// and speciality lists, its minimum, maximum and limit load and its unloading percentage.
//
// The editor keeps the controls of the programme header and of the seven workout headers in two
// arrays, a combo array and a text field array (their object names are ssCmb<i> and medField<i>),
// the programme's own first and then each workout's together. This is the one place that knows where
// a workout's controls stand in them, both ways: the editor hands out a workout's fields by name
// (frmAllenamenti::campiSeduta), and tells which workout a control of the arrays belongs to.
class DataCombo;
class kxTBox;

struct CampiSeduta
{
    DataCombo *Tipologia = nullptr;
    DataCombo *Specialita = nullptr;
    kxTBox *CaricoMinimo = nullptr;
    kxTBox *CaricoMassimo = nullptr;
    kxTBox *CaricoLimite = nullptr;
    kxTBox *PercentualeScarico = nullptr;

    static constexpr int kSedute = 7;
    // The programme's own controls ahead of the workouts': athlete, qualification, cyclicity and
    // periodisation; identifier and date.
    static constexpr int kListeProgramma = 4;
    static constexpr int kCampiProgramma = 2;
    static constexpr int kListe = kListeProgramma + 2 * kSedute;
    static constexpr int kCampi = kCampiProgramma + 4 * kSedute;

    // Where workout t's (0-6) controls stand in the arrays.
    static constexpr int tipologia(int t) { return kListeProgramma + 2 * t; }
    static constexpr int specialita(int t) { return tipologia(t) + 1; }
    static constexpr int caricoMinimo(int t) { return kCampiProgramma + 4 * t; }
    static constexpr int caricoMassimo(int t) { return caricoMinimo(t) + 1; }
    static constexpr int caricoLimite(int t) { return caricoMinimo(t) + 2; }
    static constexpr int percentualeScarico(int t) { return caricoMinimo(t) + 3; }

    // The workout whose header holds combo i, or text field i; -1 for the programme's own.
    static constexpr int sedutaDellaLista(int i) { return i < kListeProgramma ? -1 : (i - kListeProgramma) / 2; }
    static constexpr int sedutaDelCampo(int i) { return i < kCampiProgramma ? -1 : (i - kCampiProgramma) / 4; }
};
