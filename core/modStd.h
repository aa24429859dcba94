#pragma once
// Start-up of the program and its program-wide state.

#include <QString>

class QApplication;

namespace modStd {

// The folder that holds the database, pictures, layouts and outputs when no setting names one:
// $XDG_DATA_HOME/Zandrivo, else ~/.local/share/Zandrivo.
QString DefaultDataFolder();

// Starts the program and runs its event loop; the result is the process exit code.
int Main(QApplication &app);

} // namespace modStd
