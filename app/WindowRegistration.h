#pragma once
// The composition root: the windows of the folders above the core, registered for the main window's
// commands. The program hands this to start-up; the test programs hand over the same.
#include "archives/ArchiveWindows.h"
#include "base/modStd.h"
#include "core/modStdAvvio.h"
#include "training/TrainingWindows.h"

inline void handWindowRegistrationToStartUp()
{
    modStd::setWindowRegistration([] {
        modStd::registerArchiveWindows();
        modStd::registerTrainingWindows();
    });
}
