#include "archives/frmUM.h"

#include "base/modStd.h"
#include "kxTypes.h"

MaintenanceWindow::Config frmUM::umConfig()
{
    using F4 = MaintenanceWindow::F4;
    MaintenanceWindow::Config c;
    c.name = "frmUM";
    c.caption = "Unità di Misura";
    c.width = 8760;
    c.height = 1890;
    c.sizable = true;
    c.fields = {{"Codice ", 0, 435, 2, F4::Search},
                {"Descrizione ", 1, 6675, 50, F4::Search},
                {"Arrotondamento ", 2, 1155, 8, F4::OfferSave},
                {"Maschera ", 3, 1155, 9}};
    c.fields[2].kind = Percentuale;
    c.fields[2].mask = "###0.00";
    c.fields[2].conversion = MaintenanceWindow::Conversion::Number;
    c.audit = false;
    c.nuovoMask = 3;
    c.eliminaMask = 2;
    c.command = "cmdViewUM";
    c.lookupView = "viewUM";
    c.lookupLayout = "viewUM.grd";
    // Stored workouts name their units inside their rows' text: a unit deleted under them would leave
    // their loads shown under the default mask.
    c.uses = {{"qualità", "qualità", "SELECT count(*) FROM TabQualita WHERE Q_UM = ?1"},
              {"filtro degli esercizi", "filtri degli esercizi", "SELECT count(*) FROM EsFiltro WHERE Um = ?1"},
              {"seduta di un programma", "sedute dei programmi",
               "SELECT count(*) FROM DettaglioAllenamenti WHERE USA_UM(Esercizi, ?1)"},
              {"modello di specialità", "modelli di specialità",
               "SELECT count(*) FROM Specialita WHERE USA_UM(Esercizi, ?1)"}};
    // Letter codes have no numeric value: the code itself keeps their order stable.
    c.searches = {{0, "SELECT * FROM TabUnitaMisura WHERE CodUM LIKE ? ORDER BY VAL(CodUM), CodUM"},
                  {1, "SELECT * FROM TabUnitaMisura WHERE DesUM LIKE ? ORDER BY DesUM"}};
    return c;
}

frmUM::frmUM(QWidget *parent)
    : MaintenanceWindow(umConfig(), parent)
{
    Form_Load();
    std::copy(fields.begin(), fields.end(), medField.begin());
}

// The units list hands its pick over in sCodUM, which names the unit to read.
void frmUM::writePick(const QStringList &values)
{
    modStd::sCodUM = values.value(0);
    objUM()->setCODUM(modStd::sCodUM);
}
