#pragma once
// "Filtro Esercizi": the exercise filters. For an exercise, a range of equipment numbers, a range of
// modality numbers and the unit its loads propose; an exercise may have several filters, told apart
// by their first equipment number, so the key is the exercise number with that first number. The
// exercise's description stands beside its number. F4 or a double click on any field opens the
// lookup picker of the field's list (exercises, equipment, modalities, units) instead of searching;
// "Ricerca" searches by exercise or by first equipment number. Filters are created and deleted
// here, never printed.
#include "archives/MaintenanceWindow.h"
#include "data/clsEsFiltro.h"

#include <array>

class QLabel;

class frmEsFiltro : public MaintenanceWindow
{
    Q_OBJECT
public:
    explicit frmEsFiltro(QWidget *parent = nullptr);

    clsEsFiltro *objEsFiltro() const { return static_cast<clsEsFiltro *>(record()); }
    std::array<kxTBox *, 6> medField{};
    QLabel *LblEsercizio = nullptr;

    // The picker's kind of list for a field: "1" exercises, "3" equipment, "5" modalities, "9" units.
    static QString tipoVisione(int index);

protected:
    std::unique_ptr<clsRecordBase> createRecord() override { return std::make_unique<clsEsFiltro>(); }
    void showExtra() override;
    void clearExtra() override;
    void medField_Validate(int index, bool &Cancel) override;
    bool fieldFunctionKey(int index, qint16 keyNumber) override;
    void medField_DblClick(int index) override;
    QString searchPattern(int index) const override;

private:
    // The description of the exercise numbered so, empty when there is none (failures included).
    static QString descrizioneEsercizio(const QString &number);
    void apriVisione(int index);
};
