#pragma once
// "Esercizi": the exercises archive, searched by number or description and changed in place, with
// the notes and the picture of each exercise; "Stampa" prints the shown exercise's card. Exercises
// are neither created nor deleted here. A changed note or a newly chosen picture counts as a change
// like a typed field.
#include "archives/MaintenanceWindow.h"
#include "data/clsEsercizi.h"

#include <array>
#include <functional>

class PictureBox;
class QPlainTextEdit;

class frmEsercizi : public MaintenanceWindow
{
    Q_OBJECT
public:
    explicit frmEsercizi(QWidget *parent = nullptr);

    clsEsercizi *objEsercizi() const { return static_cast<clsEsercizi *>(record()); }
    std::array<kxTBox *, 6> medField{};
    std::array<QPlainTextEdit *, 1> Text1{};
    PictureBox *imgEse = nullptr;

    // Asks for a picture file starting in the folder; the full name chosen, empty when cancelled.
    // The open-file dialog by default; tests put their own answer here.
    using Chooser = std::function<QString(QWidget *owner, const QString &folder)>;
    Chooser cDlg;

    // Shows the picture named relative to the pictures folder; hides the frame when there is none
    // to show (no name, no file, an empty or unreadable one).
    void MostraImmagine(const QString &relative);
    // Lets the user choose a picture in the pictures folder and puts its name into field 5.
    void ScegliImmagine();

protected:
    std::unique_ptr<clsRecordBase> createRecord() override { return std::make_unique<clsEsercizi>(); }
    void Stampa() override;
    void showExtra() override;
    void readExtra() override;
    void clearExtra() override;
    bool extraDirty() const override { return m_notesDirty; }
    bool fieldFunctionKey(int index, qint16 keyNumber) override;
    void medField_DblClick(int index) override;
    void medField_LostFocus(int index) override;

private slots:
    void Text1_Change();

private:
    void setNotes(const QString &text);

    bool m_notesDirty = false;
};
