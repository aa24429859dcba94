#pragma once
// The archive windows (equipment, units, qualities, exercises, filters, athletes, formulas,
// typologies, speciality templates) that the main window's commands open.
namespace modStd {

void registerArchiveWindows();

} // namespace modStd
