/*
 * A modal dialog with two grids: the left lists programmes from the stored command cmdTab01, the
 * right shows a queue from the configured queue command. Eight tool buttons between them carry
 * add, remove, filter, print and exit tooltips. The default constructor sets up the general print
 * queue with filters and a clsElencoAllenamenti; the other takes any configuration and owns the
 * record object it is given. Both grids are filled by eseguiElenco, which reruns a stored command
 * with text rewritten by TestoElenco or TestoCoda.
 */
#include "output/frmDblLst.h"
#include "core/CommandBar.h"

#include "base/clsError.h"
#include "base/modStd.h"
#include "core/clsMsgBox.h"
#include "data/De01.h"
#include "data/clsElencoAllenamenti.h"
#include "data/clsRecordBase.h"
#include "forms/DataGrid.h"
#include "forms/FixedWindow.h"
#include "forms/Twips.h"
#include "system/FolderFile.h"

#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace {

const QString kElenco = QStringLiteral("cmdTab01");

GridLayout layoutPredefinito()
{
    // This is the layout set on each grid before LoadLayout reads the saved file: one left-aligned
    // column 7000 wide.
    return {{"Allenamento", "Allenamento", 7000, Qt::AlignLeft}};
}

} // namespace

frmDblLst::frmDblLst(QWidget *parent)
    : frmDblLst({QStringLiteral("Stampa Generale"), 9675, 6885, 0, 0, QStringLiteral("cmdTab02"),
                 QStringLiteral("cmdDelTab02"), QStringLiteral("ElencoAllenamenti"), true},
                std::make_unique<clsElencoAllenamenti>(), parent)
{
    setObjectName("frmDblLst");
}

frmDblLst::frmDblLst(const Configurazione &configurazione, std::unique_ptr<clsRecordBase> coda, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_conf(configurazione),
      objTab(std::move(coda))
{
    // The record object is connected to the shared connection before the controls exist. Form_Load
    // runs last, after creaControlli has made the grids it fills.
    setModal(true);
    setWindowTitle(m_conf.titolo);
    setFixedWindowSize(this, QSize(twips(m_conf.larghezza), twips(m_conf.altezza)));
    objTab->setActiveConnection(De01::instance().Cn01());
    connect(objTab.get(), &clsRecordBase::onError, this, &frmDblLst::objTab_onError);
    creaControlli();
    Form_Load();
}

frmDblLst::~frmDblLst() = default;

QString frmDblLst::TestoElenco(const QString &testoMemorizzato, Elenco elenco)
{
    // elenco indexes the three conditions: the first excludes 'S', the second keeps only 'N', the
    // third adds nothing.
    static const QString condizioni[3] = {QStringLiteral("WHERE TestataAllenamenti.Stampato <> 'S' "),
                                          QStringLiteral("WHERE TestataAllenamenti.Stampato = 'N' "), QString()};
    QString testo = testoMemorizzato;
    const int ordine = testo.lastIndexOf(QStringLiteral("ORDER BY"));
    // The condition goes right before the last ORDER BY; text without ORDER BY comes back
    // unchanged, with no filter at all.
    return ordine < 0 ? testo : testo.insert(ordine, condizioni[elenco]);
}

QString frmDblLst::TestoCoda(const QString &testoMemorizzato, const QString &tabella)
{
    // A queued programme that was deleted keeps its number and shows an empty label.
    QString testo = testoMemorizzato;
    const QString numero = QStringLiteral("TestataAllenamenti.NumeroAllenamento,");
    // The number now comes from the queue table. The label becomes a CASE ending in END, and the
    // first "SELECT " gains the CASE WHEN head. For example, "SELECT X AS Allenamento," becomes
    // "SELECT CASE WHEN TestataAllenamenti.NumeroAllenamento IS NULL THEN '' ELSE X END AS
    // Allenamento,".
    testo.replace(testo.indexOf(numero), numero.size(), tabella + QStringLiteral(".NumeroAllenamento,"));
    const QString etichetta = QStringLiteral(" AS Allenamento,");
    testo.replace(testo.indexOf(etichetta), etichetta.size(), QStringLiteral(" END AS Allenamento,"));
    return testo.replace(testo.indexOf(QStringLiteral("SELECT ")), 7,
                         QStringLiteral("SELECT CASE WHEN TestataAllenamenti.NumeroAllenamento IS NULL THEN '' ELSE "));
}

void frmDblLst::creaControlli()
{
    const int dx = m_conf.dx, dy = m_conf.dy;
    // The left grid sits at 60 and the right one at 5640 twips, both shifted by dx and dy; their
    // heights differ by 60.
    const int xGriglie[2] = {60, 5640}, altezze[2] = {6645, 6705};
    for (int g = 0; g < 2; ++g) {
        auto *grid = new DataGrid(this);
        ssDbgrid[std::size_t(g)] = grid;
        grid->setObjectName(QString("ssDbgrid_%1").arg(g));
        grid->setGeometry(twipsRect(xGriglie[g] + dx, 120 + dy, 4005, altezze[g]));
        grid->setMultiSelect(true);
        grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        grid->setDefaultLayout(layoutPredefinito());
        // The layout file is named from the table and the grid index, e.g. ElencoAllenamenti_0.grd
        // in the layout folder.
        grid->LoadLayout(os::fileInFolder(modStd::sLyoPath, QString("%1_%2.grd").arg(m_conf.tabella).arg(g)));
        // A chosen row goes to ssDbgrid_DblClick together with its grid's index.
        connect(grid, &DataGrid::rowChosen, this, [this, g](int row) { ssDbgrid_DblClick(g, row); });
    }
    const char *etichette[3] = {"Elenco", "Azione", "Selezioni"};
    const int yEtichette[3] = {3300, 5220, 120};
    for (int i = 0; i < 3; ++i) {
        auto *l = new QLabel(QString::fromUtf8(etichette[i]), this);
        Label1[std::size_t(i)] = l;
        l->setObjectName(QString("Label1_%1").arg(i));
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        l->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192);"));
        l->setGeometry(twipsRect(4200 + dx, yEtichette[i] + dy, 1275, 255));
    }
    const char *suggerimenti[8] = {"Aggiungi", "Aggiungi Tutti", "Rimuovi", "Rimuovi Tutti",
                                   "Lista solo allenamenti non stampati", "Lista tutti gli allenamenti",
                                   "Stampa", "Uscita"};
    const char *figure[8] = {"go-next",     "go-last",        "go-previous",    "go-first",
                             "view-filter", "view-list-text", "document-print", "application-exit"};
    const int yPulsanti[8] = {420, 1080, 1740, 2400, 3600, 4260, 5520, 6180};
    for (int i = 0; i < 8; ++i) {
        auto *b = new QToolButton(this);
        ssCmd[std::size_t(i)] = b;
        b->setObjectName(QString("ssCmd_%1").arg(i));
        b->setToolTip(QString::fromUtf8(suggerimenti[i]));
        b->setIcon(CommandBar::themePicture(QString::fromLatin1(figure[i])));
        b->setIconSize(QSize(twips(450), twips(450)));
        b->setGeometry(twipsRect(4140 + dx, yPulsanti[i] + dy, 1395, 615));
        // The button's index is passed to ssCmd_Click; the three arrays tie tooltip, icon and
        // position to that same index.
        connect(b, &QToolButton::clicked, this, [this, i] { ssCmd_Click(i); });
    }
    // Without filters, the Elenco label and the two filter buttons are hidden.
    Label1[0]->setVisible(m_conf.filtri);
    ssCmd[kNonStampati]->setVisible(m_conf.filtri);
    ssCmd[kTutti]->setVisible(m_conf.filtri);
}

