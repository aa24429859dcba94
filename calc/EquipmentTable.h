#pragma once
// The equipment list of one workout computation, read once from the catalogue (cmd_LstAttrezzi,
// equipment, modalities and grips by the value of their numbers) and kept in memory: the lines look
// their modalities up here instead of walking the recordset.
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>

class De01;

namespace modKorlib {

class EquipmentTable
{
public:
    EquipmentTable() = default;

    // Runs cmd_LstAttrezzi afresh on the catalogue, copies its rows and closes it again.
    static EquipmentTable read(De01 &catalogue);

    // Adds a row after the others.
    void append(const QString &mnemonic, const QString &description);

    int count() const { return int(m_descriptions.size()); }
    // 1-based position of the first row whose mnemonic equals the text in any letter case; 0 when none.
    int find(const QString &mnemonic) const;
    // The description at a position; empty outside the rows.
    QString description(int position) const;
    // The number written in the description after its first character (m400 is 400, V10.0 is 10);
    // 0 when it does not continue with a number, and outside the rows.
    double value(int position) const;
    // The metres a distance row stands for; 0 for any other row and outside the rows. This alone tells
    // a distance: the computation counts its metres and takes a time line over it for a running line,
    // and the viewer, the sheet and the page take the same lines for running lines. A distance row
    // is written as one, the lowercase letter m and its metres ("m400"), wherever it stands, or stands
    // at positions 121 to 160, where archives kept from before hold their distances however they
    // are written; and its value is a positive number of metres: "m-400", "m0" and "mabc" are no
    // distance. A number too large for a double is thrown as a run-time error, as value() throws it.
    double metres(int position) const;
    // A distance row (its metres are not 0), told without reading its metres: never throws.
    bool isDistance(int position) const;

private:
    void appendRow(const QVariant &mnemonic, const QString &description); // a null mnemonic matches nothing

    QVector<QString> m_descriptions;
    // The number of each description, worked out once; NaN where working it out fails, which is
    // then reported where the number is used.
    QVector<double> m_values;
    QVector<bool> m_distances; // by metres(): a distance row
    QHash<QString, int> m_positions; // case-folded mnemonic -> first position
};

} // namespace modKorlib
