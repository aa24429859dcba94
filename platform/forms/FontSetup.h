#pragma once
// The first text a window measures costs tens of milliseconds: the system's font configuration
// (its configuration files and font caches), Qt's font list and the first font. Start-up has that
// done on a worker thread while it makes the application object, reads its settings and opens the
// database, and waits for it before the main window measures its first text. It is the same font
// system every window uses afterwards: only when it is read changes.
namespace forms {

// Before the QApplication exists: starts reading the font configuration on a worker thread.
void BeginFontSetup();

// Once the QApplication exists: the worker goes on to Qt's font list and a first measurement of
// the application font.
void ContinueFontSetup();

// Before the first text: waits for the worker (at once when none was started).
void WaitFontSetup();

} // namespace forms
