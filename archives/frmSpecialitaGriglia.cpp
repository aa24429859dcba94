// The speciality window's grid of the twenty template rows: a read-only grid over rows built in
// memory from the row collection, so that it prints as every other grid does.
#include "archives/frmSpecialita.h"

#include "calc/OperazioniRighe.h"
#include "calc/TestoEsercizi.h"
#include "forms/DataCombo.h"
#include "forms/DataGrid.h"
#include "forms/Twips.h"
#include "kxTBox.h"
#include "print/Printer.h"
#include "print/Printers.h"

#include <QDateTime>
#include <QHeaderView>

namespace {

constexpr Qt::Alignment L = Qt::AlignLeft;
constexpr Qt::Alignment R = Qt::AlignRight;

const GridLayout &colonne()
{
    static const GridLayout layout = {
        {"N", "N", 315, L},          {"NEs", "NEs.", 510, R}, {"Esercizio", "Esercizio", 4005, L},
        {"Att", "Att.", 795, L},     {"Mod", "Mod.", 795, L}, {"Imp", "Imp.", 795, L},
        {"UM", "UM", 555, L},        {"Carico", "Carico", 1185, R}, {"Qualita", "Qualità", 1950, L},
    };
    return layout;
}

// The cells of a row as the grid shows them; an empty row shows only its label. A placeholder
// shows as the five nines a coach types, however the row keeps it ("999.99", "0.99.99.9").
QVector<QVariant> celle(const QString &chiave, const clsRecord &r)
{
    const QString carico = RegoleRiga::caricoSegnaposto(r.Carico()) ? QStringLiteral("99999") : r.Carico();
    return {chiave, r.numEse() != 0 ? QString::number(r.numEse()) : QString(), r.desEse(), r.desAtt(),
            r.desMod(), r.desImp(), r.UM(), carico, r.desQua()};
}

} // namespace

void frmSpecialita::costruisciGriglia()
{
    auto *grid = new DataGrid(this);
    grid->setObjectName("ssDbgrid0");
    grid->setGeometry(twipsRect(0, 1320, 10890, 5175));
    grid->setDefaultLayout(colonne());
    grid->setGridLayout(colonne());
    grid->verticalHeader()->hide();
    // The twenty rows fit the grid's height, and the columns its width: nothing to scroll.
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->verticalHeader()->setMinimumSectionSize(1);
    ssDbgrid[0] = grid;
}

// The rows share what the captions leave of the grid's height, once the captions have their size.
void frmSpecialita::showEvent(QShowEvent *event)
{
    MaintenanceWindow::showEvent(event);
    DataGrid *grid = ssDbgrid[0];
    const int spazio = grid->viewport()->height();
    if (spazio > 0)
        grid->verticalHeader()->setDefaultSectionSize(spazio / kRighe);
}

void frmSpecialita::AzzeraAllenamento()
{
    modKorlib::AzzeraAllenamento(objAllenamento);
    objRecord = clsRecord();
}

void frmSpecialita::AzzeraGriglia()
{
    AzzeraAllenamento();
    AggiornaGriglia();
}

void frmSpecialita::AggiornaGriglia()
{
    QList<db::FieldInfo> campi;
    for (const GridColumn &c : colonne())
        campi << db::FieldInfo{c.field};
    QList<QVector<QVariant>> righe;
    for (int r = 1; r <= kRighe; ++r) {
        const QString chiave = modKorlib::ChiaveRiga(r);
        righe << celle(chiave, objAllenamento.contains(chiave) ? objAllenamento.Item(chiave) : clsRecord());
    }
    auto rs = std::make_shared<db::Recordset>();
    rs->open(campi, righe);
    DataGrid *grid = ssDbgrid[0];
    const int corrente = grid->currentRow();
    grid->setRecordset(rs);
    grid->setCurrentRow(qMax(0, corrente));
}

// Every page shows the template as the header shows it now, saved or not, and the time of printing.
void frmSpecialita::Stampa()
{
    DataGrid::PageTexts pagina;
    pagina.header = QStringLiteral("Tipologia: ") + ssCmb[0]->Text() + QString(10, QChar(u' '))
                    + QStringLiteral("Specialità: ") + medField[0]->Value() + QStringLiteral(" - ")
                    + medField[1]->Value();
    const QDateTime ora = QDateTime::currentDateTime();
    const QString quando = ora.toString("dd/MM/yyyy") + QChar(u' ') + ora.toString("HH:mm:ss");
    pagina.footer = [quando](int numero) {
        return QStringLiteral("Stampato il ") + quando + QString(13, QChar(u' ')) + QStringLiteral("Pag. ")
               + QString::number(numero);
    };
    try {
        // The job is named after the template, never after what an earlier job left on the printer:
        // a template printed to a file is told by its name.
        Printer &printer = Printers::instance().printer();
        printer.setJobName(QStringLiteral("Specialità ") + medField[0]->Value().trimmed() + QStringLiteral(" ")
                           + medField[1]->Value().trimmed());
        ssDbgrid[0]->PrintRows(printer, QString(), pagina);
    } catch (const std::exception &e) {
        showMessage(QString::fromUtf8(e.what()), 1);
    }
}
