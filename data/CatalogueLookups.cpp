/*
 * Reads two catalogue commands. PeriodizationCode runs cmd_LstPerAll with the description as its
 * parameter and reads the second field of the first row. EquipmentList keeps the catalogue's
 * rscmd_LstAttrezzi recordset and reads its rows by position. Both close the recordset before
 * running, because the catalogue refuses to run a command whose recordset is open.
 */
#include "data/CatalogueLookups.h"

#include "base/modStd.h"

namespace {

// The number written at the start of a code, blanks skipped ("00004" is 4).
int leadingNumber(const QString &code)
{
    const QString t = code.trimmed();
    int end = 0;
    // Only ASCII digits count, and at most 9 of them, which keeps toInt within int: " 00004x"
    // gives 4, and "abc" gives 0.
    while (end < t.size() && end < 9 && t[end].isDigit() && t[end].unicode() < 128)
        ++end;
    return end == 0 ? 0 : t.left(end).toInt();
}

} // namespace

namespace CatalogueLookups {

std::optional<int> PeriodizationCode(const QString &descrizione, De01 &catalogue)
{
    const db::RecordsetPtr rs = catalogue.recordset("rscmd_LstPerAll");
    // Closed first, because the catalogue's run fails while this recordset is open.
    modStd::CloseRecordset(rs);
    catalogue.run("cmd_LstPerAll", descrizione);
    std::optional<int> code;
    if (rs->RecordCount() > 0) {
        rs->MoveFirst();
        // Fields(1) is the second column, and only the first row is read.
        code = leadingNumber(modStd::FieldValue(rs->Fields(1)).toString());
    }
    modStd::CloseRecordset(rs);
    return code;
}

} // namespace CatalogueLookups

EquipmentList::EquipmentList(De01 &catalogue)
    : m_catalogue(catalogue), m_rs(catalogue.recordset("rscmd_LstAttrezzi"))
{
}

void EquipmentList::load()
{
    modStd::CloseRecordset(m_rs);
    m_catalogue.run("cmd_LstAttrezzi");
    // The field indexes are looked up after each run. Until load they stay -1, and text then
    // returns empty.
    m_description = m_rs->fieldIndex("AtDescrizione");
    m_mnemonic = m_rs->fieldIndex("AtMnemo");
}

int EquipmentList::count() const
{
    return m_rs->isOpen() ? m_rs->RecordCount() : 0;
}

int EquipmentList::find(const QString &mnemonic)
{
    if (count() == 0)
        return 0;
    m_rs->MoveFirst();
    m_rs->findValue("AtMnemo", mnemonic);
    // AbsolutePosition counts from 1, matching the positions used by text.
    return m_rs->Eof() ? 0 : m_rs->AbsolutePosition();
}

QString EquipmentList::text(int position, int field) const
{
    if (field < 0 || position < 1 || position > count())
        return QString();
    return m_rs->at(position - 1, field).toString();
}

QString EquipmentList::description(int position) const
{
    return text(position, m_description);
}

QString EquipmentList::mnemonic(int position) const
{
    return text(position, m_mnemonic);
}
