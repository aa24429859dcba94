#pragma once
// What a user sees whole: a text fits where its font draws it no wider than the room the control
// leaves it. The rooms are the styles' own: a grid cell keeps three pixels a side (and its grid
// line), a header section its header margin a side, a read-only text box its frame and two pixels
// a side. Reports what does not fit as "where: text (needed > room)".
#include <QAbstractItemModel>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QStyle>
#include <QTableView>

namespace textfit {

inline int advance(const QFont &font, const QString &text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

inline void check(QStringList &faults, const QString &where, const QString &text, int needed, int room)
{
    if (needed > room)
        faults << QString("%1: \"%2\" (%3 > %4)").arg(where, text).arg(needed).arg(room);
}

// Every caption and every cell of the grid's shown columns within its column.
inline QStringList gridCells(const QTableView &grid, const QString &name)
{
    QStringList faults;
    const QAbstractItemModel *model = grid.model();
    const QHeaderView *header = grid.horizontalHeader();
    QFont bold = header->font();
    bold.setBold(true); // the caption of the current column is drawn bold
    const int headerMargin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int c = 0; c < model->columnCount(); ++c) {
        if (grid.isColumnHidden(c))
            continue;
        const int width = grid.columnWidth(c);
        const QString caption = model->headerData(c, Qt::Horizontal).toString();
        check(faults, QString("%1 caption %2").arg(name).arg(c), caption, advance(bold, caption) + 2 * headerMargin,
              width);
        for (int r = 0; r < model->rowCount(); ++r) {
            const QString text = model->data(model->index(r, c)).toString();
            check(faults, QString("%1 cell %2,%3").arg(name).arg(r).arg(c), text, advance(grid.font(), text) + 6,
                  width - 1);
        }
    }
    return faults;
}

inline void lineEdit(QStringList &faults, const QLineEdit &box, const QString &where)
{
    check(faults, where, box.text(), advance(box.font(), box.text()), box.width() - 8);
}

inline void label(QStringList &faults, const QLabel &l, const QString &where)
{
    check(faults, where, l.text(), advance(l.font(), l.text()), l.contentsRect().width());
}

} // namespace textfit
