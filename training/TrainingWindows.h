#pragma once
// The training windows that the main window's commands open (the programme editor); the viewers,
// print dialogs and charts are opened from the editor.
namespace modStd {

void registerTrainingWindows();

} // namespace modStd
