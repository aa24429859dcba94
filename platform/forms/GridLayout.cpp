/*
 * Reads and writes a grid's column layout as JSON. Reading turns each entry of the "columns" array
 * into a GridColumn, dropping entries without a field name and bounding widths. Writing puts the
 * columns back in the same shape, and the two helpers map the names left, center and right to Qt
 * flags and back, so those alignments survive a round trip.
 */
#include "forms/GridLayout.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace forms {

namespace {

Qt::Alignment alignmentOf(const QString &name)
{
    const QString n = name.trimmed().toLower();
    if (n == "right")
        return Qt::AlignRight;
    if (n == "center" || n == "centre")
        return Qt::AlignHCenter;
    // Any other name, an empty or missing one included, reads as left.
    return Qt::AlignLeft;
}

QString nameOf(Qt::Alignment a)
{
    // Right is tested first, so a value holding both flags is written as "right".
    if (a & Qt::AlignRight)
        return "right";
    if (a & Qt::AlignHCenter)
        return "center";
    return "left";
}

} // namespace

std::optional<GridLayout> readGridLayout(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    GridLayout layout;
    for (const QJsonValue &v : doc.object().value("columns").toArray()) {
        const QJsonObject o = v.toObject();
        GridColumn c;
        c.field = o.value("field").toString().trimmed();
        if (c.field.isEmpty())
            continue;
        c.caption = o.value("caption").toString(c.field);
        const int width = o.value("width").toInt(c.width);
        // A missing or zero or negative width keeps the default 1200; larger ones are capped, e.g.
        // 45000 becomes 30000.
        c.width = width > 0 ? qMin(width, 30000) : c.width;
        c.alignment = alignmentOf(o.value("alignment").toString());
        layout.append(c);
    }
    if (layout.isEmpty())
        return std::nullopt;
    return layout;
}

bool writeGridLayout(const QString &path, const GridLayout &layout)
{
    QJsonArray columns;
    for (const GridColumn &c : layout)
        columns.append(QJsonObject{{"field", c.field}, {"caption", c.caption}, {"width", c.width},
                                   {"alignment", nameOf(c.alignment)}});
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(QJsonObject{{"columns", columns}}).toJson());
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file.
    return file.commit();
}

} // namespace forms
