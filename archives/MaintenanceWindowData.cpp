// The window's fields and its record object, the search through the lookup view and the steps
// through its list.
#include "archives/MaintenanceWindow.h"

#include "archives/LookupView.h"
#include "base/modStd.h"
#include "data/De01.h"
#include "kxTBox.h"
#include "system/FolderFile.h"

#include <QLocale>

// Compares names without regard to case and returns the first matching column of the record's
// descriptor, or -1 when none matches; LeggiDati looks up its two audit columns this way.
int MaintenanceWindow::columnIndex(const char *name) const
{
    const data::Descriptor &d = m_record->descriptor();
    for (int i = 0; i < d.columns.size(); ++i)
        if (qstricmp(d.columns[i].name, name) == 0)
            return i;
    return -1;
}

// ---- fields and the record object ---------------------------------------------------------------

QString MaintenanceWindow::fieldText(int index) const
{
    // The field's text exactly as typed, untrimmed and unconverted; keyBlank and fieldValue both
    // start from it.
    return fields[index]->Value();
}

// Turns the text into the column's type. Number and Integer are read in the default locale;
// Integer also drops group separators, so in a locale whose separator is "." the text "1.234"
// gives 1234. Text that does not parse gives 0, and Text is returned untrimmed.
QVariant MaintenanceWindow::fieldValue(int index) const
{
    const QString text = fieldText(index);
    switch (m_config.fields[index].conversion) {
    case Conversion::Number: return QLocale().toDouble(text.trimmed());
    case Conversion::Date: return modStd::ToDate(text);
    case Conversion::Integer: return QLocale().toInt(text.trimmed().remove(QLocale().groupSeparator()));
    case Conversion::Text: break;
    }
    return text;
}

// Change handlers ignore edits while m_writing is set, so the window's own writes never turn a
// shown record into Modify. The previous value is restored rather than false, so a call made
// inside another writeFields keeps the outer guard in force.
void MaintenanceWindow::writeFields(const std::function<void()> &write)
{
    const bool was = m_writing;
    m_writing = true;
    write();
    m_writing = was;
}

// The record object's value of a field's column, written in the field's own format: a number as
// the locale writes it, a date as day, month and year (the zero date as nothing).
void MaintenanceWindow::showField(int index)
{
    const Field &cfg = m_config.fields[index];
    // Callers only reach this for fields whose column is 0 or more.
    const QVariant v = m_record->columnValue(cfg.column);
    switch (cfg.conversion) {
    case Conversion::Number: fields[index]->setValue(modStd::NumeroInLocale(v.toDouble())); break;
    case Conversion::Date: {
        const QDate d = v.toDate();
        fields[index]->setValue(d.isValid() && d != modStd::ZeroDate() ? d.toString("dd/MM/yyyy") : QString());
        break;
    }
    default: fields[index]->setValue(v.toString()); break;
    }
}

// Copies the record object into every field that has a column, then into the extras. Because this
// runs under writeFields, showing a record leaves the mode as the caller sets it.
void MaintenanceWindow::MostraDati()
{
    writeFields([this] {
        for (int i = 0; i < fields.size(); ++i)
            if (m_config.fields[i].column >= 0)
                showField(i);
        showExtra();
    });
}

// Fills the record object from the fields, the reverse of MostraDati, then from the extras. When
// the window is audited, it also stamps the current user and today's date.
void MaintenanceWindow::LeggiDati()
{
    for (int i = 0; i < fields.size(); ++i)
        if (m_config.fields[i].column >= 0)
            m_record->setColumnValue(m_config.fields[i].column, fieldValue(i));
    readExtra();
    if (!m_config.audit)
        return;
    m_record->setColumnValue(columnIndex("UserName"), modStd::sUserName);
    m_record->setColumnValue(columnIndex("DataMod"), QDate::currentDate());
}

// Writes only when a value differs from the object's.
void MaintenanceWindow::AggiornaRecord()
{
    LeggiDati();
    // When nothing changed, no update runs and pErrors stays as saveRecord reset it, so saveRecord
    // still reports Saved.
    if (m_record->pDirty)
        m_record->Update();
}

void MaintenanceWindow::InserisciRecord()
{
    LeggiDati();
    // The insert always runs; saveRecord reads its outcome from pErrors.
    m_record->Insert();
}

