/*
 * Loads Qt's own translations for Italian (Italy) and installs them; the caller owns the
 * translator and keeps it alive while it is used.
 */
#include "forms/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace forms {

std::unique_ptr<QTranslator> InstallQtTranslations(const QString &folder)
{
    const QString where = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    auto translator = std::make_unique<QTranslator>();
    // The locale yields names such as "qtbase_it_IT" and then "qtbase_it", each tried in the
    // folder.
    if (!translator->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"), QStringLiteral("_"),
                          where))
        return nullptr;
    if (!QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}

} // namespace forms
