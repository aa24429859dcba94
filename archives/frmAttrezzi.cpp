/*
 * Builds the equipment window's settings: three fields, with searches by number (ordered
 * numerically through VAL) and by description. MaintenanceWindow takes them and does all the rest
 * of the work.
 */
#include "archives/frmAttrezzi.h"

namespace {

MaintenanceWindow::Config attrezzi()
{
    using F4 = MaintenanceWindow::F4;
    MaintenanceWindow::Config c;
    c.name = "frmAttrezzi";
    c.caption = "Attrezzi";
    c.width = 8745;
    c.height = 1500;
    c.fields = {{"Numero Attrezzo ", 0, 1155, 3, F4::Search},
                {"Descrizione ", 1, 6675, 30, F4::Search},
                {"Mnemonico ", 2, 1515, 10, F4::OfferSave}};
    c.fields[1].greenLabel = true;
    c.command = "cmd_viewAttrezzi";
    c.lookupView = "viewAttrezzi";
    c.searches = {{0, "SELECT * FROM TabAttrezzi WHERE AtNum LIKE ? ORDER BY VAL(AtNum)"},
                  {1, "SELECT * FROM TabAttrezzi WHERE AtDescrizione LIKE ? ORDER BY AtDescrizione"}};
    return c;
}

} // namespace

frmAttrezzi::frmAttrezzi(QWidget *parent)
    : MaintenanceWindow(attrezzi(), parent)
{
    Form_Load();
    // medField is a fixed array of three, one per configured field, filled from the base's list
    // once Form_Load has run.
    std::copy(fields.begin(), fields.end(), medField.begin());
}