// Each field takes its own clearValue when one is set, otherwise the window's. Checked and dirty
// are reset, so ValidaCampi checks every field again and pendingChanges sees nothing typed.
void MaintenanceWindow::PulisciMaschera()
{
    writeFields([this] {
        for (int i = 0; i < fields.size(); ++i) {
            kxTBox *f = fields[i];
            f->setValue(m_config.fields[i].clearValue.value_or(m_config.clearValue));
            f->setChecked(false);
            f->setDirty(false);
        }
        clearExtra();
    });
}

void MaintenanceWindow::extraChanged()
{
    // Only a user edit made while a record is shown switches the window to Modify. Edits in New or
    // Modify leave the mode as it is.
    if (m_writing || m_mode != Shown)
        return;
    setMode(Modify);
    AbilitaPulsanti();
}

void MaintenanceWindow::medField_Change(int index)
{
    // Key fields are excluded: an edited key is handled when it is validated, where it looks up a
    // record instead.
    if (m_writing || isKey(index) || m_mode != Shown)
        return;
    setMode(Modify);
    AbilitaPulsanti();
}

void MaintenanceWindow::medField_KeyFunctionPress(int index, qint16 keyNumber)
{
    const Field &cfg = m_config.fields[index];
    // The field's own handler runs first; when it returns true, the key is consumed.
    if (fieldFunctionKey(index, keyNumber))
        return;
    if (keyNumber == 4 && cfg.f4 != F4::None) {
        // Pending input is offered for saving before the search. The search runs only when F4 is
        // Search and the offer did not end in a refused or failed save.
        if (offerSave() && cfg.f4 == F4::Search)
            CercaRecord(index);
    } else if (keyNumber == 6 && cfg.f6 && cfg.column >= 0) {
        writeFields([&] { showField(index); });
        // The value put back is selected as on entering the field: what is typed next replaces it.
        fields[index]->selectEntry();
        fields[index]->setDirty(true);
        // Called explicitly because the write above ran under writeFields and raised no change; on
        // a shown record this puts the window into Modify.
        medField_Change(index);
    } else if (keyNumber == 6 && cfg.f6Marks) {
        fields[index]->setDirty(true);
    } else if (keyNumber == 10) {
        closeWindow();
    }
}

// Validates fields in order and skips those already checked. The first cancel moves the focus to
// its field and stops the save.
bool MaintenanceWindow::ValidaCampi()
{
    for (int i = 0; i < fields.size(); ++i) {
        if (!fields[i]->Validable() || fields[i]->Checked())
            continue;
        bool cancel = false;
        medField_Validate(i, cancel);
        if (cancel) {
            focusField(i);
            return false;
        }
    }
    return true;
}

// A validable key left: a stored key shows its record, a new one starts a new record. A key of
// several fields is read as the fields stand.
void MaintenanceWindow::medField_Validate(int index, bool &Cancel)
{
    // In Idle, Cancel is left untouched, so the caller's initial value stands.
    if (m_mode == Idle)
        return;
    Cancel = false;
    kxTBox *f = fields[index];
    if (!f->Validable() || f->Checked())
        return;
    if (isKey(index)) {
        // Clearing the key of a shown record keeps that record and leaves the field unchecked.
        if (fieldText(index).trimmed().isEmpty() && m_mode == Shown)
            return;
        for (int k : std::as_const(m_config.keyFields))
            m_record->setColumnValue(m_config.fields[k].column, fieldValue(k));
        m_record->GetData();
        if (m_record->pFound && m_mode == New) {
            showMessage("Il Codice digitato è già presente in archivio!", 1);
            Cancel = true;
            return;
        }
        if (m_record->pFound) {
            MostraDati();
            setMode(Shown);
        } else {
            // Keys are taken back from the record's columns, so they hold converted values: an
            // Integer key typed as "1.234" is restored as "1234". PulisciMaschera clears them
            // along with everything else, so they are written back afterwards.
            QStringList typed;
            for (int k : std::as_const(m_config.keyFields))
                typed << m_record->columnValue(m_config.fields[k].column).toString();
            setMode(New);
            PulisciMaschera();
            writeFields([&] {
                for (int i = 0; i < typed.size(); ++i)
                    fields[m_config.keyFields[i]]->setValue(typed[i]);
            });
        }
        AbilitaPulsanti();
        reselectFocusedKey(f);
    }
    // Cancel is true only after the duplicate-key refusal above.
    if (!Cancel)
        f->setChecked(true);
}

