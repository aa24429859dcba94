// Lumaro: training programmes for coaches.
#include <QApplication>
#include <QLocale>

#include "app/WindowRegistration.h"
#include "base/modStd.h"
#include "core/modStdAvvio.h"
#include "forms/FontSetup.h"
#include "forms/QtTranslations.h"

int main(int argc, char **argv)
{
    forms::BeginFontSetup(); // while the application object is made
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const auto qtTexts = forms::InstallQtTranslations();
    handWindowRegistrationToStartUp();
    return modStd::Main(app);
}
