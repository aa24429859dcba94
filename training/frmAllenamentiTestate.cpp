// The programme editor's header fields: the programme's own on the header frame and each workout's
// on its tab's frame; and each workout's handed out by name (CampiSeduta).
#include "training/frmAllenamenti.h"

#include "forms/DataCombo.h"
#include "forms/Twips.h"
#include "kxTBox.h"

#include <QFrame>
#include <QLabel>

namespace {

// Each caption is owned by its parent widget and right-aligned, so it ends against the control it
// labels.
QLabel *etichetta(const QString &caption, QWidget *parent, const QRect &place)
{
    auto *l = new QLabel(caption, parent);
    l->setGeometry(place);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// The name "medField<index>" matches the slot the caller stores the field in. The field type, mask
// and maximum length are set after InitProperties.
kxTBox *campo(QWidget *parent, int index, const QRect &place, qint32 kind, const QString &mask, qint16 length)
{
    auto *f = new kxTBox(parent);
    f->InitProperties();
    f->setObjectName(QString("medField%1").arg(index));
    f->setGeometry(place);
    f->setFieldType(kind);
    f->setMask(mask);
    f->setMaxLength(length);
    return f;
}

// A workout's unloading percentage: the same field on every tab, a percentage with its two
// decimals, checked on leaving it.
kxTBox *campoScarico(QWidget *parent, int index)
{
    // Every tab has its own frame, so the same twips rectangle places the field identically on
    // each tab. The mask "###0.00" fits within the 8-character limit.
    kxTBox *f = campo(parent, index, twipsRect(6780, 420, 780, 285), Percentuale, "###0.00", 8);
    f->setValidable(true);
    return f;
}

// The first column name gives the value the combo stores, the second the text it shows, and the
// list gives the columns of its drop-down.
DataCombo *combo(QWidget *parent, int index, const QRect &place, const QString &value, const QString &shown,
                 const QList<DataCombo::ListColumn> &list)
{
    auto *c = new DataCombo(parent);
    c->setObjectName(QString("ssCmb%1").arg(index));
    c->setGeometry(place);
    c->setColumns(value, shown, list);
    return c;
}

} // namespace

// The header frame is built in two rows, at 120 and 480 twips. The athlete combo and the ID and
// date fields take slots 0, 0 and 1; the qualification, cyclicity and periodization combos take
// slots 1 to 3. MostraTestata fills exactly these slots.
void frmAllenamenti::costruisciCampiProgramma()
{
    etichetta("Cognome Nome ", frTesta, twipsRect(60, 120, 1800, 315));
    ssCmb[0] = combo(frTesta, 0, twipsRect(1920, 120, 3900, 315), "CodiceSoggetto", "RagioneSociale",
                     {{"CodiceSoggetto", "Codice"}, {"RagioneSociale", "Ragione Sociale"}});
    etichetta("ID / Data All.to ", frTesta, twipsRect(5880, 120, 1560, 315));
    // The ID is plain text limited to two characters.
    medField[0] = campo(frTesta, 0, twipsRect(7500, 135, 450, 285), Testo, QString(), 2);
    // The maximum length of 10 equals the length of the "dd/mm/yyyy" mask.
    medField[1] = campo(frTesta, 1, twipsRect(8010, 135, 1275, 285), Data, "dd/mm/yyyy", 10);

    etichetta("Qualifica ", frTesta, twipsRect(60, 480, 1800, 315));
    ssCmb[1] = combo(frTesta, 1, twipsRect(1920, 480, 2340, 315), "Codice", "Descrizione",
                     {{"Codice", "Codice"}, {"Descrizione", "Qualifica"}, {"Numero", "Carico Limite"}});
    etichetta("Ciclicità ", frTesta, twipsRect(4320, 480, 900, 315));
    ssCmb[2] = combo(frTesta, 2, twipsRect(5280, 480, 1500, 315), "Codice", "Descrizione",
                     {{"Codice", "Codice"}, {"Descrizione", "Ciclicità"}});
    etichetta("Periodizzazione ", frTesta, twipsRect(6840, 480, 1440, 315));
    ssCmb[3] = combo(frTesta, 3, twipsRect(8340, 480, 3120, 315), "Codice", "Descrizione",
                     {{"Codice", "Codice"}, {"Descrizione", "Periodizzazione"}, {"Numero", "Allenamenti"}});

    lblFC = new QLabel(" Frequenza cardiaca massima teorica: ", frTesta);
    lblFC->setObjectName("lblFC");
    lblFC->setGeometry(twipsRect(1920, 840, 5220, 285));
}

// Each control is named by its place in the window's arrays, the same on every tab but its number.
void frmAllenamenti::costruisciCampiSeduta(int t)
{
    // `t` selects the tab's frame. CampiSeduta's static helpers map each control to its slot in
    // the shared arrays, so both arrays must have room for the slots of every tab.
    QFrame *fr = frAllenamento[t];
    const int tipologia = CampiSeduta::tipologia(t), specialita = CampiSeduta::specialita(t);
    etichetta("Tipologia ", fr, twipsRect(60, 60, 2100, 315));
    ssCmb[tipologia] = combo(fr, tipologia, twipsRect(2220, 60, 2700, 315), "Codice", "Descrizione",
                             {{"Codice", "Codice"}, {"Descrizione", "Tipologia"}});
    etichetta("Specialità ", fr, twipsRect(5040, 60, 1200, 315));
    ssCmb[specialita] = combo(fr, specialita, twipsRect(6300, 60, 3600, 315), "CodElemento", "DesElemento",
                              {{"CodElemento", "Codice"}, {"DesElemento", "Specialità"}});

    // Minimum, maximum and limit load side by side.
    etichetta("Carico Min/Max/Lim. ", fr, twipsRect(60, 420, 2100, 285));
    for (int k = 0; k < 3; ++k) {
        const int i = CampiSeduta::caricoMinimo(t) + k;
        medField[i] = campo(fr, i, twipsRect(2220 + 1080 * k, 420, 1020, 285), Intero, "#,##0", 12);
    }
    // Of the three loads, only the maximum is checked when the user leaves the field.
    medField[CampiSeduta::caricoMassimo(t)]->setValidable(true);
    etichetta("% Scarico ", fr, twipsRect(5520, 420, 1200, 285));
    const int scarico = CampiSeduta::percentualeScarico(t);
    // The label ends at 5520 + 1200 = 6720 twips, and the percentage field starts at 6780.
    medField[scarico] = campoScarico(fr, scarico);
}

// The six controls of tab t are read back from the arrays. costruisciCampiSeduta(t) must already
// have run, or the pointers are whatever the arrays held before.
CampiSeduta frmAllenamenti::campiSeduta(int t) const
{
    return {ssCmb[CampiSeduta::tipologia(t)],          ssCmb[CampiSeduta::specialita(t)],
            medField[CampiSeduta::caricoMinimo(t)],    medField[CampiSeduta::caricoMassimo(t)],
            medField[CampiSeduta::caricoLimite(t)],    medField[CampiSeduta::percentualeScarico(t)]};
}
