/*
 * Describes a record of VSKORM01, a table with no key. Insert sends every column and cuts each
 * text to its column's width on a copy of the parameters. Delete removes every row.
 */
#include "data/clsVSKORM01.h"

using data::Kind;

namespace {
const data::Descriptor kVSKORM01{
    "VSKORM01",
    {{"ID", Kind::Long}, {"Esercizio", Kind::Text, 30}, {"Attrezzo", Kind::Text, 10}, {"Modalita", Kind::Text, 10},
     {"Impugnatura", Kind::Text, 10}, {"Um", Kind::Text, 2}, {"Kg", Kind::Text, 9}, {"Ripetizioni", Kind::Short},
     {"Recupero", Kind::Text, 10}, {"Velocita", Kind::Text, 4}, {"Serie", Kind::Short}, {"Pausa", Kind::Text, 10},
     {"Stretch", Kind::Text, 10}, {"Img", Kind::Text, 255}},
    {},
    "clsVSKORM01"};
} // namespace

clsVSKORM01::clsVSKORM01(QObject *parent)
    : clsRecordBase(kVSKORM01, parent)
{
}

void clsVSKORM01::Insert()
{
    if (attempt("Insert", false, [&] {
            // The parameters are a copy, so the cut never reaches the held values.
            QList<db::Parameter> params = statementParameters(data::Statement::Insert);
            // The table refuses a text longer than its column, the load and the picture name included.
            for (db::Parameter &p : params)
                if (p.Type == db::adVarChar)
                    p.Value = p.Value.toString().left(p.Size);
            execute(statementText(data::Statement::Insert), "VSKORM01_ins", params);
        }))
        pDirty = false;
}

void clsVSKORM01::Delete()
{
    if (attempt("Delete", false, [&] { execute("DELETE FROM VSKORM01", "VSKORM01_del", {}); }))
        pDirty = false;
}
