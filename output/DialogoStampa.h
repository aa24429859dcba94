#pragma once
// What the two print dialogs share: the ruling and legend check boxes with their labels, the three
// picture buttons "Stampa", "Stampa su file" and "Annulla", the options as the opener set them
// (taken back when a press is refused or cancelled) and the Save dialog of the HTML file.
#include "calc/ProgrammaCorrente.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

class DialogoStampa : public QDialog
{
    Q_OBJECT
public:
    enum Pulsante { kStampa = 0, kAnnulla = 1, kSuFile = 2 };

    std::array<QLabel *, 3> lblPrnAll{};
    std::array<QCheckBox *, 2> chkBox{};
    std::array<QPushButton *, 3> cmdPrintAll{};

protected:
    // `lblX`, `chkX`: left edges of the labels and boxes; `yPulsanti` the buttons' top and
    // `xPulsanti` their left edges in the order "Stampa", "Annulla", "Stampa su file".
    DialogoStampa(const ProgrammaCorrente &programma, int lblX, int chkX, int yPulsanti,
                  const std::array<int, 3> &xPulsanti, QWidget *parent);

    void showEvent(QShowEvent *event) override;
    // Each show starts from the options: the boxes mirror the flags.
    virtual void Form_Activate();
    virtual void cmdPrintAll_Click(int index) = 0;

    // The two flags from the boxes; a box left clear never clears a flag.
    void FlagDaCaselle(bool fincature, bool legenda);
    void ScegliFile();
    // Back to the options the opener set: nothing confirmed, no flag or file of a refused press.
    void RipristinaOpzioni();

    ProgrammaCorrente m_programma;

private:
    struct Opzioni {
        bool fincature, legenda;
        QString file;
    } m_iniziali;
};
