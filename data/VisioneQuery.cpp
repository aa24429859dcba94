/*
 * Each kind maps to a fixed Table, and the statement text is built only from its fields and from
 * literals, while every value goes into `values`. VisioneOpening and VisioneSearch both start from
 * selectFrom and add a WHERE and an ORDER BY. VisioneChoice then turns the first column of the
 * chosen row back into a code. Units (kind "9") have no number alias and are ordered by code
 * rather than by VAL.
 */
#include "data/VisioneQuery.h"

#include "runtime/Format.h"
#include "runtime/Val.h"

namespace modStd {

namespace {

// numberAlias is null only for units, which makes selectFrom select the plain columns.
struct Table
{
    const char *command;
    const char *layout;
    const char *table;
    const char *number;      // number column
    const char *numberAlias; // the number as three digits, first column of the list
    const char *description;
};

std::optional<Table> tableOf(const QString &kind)
{
    if (kind == "1")
        return Table{"cmdViewEsercizi", "ViewEs.grd", "TabEsercizi", "EsNum", "NumEs", "EsDescrizione"};
    // These three kinds share one table and differ only in the opening filter and the scroll.
    if (kind == "3" || kind == "5" || kind == "7")
        return Table{"cmdViewAttrezzi", "ViewAt.grd", "TabAttrezzi", "AtNum", "NumAt", "AtDescrizione"};
    if (kind == "11")
        return Table{"cmdViewQualita", "ViewQu.grd", "TabQualita", "Q_NUMB", "NumQu", "Q_NAME"};
    if (kind == "9")
        return Table{"cmdViewUnitaMisura", "ViewUM.grd", "TabUnitaMisura", "CODUM", nullptr, "DESUM"};
    return std::nullopt;
}

// "SELECT FORMAT(VAL(n), '000') AS alias, * FROM table" for the numbered tables.
QString selectFrom(const Table &t)
{
    if (!t.numberAlias)
        return QString("SELECT * FROM %1").arg(t.table);
    return QString("SELECT FORMAT(VAL(%1), '000') AS %2, * FROM %3").arg(t.number, t.numberAlias, t.table);
}

QString byNumber(const Table &t)
{
    return QString(" ORDER BY VAL(%1), %1;").arg(t.number);
}

} // namespace

bool isVisioneKind(const QString &kind)
{
    return tableOf(kind).has_value();
}

std::optional<VisioneQuery> VisioneOpening(const QString &kind, const std::optional<NumberRange> &range,
                                           const QString &unit)
{
    const std::optional<Table> t = tableOf(kind);
    if (!t)
        return std::nullopt;
    VisioneQuery q{t->command, t->layout, selectFrom(*t), {}, 0};
    // Units return here with their code order alone, so the range and unit arguments never touch
    // them.
    if (kind == "9") {
        q.text += " ORDER BY CODUM;";
        return q;
    }
    const bool equipment = kind == "3" || kind == "5" || kind == "7";
    // A range applies only to the equipment kinds and replaces the VAL > 0 filter, so scrollRows
    // stays 0. For example, a range of 10 to 20 binds 10.0 and 20.0.
    if (equipment && range) {
        q.text += QString(" WHERE VAL(%1) >= ? AND VAL(%1) <= ?").arg(t->number);
        q.values = {double(range->from), double(range->to)};
    } else {
        // Rows whose number has a VAL of 0 or below are left out.
        q.text += QString(" WHERE VAL(%1) > 0").arg(t->number);
        if (kind == "11" && !unit.trimmed().isEmpty()) {
            q.text += " AND Q_UM = ?";
            q.values = {unit.trimmed()};
        }
        // The modality and grip numbers come into view.
        if (kind == "5")
            q.scrollRows = 80;
        else if (kind == "7")
            q.scrollRows = 160;
    }
    q.text += byNumber(*t);
    return q;
}

std::optional<VisioneQuery> VisioneSearch(const QString &kind, const QString &numberField, const QString &pattern)
{
    const std::optional<Table> t = tableOf(kind);
    if (!t)
        return std::nullopt;
    VisioneQuery q{t->command, t->layout, selectFrom(*t), {}, 0};
    const QString like = pattern.trimmed();
    if (!like.isEmpty()) {
        q.text += QString(" WHERE %1 LIKE ?").arg(t->description);
        if (kind != "9")
            q.text += QString(" AND %1 <> ''").arg(t->description);
        q.text += QString(" ORDER BY %1;").arg(t->description);
        q.values = {like};
    } else if (kind == "9") {
        q.text += " WHERE CODUM LIKE ? ORDER BY CODUM;";
        q.values = {numberField.trimmed()};
    } else {
        // The list runs from the typed number upward. For example, "12" lists every row with a VAL
        // of 12 or more that has a description.
        q.text += QString(" WHERE VAL(%1) >= ? AND %2 <> ''").arg(t->number, t->description) + byNumber(*t);
        q.values = {runtime::Val(numberField)};
    }
    return q;
}

QString VisioneChoice(const QString &kind, const QVariant &firstColumn)
{
    if (kind == "11")
        return firstColumn.toString();
    return runtime::Format(firstColumn, "00#");
}

} // namespace modStd
