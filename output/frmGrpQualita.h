#pragma once
// "Grafico Qualità": how many lines of the workout shown by the viewer train each quality, one bar
// per quality in the order of its first line.
#include "output/frmGrafico.h"

class frmGrpQualita : public frmGrafico
{
    Q_OBJECT
public:
    explicit frmGrpQualita(const ProgrammaCorrente &programma, QWidget *parent = nullptr);
};
