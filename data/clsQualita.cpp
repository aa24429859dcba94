/*
 * Describes table TabQualita for clsQualita and adds reads by mnemonic and partial reads. Each
 * read goes through readFirst, which takes only the first matching row. GetDataMnemo replaces
 * every column. The _1 variants replace only columns 0 to 2, leaving the other held values as they
 * were.
 */
#include "data/clsQualita.h"

using data::Kind;

namespace {
const data::Descriptor kQualita{
    "TabQualita",
    {{"Q_NUMB", Kind::Text, 3, true}, {"Q_NAME", Kind::Text, 30}, {"Q_MNEM", Kind::Text, 11},
     {"Q_UM", Kind::Text, 2}, {"Q_PAUS", Kind::Text, 5}, {"Q_CORC1", Kind::Double}, {"Q_CORC2", Kind::Double},
     {"Q_CORR1", Kind::Double}, {"Q_CORR2", Kind::Double}, {"Q_CORSE", Kind::Double},
     {"Q_CORVE", Kind::Text, 1}, {"Q_CORRE", Kind::Text, 5}, {"Q_LUNC1", Kind::Double},
     {"Q_LUNC2", Kind::Double}, {"Q_LUNR1", Kind::Double}, {"Q_LUNR2", Kind::Double},
     {"Q_LUNSE", Kind::Double}, {"Q_LUNVE", Kind::Text, 1}, {"Q_LUNRE", Kind::Text, 4},
     {"Q_PIRC1", Kind::Double}, {"Q_PIRC2", Kind::Double}, {"Q_PIRC3", Kind::Double},
     {"Q_PIRC4", Kind::Double}, {"Q_PIRC5", Kind::Double}, {"Q_PIRC6", Kind::Double},
     {"Q_PIRC7", Kind::Double}, {"Q_PIRR1", Kind::Double}, {"Q_PIRR2", Kind::Double},
     {"Q_PIRR3", Kind::Double}, {"Q_PIRR4", Kind::Double}, {"Q_PIRR5", Kind::Double},
     {"Q_PIRR6", Kind::Double}, {"Q_PIRR7", Kind::Double}, {"Q_PIRVE", Kind::Text, 1},
     {"Q_PIRRE", Kind::Text, 5}, {"UserName", Kind::Text, 20}, {"DataMod", Kind::Date}},
    {0},
    "clsTabQualita"};

// Orders by the numeric value of the number text, so "9" comes before "10"; the text itself then
// settles rows of equal value.
const char *kByMnemonic = "SELECT * FROM TabQualita WHERE(Q_MNEM = ? ) ORDER BY VAL(Q_NUMB), Q_NUMB";
// Column indexes of Q_NUMB, Q_NAME and Q_MNEM, the only columns the _1 reads copy.
const QVector<int> kIdentity{0, 1, 2};
} // namespace

clsQualita::clsQualita(QObject *parent)
    : clsRecordBase(kQualita, parent)
{
}

void clsQualita::GetDataMnemo()
{
    readFirst("GetDataMnemo", kByMnemonic, {parameter(2)});
}

void clsQualita::GetDataMnemo_1()
{
    readFirst("GetDataMnemo_1", kByMnemonic, {parameter(2)}, kIdentity);
}

void clsQualita::GetData_1()
{
    // Reuses the key SELECT and its bound Q_NUMB parameter, but through readFirst, so unlike
    // GetData only the three identity columns change.
    readFirst("GetData_1", statementText(data::Statement::Select), statementParameters(data::Statement::Select),
              kIdentity);
}
