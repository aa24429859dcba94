#pragma once
// "Atleti": the athletes archive. "Nuovo" proposes the next code, which cannot be edited; the
// search ignores letter case, accented letters included; "Stampa" prints the athlete's card;
// "Elimina" deletes the athlete with every training programme in one transaction. The notes box
// counts as a field for the save prompt.
#include "archives/MaintenanceWindow.h"
#include "data/clsAnagrafica.h"

#include <array>

class QLabel;
class QPlainTextEdit;

class frmAnagrafica : public MaintenanceWindow
{
    Q_OBJECT
public:
    explicit frmAnagrafica(QWidget *parent = nullptr);

    clsAnagrafica *objAnagrafica() const { return static_cast<clsAnagrafica *>(record()); }
    std::array<kxTBox *, 22> medField{};
    QPlainTextEdit *Text1 = nullptr;
    QLabel *lblNote = nullptr;

protected:
    std::unique_ptr<clsRecordBase> createRecord() override { return std::make_unique<clsAnagrafica>(); }
    void proposeCode() override;
    SaveResult saveRecord() override;
    bool deleteRecord() override;
    void Stampa() override;
    void showExtra() override;
    void readExtra() override;
    void clearExtra() override;
    bool extraDirty() const override { return m_notesDirty; }
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void Text1_Change();

private:
    void Text1_KeyDown(int key);
    void setNotes(const QString &text);
    void dropHeldBlank();

    bool m_notesDirty = false;
    bool m_notesBlank = false; // the notes are the lone blank the window wrote: what is typed replaces it
};
