/*
 * A centred label that finds picture files through os::findInFolder and loads them by their
 * content.
 */
#include "forms/PictureBox.h"

#include "system/FolderFile.h"

#include <QImageReader>
#include <QPixmap>

PictureBox::PictureBox(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

QString PictureBox::resolve(const QString &folder, const QString &name)
{
    return os::findInFolder(folder, name);
}

bool PictureBox::LoadPicture(const QString &path)
{
    if (path.isEmpty())
        return false;
    QImageReader reader(path);
    // A file whose extension names the wrong format still loads.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    // On failure the pixmap shown before is left in place.
    if (image.isNull())
        return false;
    setPixmap(QPixmap::fromImage(image));
    return true;
}

bool PictureBox::hasPicture() const
{
    return !pixmap().isNull();
}

void PictureBox::Clear()
{
    clear();
}
