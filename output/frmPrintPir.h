#pragma once
// "Stampa Allenamento Piramidale": ruling and legend of the pyramidal viewer's programme, printed or
// written as an HTML page. Every button closes it; the viewer starts the job when it is confirmed.
#include "output/DialogoStampa.h"

class frmPrintPir : public DialogoStampa
{
    Q_OBJECT
public:
    explicit frmPrintPir(const ProgrammaCorrente &programma, QWidget *parent = nullptr);

protected:
    void cmdPrintAll_Click(int index) override;
};
