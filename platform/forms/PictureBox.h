#pragma once
// A picture in a frame, loaded from a pictures folder by file name. The name is matched without
// regard to letter case ("1A.JPG" finds "1a.jpg"), since the names stored with the records were
// written on a system that ignored it.
#include <QLabel>

class PictureBox : public QLabel
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    // The picture is drawn to fill the frame.
    void setStretch(bool stretch) { setScaledContents(stretch); }
    bool Stretch() const { return hasScaledContents(); }

    // The file of `folder` followed by `name` (folder stored with its closing separator, or not),
    // its name matched without regard to case and a "\" in it read as a separator; empty when
    // there is none (os::findInFolder).
    static QString resolve(const QString &folder, const QString &name);

    // Loads the picture; false, with the shown picture unchanged, when the file is missing or is no
    // readable picture.
    bool LoadPicture(const QString &path);
    bool hasPicture() const;
    void Clear();
};
