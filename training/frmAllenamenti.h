#pragma once
// "Allenamenti": the programme editor, where the coach composes, finds, shows, changes, copies and
// deletes training programmes. A programme is a header (athlete, identifier, date, qualification,
// cyclicity, periodisation) and seven workouts, each with its own header (typology, speciality,
// minimum, maximum and limit load, unloading percentage) and twenty exercise rows.
//
// The window is built in parts, one source file each:
//   frmAllenamenti.cpp             frames, tabs and their layout, set-up, activation
//   frmAllenamentiTestate.cpp      the programme's header fields and each workout's (CampiSeduta)
//   frmAllenamentiComandi.cpp      modes, toolbar refresh and buttons, programme clipboard
//   frmAllenamentiCampi.cpp        events of the input fields and combos, validation, ProgrammaCorrente
//   frmAllenamentiRicerca.cpp      search with the programme list, navigation, MostraTestata
//   frmAllenamentiPersistenza.cpp  loading, clearing, saving, deleting, pending changes
//   frmAllenamentiCascata.cpp      list binding of the combos, heart-rate caption (reactions to picks)
//   frmAllenamentiGriglia.cpp      the grid of exercise rows of the current tab
#include "calc/ProgrammaCorrente.h"
#include "calc/clsAllenamento.h"
#include "calc/clsRecord.h"
#include "forms/FormActivation.h"
#include "training/CampiSeduta.h"

#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

class CommandBar;
class DataCombo;
class FocusValidator;
class GrigliaAllenamento;
class QFrame;
class QLabel;
class QTabWidget;
class kxTBox;
class clsAnagrafica;
class clsAttrezzi;
class clsDettaglioAllenamenti;
class clsError;
class clsEsercizi;
class clsQualita;
class clsSpecialita;
class clsTestataAllenamenti;
class clsUM;

class frmAllenamenti : public QDialog
{
    Q_OBJECT
public:
    // Modes of the window.
    enum Modo : qint16 { Inattivo = 1, Visualizzato = 2, Nuovo = 4, Modifica = 8 };

    // The windows the editor opens, each set by that window's own registration; a button whose
    // window is not set stays disabled. Visione opens the pyramidal viewer for cyclicity 3.
    using Apertura = std::function<void(frmAllenamenti &editor)>;
    static inline Apertura apriVisioneLineare;
    static inline Apertura apriVisionePiramidale;
    static inline Apertura apriStampa;  // the batch print window
    static inline Apertura apriGrafico; // the chart queue window

    explicit frmAllenamenti(QWidget *parent = nullptr);
    ~frmAllenamenti() override;

    // What the windows opened from the editor read of the programme it shows, unsaved edits included.
    ::ProgrammaCorrente ProgrammaCorrente() const;

    // ---- controls ------------------------------------------------------------------------------
    QFrame *frTesta;
    // 0 athlete, 1 qualification, 2 cyclicity, 3 periodisation; then each workout's (CampiSeduta).
    std::array<DataCombo *, CampiSeduta::kListe> ssCmb{};
    // 0 identifier, 1 date; then each workout's (CampiSeduta).
    std::array<kxTBox *, CampiSeduta::kCampi> medField{};
    // Workout t's (0-6) header fields.
    CampiSeduta campiSeduta(int t) const;
    QLabel *lblFC;
    CommandBar *SSPanel1;
    QTabWidget *SSTab1;
    std::array<QFrame *, 7> frAllenamento{};
    // The frame of the workout grid, over the lower part of the tabs.
    QFrame *txtGrid1;
    GrigliaAllenamento *Griglia = nullptr; // the grid's cells, state and menu
    // True when a workout's rows changed (a grid cell, a template applied) since the programme was
    // loaded, stored or started: a save writes them, and leaving it asks first.
    bool righeDaSalvare() const { return m_righeDaSalvare; }
    void setRigheDaSalvare(bool daSalvare) { m_righeDaSalvare = daSalvare; }

    // ---- state ---------------------------------------------------------------------------------
    qint16 iModo = Inattivo;
    qint32 lNumeroAllenamento = 0; // the programme last loaded or inserted
    bool bCaricato = false;        // a programme was loaded since the last toolbar press
    bool bCopiato = false;         // the programme clipboard holds a programme
    bool bModelloInCorso = false;  // a speciality template is being applied
    std::array<clsAllenamento, 7> objSeduteMaschera; // the seven workouts being edited

