/*
 * Program entry path: reads the database path from the "Setting" group of the stored settings,
 * falling back to Dati/Zandrivo.db under the default data folder. It checks that the database
 * opens before any window appears; on failure it shows the error and exits with code 1, otherwise
 * it shows the main window and runs the event loop.
 */
#include "core/modStd.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>

#include "db/Connection.h"

namespace modStd {

QString DefaultDataFolder()
{
    // An empty XDG_DATA_HOME counts as unset.
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty())
        base = QDir::home().filePath(".local/share");
    return QDir(base).filePath("Zandrivo");
}

namespace {

// Opens the database read-write, never creating it; the error text is empty on success.
QString checkDatabase(const QString &path)
{
    db::Connection cn;
    try {
        cn.Open(path);
    } catch (const db::DbError &e) {
        return QString("Impossibile aprire il database '%1': %2").arg(QDir::toNativeSeparators(path), e.description());
    }
    return QString();
}

} // namespace

int Main(QApplication &app)
{
    QSettings settings("Pentavo", "Pentavo");
    settings.beginGroup("Setting");
    const QString dbPath =
        settings.value("dbPath", QDir(DefaultDataFolder()).filePath("Dati/Zandrivo.db")).toString();
    settings.endGroup();

    // An empty text means the database opened.
    const QString error = checkDatabase(dbPath);
    if (!error.isEmpty()) {
        QMessageBox::critical(nullptr, "Pentavo", error, QMessageBox::Ok);
        // The event loop is never started when the database cannot be opened.
        return 1;
    }

    QMainWindow window;
    window.setWindowTitle("Pentavo - Gestione Allenamenti");
    window.resize(800, 600);
    window.show();
    return app.exec();
}

} // namespace modStd
