#pragma once
// "Unità di Misura": the units of measure with the rounding step and display mask of their loads;
// units are created, changed and deleted here, never printed.
#include "archives/MaintenanceWindow.h"
#include "data/clsUM.h"

#include <array>

class frmUM : public MaintenanceWindow
{
    Q_OBJECT
public:
    explicit frmUM(QWidget *parent = nullptr);

    clsUM *objUM() const { return static_cast<clsUM *>(record()); }
    std::array<kxTBox *, 4> medField{};

    // The search statements of the units list, shared with the windows that pick a unit.
    static MaintenanceWindow::Config umConfig();

protected:
    std::unique_ptr<clsRecordBase> createRecord() override { return std::make_unique<clsUM>(); }
    void writePick(const QStringList &values) override;
};
