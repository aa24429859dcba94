/*
 * Copies the catalogue's equipment rows into three parallel vectors: descriptions, numbers and
 * distance flags. A hash maps each case-folded mnemonic to its first 1-based position. Positions
 * are 1-based throughout, and 0 stands for "not found". A number that cannot be worked out while
 * reading is kept as NaN. It is then worked out again, and the error raised, only when value()
 * asks for it.
 */
#include "calc/EquipmentTable.h"

#include "base/modStd.h"
#include "data/CatalogueLookups.h"
#include "data/ReadFailure.h"
#include "runtime/RuntimeError.h"
#include "runtime/Val.h"

#include <cmath>
#include <limits>

namespace modKorlib {

namespace {

// Where archives kept from before hold their distance rows.
bool storedDistancePosition(int position) { return position >= 121 && position <= 160; }

// The number a text holds after its first character.
double numberAfterFirst(const QString &text)
{
    return runtime::Val(text.mid(1));
}

} // namespace

EquipmentTable EquipmentTable::read(De01 &catalogue)
{
    EquipmentList list(catalogue);
    // Loading is wrapped so that a failure is reported as a failed read of the equipment list.
    jobRead(QStringLiteral("l'elenco degli attrezzi"), [&] { list.load(); });
    db::Recordset &rs = list.rows();
    // A column missing from the recordset gives a negative index; its rows then get a null
    // mnemonic or an empty description.
    const int mnemonic = rs.fieldIndex("AtMnemo");
    const int description = rs.fieldIndex("AtDescrizione");
    EquipmentTable table;
    table.m_descriptions.reserve(list.count());
    table.m_values.reserve(list.count());
    table.m_distances.reserve(list.count());
    for (int row = 0; row < list.count(); ++row) {
        table.appendRow(mnemonic < 0 ? QVariant() : rs.at(row, mnemonic),
                        description < 0 ? QString() : rs.at(row, description).toString());
    }
    // The recordset is closed once its rows are copied; the table keeps no link to it.
    modStd::CloseRecordset(catalogue.recordset("rscmd_LstAttrezzi"));
    return table;
}

void EquipmentTable::append(const QString &mnemonic, const QString &description)
{
    appendRow(QVariant(mnemonic), description);
}

void EquipmentTable::appendRow(const QVariant &mnemonic, const QString &description)
{
    m_descriptions.append(description);
    double number = std::numeric_limits<double>::quiet_NaN();
    // A failure is caught so that one bad description does not stop the reading; NaN marks it.
    try {
        number = numberAfterFirst(description);
    } catch (const runtime::RuntimeError &) {
    }
    m_values.append(number);
    // After the append, the size is this row's 1-based position; the row is therefore judged as a
    // stored distance from 121 to 160.
    const bool writtenAsDistance = description.startsWith(u'm') || storedDistancePosition(int(m_descriptions.size()));
    // A number too large stays a distance: the use of its metres reports it.
    m_distances.append(writtenAsDistance && (std::isnan(number) || number > 0));
    if (mnemonic.isNull())
        return;
    const QString key = mnemonic.toString().toCaseFolded();
    // Later rows with the same mnemonic keep their position but are never found by mnemonic.
    if (!m_positions.contains(key)) // the first row of a mnemonic is the one found
        m_positions.insert(key, int(m_descriptions.size()));
}

int EquipmentTable::find(const QString &mnemonic) const
{
    return m_positions.value(mnemonic.toCaseFolded(), 0);
}

QString EquipmentTable::description(int position) const
{
    return position >= 1 && position <= count() ? m_descriptions[position - 1] : QString();
}

double EquipmentTable::value(int position) const
{
    if (position < 1 || position > count())
        return 0;
    const double number = m_values[position - 1];
    // Working the number out again throws the run-time error that reading swallowed.
    return std::isnan(number) ? numberAfterFirst(m_descriptions[position - 1]) : number;
}

double EquipmentTable::metres(int position) const
{
    return isDistance(position) ? value(position) : 0;
}

bool EquipmentTable::isDistance(int position) const
{
    return position >= 1 && position <= count() && m_distances[position - 1];
}

} // namespace modKorlib
