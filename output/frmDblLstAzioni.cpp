// What the queue window's buttons and double clicks do.
#include "output/frmDblLst.h"

#include "base/clsError.h"
#include "base/modStd.h"
#include "core/clsMsgBox.h"
#include "data/De01.h"
#include "data/clsRecordBase.h"
#include "data/clsTestataAllenamenti.h"
#include "db/RecordsetModel.h"
#include "forms/DataGrid.h"
#include "output/StampaAllenamento.h"
#include "output/modStampa.h"

#include <QSet>

namespace {

// Column positions in the lists' recordset rows, read by valore whatever the grid shows. Column 3
// is null for a queued row whose programme no longer exists.
constexpr int kColNumero = 1;
constexpr int kColStampato = 2;
constexpr int kColID = 3;

} // namespace

// The index follows Pulsante, and any index not listed, kUscita included, closes the window.
// Stampa is virtual, so the chart queue draws its chart here.
void frmDblLst::ssCmd_Click(int index)
{
    switch (index) {
    case kAggiungi:
        aggiungiSelezionati();
        break;
    case kAggiungiTutti:
        aggiungiTutti();
        break;
    case kRimuovi:
        rimuoviSelezionati();
        break;
    case kRimuoviTutti:
        rimuoviTutti();
        break;
    case kNonStampati:
        caricaElenco(kSoloNonStampati);
        break;
    case kTutti:
        caricaElenco(kTuttiGliAllenamenti);
        break;
    case kStampa:
        Stampa();
        break;
    default:
        close();
    }
}

// Grid 0 is the left list: its row is queued. Any other grid removes the row's programme from the
// queue. accoda does not reset the error state itself, so it is cleared here, while rimuovi clears
// its own.
void frmDblLst::ssDbgrid_DblClick(int grid, int row)
{
    if (grid == 0) {
        objTab->pErrors = false;
        m_errore.clear();
        if (accoda(row))
            aggiornaCoda();
        fallito();
        return;
    }
    bool ok = false;
    const qint32 n = numero(1, row, &ok);
    if (ok && rimuovi(n))
        aggiornaCoda();
    fallito();
}

// A column of a listed row, read from the list's rows whatever columns the grid's layout shows.
QVariant frmDblLst::valore(int grid, int row, int column) const
{
    // A closed recordset or a row outside it yields an invalid QVariant, which numero reports as
    // not ok.
    const db::RecordsetPtr rs = ssDbgrid[std::size_t(grid)]->recordsetModel()->recordset();
    if (!rs || !rs->isOpen() || row < 0 || row >= rs->RecordCount())
        return {};
    return rs->at(row, column);
}

qint32 frmDblLst::numero(int grid, int row, bool *ok) const
{
    // Null and invalid values are both refused; the number is then 0 with ok false.
    const QVariant v = valore(grid, row, kColNumero);
    *ok = !v.isNull() && v.isValid();
    return *ok ? v.toInt() : 0;
}

QString frmDblLst::stampato(int grid, int row) const
{
    const QVariant v = valore(grid, row, kColStampato);
    // A null flag reads as an empty string, and is copied into the queue that way.
    return v.isNull() ? QString() : v.toString();
}

// Queues the programme of a row of the left list unless it is queued already; true when inserted.
bool frmDblLst::accoda(int row)
{
    bool ok = false;
    const qint32 n = numero(0, row, &ok);
    if (!ok)
        return false;
    // The number is looked up first: a row already found, or a read error, stops the insert, so a
    // programme is never queued twice.
    objTab->setColumnValue(0, n);
    objTab->GetData();
    if (objTab->pErrors || objTab->pFound)
        return false;
    objTab->setColumnValue(0, n);
    objTab->setColumnValue(1, stampato(0, row));
    objTab->Insert();
    // True only when the insert raised no error; a duplicate returns false with no error set.
    return !objTab->pErrors;
}

bool frmDblLst::rimuovi(qint32 n)
{
    // Each call starts with a cleared error state, and a false return tells the caller that this
    // removal failed.
    objTab->pErrors = false;
    m_errore.clear();
    objTab->setColumnValue(0, n);
    objTab->Delete();
    return !objTab->pErrors;
}

void frmDblLst::aggiungiSelezionati()
{
    objTab->pErrors = false;
    m_errore.clear();
    bool cambiato = false;
    for (int row : ssDbgrid[0]->selectedRows()) {
        // accoda is evaluated before the or, so it runs for every row even after an earlier
        // change. The loop stops at the first error, while duplicates just pass.
        cambiato = accoda(row) || cambiato;
        if (objTab->pErrors)
            break;
    }
    if (cambiato)
        aggiornaCoda();
    fallito();
}

