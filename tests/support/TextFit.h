#pragma once
// What a user sees whole: a text fits where its font draws it no wider than the room the control
// leaves it. The rooms are the styles' own: a grid cell keeps three pixels a side (and its grid
// line), a header section its header margin a side, a read-only text box its frame and two pixels
// a side. Reports what does not fit as "where: text (needed > room)".
#include "core/TestoMessaggio.h"
#include "core/frmMsgBox.h"

#include <QAbstractItemModel>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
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

// The program's message box as the coach reads it: every line of the message no wider than the room
// its label leaves, every character of the message on some line, the label tall enough for all its
// lines (or scrolling over all of them), the picture and the buttons inside the box and the buttons
// under the message, and the box no larger than the screen it opens on (within it, once shown).
inline QStringList messageBox(const frmMsgBox &box)
{
    QStringList faults;
    const auto *testo = qobject_cast<const TestoMessaggio *>(box.lblMessage);
    if (!testo)
        return {"the message is not shown by the box's own text"};
    const QStringList righe = testo->righe();
    const int room = testo->spazio(testo->width());
    for (qsizetype i = 0; i < righe.size(); ++i) {
        check(faults, QString("message line %1").arg(i + 1), righe[i], advance(testo->font(), righe[i]), room);
        // A line break never parts a letter from its accent, nor the halves of an emoji.
        if (!righe[i].isEmpty() && (righe[i].front().category() == QChar::Mark_NonSpacing
                                    || righe[i].front().isLowSurrogate() || righe[i].back().isHighSurrogate()))
            faults << QString("message line %1 parts a character: \"%2\"").arg(i + 1).arg(righe[i]);
    }
    static const QRegularExpression blanks(QStringLiteral("\\s"));
    QString shown = righe.join(QString()), given = box.message();
    if (shown.remove(blanks) != given.remove(blanks))
        faults << QString("the lines hold \"%1\", the message \"%2\"").arg(shown, given);
    const int needed = int(righe.size()) * testo->fontMetrics().lineSpacing() + testo->height()
                       - testo->contentsRect().height() + 2 * testo->margin();
    check(faults, "message height", QString("%1 lines").arg(righe.size()), needed, testo->height());

    // The message in view: in the box, or in the box's scroll area that reaches its last line.
    QRect inView = testo->geometry();
    if (testo->parentWidget() != &box) {
        const auto *area = qobject_cast<const QScrollArea *>(testo->parentWidget()->parentWidget());
        if (!area || area->widget() != testo || area->parentWidget() != &box)
            return faults << "the message is neither in the box nor in its scroll area";
        inView = area->geometry();
        check(faults, "message scrolled to its end", "", testo->height(),
              area->viewport()->height() + area->verticalScrollBar()->maximum());
    }
    const QRect inside = box.rect();
    if (!inside.contains(inView))
        faults << QString("the message stands out of the box");
    if (!inside.contains(box.Picture1->geometry()))
        faults << QString("the picture stands out of the box");
    for (const QPushButton *b : box.cmbButt)
        if (!b->isHidden() && (!inside.contains(b->geometry()) || b->geometry().top() <= inView.bottom()))
            faults << QString("button %1 is not under the message, inside the box").arg(b->text());

    const QScreen *screen = box.screen();
    if (!screen)
        return faults << "the box is on no screen";
    const QRect available = screen->availableGeometry();
    if (box.isVisible() ? !available.contains(box.frameGeometry())
                        : box.width() > available.width() || box.height() > available.height())
        faults << QString("the box (%1 x %2) is larger than the screen (%3 x %4)")
                      .arg(box.frameGeometry().width())
                      .arg(box.frameGeometry().height())
                      .arg(available.width())
                      .arg(available.height());
    return faults;
}

} // namespace textfit
