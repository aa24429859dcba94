#pragma once
// Start-up and end of the program: the stored settings read, the shared objects made, the main window
// shown; the outside programs it starts.
#include "base/modStd.h"

#include <QString>
#include <QStringList>
#include <functional>

class QApplication;
class frmMain;

namespace modStd {

// The folder that holds the database, pictures, layouts and outputs when no setting names one:
// $XDG_DATA_HOME/Zandrivo, else ~/.local/share/Zandrivo.
QString DefaultDataFolder();

// Starts another program without waiting for it; false when it could not be started. Tests replace it.
using ProcessStarter = std::function<bool(const QString &program, const QStringList &arguments)>;
void setProcessStarter(ProcessStarter starter);
bool startProcess(const QString &program, const QStringList &arguments);

// The windows of the folders above the core (archives, training) are registered by the program's top,
// which hands its registration over before start-up runs; start-up calls it after the core's own,
// before the main window, whose commands enable by what is registered.
void setWindowRegistration(std::function<void()> registra);
// Runs start-up up to the main window shown; the result is the failure text, empty on success.
QString StartUp();
// The main window start-up created (null before and after the run).
frmMain *mainWindow();
// Ends the run: the main window goes and the shared objects are released.
void EndRun();
// Starts the program and runs its event loop; the result is the process exit code.
int Main(QApplication &app);

// The login name of the user; "User" when it is longer than 20 characters.
QString GetWinUserName();
QString UserNameFrom(const QString &loginName);
// Starts the archive extractor when the sample picture "1a.jpg" is missing from the pictures folder.
void UnpackImages();
// The companion test program "Quenti" in the folder above the database's folder.
bool FindTestProgram();
// Releases the shared objects; the end of the run.
void ReleaseSharedObjects();

} // namespace modStd
