#pragma once
// Qt's own texts (file dialogs, standard buttons, the text fields' context menu) in Italian, from the
// translations Qt ships. A system without them keeps Qt's English texts: never an error.
#include <QString>
#include <QTranslator>
#include <memory>

namespace forms {

// Loads "qtbase_it.qm" from the folder (Qt's translations folder when empty) and installs it in the
// application; the application uses it while the returned object lives. Null when there is none.
std::unique_ptr<QTranslator> InstallQtTranslations(const QString &folder = QString());

} // namespace forms
