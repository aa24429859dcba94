#pragma once
// "Grafico Periodizzazione Annuale": the chart queue, the same two lists as the print queue over the
// table GraficoAllenamenti; its "Stampa" gathers the annual points of every queued programme and
// draws them in "Periodizzazione Annuale".
#include "output/frmDblLst.h"

class frmDblLstG : public frmDblLst
{
    Q_OBJECT
public:
    explicit frmDblLstG(QWidget *parent = nullptr);

    // The points of the queued programmes, in the list's order; false, with the reason shown, when
    // one could not be read.
    bool CalcolaPunti();

protected:
    void Stampa() override;
};
