#pragma once
// "Specialità": the speciality templates. A template belongs to a typology (chosen in the combo) and
// has a code within it, a description and twenty exercise rows shown in the grid below the header.
// "Nuovo" proposes the next code of the typology when the combo is left; the search always lists
// the templates of the combo's typology (every typology when it is empty); "Stampa" prints the grid
// with the header and the template on every page. The rows are edited in place over the grid.
#include "archives/MaintenanceWindow.h"
#include "calc/RegoleRiga.h"
#include "calc/clsAllenamento.h"
#include "data/clsModelli.h"

#include <array>

class DataCombo;
class DataGrid;
class MenuRighe;
class QAction;
class QMenu;
class QFrame;
class clsAttrezzi;
class clsEsercizi;
class clsQualita;
class clsUM;

class frmSpecialita : public MaintenanceWindow
{
    Q_OBJECT
public:
    explicit frmSpecialita(QWidget *parent = nullptr);
    ~frmSpecialita() override;

    clsSpecialita *objSpecialita() const { return static_cast<clsSpecialita *>(record()); }

    std::array<kxTBox *, 2> medField{};
    std::array<DataCombo *, 1> ssCmb{};
    std::array<DataGrid *, 1> ssDbgrid{};
    QFrame *frTesta = nullptr;
    QLabel *lblTipologia = nullptr; // Label1(0); the fields' captions are the base's labels

    // The template's twenty rows under "01" to "20"; grid row k shows the row under k + 1.
    clsAllenamento objAllenamento;
    clsRecord objRecord; // the row last read or edited
    std::unique_ptr<clsEsercizi> objEsercizi;
    std::unique_ptr<clsAttrezzi> objAttrezzi;
    std::unique_ptr<clsQualita> objQualita;
    std::unique_ptr<clsUM> objUM;

    static constexpr int kRighe = 20;
    static constexpr int kColonne = 9;
    static constexpr int kCarico = 7; // the load's column and editor

    // The row editor over the current grid row: mdFld(i) over column i, the load editor kxMsk(7)
    // (a masked field: its value is the load's digits, shown through the unit's mask).
    std::array<kxTBox *, kColonne> mdFld{}; // 7 is null
    std::array<kxTBox *, kColonne> kxMsk{}; // only 7
    qint16 iEditorCorrente = 0; // the editor that has, or is to get, the focus
    bool bTastoInCorso = false;   // a navigation key of an editor is being handled
    bool bRicercaInCorso = false; // a lookup opened by a double click is open

    // Twenty empty rows, in the collection only / in the collection and the grid.
    void AzzeraAllenamento();
    void AzzeraGriglia();
    // Writes the twenty rows of the collection into the grid, keeping its current row.
    void AggiornaGriglia();
    // Shows the row editor over the grid's current row, filled from it, the focus on iEditorCorrente.
    void MostraEditorRiga(int Index = 0);
    // Empties and hides the row editor.
    void NascondiEditorRiga();
    void AggiornaRigaGriglia(int Index, int riga);
    // Stores an editor's field (or the load, by the unit given) into the row under the editor. An
    // exercise number the archive does not hold is refused: false, nothing stored, the text kept. A
    // load the row refuses leaves it as it was, the coach told why: false then.
    bool MemorizzaCampo(int Index);
    bool MemorizzaCarico(int Index, const QString &unita);
    // Empties the editors but the row label.
    void PulisciCampiRiga();
    // The digits the load editor takes for the row's unit.
    int lunghezzaCarico() const;

    // "Menu Specialità", opened by the right button on the grid in every mode; its Ctrl keys work
    // while the grid or an editor has the focus (frmSpecialitaMenu.cpp).
    QMenu *mnuGridMenu = nullptr;
    std::array<QAction *, 10> mnuGrid{}; // 4 and 8 are separators
    void mnuGrid_Click(int index);
    void rigaDelMenu(int riga); // the row a right press points at becomes the current row

protected:
    std::unique_ptr<clsRecordBase> createRecord() override { return std::make_unique<clsSpecialita>(); }
    SaveResult saveRecord() override;
    bool deleteRecord() override;
    void Stampa() override;
    void showExtra() override;
    void readExtra() override;
    void clearExtra() override;
    bool extraDirty() const override { return m_righeModificate; }
    bool commitExtra() override;
    QWidget *keyCombo() const override;
    QString searchPattern(int index) const override;
    void focusKey() override;
    bool keyMissing() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void extraField_Validate(QWidget *control, bool &Cancel) override;

    // A row changed by the user: counts for the save prompt and moves a shown template to mode 8.
    void righeModificate();

private:
    void costruisciTesta();
    void costruisciGriglia();
    void CollegaTipologie();
    void ssCmb_GotFocus();
    void ssCmb_LostFocus();

    // Grid menu.
    void costruisciMenu();
    bool filtroMenu(QObject *watched, QEvent *event);
    void DettaglioEsercizio();

    // Row editor.
    void costruisciEditori();
    kxTBox *editore(int i) const;
    // The editors the user types in: the row number (0) and the exercise's description (2) are shown only.
    static bool modificabile(int i) { return i > 0 && i < kColonne && i != 2; }
    int indiceEditore(const QObject *o) const;
    void scriviEditore(int i, const QString &testo);
    void posizionaEditori();
    void selezionaTutto(int i);
    void ssDbgrid_Click(int riga);
    void mdFld_Change();
    void mdFld_GotFocus(int i, Qt::FocusReason reason);
    void mdFld_LostFocus(int i, Qt::FocusReason reason);
    void mdFld_KeyDown(int i, qint16 &KeyCode, qint16 &Shift);
    void mdFld_KeyFunctionPress(int i, qint16 &KeyCode);
    void mdFld_DblClick(int i);
    bool filtroEditori(QObject *watched, QEvent *event);
    // Hands editor i's text to its row, as leaving the editor does; false when the row refuses it
    // (an exercise the archive does not hold, a load the unit does not take).
    bool memorizza(int i);
    // Why the exercise the shown editor holds is refused; nothing when it may be left.
    std::optional<QString> esercizioRifiutato();
    // The focus goes to the header or the toolbar: the row editor is put away, unless it holds an
    // exercise being refused, to which the focus goes back.
    void lasciaEditoreRiga();
    // The look-ups, load masks and loads kept, by the rules shared with the programme editor.
    RegoleRiga &regole();
    void regolaCarico(const QString &unita);
    void salvaRiga();
    void memorizzaUnita();
    void nuovaUnita(const RegoleRiga::Voce &unita);
    void unitaDaFiltro();
    void apriVisione(int i);
    void mostraVelocita();

    bool m_righeModificate = false;
    MenuRighe *m_menu = nullptr;
    bool m_scrittura = false;   // the window writes an editor itself
    bool m_nascondendo = false; // the editor is being hidden
    qint16 m_tastoUscita = 0;   // Enter or Esc that is moving the focus out of an editor
    std::unique_ptr<RegoleRiga> m_regole;
};