    // The programme clipboard: header codes, and per workout its header values and rows.
    struct SedutaCopiata
    {
        QString Tipologia, Specialita;
        double CaricoMinimo = 0, CaricoMassimo = 0, CaricoLimite = 0, PercentualeScarico = 0;
        clsAllenamento Righe;
    };
    struct ProgrammaCopiato
    {
        QString Qualifica, Ciclicita, Periodizzazione;
        std::array<SedutaCopiata, 7> Sedute;
    };
    ProgrammaCopiato CopiaProgramma;

    // Record objects on the shared connection, created with the window.
    std::unique_ptr<clsTestataAllenamenti> objTestataAllenamenti; // public: the list dialog writes its number
    std::unique_ptr<clsDettaglioAllenamenti> objDettaglioAllenamenti;
    std::unique_ptr<clsSpecialita> objSpecialita;
    std::unique_ptr<clsEsercizi> objEsercizi;
    std::unique_ptr<clsAttrezzi> objAttrezzi;
    std::unique_ptr<clsQualita> objQualita;
    std::unique_ptr<clsUM> objUM;
    std::unique_ptr<clsAnagrafica> objAnagrafica;
    clsRecord objRecord; // working row

    // ---- modes and toolbar (frmAllenamentiComandi.cpp) -----------------------------------------
    void AbilitaPulsanti();
    void ssCmd_Click(int index);
    void SpostaAllenamenti(qint16 direzione); // 0 first, 1 previous, 2 next, 3 last
    void CopiaDaMaschera();                  // "Copia"
    void IncollaInMaschera();                // "Incolla"
    // Writes a workout's header values (loads, typology, speciality) into tab t's fields, by code; the
    // speciality as a pair with its typology (see MostraTipologiaSpecialita).
    void MostraTestataSeduta(int t, const SedutaCopiata &s);
    // The workouts the window now holds are shown: the grid shows the current tab's, and each
    // workout's limit load can be typed exactly where its maximum is 0. Every path that shows workouts
    // (a load, "Incolla", a workout taken out, a cleared window) ends here.
    void MostraSedute();
    void Elimina();                          // "Elimina": asks, then deletes

    // ---- search and navigation (frmAllenamentiRicerca.cpp) -------------------------------------
    void CercaAllenamenti();
    // Shows the header that objTestataAllenamenti holds: combos, identifier, date, heart rate.
    void MostraTestata();
    // The editor's failed reads (the search's programme list, the combos' lists): what could not be
    // read, `cosa` ("l'elenco degli atleti"), and why, in the program's words for a held or damaged
    // file. The window stays as it was.
    static void MostraErroreLettura(const QString &cosa, const std::exception &errore);

    // ---- fields (frmAllenamentiCampi.cpp) ------------------------------------------------------
    bool ValidaCampi();

    // ---- persistence (frmAllenamentiPersistenza.cpp) -------------------------------------------
    void CaricaAllenamenti();   // loads the programme whose header objTestataAllenamenti has read
    void PulisciMaschera();     // clears the window
    void AzzeraAllenamenti();   // seven workouts of twenty empty rows, all tabs enabled, first current
    void ConfermaModifiche();   // offers to save pending changes
    bool inSospeso() const;     // something entered in a new or changed programme is not stored
    bool Salva();               // "Salva"; true when the programme is stored
    bool EliminaAllenamenti();  // deletes the shown programme; true when it is gone
    void LeggiTestata();        // copies the header fields into objTestataAllenamenti
    // Nothing of the programme shown before carries on into the one now shown: no field or grid row
    // marked changed, the header record unchanged, the grid's current cell its first.
    void AzzeraStato();

    // ---- header cascade (frmAllenamentiCascata.cpp) --------------------------------------------
    void CollegaListe();         // binds every combo's list, each command run once
    // Binds combo i's list again: a value its new rows hold stays, one they no longer hold goes; a
    // speciality list holds its typology's templates, and a speciality of another typology goes.
    void CollegaLista(int i);
    // Shows workout t's typology and speciality, a pair as stored or copied: the speciality list holds
    // that typology's templates, so the code names that typology's template (or none), never another's.
    void MostraTipologiaSpecialita(int t, const QString &tipologia, const QString &specialita);
    // Every workout without typology and speciality, each speciality list without templates.
    void SvuotaTipologie();
    // Binds combo i's list again under a value just put there from the store or from another tab:
    // the value stays as it came, even a code the list lacks.
    void CollegaListaTenendo(int i);
    void MostraFCMax(const QString &codice);
    // The periodisation list the cyclicity allows (every periodisation for an empty or unknown one).
    void CollegaPeriodizzazioni(const QString &ciclicita);

