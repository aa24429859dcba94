#pragma once
// The message box's text, every line of it shown whole. A line wider than the room breaks at its
// blanks; a word wider than the room (a file's path has no blanks) breaks after its separators,
// and a part of it still too wide anywhere between two characters. Nothing is drawn past an edge,
// and the text itself (text()) stays the message as given.
#include <QLabel>
#include <QStringList>

class TestoMessaggio : public QLabel
{
    Q_OBJECT
public:
    explicit TestoMessaggio(QWidget *parent = nullptr);

    // The lines the text takes in a room `larghezza` pixels wide, each no wider than that.
    QStringList righe(int larghezza) const;
    // The lines as shown, in the room the label now has.
    QStringList righe() const { return righe(spazio(width())); }
    // The room across for the text of a label `larghezza` wide: its frame and margin a side less.
    int spazio(int larghezza) const;
    // The height that shows every line of the text at the label's width `larghezza`.
    int heightForWidth(int larghezza) const override;
    bool hasHeightForWidth() const override { return true; }

protected:
    void paintEvent(QPaintEvent *event) override;
};
