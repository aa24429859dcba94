// The programme editor's traffic with the database: loading a programme into the window, clearing
// the window, saving, deleting and offering to save pending changes. Loading shows the header; the
// workouts, the saving and the deleting come with the programme's storage.
#include "training/frmAllenamenti.h"

#include "forms/DataCombo.h"
#include "kxTBox.h"

#include <QTabWidget>

void frmAllenamenti::CaricaAllenamenti()
{
    txtGrid1Tag = QStringLiteral("F");
    MostraTestata();
    bCaricato = true;
}

void frmAllenamenti::PulisciMaschera()
{
    AzzeraAllenamenti();
    for (kxTBox *f : medField) {
        f->setValue(QString());
        f->setChecked(false);
        f->setDirty(false);
    }
    // With no maximum load, every limit load can be typed again.
    for (int t = 0; t < 7; ++t)
        medField[4 * t + 4]->setEnabled(true);
    MostraFCMax(QString());
    for (DataCombo *c : ssCmb)
        c->setValue(QString());
}

void frmAllenamenti::AzzeraAllenamenti()
{
    for (clsAllenamento &seduta : objSeduteMaschera) {
        seduta.Clear();
        for (int r = 1; r <= 20; ++r)
            seduta.AddRow(clsRecord(), QString("%1").arg(r, 2, 10, QChar('0')));
    }
    for (int t = 0; t < 7; ++t)
        SSTab1->setTabEnabled(t, true);
    SSTab1->setCurrentIndex(0);
}

void frmAllenamenti::ConfermaModifiche()
{
}

void frmAllenamenti::Salva()
{
}

bool frmAllenamenti::EliminaAllenamenti()
{
    return false;
}