    // ---- grid (frmAllenamentiGriglia.cpp) ------------------------------------------------------
    void AggiornaGriglia();     // shows the current tab's workout in the grid
    void PulisciGriglia();      // empties the grid's rows, the row numbers included
    void GridNavigate(qint16 &KeyCode); // Enter to the next field, Esc to the previous one
    // "Cancella Allenamento": empties the current workout; in a programme of seven workouts in
    // sequence the later workouts move up one tab with their header values.
    void CancellaAllenamento();
    // Rows standing after an empty row are stored and shown, but the computation reads a workout's
    // leading rows only: before "Salva" or "Visione" goes on, one box names them and asks `domanda`.
    // False when the coach stops, with the first gap shown; true when there is none or he goes on.
    bool confermaRigheEscluse(const QString &domanda);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Ctrl+Tab turns the workout once the field left takes what it holds; Ctrl+Shift+Tab turns back,
    // and the focus of the workout left goes backwards.
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void Form_Activate();
    void medField_Change(int index);
    void medField_KeyDown(int index, qint16 &KeyCode, qint16 &Shift);
    void medField_KeyFunctionPress(int index, qint16 &KeyCode);
    void ssCmb_Click(int index);
    void ssCmb_DropDown(int index);
    void ssCmb_KeyDown(int index, qint16 &KeyCode, qint16 &Shift);
    void SSTab1_Click(int tab);
    void objTestataAllenamenti_onError(clsError &oErr);

private:
    // Set-up (frmAllenamenti.cpp); the header fields (frmAllenamentiTestate.cpp).
    void costruisciTesta();
    void costruisciSchede();
    void costruisciCampiProgramma();
    void costruisciCampiSeduta(int t);
    void collegaEventi();
    void Form_Load();
    void creaOggetti();
    // Validation of a field on leaving it; refuses an unloading percentage a workout may not hold.
    void medField_Validate(int index, bool &Cancel);
    std::optional<QString> rifiutoScarico(int t) const;
    // Workout t's limit load is typed only while its maximum is 0; greyed, it hands the focus on.
    void statoLimite(int t);
    // The identifier, the date and the athlete are typed only when no programme is shown.
    void abilitaChiave(bool on);
    void mostraScheda(int tab);
    void tornaInattivo();
    void impostaModo(qint16 modo);

    // Reactions to picks (frmAllenamentiCascata.cpp).
    void PropostaCaricoLimite(const QString &qualifica);
    void ApplicaModello(int index);
    void avanzaFocus(int index);
    void apriListaDopo(DataCombo *combo);

    // Grid (frmAllenamentiGriglia.cpp).
    // Shows row r (1 to 20) of workout t with the focus on its exercise, where the coach mends what a
    // box just named; the focus stays there when the editor is active again after the box.
    void vaiAllaRiga(int t, int r);
    // Puts the focus on `dove`, and again there when the editor is active after the box.
    void fuocoDopoIlBox(QWidget *dove);

    // Saving (frmAllenamentiPersistenza.cpp).
    using TestiSedute = std::array<QString, 7>;
    bool preparaSalvataggio(TestiSedute &testi);
    bool scriviProgramma(bool nuovo, const TestiSedute &testi);
    bool campiORigheModificati() const; // a field typed into, or the rows changed
    bool AggiornaAllenamenti(const TestiSedute &testi);
    bool InserisciAllenamenti(const TestiSedute &testi);
    bool ScriviSedute(const TestiSedute &testi, bool cercaRiga);
    std::optional<QString> identificativoNuovo();
    void salvato();
    // While a save runs, the record objects' failures are gathered here instead of shown one by one.
    bool m_raccogliErrori = false;
    QString m_primoErrore;

    bool m_righeDaSalvare = false;
    FocusValidator *m_validator = nullptr;
    QPoint m_posScheda; // where the current tab's workout frame lies on the tab control
    bool m_schedaIndietro = false; // the workout shown is changing by Ctrl+Shift+Tab
    forms::FormActivation m_attivazione; // when Form_Activate runs
    QPointer<QWidget> m_fuocoAlRitorno; // where the next activation puts the focus, once (fuocoDopoIlBox)
};
