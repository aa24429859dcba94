// Lumaro: training programmes for coaches.
#include <QApplication>
#include <QLocale>

#include "core/modStd.h"
#include "forms/FontSetup.h"

int main(int argc, char **argv)
{
    forms::BeginFontSetup(); // while the application object is made
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    return modStd::Main(app);
}
