/*
 * Builds the chart queue over the GraficoAllenamenti table, with its own queue and empty commands
 * and without the filter buttons. Its "Stampa" first adds up the annual points of every queued
 * programme into modStampa::iPuntiAnnuali, and opens the chart window only when at least one point
 * came out.
 */
#include "output/frmDblLstG.h"

#include "data/ReadFailure.h"
#include "data/clsGraficoAllenamenti.h"
#include "output/PuntiAnnuali.h"
#include "output/frmGrpPerAnn.h"

#include <QApplication>

frmDblLstG::frmDblLstG(QWidget *parent)
    : frmDblLst({QStringLiteral("Grafico Periodizzazione Annuale"), 9585, 6705, -60, -120, QStringLiteral("cmdTab03"),
                 QStringLiteral("cmdDelTab03"), QStringLiteral("GraficoAllenamenti"), false},
                std::make_unique<clsGraficoAllenamenti>(), parent)
{
    setObjectName("frmDblLstG");
}

bool frmDblLstG::CalcolaPunti()
{
    modStampa::iPuntiAnnuali = 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // Each call gets the running total and returns the new one, so the points build up across
        // the queue in list order; a read failure stops at that programme, leaving the total
        // partial.
        for (qint32 n : ProgrammiInCoda())
            modStampa::iPuntiAnnuali = modStampa::CalcolaPuntiAnnuali(n, modStampa::iPuntiAnnuali);
    } catch (const ReadFailure &e) {
        QApplication::restoreOverrideCursor();
        messaggio(e.message());
        return false;
    }
    QApplication::restoreOverrideCursor();
    return true;
}

void frmDblLstG::Stampa()
{
    if (CalcolaPunti() && modStampa::iPuntiAnnuali >= 1)
        frmGrpPerAnn(this).exec();
}
