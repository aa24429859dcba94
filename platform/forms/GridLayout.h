#pragma once
// The column layout of a data grid, kept in a layout file (".grd") as JSON:
//   {"columns": [{"field": "NumEs", "caption": "Num.", "width": 600, "alignment": "right"}, ...]}
// width in twips; alignment "left" (the default), "center" or "right".
#include <QList>
#include <QString>
#include <Qt>
#include <optional>

struct GridColumn
{
    QString field;
    QString caption;
    int width = 1200;             // twips
    Qt::Alignment alignment = Qt::AlignLeft;
};

using GridLayout = QList<GridColumn>;

namespace forms {

// The layout in the file; nothing when the file is missing, unreadable or holds no usable column
// (a column needs a field name).
std::optional<GridLayout> readGridLayout(const QString &path);
// Writes the layout whole or not at all; false when it could not be written.
bool writeGridLayout(const QString &path, const GridLayout &layout);

} // namespace forms
