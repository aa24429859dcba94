#pragma once
// "Formule": the formula sets with which the annual points weigh every line and training, written
// with the letters C, R, S, Q, T and I that the legend explains. A set is stored only when each of
// its four formulas computes at test values; the search always lists every set.
#include "archives/MaintenanceWindow.h"
#include "data/clsFormula.h"

#include <array>

class QLabel;

class frmFormule : public MaintenanceWindow
{
    Q_OBJECT
public:
    explicit frmFormule(QWidget *parent = nullptr);

    clsFormula *objFormula() const { return static_cast<clsFormula *>(record()); }
    std::array<kxTBox *, 5> medField{};
    std::array<QLabel *, 6> Label2{};

    // Whether each formula computes with C 1, R 2, S 3, Q 5, T 6 and I 7; tells the user once when not.
    bool ControllaFormule();

protected:
    std::unique_ptr<clsRecordBase> createRecord() override { return std::make_unique<clsFormula>(); }
    SaveResult saveRecord() override;
};
