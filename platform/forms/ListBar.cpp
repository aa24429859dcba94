#include "forms/ListBar.h"

#include <QContextMenuEvent>
#include <QListWidget>
#include <QToolBox>
#include <QVBoxLayout>

namespace {
const int kKeyRole = Qt::UserRole + 1;
} // namespace

ListBar::ListBar(QWidget *parent)
    : QWidget(parent), m_box(new QToolBox(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_box);
    // A new bar holds one empty group, which the owner sets up.
    addGroup(1, QString(), QString());
}

void ListBar::setPictures(const QList<QIcon> &pictures)
{
    m_pictures = pictures;
}

int ListBar::groupCount() const
{
    return m_box->count();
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
    m_box->insertItem(qBound(0, position - 1, m_box->count()), list, caption);
}

void ListBar::setGroup(int position, const QString &key, const QString &caption)
{
    if (QListWidget *list = groupList(position)) {
        list->setObjectName(key);
        m_box->setItemText(position - 1, caption);
    }
}

QString ListBar::groupKey(int position) const
{
    QListWidget *list = groupList(position);
    return list ? list->objectName() : QString();
}

QString ListBar::groupCaption(int position) const
{
    return position >= 1 && position <= m_box->count() ? m_box->itemText(position - 1) : QString();
}

QListWidget *ListBar::groupList(int position) const
{
    if (position < 1 || position > m_box->count())
        return nullptr;
    return qobject_cast<QListWidget *>(m_box->widget(position - 1));
}

void ListBar::addItem(const QString &groupKey, int position, const QString &key, const QString &text, int picture)
{
    for (int g = 1; g <= m_box->count(); ++g) {
        QListWidget *list = groupList(g);
        if (list->objectName() != groupKey)
            continue;
        auto *item = new QListWidgetItem(text);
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
    for (int g = 1; g <= m_box->count(); ++g) {
        QListWidget *list = groupList(g);
        if (list->objectName() == groupKey)
            for (int i = 0; i < list->count(); ++i)
                keys << list->item(i)->data(kKeyRole).toString();
    }
    return keys;
}

QListWidget *ListBar::listOfItem(const QString &itemKey, int *row) const
{
    for (int g = 1; g <= m_box->count(); ++g) {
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
    for (int g = 1; g <= m_box->count(); ++g)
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
    event->accept();
}
