#pragma once
// "Percentuali di Carico per Esercizio": the total load of each exercise line of the workout shown
// by the viewer, one bar per line.
#include "output/frmGrafico.h"

class frmGrpCarico : public frmGrafico
{
    Q_OBJECT
public:
    explicit frmGrpCarico(const ProgrammaCorrente &programma, QWidget *parent = nullptr);
};
