/*
 * Applies the five paths typed in the parameters window. ParametriKeys and ParametriVariables are
 * paired by index, so one loop can store each path and set its variable. The database path is
 * first opened on a separate probe connection. Only when that succeeds is the catalogue's own
 * connection moved to it, and only after the move are the settings and the variables written.
 */
#include "core/modStdParametri.h"

#include "base/modStd.h"
#include "data/ArchiveFile.h"
#include "data/De01.h"
#include "db/Connection.h"

#include <QSettings>

namespace modStd {

const std::array<const char *, 5> &ParametriKeys()
{
    static const std::array<const char *, 5> keys{"dbPath", "imgPath", "lyoPath", "excelPath", "htmlPath"};
    return keys;
}

std::array<QString *, 5> ParametriVariables()
{
    return {&sDbPath, &sImgPath, &sLyoPath, &sExcelPath, &sHtmlPath};
}

QString ApplyParametri(const std::array<QString, 5> &typed)
{
    // Each path is trimmed once here, so the probe, the switch, the stored value and the variable
    // all use the same text.
    std::array<QString, 5> paths;
    for (std::size_t i = 0; i < paths.size(); ++i)
        paths[i] = typed[i].trimmed();

    // The new database must open, and be the program's, before anything is stored or switched.
    try {
        db::Connection probe;
        // The probe waits on a locked file for as long as the catalogue's connection would.
        probe.setBusyTimeout(De01::instance().Cn01()->busyTimeout());
        ArchiveFile::open(probe, paths[0]);
        probe.Close();
    } catch (const db::DbError &e) {
        return e.description();
    } catch (const std::exception &e) {
        return QString::fromStdString(e.what());
    }

    const db::ConnectionPtr &cn = De01::instance().Cn01();
    const QString oldPath = cn->path();
    try {
        // The same connection object is closed and reopened, so every holder of the ConnectionPtr
        // follows the switch.
        cn->Close();
        ArchiveFile::open(*cn, paths[0]);
    } catch (const db::DbError &e) {
        // Gone between the check and the switch: back to the database in use.
        try {
            // An empty old path means the connection had no database open, so there is nothing to
            // reopen.
            if (!oldPath.isEmpty())
                cn->Open(oldPath);
        } catch (const std::exception &) {
        }
        return e.description();
    }

    QSettings settings("Pentavo", "Pentavo");
    settings.beginGroup("Setting");
    const auto variables = ParametriVariables();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        settings.setValue(ParametriKeys()[i], paths[i]);
        *variables[i] = paths[i];
    }
    settings.endGroup();
    settings.sync();
    return QString();
}

} // namespace modStd
