#pragma once
// "Attrezzi": the equipment archive, searched by number or description and changed in place;
// equipment is neither created, deleted nor printed here.
#include "archives/MaintenanceWindow.h"
#include "data/clsAttrezzi.h"

#include <array>

class frmAttrezzi : public MaintenanceWindow
{
    Q_OBJECT
public:
    explicit frmAttrezzi(QWidget *parent = nullptr);

    clsAttrezzi *objAttrezzi() const { return static_cast<clsAttrezzi *>(record()); }
    std::array<kxTBox *, 3> medField{};

protected:
    std::unique_ptr<clsRecordBase> createRecord() override { return std::make_unique<clsAttrezzi>(); }
};
