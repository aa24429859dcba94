#pragma once
// A file of one of the folders the settings name (pictures, layouts, sheets, pages): the folders are
// typed by the user in "Parametri", with their closing separator or without it, and both spellings
// must name the same files wherever a file of them is read, shown or linked.
#include <QString>

namespace os {

// The folder followed by the name, with one separator between them whether or not the folder ends
// with one; a "\" stored with the name separates folders as "/" does. An empty folder leaves the
// name as it is.
QString joinFolder(const QString &folder, const QString &name);

// The existing file of that name in the folder, each part of the name matched without regard to
// letter case (the names stored with the records were written on a system that ignored it); empty
// when there is none, or when the name is blank.
QString findInFolder(const QString &folder, const QString &name);

// The file that findInFolder finds, or the joined name when there is none: for a file that is
// pointed at (a page's link, a layout that may be missing) rather than required.
QString fileInFolder(const QString &folder, const QString &name);

} // namespace os