// The chart queue has no filter buttons, and nothing it does flags a programme: it lists every
// programme, so that one printed by the batch print can still be charted.
void frmDblLst::Form_Load()
{
    // The list grid is loaded first, then the queue grid.
    caricaElenco(m_conf.filtri ? kDaStampare : kTuttiGliAllenamenti);
    aggiornaCoda();
}

void frmDblLst::eseguiElenco(const QString &comando, const QString &testo, DataGrid *griglia)
{
    De01 &catalogo = De01::instance();
    // Updates stay off during the rerun. On a failure the grid is emptied and the readable message
    // is shown, and updates come back on in both cases.
    griglia->setUpdatesEnabled(false);
    try {
        // The grid's previous recordset is closed before the command's text changes.
        modStd::CloseRecordset(catalogo.recordset(comando));
        catalogo.setCommandText(comando, testo);
        catalogo.run(comando);
        griglia->setRecordset(catalogo.recordset(comando));
    } catch (const std::exception &e) {
        griglia->setRecordset(nullptr);
        messaggio(clsRecordBase::readableFailure(catalogo.Cn01().get(), e));
    }
    griglia->setUpdatesEnabled(true);
}

void frmDblLst::caricaElenco(Elenco elenco)
{
    // The chosen filter is remembered in m_elenco.
    m_elenco = elenco;
    eseguiElenco(kElenco, TestoElenco(De01::instance().storedText(De01::instance().position(kElenco)), elenco),
                 ssDbgrid[0]);
}

void frmDblLst::aggiornaCoda()
{
    const De01 &catalogo = De01::instance();
    eseguiElenco(m_conf.comandoCoda,
                 TestoCoda(catalogo.storedText(catalogo.position(m_conf.comandoCoda)), m_conf.tabella), ssDbgrid[1]);
}
