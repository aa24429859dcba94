// The programme editor's combos: their lists, bound from the catalogue's list commands and bound
// again before each drops down, the reaction to a pick, and the heart-rate caption.
#include "training/frmAllenamenti.h"

#include "core/clsMsgBox.h"
#include "core/modStd.h"
#include "data/De01.h"
#include "forms/DataCombo.h"

#include <QLabel>

namespace {

// The list command of combo i: 0 athletes, 1 qualifications, 2 cyclicities, 3 periodisations, then
// typology and speciality of each workout.
QString comandoLista(int i)
{
    static const char *const testa[4] = {"cmd_LstAnagrafica", "cmd_LstQualifiche", "cmd_LstCiclicita",
                                         "cmd_LstPeriodizzazioni"};
    if (i < 4)
        return testa[i];
    return i % 2 == 0 ? QStringLiteral("cmd_LstTipologie") : QStringLiteral("cmd_LSTSpecialita");
}

// Runs a list command again and hands its rows to the combos; a failure is shown and the combos keep
// their lists and values.
bool collega(const QString &comando, const QList<DataCombo *> &combos)
{
    De01 &catalogo = De01::instance();
    try {
        modStd::CloseRecordset(catalogo.recordset(comando));
        catalogo.run(comando);
        for (DataCombo *c : combos)
            c->setRecordset(catalogo.recordset(comando));
        return true;
    } catch (const std::exception &e) {
        if (modStd::objMsgBox)
            modStd::objMsgBox->Show(QString::fromUtf8(e.what()), 1, 1, 2, modStd::sTitolo);
        return false;
    }
}

} // namespace

// Each command runs once: the seven workouts share the typology and the speciality lists.
void frmAllenamenti::CollegaListe()
{
    for (int i = 0; i < 4; ++i)
        collega(comandoLista(i), {ssCmb[i]});
    QList<DataCombo *> tipologie, specialita;
    for (int t = 0; t < 7; ++t) {
        tipologie << ssCmb[2 * t + 4];
        specialita << ssCmb[2 * t + 5];
    }
    collega(comandoLista(4), tipologie);
    collega(comandoLista(5), specialita);
}

void frmAllenamenti::CollegaLista(int i)
{
    collega(comandoLista(i), {ssCmb[i]});
}

void frmAllenamenti::ssCmb_DropDown(int index)
{
    CollegaLista(index);
}

void frmAllenamenti::ssCmb_Click(int)
{
    if (iModo == Visualizzato) {
        iModo = Modifica;
        AbilitaPulsanti();
    }
}

void frmAllenamenti::MostraFCMax(const QString &)
{
    lblFC->setText(QStringLiteral(" Frequenza cardiaca massima teorica: "));
}
