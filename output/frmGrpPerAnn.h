#pragma once
// "Periodizzazione Annuale": quantity and intensity of every training of the programmes in the
// chart queue, one point per position of the annual series.
#include "output/frmGrafico.h"

class frmGrpPerAnn : public frmGrafico
{
    Q_OBJECT
public:
    explicit frmGrpPerAnn(QWidget *parent = nullptr);
};
