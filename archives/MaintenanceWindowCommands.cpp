// The archive window's commands: what each toolbar button does, cancelling, saving and deleting a
// record (never one that other tables use), and the offer to save what was typed and not stored.
#include "archives/MaintenanceWindow.h"

#include "base/modStd.h"
#include "core/clsMsgBox.h"
#include "data/De01.h"
#include "db/Command.h"
#include "db/Recordset.h"
#include "kxTBox.h"

void MaintenanceWindow::ssCmd_Click(int index)
{
    m_searched = -1;
    switch (index) {
    case 0:
        setMode(New);
        PulisciMaschera();
        AbilitaPulsanti();
        focusKey();
        proposeCode();
        break;
    case 1:
        setMode(Modify);
        AbilitaPulsanti();
        focusField(m_config.firstEdit);
        break;
    case 2: Annulla(); break;
    case 3:
        if (offerSave())
            CercaRecord(modStd::iCampoCorrente);
        break;
    case 4: Salva(); break;
    case 6: Stampa(); break;
    case 11: Elimina(); break;
    case 12: closeWindow(); break;
    case 14: case 15: case 16: case 17: SpostaRecord(index - 14); break;
    default: break;
    }
}

// After a save that failed, the record object holds what was typed, not what is stored: the stored
// record is read again and shown (the window is cleared when it is gone), so that neither the window
// nor a card printed from it shows the refused input as if it were stored.
void MaintenanceWindow::Annulla()
{
    if (m_mode == Modify && m_record->pDirty) {
        m_record->GetData();
        if (m_record->pFound) {
            setMode(Shown);
            MostraDati();
            focusField(m_config.firstEdit);
            AbilitaPulsanti();
            return;
        }
    }
    setMode(Idle);
    PulisciMaschera();
    focusKey();
    AbilitaPulsanti();
}

bool MaintenanceWindow::keyBlank() const
{
    for (int k : std::as_const(m_config.keyFields))
        if (fieldText(k).trimmed().isEmpty())
            return true;
    return false;
}

bool MaintenanceWindow::keyMissing()
{
    if (!keyBlank())
        return false;
    showMessage("Il codice è obbligatorio!", 3);
    focusKey();
    return true;
}

// A failed or refused save keeps the mode and what was typed.
void MaintenanceWindow::Salva()
{
    if (!ValidaCampi())
        return;
    if (m_mode == New && keyMissing())
        return;
    if (saveRecord() != SaveResult::Saved)
        return;
    setMode(Shown);
    m_record->GetData();
    AbilitaPulsanti();
}

MaintenanceWindow::SaveResult MaintenanceWindow::saveRecord()
{
    m_record->pErrors = false;
    if (m_mode == New)
        InserisciRecord();
    else
        AggiornaRecord();
    return m_record->pErrors ? SaveResult::Failed : SaveResult::Saved;
}

// "No", or a delete that failed or was refused, leaves the record shown.
void MaintenanceWindow::Elimina()
{
    if (!(m_mode & m_config.eliminaMask) || !canDelete())
        return;
    if (inUse() || showMessage("Confermi la cancellazione?", 2, 2, 1) != 1 || !deleteRecord()) {
        AbilitaPulsanti();
        return;
    }
    setMode(Idle);
    PulisciMaschera();
    AbilitaPulsanti();
    focusKey();
}

// Other tables keep the codes they use: a record deleted under them would leave them pointing at
// nothing, and at the next record given the same code. One count per table that refers to it; a
// count that cannot be read refuses the delete too.
bool MaintenanceWindow::inUse()
{
    if (m_config.uses.isEmpty())
        return false;
    QList<db::Parameter> keys;
    for (int k : m_record->descriptor().keys)
        keys << db::Parameter{QStringLiteral("@k%1").arg(keys.size() + 1), db::adVarWChar, db::adParamInput, 50,
                              m_record->columnValue(k).toString()};
    QStringList users;
    try {
        for (const Use &use : std::as_const(m_config.uses)) {
            db::Command cmd;
            cmd.ActiveConnection = De01::instance().Cn01();
            cmd.CommandText = use.count;
            cmd.Parameters = keys;
            const db::RecordsetPtr rs = cmd.Execute();
            const qint64 n = rs->RecordCount() ? rs->at(0, 0).toLongLong() : 0;
            if (n > 0)
                users << QStringLiteral("%1 %2").arg(n).arg(n == 1 ? use.one : use.many);
        }
    } catch (const std::exception &e) {
        showMessage(QStringLiteral("Impossibile verificare se il record è in uso: non è stato cancellato.\n%1")
                        .arg(clsRecordBase::readableFailure(De01::instance().Cn01().get(), e)),
                    1);
        return true;
    }
    if (users.isEmpty())
        return false;
    showMessage(QStringLiteral("Il record non può essere cancellato perché è in uso: %1.").arg(users.join(", ")), 1);
    return true;
}

bool MaintenanceWindow::deleteRecord()
{
    for (int k : std::as_const(m_config.keyFields))
        m_record->setColumnValue(m_config.fields[k].column, fieldValue(k));
    m_record->pErrors = false;
    m_record->Delete();
    return !m_record->pErrors;
}

bool MaintenanceWindow::pendingChanges() const
{
    if (!(m_mode & (New | Modify)))
        return false;
    bool dirty = extraDirty();
    for (const kxTBox *f : std::as_const(fields))
        dirty = dirty || f->Dirty();
    return dirty;
}

// Offers to save what was typed, in a new record as in a changed one.
MaintenanceWindow::Pending MaintenanceWindow::ConfermaModifiche()
{
    if (!pendingChanges())
        return Pending::None;
    if (showMessage(clsMsgBox::DomandaModifiche(), 2, 2, 0) != 1)
        return Pending::Declined;
    return savePending();
}

MaintenanceWindow::Pending MaintenanceWindow::savePending()
{
    if (m_mode == New && keyMissing())
        return Pending::Refused;
    const SaveResult result = saveRecord();
    if (result != SaveResult::Saved)
        return result == SaveResult::Refused ? Pending::Refused : Pending::Failed;
    m_record->GetData();
    setMode(Shown);
    AbilitaPulsanti();
    return Pending::Saved;
}

// What was typed is never dropped silently: false when the offered save was refused or failed.
bool MaintenanceWindow::offerSave()
{
    const Pending p = ConfermaModifiche();
    return p != Pending::Refused && p != Pending::Failed;
}
