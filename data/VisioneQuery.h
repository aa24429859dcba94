#pragma once
// The lists of the lookup picker: which catalogue command each kind of list uses, its layout file,
// and the statement with its bound values for the opening list and for the two searches. Callers
// narrow the list with a structured filter (a number range for the equipment table, a unit for the
// qualities); nothing typed or handed in ever becomes part of a statement's text.
#include <QString>
#include <QVariantList>
#include <optional>

namespace modStd {

// The equipment numbers the next picker lists instead of the whole equipment table (kinds "3",
// "5" and "7"), both ends included. The picker takes it when it opens and clears it, so it holds
// for one opening only.
struct NumberRange
{
    qint32 from = 0;
    qint32 to = 0;
};
inline std::optional<NumberRange> rngVisione;

struct VisioneQuery
{
    QString command;    // catalogue command
    QString layoutFile; // in the layouts folder
    QString text;       // statement with "?" markers
    QVariantList values;
    qint32 scrollRows = 0; // rows to scroll down after the opening
};

// The kinds the picker knows: "1" exercises, "3"/"5"/"7" equipment, "9" units, "11" qualities.
bool isVisioneKind(const QString &kind);

// The opening list of a kind; nothing for an unknown kind.
std::optional<VisioneQuery> VisioneOpening(const QString &kind, const std::optional<NumberRange> &range,
                                           const QString &unit);
// A search over the whole table of the kind: by description when the pattern (trimmed, used as a LIKE
// pattern) is not empty, otherwise by number (for units: by code pattern) from `numberField`.
std::optional<VisioneQuery> VisioneSearch(const QString &kind, const QString &numberField,
                                          const QString &pattern);

// The code a chosen row hands back: the first column as is for qualities, as "00#" otherwise
// (a numeric value gets leading zeros up to three digits, any other text stays as it is).
QString VisioneChoice(const QString &kind, const QVariant &firstColumn);

} // namespace modStd
