#pragma once
// "Specialità": the speciality templates. A template belongs to a typology (chosen in the combo) and
// has a code within it, a description and twenty exercise rows shown in the grid below the header.
// "Nuovo" proposes the next code of the typology when the combo is left; the search always lists
// the templates of the combo's typology (every typology when it is empty); "Stampa" prints the grid
// with the header and the template on every page. The rows are edited in place over the grid.
#include "archives/MaintenanceWindow.h"
#include "calc/clsAllenamento.h"
#include "data/clsModelli.h"

#include <array>

class DataCombo;
class DataGrid;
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

    // Twenty empty rows, in the collection only / in the collection and the grid.
    void AzzeraAllenamento();
    void AzzeraGriglia();
    // Writes the twenty rows of the collection into the grid, keeping its current row.
    void AggiornaGriglia();
    // Empties and hides the row editor.
    void NascondiEditorRiga();

protected:
    std::unique_ptr<clsRecordBase> createRecord() override { return std::make_unique<clsSpecialita>(); }
    SaveResult saveRecord() override;
    bool deleteRecord() override;
    void Stampa() override;
    void showExtra() override;
    void readExtra() override;
    void clearExtra() override;
    bool extraDirty() const override { return m_righeModificate; }
    void keyEnabledChanged(bool on) override;
    QString searchPattern(int index) const override;
    void focusKey() override;
    bool keyMissing() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

    // A row changed by the user: counts for the save prompt and moves a shown template to mode 8.
    void righeModificate();

private:
    void costruisciTesta();
    void costruisciGriglia();
    void CollegaTipologie();
    void ssCmb_GotFocus();
    void ssCmb_LostFocus();

    bool m_righeModificate = false;
};
