#include "forms/PictureBox.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

PictureBox::PictureBox(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

QString PictureBox::resolve(const QString &folder, const QString &name)
{
    if (name.trimmed().isEmpty())
        return QString();
    const QString joined = folder.isEmpty() || folder.endsWith('/') || folder.endsWith(QDir::separator())
                               ? folder + name
                               : folder + '/' + name;
    const QFileInfo exact(joined);
    if (exact.isFile())
        return exact.filePath();
    const QDir dir = exact.dir();
    const QStringList matches = dir.entryList(QDir::Files | QDir::Readable);
    for (const QString &entry : matches)
        if (entry.compare(exact.fileName(), Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return QString();
}

bool PictureBox::LoadPicture(const QString &path)
{
    if (path.isEmpty())
        return false;
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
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
