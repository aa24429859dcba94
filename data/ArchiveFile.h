#pragma once
// The program's database file: opened on a connection only when it is one of this program's, so
// that a foreign, empty or newer file is never taken for it (nor written to).
#include "db/Connection.h"

#include <QString>
#include <QStringList>

namespace ArchiveFile {

// The schema version this program reads and writes (PRAGMA user_version).
constexpr int kVersion = 1;

// The tables the schema creates; a file missing any of them is not the program's database.
const QStringList &tables();

// Opens the file on the connection and checks its version and tables. Anything wrong throws
// db::DbError with an Italian message naming the file, and leaves the connection closed.
void open(db::Connection &cn, const QString &path);

} // namespace ArchiveFile
