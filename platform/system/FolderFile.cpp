/*
 * Joins folder and file names and looks files up. findInFolder first tries the exact joined path,
 * then walks the name part by part through directory listings matched without case. fileInFolder
 * falls back to the joined path when nothing is found.
 */
#include "system/FolderFile.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace os {

namespace {

QString relativeName(const QString &name)
{
    return QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

} // namespace

QString joinFolder(const QString &folder, const QString &name)
{
    const QString relative = relativeName(name);
    // "pics/" and "pics" both give "pics/12a.jpg", with no doubled separator.
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || folder.endsWith(QDir::separator()))
        return folder + relative;
    return folder + QLatin1Char('/') + relative;
}

QString findInFolder(const QString &folder, const QString &name)
{
    if (name.trimmed().isEmpty())
        return QString();
    const QFileInfo exact(joinFolder(folder, name));
    if (exact.isFile())
        return exact.filePath();
    QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QStringList parts = relativeName(name).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (int i = 0; i < parts.size(); ++i) {
        const bool last = i == parts.size() - 1;
        // Parts before the last are matched only against subfolders, and the last only against
        // readable files. When several entries differ only in case, the first one listed wins.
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
    // Reached only when the name holds nothing but separators, such as "/" or "\", which split
    // into no parts.
    return QString();
}

QString fileInFolder(const QString &folder, const QString &name)
{
    const QString found = findInFolder(folder, name);
    return found.isEmpty() ? joinFolder(folder, name) : found;
}

} // namespace os
