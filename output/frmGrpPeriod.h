#pragma once
// "Grafico Periodizzazione": load, time and metres of every training of the linear viewer's cycle,
// each as a percentage of its largest value.
#include "output/frmGrafico.h"

class frmGrpPeriod : public frmGrafico
{
    Q_OBJECT
public:
    explicit frmGrpPeriod(const ProgrammaCorrente &programma, QWidget *parent = nullptr);
};
