#pragma once
// The Save dialog of the print dialogs: the user picks the HTML file a training sheet is written
// into instead of being printed. Its only result is modStampa::sFileHTML.
#include "calc/ProgrammaCorrente.h"

#include <QString>
#include <functional>

class QFileDialog;
class QWidget;

namespace modStampa {

// The name the dialog proposes: athlete, identifier and date ("yyyy-mm-dd") of the programme,
// joined by "-"; characters a file name cannot hold become "_", and a date that is not one is left
// out. No folder and no extension.
QString NomeFileHTMLPredefinito(const ProgrammaCorrente &programma);

// Shows the prepared dialog and returns the chosen path, empty when the user cancelled. Tests put
// their own answer here; the program runs the dialog modally.
inline std::function<QString(QFileDialog &dialogo)> MostraDialogoFile;

// Asks for the HTML file; a confirmed choice becomes sFileHTML, a cancel keeps it.
void ScegliFileHTML(const ProgrammaCorrente &programma, QWidget *parent);

} // namespace modStampa
