#include "archives/frmFormule.h"

#include "calc/clsEvaluator.h"
#include "calc/modKorlib.h"
#include "forms/Twips.h"
#include "kxTBox.h"
#include "output/FormuleAllenamento.h"

#include <QLabel>

namespace {

MaintenanceWindow::Config formule()
{
    using F4 = MaintenanceWindow::F4;
    MaintenanceWindow::Config c;
    c.name = "frmFormule";
    c.caption = "Formule";
    c.width = 8730;
    c.height = 3180;
    c.fields = {{"IDFormula ", 0, 435, 3, F4::Search},
                {"Formula Quantità ", 1, 6495, 30, F4::Search},
                {"Formula Intensità ", 2, 6495, 30, F4::Search},
                {"Totale Quantità ", 3, 6495, 30},
                {"Totale Intensità ", 4, 6495, 30}};
    c.fields[3].f6 = c.fields[4].f6 = false;
    c.fields[3].f6Marks = c.fields[4].f6Marks = true;
    c.clearValue = QString();
    c.audit = false;
    c.nuovoMask = MaintenanceWindow::Idle | MaintenanceWindow::Shown;
    c.eliminaMask = MaintenanceWindow::Shown;
    c.command = "cmd_viewFormule";
    c.lookupView = "ViewFormule";
    // Every set, whatever the field and what it holds.
    c.searches = {{0, QStringLiteral("SELECT * FROM Formule ORDER BY Id")}};
    c.searchAlways = 0;
    return c;
}

// The legend of the letters, in two rows of three under the fields.
constexpr const char *kLegend[6] = {" T = Tempo Totale", " S = Serie", " Q = Quantità",
                                    " R = Ripetizioni", " C = % Carico", " I = Intensità"};

} // namespace

frmFormule::frmFormule(QWidget *parent)
    : MaintenanceWindow(formule(), parent)
{
    for (int i = 0; i < 6; ++i) {
        Label2[i] = new QLabel(QString::fromUtf8(kLegend[i]), this);
        Label2[i]->setObjectName(QString("Label2_%1").arg(i));
        Label2[i]->setAlignment(Qt::AlignCenter);
        Label2[i]->setGeometry(twipsRect(120 + (i % 3) * 2830, 2340 + (i / 3) * 330, 2770, 255));
    }
    Form_Load();
    std::copy(fields.begin(), fields.end(), medField.begin());
}

bool frmFormule::ControllaFormule()
{
    using namespace modKorlib;
    // The computation's variables lend themselves to the check and get their values back after it.
    const double c = GC, q = GQ, t = GT, i = GI;
    const qint16 r = GR, s = GS;
    GC = 1, GR = 2, GS = 3, GQ = 5, GT = 6, GI = 7;
    clsEvaluator ev;
    bool ok = true;
    for (int f = 1; f <= 4; ++f) {
        ev.Evaluate(modStampa::TraduciFormula(medField[f]->Value()), true, true);
        ok = ok && ev.Error() == 0;
    }
    GC = c, GR = r, GS = s, GQ = q, GT = t, GI = i;
    if (!ok)
        showMessage(QStringLiteral("Errore nelle formule !!"), 1);
    return ok;
}

// A set that does not compute is refused: nothing is written, the window keeps its mode and input.
MaintenanceWindow::SaveResult frmFormule::saveRecord()
{
    return ControllaFormule() ? MaintenanceWindow::saveRecord() : SaveResult::Refused;
}
