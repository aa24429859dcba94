#include "archives/ArchiveWindows.h"

#include "core/frmMain.h"

namespace modStd {

// One line per archive window: frmMain::registerWindow("K..", opener).
void registerArchiveWindows()
{
}

} // namespace modStd