void frmDblLst::aggiungiTutti()
{
    objTab->pErrors = false;
    m_errore.clear();
    QSet<qint32> inCoda;
    // The queued numbers are gathered once, so the adding needs no lookup per row. Each number
    // inserted joins the set, so a number repeated in the left list is queued once. For example,
    // left 5, 7, 9 with 7 queued inserts 5 and 9.
    for (int r = 0; r < ssDbgrid[1]->Rows(); ++r) {
        bool ok = false;
        const qint32 n = numero(1, r, &ok);
        if (ok)
            inCoda.insert(n);
    }
    bool cambiato = false;
    for (int r = 0; r < ssDbgrid[0]->Rows() && !objTab->pErrors; ++r) {
        bool ok = false;
        const qint32 n = numero(0, r, &ok);
        if (!ok || inCoda.contains(n))
            continue;
        objTab->setColumnValue(0, n);
        objTab->setColumnValue(1, stampato(0, r));
        objTab->Insert();
        if (!objTab->pErrors) {
            inCoda.insert(n);
            cambiato = true;
        }
    }
    if (cambiato)
        aggiornaCoda();
    fallito();
}

void frmDblLst::rimuoviSelezionati()
{
    // The numbers are read before the first removal: each refresh rebinds the grid.
    QList<qint32> numeri;
    for (int row : ssDbgrid[1]->selectedRows()) {
        bool ok = false;
        const qint32 n = numero(1, row, &ok);
        if (ok)
            numeri << n;
    }
    bool cambiato = false;
    // The loop stops at the first failed removal; the removals before it stand and are still
    // refreshed.
    for (qint32 n : std::as_const(numeri)) {
        if (!rimuovi(n))
            break;
        cambiato = true;
    }
    if (cambiato)
        aggiornaCoda();
    fallito();
}

void frmDblLst::rimuoviTutti()
{
    De01 &catalogo = De01::instance();
    try {
        // Failures here are shown straight away rather than through m_errore. The queue is
        // reloaded whether or not the emptying succeeded.
        modStd::CloseRecordset(catalogo.recordset(m_conf.comandoCoda));
        catalogo.run(m_conf.comandoSvuota);
    } catch (const std::exception &e) {
        messaggio(clsRecordBase::readableFailure(catalogo.Cn01().get(), e));
    }
    aggiornaCoda();
}

QList<qint32> frmDblLst::ProgrammiInCoda() const
{
    QList<qint32> numeri;
    for (int r = 0; r < ssDbgrid[1]->Rows(); ++r) {
        bool ok = false;
        const qint32 n = numero(1, r, &ok);
        // Rows without a number, or with a null column 3, are left out; the others keep the list's
        // order.
        if (ok && !valore(1, r, kColID).isNull())
            numeri << n;
    }
    return numeri;
}

void frmDblLst::Stampa()
{
    // Any file name left by an earlier print dialog is cleared before the batch starts.
    modStampa::sFileHTML.clear();
    clsTestataAllenamenti testata;
    testata.setActiveConnection(De01::instance().Cn01());
    // Errors of the header object feed m_errore, so the fallito call after each flag update can
    // stop the batch.
    connect(&testata, &clsRecordBase::onError, this, &frmDblLst::objTab_onError);
    m_errore.clear();
    // A failed job has told its reason: the programmes after it stay queued and unflagged.
    for (qint32 n : ProgrammiInCoda()) {
        if (!modStampa::StampaAllenamento(n, -1))
            break;
        testata.setNumeroAllenamento(n);
        testata.AggiornaStampato(QStringLiteral("S"));
        if (fallito())
            break;
    }
    // The left list is reloaded under its current choice, so under kDaStampare the programmes just
    // flagged "S" leave it.
    caricaElenco(m_elenco);
}

void frmDblLst::objTab_onError(clsError &oErr)
{
    // Only the first error of an operation is kept; later ones are dropped until fallito clears
    // it.
    if (m_errore.isEmpty())
        m_errore = oErr.Description();
}

// Shows the first failure of the operation just ended, if any.
bool frmDblLst::fallito()
{
    // Returns true when a failure was shown, and clears it so the next operation starts empty.
    if (m_errore.isEmpty())
        return false;
    messaggio(m_errore);
    m_errore.clear();
    return true;
}

void frmDblLst::messaggio(const QString &testo)
{
    // Without a message box object, the text is not shown.
    if (modStd::objMsgBox)
        modStd::objMsgBox->Show(testo, 1, 1, 2, modStd::sTitolo);
}
