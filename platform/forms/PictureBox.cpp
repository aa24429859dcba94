#include "forms/PictureBox.h"

#include <QDir>
#include <algorithm>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

PictureBox::PictureBox(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

// Each part of the name is looked up in its folder without regard to case; a "\" stored with the
// name separates folders as "/" does.
QString PictureBox::resolve(const QString &folder, const QString &name)
{
    if (name.trimmed().isEmpty())
        return QString();
    const QString relative = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString joined = folder.isEmpty() || folder.endsWith('/') || folder.endsWith(QDir::separator())
                               ? folder + relative
                               : folder + '/' + relative;
    const QFileInfo exact(joined);
    if (exact.isFile())
        return exact.filePath();
    QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QStringList parts = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (int i = 0; i < parts.size(); ++i) {
        const bool last = i == parts.size() - 1;
        const QStringList entries = dir.entryList(last ? QDir::Files | QDir::Readable : QDir::Dirs | QDir::NoDotAndDotDot);
        const auto match = std::find_if(entries.begin(), entries.end(), [&](const QString &entry) {
            return entry.compare(parts[i], Qt::CaseInsensitive) == 0;
        });
        if (match == entries.end())
            return QString();
        if (last)
            return dir.filePath(*match);
        dir.setPath(dir.filePath(*match));
    }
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
