#pragma once
// "Qualità": the training qualities, searched by number or description and changed in place; they
// are neither created nor deleted here. The repetitions reached (from + 3 × increment) are shown and
// never stored; the unit is picked from the units list (F4 or a double click on it); a quality
// without repetitions or series is not saved; "Stampa" prints the card of the quality on screen.
#include "archives/MaintenanceWindow.h"
#include "data/clsQualita.h"

#include <array>

class frmQualita : public MaintenanceWindow
{
    Q_OBJECT
public:
    explicit frmQualita(QWidget *parent = nullptr);

    clsQualita *objQualita() const { return static_cast<clsQualita *>(record()); }
    std::array<kxTBox *, 29> medField{};

    // Shows the units list; true when a unit was picked, its code then in modStd::sCodUM.
    bool ScegliUM();

protected:
    std::unique_ptr<clsRecordBase> createRecord() override { return std::make_unique<clsQualita>(); }
    SaveResult saveRecord() override;
    void Stampa() override;
    void showExtra() override;

private:
    void buildBands();
    void RipetizioniA();
    void pickUnit();
    double number(int index) const;
};
