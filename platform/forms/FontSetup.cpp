#include "forms/FontSetup.h"
#include "forms/StartupWorker.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <fontconfig/fontconfig.h>

namespace forms {

namespace {

// The one worker's future; whoever waits on it (or the program's end) joins the thread.
std::future<void> &setup()
{
    static std::future<void> worker;
    return worker;
}

} // namespace

void BeginFontSetup()
{
    if (!setup().valid())
        setup() = StartBeside([] { FcInit(); });
}

void ContinueFontSetup()
{
    // Qt's font functions may be called on any thread once the application object exists: the
    // font list they fill is shared with the main thread, the fonts made here are this thread's.
    setup() = StartBeside([configuration = std::move(setup())]() mutable {
        if (configuration.valid())
            configuration.get();
        QFontDatabase::families();
        QFontMetrics(QGuiApplication::font()).horizontalAdvance(QStringLiteral("Anagrafiche"));
    });
}

void WaitFontSetup()
{
    if (setup().valid())
        setup().get();
}

} // namespace forms
