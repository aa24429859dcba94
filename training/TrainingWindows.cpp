#include "training/TrainingWindows.h"

#include "core/frmMain.h"

namespace modStd {

// One line per training window: frmMain::registerWindow("K..", opener).
void registerTrainingWindows()
{
}

} // namespace modStd
