#pragma once
// The core's own windows that the main window's commands open: "Stampante" (printer choice) and
// "Parametri" (program parameters).
namespace modStd {

void registerCoreWindows();

} // namespace modStd
