#pragma once
// A bar of command groups down the side of a window: each group has a caption and a column of items
// (picture and text); choosing an item reports its key. Right-clicking the bar asks to toggle its
// display style (large or small pictures), which the owner applies to every group.
#include <QIcon>
#include <QString>
#include <QWidget>

class QListWidget;
class QPushButton;
class QVBoxLayout;

class ListBar : public QWidget
{
    Q_OBJECT
public:
    explicit ListBar(QWidget *parent = nullptr);

    // Pictures by number, from 1.
    void setPictures(const QList<QIcon> &pictures);

    int groupCount() const;
    // Adds a group at a position from 1 (at the end when beyond), or sets up the existing one.
    void addGroup(int position, const QString &key, const QString &caption);
    void setGroup(int position, const QString &key, const QString &caption);
    QString groupKey(int position) const;
    QString groupCaption(int position) const;
    // Adds an item to a group at a position from 1.
    void addItem(const QString &groupKey, int position, const QString &key, const QString &text, int picture);
    QStringList itemKeys(const QString &groupKey) const;
    QString itemText(const QString &itemKey) const;
    void setItemEnabled(const QString &itemKey, bool enabled);
    bool isItemEnabled(const QString &itemKey) const;

    int displayStyle() const { return m_style; }
    void setDisplayStyle(int style); // 0 large pictures, 1 small pictures

    // Chooses an item as a click does.
    void chooseItem(const QString &itemKey);

signals:
    void itemChosen(const QString &key);
    void displayToggleRequested();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QListWidget *groupList(int position) const;
    QListWidget *listOfItem(const QString &itemKey, int *row) const;
    void showGroup(int index);

    struct Group
    {
        QPushButton *header;
        QListWidget *list;
    };
    QVBoxLayout *m_layout;
    QList<Group> m_groups;
    int m_current = 0;
    QList<QIcon> m_pictures;
    int m_style = 0;
};
