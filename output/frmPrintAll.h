#pragma once
// "Stampa Allenamenti": how the linear viewer's programme is printed or exported: ruling, legend and
// the trainings from one number to another. The viewer starts the job when it closes confirmed.
#include "output/DialogoStampa.h"

class kxTBox;

class frmPrintAll : public DialogoStampa
{
    Q_OBJECT
public:
    // `allenamenti`: the trainings of the cycle (T × W), the last number the range may reach.
    frmPrintAll(const ProgrammaCorrente &programma, qint16 allenamenti, QWidget *parent = nullptr);

    std::array<kxTBox *, 2> MskBoxSed{};

protected:
    void Form_Activate() override;
    void cmdPrintAll_Click(int index) override;

private:
    qint16 m_allenamenti;
};
