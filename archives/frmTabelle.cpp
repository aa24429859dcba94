#include "archives/frmTabelle.h"

#include "base/modStd.h"
#include "kxTBox.h"
#include "kxTypes.h"

#include <QLabel>
#include <QLocale>

namespace {

const QString kTypologies = QStringLiteral("001");
constexpr int kNumber = 2;
constexpr double kDeletable = 16; // typologies from this number up are the user's own

MaintenanceWindow::Config tabelle(const QString &list)
{
    using F4 = MaintenanceWindow::F4;
    const bool typologies = list == kTypologies;
    MaintenanceWindow::Config c;
    c.name = "frmTabelle";
    c.caption = "Tabelle";
    c.width = 8745;
    c.height = typologies ? 1560 : 1875;
    c.fields = {{"Codice ", 1, 800, 5, F4::Search},
                {"Descrizione ", 2, 6675, 50, F4::Search},
                // A limit load of nine digits and its group dots ("999.999.999") needs more than the
                // 1155 twips a typology's small number does.
                {typologies ? "Numero " : "Carico Limite ", 3, typologies ? 1155 : 1425, 12, F4::OfferSave}};
    c.fields[1].greenLabel = true;
    c.fields[kNumber].kind = Intero;
    c.fields[kNumber].mask = "#,##0";
    c.fields[kNumber].conversion = MaintenanceWindow::Conversion::Number;
    c.keyDisabledInNew = true;
    c.audit = false;
    c.nuovoMask = typologies ? MaintenanceWindow::Idle | MaintenanceWindow::Shown : 0;
    c.eliminaMask = typologies ? MaintenanceWindow::Shown : 0;
    c.command = "cmd_viewTabelle";
    c.lookupView = "viewTabelle";
    if (typologies)
        c.lookupLayout = "viewTipologie.grd";
    else if (list == QLatin1String("002"))
        c.lookupLayout = "viewQualifiche.grd";
    c.searchValues = {list};
    // The key is the list and the code (?1, ?2): templates and workouts name a typology by its code.
    if (typologies)
        c.uses = {{"modello di specialità", "modelli di specialità",
                   "SELECT count(*) FROM Specialita WHERE CodTipologia = ?2"},
                  {"seduta di un programma", "sedute dei programmi",
                   "SELECT count(*) FROM DettaglioAllenamenti WHERE Tipologia = ?2"}};
    c.searches = {{0, "SELECT * FROM TabVarie WHERE IDTabella = ? AND Codice LIKE ? ORDER BY VAL(Codice), Codice"},
                  {1, "SELECT * FROM TabVarie WHERE IDTabella = ? AND Descrizione LIKE ? ORDER BY Descrizione"}};
    return c;
}

} // namespace

frmTabelle::frmTabelle(QWidget *parent)
    : MaintenanceWindow(tabelle(modStd::sIDTabella), parent)
{
    Form_Load();
    std::copy(fields.begin(), fields.end(), medField.begin());
    // The typologies' number only decides what may be deleted: it is never shown.
    medField[kNumber]->setVisible(!typologies());
    labels[kNumber]->setVisible(!typologies());
}

bool frmTabelle::typologies() const
{
    return objTabVarie()->IDTabella() == kTypologies;
}

std::unique_ptr<clsRecordBase> frmTabelle::createRecord()
{
    auto record = std::make_unique<clsTabVarie>();
    record->setIDTabella(modStd::sIDTabella);
    return record;
}

// The code is the list's next one and cannot be changed; an empty one (the generator failed) is
// refused at the save.
void frmTabelle::proposeCode()
{
    medField[0]->setValue(objTabVarie()->GetNewCode(objTabVarie()->IDTabella()));
    focusField(1);
}

MaintenanceWindow::SaveResult frmTabelle::saveRecord()
{
    if (iModo() == New && typologies())
        medField[kNumber]->setValue(QStringLiteral("16"));
    return MaintenanceWindow::saveRecord();
}

bool frmTabelle::canDelete() const
{
    return QLocale().toDouble(fields[kNumber]->Value()) >= kDeletable;
}

// The list's view hands over the code only: the list is the window's own.
void frmTabelle::writePick(const QStringList &values)
{
    objTabVarie()->setCodice(values.value(0));
}
