/*
 * Stacks groups down the bar, each a header button over an icon-mode list; clicking a header shows
 * that group's list and hides the others. Clicking an enabled item emits itemChosen with the key
 * kept in the item's data. Groups are addressed by position from 1, with the group key stored as
 * the list's object name. Items are found by key across all groups. A right-click only emits
 * displayToggleRequested; the style changes when the owner calls setDisplayStyle.
 */
#include "forms/ListBar.h"

#include "forms/FocusPassOn.h"

#include <QContextMenuEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Item keys are stored under this role.
const int kKeyRole = Qt::UserRole + 1;
} // namespace

ListBar::ListBar(QWidget *parent)
    : QWidget(parent), m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(1);
    // A new bar holds one empty group, which the owner sets up.
    addGroup(1, QString(), QString());
}

void ListBar::setPictures(const QList<QIcon> &pictures)
{
    m_pictures = pictures;
}

int ListBar::groupCount() const
{
    return int(m_groups.size());
}

// One group shows its items at a time, as a bar of stacked headers does; its header stays above them
// and the headers of the groups after it go to the bottom.
void ListBar::showGroup(int index)
{
    // The index is kept even when out of range, since addGroup passes it back on the next insert.
    m_current = index;
    // The group shown first, so a list with the focus that goes hands it on to the new one.
    if (index >= 0 && index < m_groups.size())
        m_groups[index].list->setVisible(true);
    for (int i = 0; i < m_groups.size(); ++i)
        if (i != index)
            forms::setVisible(m_groups[i].list, false);
}

void ListBar::addGroup(int position, const QString &key, const QString &caption)
{
    auto *list = new QListWidget;
    list->setViewMode(QListView::IconMode);
    list->setFlow(QListView::TopToBottom);
    list->setMovement(QListView::Static);
    list->setWrapping(false);
    list->setWordWrap(true);
    list->setIconSize(m_style == 0 ? QSize(32, 32) : QSize(16, 16));
    list->setObjectName(key);
    connect(list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        if (item->flags() & Qt::ItemIsEnabled)
            emit itemChosen(item->data(kKeyRole).toString());
    });
    auto *header = new QPushButton(caption);
    // Positions from 1 are clamped: 0 or less inserts first, and 10 with 3 groups inserts at index
    // 3, the end.
    const int index = qBound(0, position - 1, int(m_groups.size()));
    // The group's index is looked up at click time, because later inserts shift positions.
    connect(header, &QPushButton::clicked, this, [this, list] {
        for (int i = 0; i < m_groups.size(); ++i)
            if (m_groups[i].list == list)
                showGroup(i);
    });
    m_groups.insert(index, {header, list});
    // Each group takes two layout slots, header then list, and the list's stretch of 1 lets the
    // shown list take the remaining height.
    m_layout->insertWidget(2 * index, header);
    m_layout->insertWidget(2 * index + 1, list, 1);
    // The first group added is shown; later additions keep the index shown before.
    showGroup(m_groups.size() == 1 ? 0 : m_current);
}

void ListBar::setGroup(int position, const QString &key, const QString &caption)
{
    // A position outside 1..groupCount changes nothing.
    if (QListWidget *list = groupList(position)) {
        list->setObjectName(key);
        m_groups[position - 1].header->setText(caption);
    }
}

QString ListBar::groupKey(int position) const
{
    QListWidget *list = groupList(position);
    return list ? list->objectName() : QString();
}

QString ListBar::groupCaption(int position) const
{
    return position >= 1 && position <= m_groups.size() ? m_groups[position - 1].header->text() : QString();
}

QListWidget *ListBar::groupList(int position) const
{
    if (position < 1 || position > m_groups.size())
        return nullptr;
    return m_groups[position - 1].list;
}

void ListBar::addItem(const QString &groupKey, int position, const QString &key, const QString &text, int picture)
{
    // Only the first group with a matching key gets the item; with none, nothing is added.
    for (int g = 1; g <= groupCount(); ++g) {
        QListWidget *list = groupList(g);
        if (list->objectName() != groupKey)
            continue;
        auto *item = new QListWidgetItem(text);
        // A picture number outside 1..count, 0 included, leaves the item without an icon.
        if (picture >= 1 && picture <= m_pictures.size())
            item->setIcon(m_pictures[picture - 1]);
        item->setData(kKeyRole, key);
        item->setTextAlignment(Qt::AlignHCenter);
        list->insertItem(qBound(0, position - 1, list->count()), item);
        return;
    }
}

QStringList ListBar::itemKeys(const QString &groupKey) const
{
    QStringList keys;
    // Every group sharing the key contributes, in group order.
    for (int g = 1; g <= groupCount(); ++g) {
        QListWidget *list = groupList(g);
        if (list->objectName() == groupKey)
            for (int i = 0; i < list->count(); ++i)
                keys << list->item(i)->data(kKeyRole).toString();
    }
    return keys;
}

QListWidget *ListBar::listOfItem(const QString &itemKey, int *row) const
{
    // Groups are searched in order, then rows; the first match wins and row is written only then.
    for (int g = 1; g <= groupCount(); ++g) {
        QListWidget *list = groupList(g);
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->data(kKeyRole).toString() == itemKey) {
                *row = i;
                return list;
            }
    }
    return nullptr;
}

QString ListBar::itemText(const QString &itemKey) const
{
    int row = 0;
    QListWidget *list = listOfItem(itemKey, &row);
    return list ? list->item(row)->text() : QString();
}

void ListBar::setItemEnabled(const QString &itemKey, bool enabled)
{
    int row = 0;
    if (QListWidget *list = listOfItem(itemKey, &row)) {
        QListWidgetItem *item = list->item(row);
        // A disabled item is still listed, but clicks and chooseItem no longer report it.
        item->setFlags(enabled ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
    }
}

bool ListBar::isItemEnabled(const QString &itemKey) const
{
    int row = 0;
    QListWidget *list = listOfItem(itemKey, &row);
    return list && (list->item(row)->flags() & Qt::ItemIsEnabled);
}

void ListBar::setDisplayStyle(int style)
{
    m_style = style;
    for (int g = 1; g <= groupCount(); ++g)
        groupList(g)->setIconSize(style == 0 ? QSize(32, 32) : QSize(16, 16));
}

void ListBar::chooseItem(const QString &itemKey)
{
    if (isItemEnabled(itemKey))
        emit itemChosen(itemKey);
}

void ListBar::contextMenuEvent(QContextMenuEvent *event)
{
    emit displayToggleRequested();
    // Accepting the event keeps it from passing on to the parent.
    event->accept();
}
