#include "archives/frmEsFiltro.h"

#include "core/frmVisione.h"
#include "data/De01.h"
#include "data/clsEsercizi.h"
#include "forms/Twips.h"
#include "kxTBox.h"

#include <QLabel>

namespace {

MaintenanceWindow::Config esFiltro()
{
    MaintenanceWindow::Config c;
    c.name = "frmEsFiltro";
    c.caption = "Filtro Esercizi";
    c.width = 8760;
    c.height = 1200;
    c.sizable = true;
    // Two rows: the exercise, then the equipment range, the modality range and the unit.
    c.fields = {{"Numero Esercizio ", 0, 795, 3},
                {"Da / Ad Attrezzo ", 1, 795, 3},
                {"", 2, 795, 3},
                {"Da / A Modalità ", 3, 795, 3},
                {"", 4, 795, 3},
                {"UM ", 5, 795, 3}}; // the unit column holds two characters: the base caps the field
    c.fields[0].validable = true;
    c.fields[0].left = 1440;
    c.fields[0].top = 480;
    c.fields[0].labelWidth = 1400;
    const int lefts[] = {0, 1440, 2280, 4680, 5520, 7920};
    const int labelLefts[] = {0, 0, 0, 3240, 0, 6480};
    const int labelWidths[] = {1400, 1400, -1, 1395, -1, 1395};
    for (int i = 1; i < 6; ++i) {
        c.fields[i].top = 840;
        c.fields[i].left = lefts[i];
        c.fields[i].labelLeft = labelLefts[i];
        c.fields[i].labelWidth = labelWidths[i];
    }
    // F6 puts back the key and the last equipment number; on the others it only marks the field.
    for (int i : {3, 4, 5}) {
        c.fields[i].f6 = false;
        c.fields[i].f6Marks = true;
    }
    c.keyFields = {0, 1};
    c.firstEdit = 2;
    c.nuovoMask = MaintenanceWindow::Idle | MaintenanceWindow::Shown;
    c.eliminaMask = MaintenanceWindow::Shown;
    c.stampaMask = 0; // there is nothing to print for a filter
    c.command = "cmd_viewEsFiltro";
    c.lookupView = "viewEsFiltro";
    const QString select = "SELECT EsFiltro.*, TabEsercizi.EsDescrizione FROM EsFiltro LEFT JOIN TabEsercizi "
                           "ON EsFiltro.EsNum = TabEsercizi.EsNum WHERE ";
    const QString order = "ORDER BY VAL(EsFiltro.EsNum), EsFiltro.EsNum, VAL(EsFiltro.DaAt), EsFiltro.DaAt";
    c.searches = {{0, select + "EsFiltro.EsNum LIKE ? " + order}, {1, select + "EsFiltro.DaAt LIKE ? " + order}};
    return c;
}

} // namespace

frmEsFiltro::frmEsFiltro(QWidget *parent)
    : MaintenanceWindow(esFiltro(), parent)
{
    LblEsercizio = new QLabel(this);
    LblEsercizio->setObjectName("LblEsercizio");
    LblEsercizio->setGeometry(twipsRect(2280, 480, 6420, 255));
    LblEsercizio->setFrameStyle(QFrame::Box | QFrame::Plain);
    LblEsercizio->setAutoFillBackground(true);
    LblEsercizio->setStyleSheet("background-color: #E0E0E0;");
    Form_Load();
    std::copy(fields.begin(), fields.end(), medField.begin());
}

QString frmEsFiltro::tipoVisione(int index)
{
    static const char *const kinds[] = {"1", "3", "3", "5", "5", "9"};
    return index >= 0 && index < 6 ? QString::fromLatin1(kinds[index]) : QString();
}

QString frmEsFiltro::descrizioneEsercizio(const QString &number)
{
    clsEsercizi esercizio;
    esercizio.setActiveConnection(De01::instance().Cn01());
    esercizio.setEsNum(number.trimmed());
    esercizio.GetData();
    return esercizio.pFound ? esercizio.EsDescrizione() : QString();
}

void frmEsFiltro::showExtra()
{
    LblEsercizio->setText(descrizioneEsercizio(objEsFiltro()->EsNum()));
}

void frmEsFiltro::clearExtra()
{
    LblEsercizio->clear();
}

// The exercise number checked (a stored filter shown, or a new one started with the typed key)
// also names its exercise beside it.
void frmEsFiltro::medField_Validate(int index, bool &Cancel)
{
    const bool wasChecked = fields[index]->Checked();
    MaintenanceWindow::medField_Validate(index, Cancel);
    if (index != 0 || wasChecked || !fields[0]->Checked())
        return;
    LblEsercizio->setText(descrizioneEsercizio(fieldText(0)));
}

// Exercise and equipment numbers are stored as plain digits while the picker writes them with
// leading zeros ("005"): the zeros before a number are left out of the pattern, so that a search
// compares the numbers and finds what the picker wrote ("005" finds 5, "01%" the numbers from 1).
QString frmEsFiltro::searchPattern(int index) const
{
    QString pattern = MaintenanceWindow::searchPattern(index).trimmed();
    int zeros = 0;
    while (zeros + 1 < pattern.size() && pattern[zeros] == u'0' && pattern[zeros + 1] >= u'0' && pattern[zeros + 1] <= u'9')
        ++zeros;
    return pattern.mid(zeros);
}

bool frmEsFiltro::fieldFunctionKey(int index, qint16 keyNumber)
{
    if (keyNumber != 4)
        return false;
    apriVisione(index);
    return true;
}

void frmEsFiltro::medField_DblClick(int index)
{
    apriVisione(index);
}

// A value picked is written as typing would write it: the field is changed (a shown filter becomes
// modified, the key fields excepted) and a picked exercise names its exercise at once.
void frmEsFiltro::apriVisione(int index)
{
    const QString kind = tipoVisione(index);
    if (kind.isEmpty())
        return;
    const std::optional<QString> scelto = frmVisione::Scegli(this, kind, fieldText(5));
    activateLater();
    if (!scelto)
        return;
    fields[index]->setValue(*scelto);
    fields[index]->setDirty(true);
    // Selected as entering the field selects it: what is typed next replaces it.
    fields[index]->selectEntry();
    if (index == 0)
        LblEsercizio->setText(descrizioneEsercizio(*scelto));
}
