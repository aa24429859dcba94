#pragma once
// "Tabelle": one coded list of TabVarie, the one modStd::sIDTabella names when the window opens:
// "001" typologies (new entries get the next code and the number 16, and only entries numbered 16
// or more may be deleted; the number stays hidden) or "002" qualifications (description and
// limit load changed in place). The list is never typed: every read, search and save stays in it.
#include "archives/MaintenanceWindow.h"
#include "data/clsTabVarie.h"

#include <array>

class frmTabelle : public MaintenanceWindow
{
    Q_OBJECT
public:
    explicit frmTabelle(QWidget *parent = nullptr);

    clsTabVarie *objTabVarie() const { return static_cast<clsTabVarie *>(record()); }
    std::array<kxTBox *, 3> medField{};

protected:
    std::unique_ptr<clsRecordBase> createRecord() override;
    void proposeCode() override;
    SaveResult saveRecord() override;
    bool canDelete() const override;
    void writePick(const QStringList &values) override;

private:
    bool typologies() const;
};
