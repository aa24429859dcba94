#pragma once
// Two uses of catalogue commands that several modules share: the periodisation code of a
// description (cmd_LstPerAll) and the equipment list the training computation walks
// (cmd_LstAttrezzi, in the order of the numbers' values).
#include "data/De01.h"

#include <optional>

namespace CatalogueLookups {

// The code of the periodisation (list "003") with this description, any letter case, as a
// number ("00004" gives 4); nothing when no periodisation has it. Leaves rscmd_LstPerAll closed.
std::optional<int> PeriodizationCode(const QString &descrizione, De01 &catalogue = De01::instance());

} // namespace CatalogueLookups

// The rows of cmd_LstAttrezzi: equipment, modalities and grips by number value. Positions are those
// of the recordset: 1 for the first row.
class EquipmentList
{
public:
    explicit EquipmentList(De01 &catalogue = De01::instance());

    // Closes rscmd_LstAttrezzi and runs cmd_LstAttrezzi again.
    void load();
    // The recordset itself, for walking by MovePrevious and by a count from the first row.
    db::Recordset &rows() const { return *m_rs; }
    int count() const;

    // From the first row, finds the first row whose AtMnemo equals the mnemonic (any letter case)
    // and returns its position, the recordset left on it; 0 (and the recordset at its end) when none.
    int find(const QString &mnemonic);
    // AtDescrizione and AtMnemo of the row at a position, without moving; empty outside the rows.
    QString description(int position) const;
    QString mnemonic(int position) const;

private:
    QString text(int position, int field) const;

    De01 &m_catalogue;
    db::RecordsetPtr m_rs;
    int m_description = -1;
    int m_mnemonic = -1;
};