// The check rewrote the other part of a two-part key as the focus went into it: its text is
// selected again, as on entering it, so that what is typed replaces it instead of being cut to the
// field's length.
void MaintenanceWindow::reselectFocusedKey(const kxTBox *checked)
{
    QWidget *focused = focusWidget();
    for (int k : std::as_const(m_config.keyFields)) {
        kxTBox *g = fields[k];
        // Skips the key just checked, and any key field that neither is nor contains the focused
        // widget.
        if (g == checked || !focused || (g != focused && !g->isAncestorOf(focused)))
            continue;
        g->setSelStart(0);
        // Selects the whole text, capped at MaxLength when one is set: MaxLength 5 with the text
        // "123" selects 3 characters.
        g->setSelLength(qMin<int>(g->MaxLength() > 0 ? g->MaxLength() : g->Value().size(), g->Value().size()));
    }
}

// ---- search and navigation ----------------------------------------------------------------------

void MaintenanceWindow::writePick(const QStringList &values)
{
    // Pairs the picked row's values with the key columns in order; whichever list is longer has
    // its extra entries ignored.
    const QVector<int> &keys = m_record->descriptor().keys;
    for (int i = 0; i < keys.size() && i < values.size(); ++i)
        m_record->setColumnValue(keys[i], values[i]);
}

void MaintenanceWindow::CercaRecord(int index)
{
    modStd::bSelezionato = false;
    if (m_config.searchAlways >= 0)
        index = m_config.searchAlways;
    // searchAlways replaces the field asked for; a field with no search statement does nothing.
    if (!m_config.searches.contains(index) || index < 0 || index >= fields.size())
        return;
    QString pattern = searchPattern(index).trimmed();
    if (pattern.isEmpty())
        pattern = "%";
    De01 &catalogue = De01::instance();
    const db::RecordsetPtr rs = catalogue.recordset(m_config.command);
    try {
        // The recordset belongs to the catalogue and may still be open from a previous search.
        modStd::CloseRecordset(rs);
        const QString statement = m_config.searches.value(index);
        QVariantList values = m_config.searchValues;
        // The pattern is appended only when the statement has more "?" placeholders than
        // configured values. With one placeholder and no values, it becomes the only parameter.
        if (statement.count(QLatin1Char('?')) > values.size())
            values << pattern;
        catalogue.run(m_config.command, statement, values);
        const bool nothingFound = rs->RecordCount() == 0;
        const LookupConfig *view = lookup::find(m_config.lookupView);
        const QString layout = m_config.lookupLayout.isEmpty() ? QString() : os::fileInFolder(modStd::sLyoPath, m_config.lookupLayout);
        const bool chosen =
            view && LookupView::choose(*view, this, [this](const QStringList &v) { writePick(v); }, layout);
        // Records which field searched without finding anything; any other outcome resets it to
        // -1.
        m_searched = nothingFound ? index : -1;
        activateLater();
        if (chosen) {
            // A clone positioned on the chosen row becomes the list that SpostaRecord steps
            // through, starting at position 1.
            modStd::rsNavigazione = rs->Clone();
            modStd::rsNavigazione->setBookmark(rs->Bookmark());
            m_record->GetData();
            if (m_record->pFound) {
                modStd::iPosizione = 1;
                MostraDati();
                setMode(Shown);
            }
            AbilitaPulsanti();
        }
    } catch (const std::exception &e) {
        showMessage(clsRecordBase::readableFailure(De01::instance().Cn01().get(), e), 1);
    }
    // Reached after success and after a shown failure alike, so the catalogue's recordset is
    // closed either way.
    modStd::CloseRecordset(rs);
}

void MaintenanceWindow::SpostaRecord(int direction)
{
    // ssCmd_Click passes 0 to 3 for toolbar buttons 14 to 17. Without an open list from a search,
    // nothing moves.
    const db::RecordsetPtr &nav = modStd::rsNavigazione;
    if (!nav || !nav->isOpen())
        return;
    try {
        modStd::MoveRecord(qint16(direction));
        const data::Descriptor &d = m_record->descriptor();
        for (int k : d.keys)
            m_record->setColumnValue(k, nav->value(d.columns[k].name).toString());
    } catch (const std::exception &e) {
        showMessage(clsRecordBase::readableFailure(De01::instance().Cn01().get(), e), 1);
        return;
    }
    m_record->GetData();
    if (m_record->pFound) {
        MostraDati();
        setMode(Shown);
    }
    AbilitaPulsanti();
}

