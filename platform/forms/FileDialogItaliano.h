#pragma once
// Qt's own file dialog writes dates and sizes in the machine's language and sizes its columns for
// English captions; the program's file dialogs read as an Italian desktop whatever the machine.
class QFileDialog;

namespace forms {

// Dates and sizes of the dialog's list in Italian, and columns at least as wide as their captions
// and their usual texts. Call it once the dialog's folder and options are set. A dialog that the
// desktop shows natively keeps the desktop's own way.
void FileDialogItaliano(QFileDialog &dialog);

} // namespace forms
